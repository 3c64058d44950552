// Program entry point: the application, its windows in their order of creation, the loop.
#include <exception>
#include <memory>

#include "mapview/ui/legend_window.h"
#include "model/constants.h"
#include "model/ui/message_box.h"
#include "platform/graphics/qt_string.h"
#include "regions/ui/join_dialog.h"
#include "regions/ui/open_map_dialog.h"
#include "regions/ui/seam_dialog.h"
#include "routing/ui/direct_way_dialog.h"
#include "shell/application.h"
#include "shell/command_line.h"
#include "shell/main_window.h"
#include "shell/message_box_texts.h"
#include "preferences/ui/settings_dialog.h"

int main(int argc, char* argv[]) {
  TApplication app(argc, argv);
  SetCommandLine(argc, argv);
  std::unique_ptr<TForm1> mainWindow;
  try {
    QApplication::setApplicationName(ToQString(EditionTitle));
    // The main window comes first and touches no other window while it is made: closing it
    // ends the program. The settings dialog, which holds the preferences, follows before every
    // window that reads them.
    mainWindow = std::make_unique<TForm1>();
    Form1 = mainWindow.get();
    FNast = new TFNast(Form1);
    FNast->FormCreate();
    FNast->SetListImages(&Form1->ILItinerar);
    FSev = new TFSev(Form1);
    FSpojenaOblast = new TFSpojenaOblast(Form1);
    FOblast = new TFOblast(Form1);
    FVysvetlivky = new TFVysvetlivky(Form1);
    FViceCest = new TFViceCest(Form1);
    FZprava = new TFZprava(Form1);
    BindMessageBoxTexts(*FZprava);
    Form1->show();
    QApplication::exec();
  } catch (...) {
    TApplication::ShowException(std::current_exception());
  }
  mainWindow.reset();
  Form1 = nullptr;
  FZprava = nullptr;
  FViceCest = nullptr;
  FNast = nullptr;
  FVysvetlivky = nullptr;
  FOblast = nullptr;
  FSpojenaOblast = nullptr;
  FSev = nullptr;
  return 0;
}
