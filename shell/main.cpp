// Program entry point: the application, its windows in their order of creation, the loop.
#include <QApplication>

#include "model/constants.h"
#include "model/ui/message_box.h"
#include "platform/graphics/qt_string.h"
#include "shell/main_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(ToQString(EditionTitle));
  // The main window comes first: it is the window whose closing ends the program.
  auto mainWindow = std::make_unique<TForm1>();
  Form1 = mainWindow.get();
  FZprava = new TFZprava(Form1);
  Form1->resize(1024, 700);
  Form1->show();
  const int result = QApplication::exec();
  (void)result;
  FZprava = nullptr;
  Form1 = nullptr;
  return 0;
}
