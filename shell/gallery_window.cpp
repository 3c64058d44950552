/*
 * Builds an empty dialog that centres itself on its parent's window when the program shows it.
 */
#include "shell/gallery_window.h"

#include <QShowEvent>

TFFotogalerie* FFotogalerie = nullptr;

TFFotogalerie::TFFotogalerie(QWidget* parent) : QDialog(parent) {
  setObjectName("FFotogalerie");
  setWindowTitle(QString::fromUtf8("FFotogalerie"));
  resize(559, 346);
}

// Centred on the main window, its parent.
void TFFotogalerie::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system; recentring then would undo the user's
  // move.
  if (event->spontaneous() || parentWidget() == nullptr) return;
  QRect area = geometry();
  area.moveCenter(parentWidget()->window()->geometry().center());
  setGeometry(area);
}
