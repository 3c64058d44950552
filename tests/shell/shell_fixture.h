#pragma once
// A main window over maps installed in a scratch maps folder, with its own settings file and
// data folders, the program's preferences and message box, and scripted answers for the
// dialogs it shows: each message box or file dialog takes the next answer, in order.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "model/ui/message_box.h"
#include "platform/text/ansi_string.h"
#include "platform/ui/modal.h"
#include "preferences/ui/settings_dialog.h"
#include "regions/ui/open_map_dialog.h"
#include "shell/main_window.h"
#include "tests/preferences/settings_fixture.h"
#include "tests/support/seam_regions.h"

class QDialog;

class ShellTest : public SettingsTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The window, made at first use, after the settings a test has changed.
  TForm1& Window();
  // Maps 105 (west), 106 (east of it) and 107 (south of it) of the seam layout; map i names
  // itself "Mapa i".
  void InstallSeamMaps();
  void InstallSampleRegion();
  // The maps opened as the open-map dialog would: in this order, then the working map built.
  void OpenMaps(std::initializer_list<int> ids);
  // Marks the working map modified, as every edit does.
  void MarkMapModified();

  // The next message box is answered with this button number (0 OK or Yes, 1 No, 2 Cancel).
  void AnswerButton(int answer);
  // The next file dialog is confirmed with this file, or cancelled.
  void AnswerFile(const AnsiString& fileName);
  void CancelFile();
  // The next dialog is the open-map dialog: these maps are ticked, each on its tab, and the
  // last tab's ticks confirmed; with none it is cancelled.
  void AnswerOpenMaps(std::initializer_list<int> ids);
  // The next dialog, of any kind, is answered by this.
  void AnswerDialog(std::function<void(QDialog&)> answer);
  // The message texts of the window's section.
  AnsiString Message(const char* key);

  // The settings dialog, holder of the preferences.
  TFNast preferences;
  TFZprava box;
  TFOblast openMap;
  AnsiString maps;  // the maps folder, ending with "/"
  TSeamRegionsLayout layout;
  std::unique_ptr<TForm1> window;
  // The texts of the message boxes shown, in order.
  std::vector<AnsiString> asked;

 private:
  void Answer(QDialog& dialog);
  std::deque<std::function<void(QDialog&)>> answers_;
  std::unique_ptr<TModalHookScope> hook_;
};

// Tests running side by side share the program's folders: the one that made a folder removes
// it only once the others' files in it are gone.
void RemoveFolderIfEmpty(const AnsiString& folder);
