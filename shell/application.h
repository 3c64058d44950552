#pragma once
// The application object: the GUI loop on the one GUI thread, and the handler that shows
// an exception escaping from an event handler instead of ending the program.

#include <QApplication>
#include <exception>

class TApplication : public QApplication {
 public:
  TApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;

  // The standard display of an unexpected exception: a message box with its text.
  static void ShowException(const std::exception_ptr& exception);
};
