// Profile colour themes applied from the profile's pop-up menu, for this run only.

#include <QAction>
#include <QMenu>

#include "model/program_folders.h"
#include "platform/files/file_system.h"
#include "platform/files/find_files.h"
#include "platform/graphics/qt_string.h"
#include "preferences/ui/settings_dialog.h"
#include "shell/component_state.h"
#include "shell/main_window.h"

// Offers each .ini file of the themes folder as a menu item and, on a click, loads the chosen
// theme into the settings and redraws an open route. The item's text is the only link back to its
// file, and the submenu shows only while it has items.
void TForm1::FillThemeMenu() {
  MMotivProfilu->clear();
  for (const AnsiString& name : FindFiles(ThemesFolder(), "*.ini")) {
    const QString caption = ToQString(name.substr(0, name.size() - 4));
    QAction* item = MMotivProfilu->addAction(caption);
    connect(item, &QAction::triggered, this, [this, item] { PopUpMotivProfiluClick(item->text()); });
  }
  SetVisible(MMotivProfilu, !MMotivProfilu->actions().isEmpty());
}

void TForm1::PopUpMotivProfiluClick(const QString& caption) {
  // The menu may have added an accelerator mark to the caption.
  QString name = caption;
  name.remove(QLatin1Char('&'));
  const AnsiString fileName = ThemesFolder() + FromQString(name) + ".ini";
  if (FileExists(fileName)) {
    // The controls take the current settings first, so that copying them back does not overwrite
    // other settings with stale values.
    FNast->SettingsToControls();
    FNast->LoadProfileTheme(fileName);
    FNast->ControlsToSettings();
    if (Route != nullptr) {
      RefreshRoute(true, true, false, &Progress, 100);
      ScrollProfileToEnd(true);
    }
  }
  ContextMenuOpen = false;
  Progress.SetPosition(0);
}
