#pragma once
// The components of a form whose texts a language file carries, found by object name, kind
// and the integer property "Tag", and their texts by kind:
//   tool button      a QToolButton, or a QAction shown only on tool bars: its tool tip
//   button           a QPushButton: its text
//   menu item        a QAction, or a QMenu: its text or title
//   label            a QLabel: its text
//   group box        a QGroupBox: its title
//   tab sheet        a page of a QTabWidget: its tab's text
//   radio button     a QRadioButton, check box a QCheckBox: their text
//   list view        a TQtListView: one text per column
//   tab set          a QTabBar standing alone: one text per tab
// A component is taken by the first kind of the list that it is. Texts are Windows-1250;
// characters that it lacks become '?'.

#include <vector>

#include "platform/text/ansi_string.h"

class QObject;
class QWidget;

enum class TComponentKind {
  None,
  ToolButton,
  Button,
  MenuItem,
  Label,
  GroupBox,
  TabSheet,
  RadioButton,
  CheckBox,
  ListView,
  TabSet,
};

// The components of the form, each once, in the order of its object tree (depth first):
// named objects that are not Qt's own parts ("qt_..." names, the insides of buttons, tab
// bars, edits, combo and spin boxes and item views) nor parts of a dialog the form keeps.
std::vector<QObject*> ComponentsOf(const QWidget& form);

TComponentKind KindOf(const QObject& component);
// The property "Tag"; 0 when the object has none.
int TagOf(const QObject& component);
// The text of a component of one of the single-text kinds (all but list views and tab sets).
AnsiString SingleText(const QObject& component, TComponentKind kind);
void SetSingleText(QObject& component, TComponentKind kind, const AnsiString& text);

// The texts of a list view's columns or of a tab set's tabs, by index.
int PartCount(const QObject& component, TComponentKind kind);
AnsiString PartText(const QObject& component, TComponentKind kind, int index);
void SetPartText(QObject& component, TComponentKind kind, int index, const AnsiString& text);
