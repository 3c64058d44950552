// What the user waits for around the preferences: "Nastavení..." in the main window until the
// settings dialog is shown (its controls filled from the preferences, the language list
// read), and the whole window and list state store read and written, as at start-up and
// exit. The main window is shown offscreen over a scratch settings folder, removed at the
// end. Targets: under 50 ms to the dialog, under 20 ms for the state store.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <filesystem>
#include <memory>
#include <string>

#include "model/constants.h"
#include "model/ui/message_box.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/ui/modal.h"
#include "preferences/ui/settings_dialog.h"
#include "shell/main_window.h"

namespace {

struct TSettingsWindow {
  std::filesystem::path folder;
  std::unique_ptr<TForm1> form;
  std::unique_ptr<TFNast> settings;
  std::unique_ptr<TFZprava> box;

  TSettingsWindow() {
    folder = std::filesystem::temp_directory_path() / ("settings_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "maps");
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
    settings = std::make_unique<TFNast>();
    settings->FormCreate();
    settings->ProstrediSlozkaMap = (folder / "maps").string() + "/";
    settings->ProstrediOtevreniOblasti = false;
    FNast = settings.get();
    box = std::make_unique<TFZprava>();
    FZprava = box.get();
    form = std::make_unique<TForm1>();
    form->show();
    QApplication::processEvents();
    // A state file as a run leaves it.
    TRegIniFile store(RegistryKeyPath);
    form->StateSteps.WriteAll(store);
    settings->WriteSettings(store);
  }
  ~TSettingsWindow() {
    form.reset();
    FZprava = nullptr;
    box.reset();
    FNast = nullptr;
    settings.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
};

TSettingsWindow* window = nullptr;

// Made once; freed while the application still exists, and its scratch folder removed.
TSettingsWindow& Window() {
  if (window == nullptr) {
    window = new TSettingsWindow;
    qAddPostRoutine([] {
      delete window;
      window = nullptr;
    });
  }
  return *window;
}

void BM_SettingsDialogShown(benchmark::State& state) {
  TSettingsWindow& shown = Window();
  // Closed as soon as it is shown: the time runs from the command to the shown dialog.
  const TModalHookScope hook([](QDialog& dialog) { dialog.reject(); });
  for (auto _ : state) shown.form->MNastaveni->trigger();
}
BENCHMARK(BM_SettingsDialogShown)->Unit(benchmark::kMillisecond);

void BM_StateStoreReadAndWritten(benchmark::State& state) {
  TSettingsWindow& shown = Window();
  for (auto _ : state) {
    TRegIniFile store(RegistryKeyPath);
    shown.form->StateSteps.ReadAll(store);
    shown.form->StateSteps.WriteAll(store);
    if (!store.Flush()) state.SkipWithError("the state could not be written");
  }
}
BENCHMARK(BM_StateStoreReadAndWritten)->Unit(benchmark::kMillisecond);

}  // namespace
