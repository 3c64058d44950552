#pragma once
// The main window shown offscreen at 1280 x 800 over maps installed in a scratch folder of its
// own, with settings and data folders there too and the whole network open to the route
// search; the folder goes with the window.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "model/ui/message_box.h"
#include "platform/text/ansi_string.h"
#include "preferences/ui/settings_dialog.h"
#include "shell/main_window.h"

struct TBenchMainWindow {
  // install puts the maps into the maps folder it is given (ending with "/"); false aborts.
  // Without makeWindow the folders and preferences are ready and form stays empty.
  TBenchMainWindow(const std::string& name, const std::function<bool(const AnsiString& maps)>& install,
                   bool makeWindow = true);
  ~TBenchMainWindow();
  TBenchMainWindow(const TBenchMainWindow&) = delete;
  TBenchMainWindow& operator=(const TBenchMainWindow&) = delete;

  // Opens the map of this ID alone, drawn.
  void OpenMap(int32_t mapId);

  std::filesystem::path folder;
  TFNast settings;
  std::unique_ptr<TFZprava> box;
  std::unique_ptr<TForm1> form;
};
