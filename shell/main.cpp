// Program entry point: the application, the main window and the other windows, the loop.
#include <exception>
#include <memory>

#include "gps/elevation_service.h"
#include "model/constants.h"
#include "platform/graphics/qt_string.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/shell/qt_desktop_shell.h"
#include "preferences/service_addresses.h"
#include "shell/application.h"
#include "shell/command_line.h"
#include "shell/main_window.h"
#include "shell/program_forms.h"

int main(int argc, char* argv[]) {
  TApplication app(argc, argv);
  TQtDesktopShell desktop;
  SetDesktopShell(&desktop);
  SetCommandLine(argc, argv);
  // Points without a height are looked up only when the user has set a service key.
  const TRegIniFile store(RegistryKeyPath);
  TElevationServiceSettings elevationSettings = ReadElevationServiceSettings(store);
  elevationSettings.CaFile = store.ReadString(CaFileSection, CaFileKey, "");
  TElevationService elevationService(elevationSettings);
  if (elevationService.HasKey()) SetDefaultElevationLookup(&elevationService);
  std::unique_ptr<TForm1> mainWindow;
  try {
    QApplication::setApplicationName(ToQString(EditionTitle));
    // The desktop matches the window to its entry by this name.
    QGuiApplication::setDesktopFileName(SNEHOSTOPY_APP_ID);
    // The main window comes first and touches no other window while it is made: closing it
    // ends the program. The settings dialog, which holds the preferences, follows before every
    // window that reads them.
    mainWindow = std::make_unique<TForm1>();
    Form1 = mainWindow.get();
    CreateProgramForms(store);
    Form1->show();
    QApplication::exec();
  } catch (...) {
    TApplication::ShowException(std::current_exception());
  }
  mainWindow.reset();
  SetDefaultElevationLookup(nullptr);
  Form1 = nullptr;
  ForgetProgramForms();
  SetDesktopShell(nullptr);
  return 0;
}
