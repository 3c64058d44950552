/*
 * Stops a key press by returning true unless it is one of the named editing and dialog keys or its
 * text begins with a digit; a press without text is stopped too, and other events go to the base
 * class.
 */
#include "platform/ui/digits_only_filter.h"

#include <QKeyEvent>

bool TDigitsOnly::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  const QString text = key->text();
  if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ||
      key->key() == Qt::Key_Escape || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
    return false;
  return text.isEmpty() || !text.at(0).isDigit();
}
