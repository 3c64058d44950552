// Program entry point: the application, its windows in their order of creation, the loop.
#include <exception>
#include <memory>

#include "mapview/ui/legend_window.h"
#include "model/constants.h"
#include "model/ui/message_box.h"
#include "platform/graphics/qt_string.h"
#include "platform/settings/reg_ini_file.h"
#include "routing/ui/direct_way_dialog.h"
#include "shell/application.h"
#include "shell/command_line.h"
#include "shell/main_window.h"
#include "shell/message_box_texts.h"
#include "shell/program_settings.h"

int main(int argc, char* argv[]) {
  TApplication app(argc, argv);
  SetCommandLine(argc, argv);
  std::unique_ptr<TForm1> mainWindow;
  std::unique_ptr<TNastaveni> preferences;
  try {
    QApplication::setApplicationName(ToQString(EditionTitle));
    // The main window comes first and touches no other window while it is made: closing it
    // ends the program. The preferences follow in the place of the settings dialog, before
    // every window that reads them.
    mainWindow = std::make_unique<TForm1>();
    Form1 = mainWindow.get();
    preferences = std::make_unique<TNastaveni>();
    preferences->ReadSettings(TRegIniFile(RegistryKeyPath));
    Preferences = preferences.get();
    FZprava = new TFZprava(Form1);
    BindMessageBoxTexts(*FZprava);
    // In the order of the program's forms: the legend before the way chooser.
    FVysvetlivky = new TFVysvetlivky(Form1);
    FViceCest = new TFViceCest(Form1);
    Form1->resize(1024, 700);
    Form1->show();
    QApplication::exec();
  } catch (...) {
    TApplication::ShowException(std::current_exception());
  }
  mainWindow.reset();
  Form1 = nullptr;
  FZprava = nullptr;
  FViceCest = nullptr;
  FVysvetlivky = nullptr;
  Preferences = nullptr;
  return 0;
}
