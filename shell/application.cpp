/*
 * Wraps the delivery of every event, so an exception thrown by a handler ends in a message box and
 * the loop goes on.
 */
#include "shell/application.h"

#include <QMessageBox>
#include <stdexcept>

#include "platform/graphics/qt_string.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ShowException(std::current_exception());
    // The event counts as not handled.
    return false;
  }
}

void TApplication::ShowException(const std::exception_ptr& exception) {
  QString text;
  // Rethrowing is the way to learn the type of a stored exception.
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& e) {
    // Our exceptions carry 8-bit text.
    text = ToQString(e.what());
  } catch (...) {
    // Anything else is shown with an empty message.
  }
  QMessageBox::critical(activeWindow(), applicationName(), text);
}
