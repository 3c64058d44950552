// Program entry point: the application and its main window.
#include <QApplication>
#include <QMainWindow>
#include <QString>

#include "model/constants.h"
#include "platform/text/encoding.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const QString title = QString::fromStdString(AnsiToUtf8(EditionTitle + " " + VersionText));
  QApplication::setApplicationName(title);
  QMainWindow window;
  window.setWindowTitle(title);
  window.resize(1024, 700);
  window.show();
  return QApplication::exec();
}
