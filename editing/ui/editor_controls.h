#pragma once
// The controls the element editors share: buttons, speed buttons, captions and the report
// lists of points, named as the language file and the window-state store find them.

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "editing/ui/named_control.h"
#include "platform/graphics/qt_string.h"
#include "platform/ui/qt_list_view.h"

inline QPushButton* EditorButton(const char* name, const char* caption) {
  return Named(new QPushButton(Utf8Text(caption)), name);
}

inline QToolButton* EditorSpeedButton(const char* name, const char* hint, QStyle::StandardPixmap icon) {
  auto* button = Named(new QToolButton, name);
  button->setToolTip(Utf8Text(hint));
  button->setIcon(button->style()->standardIcon(icon));
  button->setAutoRaise(true);
  return button;
}

inline QLabel* EditorCaption(const char* text, QWidget* buddy) {
  auto* label = new QLabel(Utf8Text(text));
  label->setBuddy(buddy);
  return label;
}

// A report list of points: an empty narrow column, then the two values.
inline TQtListView* EditorPointList(const char* name, const char* first, const char* second) {
  auto* view = Named(new TQtListView, name);
  view->List().AddColumn("", 20);
  view->List().AddColumn(FromQString(Utf8Text(first)), 90);
  view->List().AddColumn(FromQString(Utf8Text(second)), 90);
  view->List().SetMultiSelect(true);
  view->viewport()->setMouseTracking(true);
  return view;
}
