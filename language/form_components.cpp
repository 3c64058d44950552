/*
 * Lists the named objects of a form and gives one way to read and write the texts of many widget
 * classes. ComponentsOf walks the object tree, KindOf sorts an object by its class and place, and
 * the kind then picks the Qt property that holds the text. Kinds with one text go through
 * SingleText and SetSingleText, list views and tab sets through the functions for parts. The kind
 * passed in must be the one KindOf gives for the same object, because the casts that rest on it
 * are not checked.
 */
#include "language/form_components.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVariant>

#include "platform/graphics/qt_string.h"
#include "platform/ui/qt_list_view.h"

namespace {

// Widgets whose children are their own workings, never components of the form.
bool HoldsNoComponents(const QObject& object) {
  // QScrollArea derives from QAbstractScrollArea but holds widgets of the form, so it is let
  // through before the general test below would stop the walk.
  if (qobject_cast<const QScrollArea*>(&object) != nullptr) return false;
  return qobject_cast<const QAbstractButton*>(&object) != nullptr ||
         qobject_cast<const QTabBar*>(&object) != nullptr ||
         qobject_cast<const QComboBox*>(&object) != nullptr ||
         qobject_cast<const QAbstractSpinBox*>(&object) != nullptr ||
         qobject_cast<const QLineEdit*>(&object) != nullptr ||
         qobject_cast<const QAbstractScrollArea*>(&object) != nullptr ||
         qobject_cast<const QCalendarWidget*>(&object) != nullptr;
}

void CollectComponents(const QObject& parent, std::vector<QObject*>& components) {
  for (QObject* child : parent.children()) {
    if (qobject_cast<QDialog*>(child) != nullptr) continue;  // a window of its own, like a file dialog
    const QString name = child->objectName();
    // The name decides only about the object itself; its children are visited even when it is
    // unnamed or named "qt_...". A QTabWidget keeps its pages under an inner stack with such a
    // name, and they would be missed otherwise.
    if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_"))) components.push_back(child);
    if (!HoldsNoComponents(*child)) CollectComponents(*child, components);
  }
}

// A tool bar's action with no menu to show it is the tool button of the bar.
bool IsToolBarAction(const QAction& action) {
  // One menu or menu bar among the places decides against the tool bar, whatever the order. An
  // action shown nowhere gives false too, and so becomes a menu item in KindOf.
  bool onToolBar = false;
  for (const QObject* shown : action.associatedObjects()) {
    if (qobject_cast<const QMenu*>(shown) != nullptr || qobject_cast<const QMenuBar*>(shown) != nullptr)
      return false;
    if (qobject_cast<const QToolBar*>(shown) != nullptr) onToolBar = true;
  }
  return onToolBar;
}

// The tab widget whose page the widget is; null when it is none.
QTabWidget* TabWidgetOfPage(const QObject& object) {
  const auto* page = qobject_cast<const QWidget*>(&object);
  // A page's parent is the stack inside the tab widget, and the stack's parent is the tab widget
  // itself. qobject_cast gives null for a null pointer, so a missing parent at either step ends in
  // null.
  if (page == nullptr || qobject_cast<QStackedWidget*>(page->parentWidget()) == nullptr) return nullptr;
  auto* tabs = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget());
  return tabs != nullptr && tabs->indexOf(page) >= 0 ? tabs : nullptr;
}

// The bar inside a QTabWidget is left out because its texts are reached through the pages, as tab
// sheets.
bool IsStandAloneTabBar(const QObject& object) {
  const auto* bar = qobject_cast<const QTabBar*>(&object);
  return bar != nullptr && qobject_cast<const QTabWidget*>(bar->parentWidget()) == nullptr;
}

}  // namespace

std::vector<QObject*> ComponentsOf(const QWidget& form) {
  std::vector<QObject*> components;
  // The form itself is not in the list, only what lies below it.
  CollectComponents(form, components);
  return components;
}

// The order of the tests settles objects that fit several kinds: the tool bar test comes before
// the general one for actions, and a group box that is also a tab page counts as GroupBox. Objects
// of other classes, such as a line edit, give None although ComponentsOf lists them.
TComponentKind KindOf(const QObject& component) {
  if (qobject_cast<const QToolButton*>(&component) != nullptr) return TComponentKind::ToolButton;
  const auto* action = qobject_cast<const QAction*>(&component);
  if (action != nullptr && IsToolBarAction(*action)) return TComponentKind::ToolButton;
  if (qobject_cast<const QPushButton*>(&component) != nullptr) return TComponentKind::Button;
  if (action != nullptr || qobject_cast<const QMenu*>(&component) != nullptr) return TComponentKind::MenuItem;
  if (qobject_cast<const QLabel*>(&component) != nullptr) return TComponentKind::Label;
  if (qobject_cast<const QGroupBox*>(&component) != nullptr) return TComponentKind::GroupBox;
  if (TabWidgetOfPage(component) != nullptr) return TComponentKind::TabSheet;
  if (qobject_cast<const QRadioButton*>(&component) != nullptr) return TComponentKind::RadioButton;
  if (qobject_cast<const QCheckBox*>(&component) != nullptr) return TComponentKind::CheckBox;
  if (qobject_cast<const TQtListView*>(&component) != nullptr) return TComponentKind::ListView;
  if (IsStandAloneTabBar(component)) return TComponentKind::TabSet;
  return TComponentKind::None;
}

