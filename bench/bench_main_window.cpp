/*
 * Sets up a scratch folder, preferences and, on request, a main window for benchmarks, and takes
 * them down again. The constructor installs the maps first, then publishes its own settings and
 * message box through the globals FNast and FZprava, and builds the window last. OpenMap works on
 * that window, so it needs an object made with makeWindow true.
 */
#include "bench/bench_main_window.h"

#include <QApplication>
#include <cstdlib>
#include <unistd.h>

#include "preferences/preference_values.h"

TBenchMainWindow::TBenchMainWindow(const std::string& name,
                                   const std::function<bool(const AnsiString& maps)>& install,
                                   bool makeWindow) {
  folder = std::filesystem::temp_directory_path() / (name + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "maps");
  // Set before install and the window run, so that folders they look up through these variables
  // fall inside the scratch folder.
  setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
  setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
  const AnsiString maps = (folder / "maps").string() + "/";
  if (!install(maps)) std::abort();

  for (size_t i = 0; i < DefaultTrasaTyp.size(); ++i) settings.TrasaTyp[i] = DefaultTrasaTyp[i] == '1';
  for (size_t i = 0; i < DefaultTrasaZnaceni.size(); ++i) settings.TrasaZnaceni[i] = DefaultTrasaZnaceni[i] == '1';
  for (size_t i = 0; i < DefaultItinerarSloupec.size(); ++i)
    settings.ItinerarSloupec[i] = DefaultItinerarSloupec[i] == '1';
  settings.TrasaPouzeZnaceneCesty = false;
  settings.ProstrediSlozkaMap = maps;
  FNast = &settings;
  box = std::make_unique<TFZprava>();
  FZprava = box.get();
  if (!makeWindow) return;

  form = std::make_unique<TForm1>();
  form->resize(1280, 800);
  form->show();
  QApplication::processEvents();
  form->Catalogue->ScanMapFolder(maps);
  form->Catalogue->OpenHeaders->Clear();
}

TBenchMainWindow::~TBenchMainWindow() {
  // The window goes first, while both globals still point to live objects.
  form.reset();
  FZprava = nullptr;
  box.reset();
  FNast = nullptr;
  std::error_code ignored;
  // This overload reports a failure in the code instead of throwing out of the destructor.
  std::filesystem::remove_all(folder, ignored);
}

void TBenchMainWindow::OpenMap(int32_t mapId) {
  if (form->WorkingMap != nullptr) form->CloseMap();
  // As the open-map dialog does: the map alone, not joined to the ones open before.
  form->Catalogue->OpenHeaders->Clear();
  form->Catalogue->OpenHeaders->Add(form->Catalogue->Headers->FindById(mapId));
  form->BuildWorkingMap(true);
}
