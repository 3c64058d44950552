/*
 * Pushes the bar's state into the widget through OnChange and hands the widget's valueChanged to
 * UserScrolled. Show blocks the widget's signals, so the update that follows a user's scroll does
 * not come back as another one.
 */
#include "platform/ui/qt_scroll_bar.h"

#include <QPointer>
#include <QScrollBar>

namespace {
void Show(const TScrollBar& bar, QScrollBar& widget) {
  const QSignalBlocker quiet(widget);  // the program's changes are not the user's scrolling
  widget.setRange(bar.Min(), bar.Max());
  widget.setValue(bar.Position());
  widget.setEnabled(bar.Enabled());
}
}  // namespace

TQtScrollBinding::TQtScrollBinding(TScrollBar& bar, QScrollBar& widget) : bar_(bar) {
  Show(bar, widget);
  bar.OnChange = [target = QPointer<QScrollBar>(&widget)](const TScrollBar& b) {
    if (target) Show(b, *target);
  };
  userMoves_ = QObject::connect(&widget, &QScrollBar::valueChanged, [&bar](int value) { bar.UserScrolled(value); });
}

TQtScrollBinding::~TQtScrollBinding() {
  // The connected lambda refers to the bar, and the widget may outlive this binding, so the
  // connection must end here.
  QObject::disconnect(userMoves_);
  bar_.OnChange = nullptr;
}