int TagOf(const QObject& component) {
  const QVariant tag = component.property("Tag");
  // A value that does not convert to an integer gives 0 as well, so 0 does not prove that the
  // property is missing.
  return tag.isValid() ? tag.toInt() : 0;
}

AnsiString SingleText(const QObject& component, TComponentKind kind) {
  switch (kind) {
    case TComponentKind::ToolButton:
      if (const auto* button = qobject_cast<const QToolButton*>(&component))
        return FromQString(button->toolTip());
      // KindOf gives ToolButton to tool buttons and actions alone, so what is no QToolButton is a
      // QAction here.
      return FromQString(qobject_cast<const QAction*>(&component)->toolTip());
    case TComponentKind::MenuItem:
      if (const auto* menu = qobject_cast<const QMenu*>(&component)) return FromQString(menu->title());
      return FromQString(qobject_cast<const QAction*>(&component)->text());
    case TComponentKind::Button:
    case TComponentKind::RadioButton:
    case TComponentKind::CheckBox:
      return FromQString(qobject_cast<const QAbstractButton*>(&component)->text());
    case TComponentKind::Label:
      return FromQString(qobject_cast<const QLabel*>(&component)->text());
    case TComponentKind::GroupBox:
      return FromQString(qobject_cast<const QGroupBox*>(&component)->title());
    case TComponentKind::TabSheet: {
      // Not null here, since KindOf gives TabSheet only when the same search has found the tab
      // widget. The caption belongs to that widget and is read by the page's index.
      const QTabWidget* tabs = TabWidgetOfPage(component);
      return FromQString(tabs->tabText(tabs->indexOf(qobject_cast<const QWidget*>(&component))));
    }
    case TComponentKind::None:
    case TComponentKind::ListView:
    case TComponentKind::TabSet:
      break;
  }
  return AnsiString();
}

// Each kind writes the property that SingleText reads, so a change to one needs the same change in
// the other. Kinds without a single text are left untouched.
void SetSingleText(QObject& component, TComponentKind kind, const AnsiString& text) {
  const QString qtext = ToQString(text);
  switch (kind) {
    case TComponentKind::ToolButton:
      if (auto* button = qobject_cast<QToolButton*>(&component)) {
        // A button showing an action takes its tool tip from the action again whenever the
        // action changes, so the action gets the text too.
        if (QAction* shown = button->defaultAction()) shown->setToolTip(qtext);
        button->setToolTip(qtext);
      } else {
        qobject_cast<QAction*>(&component)->setToolTip(qtext);
      }
      break;
    case TComponentKind::MenuItem:
      if (auto* menu = qobject_cast<QMenu*>(&component))
        menu->setTitle(qtext);
      else
        qobject_cast<QAction*>(&component)->setText(qtext);
      break;
    case TComponentKind::Button:
    case TComponentKind::RadioButton:
    case TComponentKind::CheckBox:
      qobject_cast<QAbstractButton*>(&component)->setText(qtext);
      break;
    case TComponentKind::Label:
      qobject_cast<QLabel*>(&component)->setText(qtext);
      break;
    case TComponentKind::GroupBox:
      qobject_cast<QGroupBox*>(&component)->setTitle(qtext);
      break;
    case TComponentKind::TabSheet: {
      QTabWidget* tabs = TabWidgetOfPage(component);
      tabs->setTabText(tabs->indexOf(qobject_cast<QWidget*>(&component)), qtext);
      break;
    }
    case TComponentKind::None:
    case TComponentKind::ListView:
    case TComponentKind::TabSet:
      break;
  }
}

namespace {

// The list of a list view; the view hands it out only from a non-const view.
TListView& ListOf(const QObject& component) {
  // PartCount and PartText only read through the reference, while SetPartText writes through it.
  // The component must be a TQtListView, since the result of the cast is used without a test.
  return const_cast<TQtListView*>(qobject_cast<const TQtListView*>(&component))->List();
}

}  // namespace

// Kinds with a single text have 0 parts, so a loop over the parts does nothing for them.
int PartCount(const QObject& component, TComponentKind kind) {
  if (kind == TComponentKind::ListView) return ListOf(component).ColumnCount();
  if (kind == TComponentKind::TabSet) return qobject_cast<const QTabBar*>(&component)->count();
  return 0;
}

// index runs from 0 to PartCount - 1 and is not checked here.
AnsiString PartText(const QObject& component, TComponentKind kind, int index) {
  if (kind == TComponentKind::ListView) return ListOf(component).Column(index).Caption;
  if (kind == TComponentKind::TabSet)
    return FromQString(qobject_cast<const QTabBar*>(&component)->tabText(index));
  return AnsiString();
}

// The column takes the text as given, while the tab bar needs it as a QString. Other kinds are
// ignored.
void SetPartText(QObject& component, TComponentKind kind, int index, const AnsiString& text) {
  if (kind == TComponentKind::ListView)
    ListOf(component).SetColumnCaption(index, text);
  else if (kind == TComponentKind::TabSet)
    qobject_cast<QTabBar*>(&component)->setTabText(index, ToQString(text));
}
