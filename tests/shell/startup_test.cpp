// The main window's first show, its start-up timer and its saved state.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "model/constants.h"
#include "platform/files/file_system.h"
#include "platform/graphics/qt_bitmap.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/text/date_time.h"
#include "regions/region.h"
#include "regions/ui/open_map_dialog.h"
#include "regions/ui/update_dialog.h"
#include "shell/bitmap_view.h"
#include "shell/command_line.h"
#include "tests/platform/files/ended_process.h"
#include "tests/platform/files/scratch_folder.h"
#include "tests/regions/map_service_fixture.h"
#include "tests/shell/shell_fixture.h"
#include "tools/region_generator.h"

namespace {

TEST(MapFilesPresent, CountsEveryMapFileButTheWorldMap) {
  struct TCase {
    std::initializer_list<const char*> Files;
    bool Present;
  } const cases[] = {
      {{}, false},
      {{"000.obl"}, false},
      {{"notes.txt", "000.obl"}, false},
      {{"000.obl", "105.obl"}, true},
      {{"105.OBL"}, true},
      // Only that very name is left out.
      {{"000.OBL"}, true},
  };
  for (const TCase& c : cases) {
    TScratchFolder folder;
    std::string names;
    for (const char* name : c.Files) {
      WriteNative(folder / name, "x");
      names += std::string(name) + " ";
    }
    EXPECT_EQ(TForm1::MapFilesPresent(folder.Path()), c.Present) << names;
  }
  EXPECT_FALSE(TForm1::MapFilesPresent("/nonexistent-folder/"));
}

TEST(CommandLine, TheFirstArgumentIsTheFileAndItsExtensionComesLowerCased) {
  const char* const arguments[] = {"snehostopy", "/cesta/V\xC3\xBDlet.T", "dal\xC5\xA1\xC3\xAD"};
  SetCommandLine(3, arguments);
  EXPECT_EQ(ParamCount(), 2);
  EXPECT_EQ(ParamStr(1), "/cesta/V\xFDlet.T");
  EXPECT_EQ(CommandLineExtension(), ".t");
  EXPECT_EQ(ParamStr(3), "");
  // A name the program's text cannot spell could not be opened.
  const char* const foreign[] = {"snehostopy", "\xCE\xA9.t"};
  SetCommandLine(2, foreign);
  EXPECT_EQ(ParamStr(1), "");
  EXPECT_EQ(CommandLineExtension(), "");
  SetCommandLine({});
  EXPECT_EQ(ParamCount(), 0);
}

class Startup : public ShellTest {
 protected:
  void SetLastMaps(const AnsiString& maps) {
    TRegIniFile registry(RegistryKeyPath);
    registry.WriteString("Form1", "OtevrenaOblast", maps);
  }
  static AnsiString LastMaps() { return TRegIniFile(RegistryKeyPath).ReadString("Form1", "OtevrenaOblast", "-"); }
  // The first show, with the timer left to the test.
  TForm1& Show() {
    TForm1& form = Window();
    form.show();
    return form;
  }
};

TEST_F(Startup, TheFirstTickOffersTheOpenMapDialogWhenNoMapWasReopened) {
  InstallSeamMaps();
  TForm1& form = Show();
  EXPECT_FALSE(form.IgnoreSelection);
  EXPECT_EQ(form.Catalogue->Headers->Count(), 3);
  EXPECT_EQ(form.WorkingMap, nullptr);
  EXPECT_TRUE(form.TUvod->isActive());
  EXPECT_EQ(form.TUvod->interval(), 1000);

  AnswerOpenMaps({105});
  form.TUvodTimer();
  EXPECT_FALSE(form.TUvod->isActive());
  ASSERT_NE(form.WorkingMap, nullptr);
  EXPECT_EQ(form.WorkingMap->ID, 105);

  // The timer serves once, and the first show too.
  form.CloseMap();
  form.TUvodTimer();
  InstallSampleRegion();
  form.hide();
  form.show();
  EXPECT_EQ(form.Catalogue->Headers->Count(), 3);
  EXPECT_FALSE(form.TUvod->isActive());
}

TEST_F(Startup, ASaveThatAKilledRunLeftHalfDoneIsFinishedBeforeTheMapsAreRead) {
  InstallSeamMaps();
  // Map 105 saved anew by a run killed between renaming its media file and its region file.
  TOblast renamed;
  renamed.SetFileName("105");
  renamed.Load(maps, false, true, "", nullptr, 0);
  renamed.Name = "Saved before the kill";
  renamed.BackupMap = false;
  renamed.KeepJournal = false;
  TScratchFolder saved;
  ASSERT_TRUE(renamed.Save(saved.Path()));
  const std::string dead = std::to_string(EndedProcessId());
  const std::string media = ".105.dat.tmp-" + dead + "-aaaaaa", region = ".105.obl.tmp-" + dead + "-bbbbbb";
  WriteNative(maps + "105.dat", "media");
  WriteNative(maps + region, ReadNative(saved / "105.obl"));
  WriteNative(maps + ".105.obl.commit-" + dead + "-cccccc",
              media + std::string(1, '\0') + "105.dat" + std::string(1, '\0') + region + std::string(1, '\0') + "105.obl" +
                  std::string(1, '\0'));
  // A temporary file of another map that the killed run wrote, and one that is not ours.
  WriteNative(maps + ".106.obl.tmp-" + dead + "-dddddd", "half");
  WriteNative(maps + ".106.obl.tmp", "someone else's");

  TForm1& form = Show();
  EXPECT_EQ(form.Catalogue->Headers->FindById(105)->Name, "Saved before the kill");
  EXPECT_FALSE(FileExists(maps + region));
  EXPECT_FALSE(FileExists(maps + ".106.obl.tmp-" + dead + "-dddddd"));
  EXPECT_TRUE(FileExists(maps + ".106.obl.tmp"));
  EXPECT_EQ(ReadNative(maps + "105.dat"), "media");
}

TEST_F(Startup, OnAFreshInstallTheDialogListsTheSampleRegionAndChoosingItOpensIt) {
  InstallSampleRegion();
  TForm1& form = Show();
  AnswerDialog([](QDialog& dialog) {
    auto* chooser = dynamic_cast<TFOblast*>(&dialog);
    ASSERT_NE(chooser, nullptr);
    int listed = 0;
    for (int tab = 0; tab < 3; ++tab) listed += chooser->LVOblasti[static_cast<std::size_t>(tab)]->count();
    EXPECT_EQ(listed, 1);
    // The one map is selected on its tab: confirming without a tick takes it.
    chooser->BOtevrit->click();
  });
  form.TUvodTimer();
  ASSERT_NE(form.WorkingMap, nullptr);
  EXPECT_EQ(form.WorkingMap->ID, SampleRegionNumber);
}

TEST_F(Startup, CancellingTheOpenMapDialogAtStartOpensNothing) {
  InstallSeamMaps();
  TForm1& form = Show();
  AnswerOpenMaps({});
  form.TUvodTimer();
  EXPECT_EQ(form.WorkingMap, nullptr);
}

TEST_F(Startup, AMapsFolderWithTheWorldMapOnlyOpensNothing) {
  InstallSeamMaps();
  ASSERT_TRUE(RenameFile(maps + "105.obl", maps + "000.obl"));
  ASSERT_TRUE(DeleteFile(maps + "106.obl"));
  ASSERT_TRUE(DeleteFile(maps + "107.obl"));
  TForm1& form = Show();
  form.TUvodTimer();
  EXPECT_EQ(form.WorkingMap, nullptr);
}

// With the world map alone the user has no map to open yet: the download dialog offers the
// maker's maps in place of the open-map dialog.
TEST_F(Startup, AMapsFolderWithTheWorldMapOnlyOffersTheMapDownload) {
  TLocalMapService service;
  ASSERT_TRUE(service.Started());
  service.Server().Serve("/snehostopy/aktualizace.php", {200, "", "120;Mapa 120;" + DateToStr(Date()) + ";1|"});
  const std::string host = "127.0.0.1:" + std::to_string(service.Server().Port());
  preferences.ProstrediServerStranek = host;
  preferences.ProstrediServerMap = host;
  preferences.ProstrediSouborCA = service.Options().CaFile;
  auto download = std::make_unique<TFAktualizace>();
  FAktualizace = download.get();
  download->Settings.Net = service.Options();
  InstallSeamMaps();
  ASSERT_TRUE(RenameFile(maps + "105.obl", maps + "000.obl"));
  ASSERT_TRUE(DeleteFile(maps + "106.obl"));
  ASSERT_TRUE(DeleteFile(maps + "107.obl"));
  TForm1& form = Show();
  int shown = 0;
  AnswerDialog([&](QDialog& dialog) {
    ++shown;
    auto* update = dynamic_cast<TFAktualizace*>(&dialog);
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->LVOblasti->topLevelItemCount(), 1);
    dialog.close();
  });
  form.TUvodTimer();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(form.WorkingMap, nullptr);
}

TEST_F(Startup, TheMapsOfTheLastRunAreReopenedAndTheTimerComesSooner) {
  InstallSeamMaps();
  // Map 40 is no longer installed.
  SetLastMaps("105;40;106");
  TForm1& form = Show();
  ASSERT_NE(form.WorkingMap, nullptr);
  EXPECT_EQ(form.WorkingMap->FileStem, "105;106");
  EXPECT_EQ(form.TUvod->interval(), 100);
  const TOblast* map = form.WorkingMap.get();
  form.TUvodTimer();
  EXPECT_EQ(form.WorkingMap.get(), map);

  ASSERT_TRUE(form.close());
  EXPECT_EQ(LastMaps(), "105;106");
}

// What the window's paints saw of the start while the last run's maps were opened.
class TStartPaints : public QObject {
 public:
  explicit TStartPaints(TForm1& form) : form_(form) { qApp->installEventFilter(this); }
  ~TStartPaints() override { qApp->removeEventFilter(this); }

  struct TSeen {
    bool Exposed, MapOpen, FirstShowDone, TimerRunning;
    int Catalogued;
  };
  std::vector<TSeen> window;           // paints of the window's widgets but the progress bar
  std::vector<int> progress;           // positions the progress bar was painted at
  std::vector<TSeen> progressWhile;    // and what the start had done by then

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() != QEvent::Paint || widget == nullptr || widget->window() != &form_) return false;
    const TSeen seen{form_.windowHandle() != nullptr && form_.windowHandle()->isExposed(), form_.WorkingMap != nullptr,
                     !form_.IgnoreSelection, form_.TUvod->isActive(), form_.Catalogue->Headers->Count()};
    if (widget != form_.ProgressWidget) {
      window.push_back(seen);
    } else if (form_.ProgressWidget->value() > 0) {
      progress.push_back(form_.ProgressWidget->value());
      progressWhile.push_back(seen);
    }
    return false;
  }

 private:
  TForm1& form_;
};

TEST_F(Startup, TheWindowIsPaintedBeforeTheLastMapsOpenAndTheProgressMovesWhileTheyLoad) {
  InstallSeamMaps();
  SetLastMaps("105;106");
  TForm1& form = Window();
  TStartPaints paints(form);
  form.show();
  ASSERT_NE(form.WorkingMap, nullptr);

  ASSERT_FALSE(paints.window.empty()) << "the window was not painted during its first show";
  const TStartPaints::TSeen& first = paints.window.front();
  EXPECT_TRUE(first.Exposed);
  EXPECT_FALSE(first.MapOpen);
  // The catalogue was read before, the timer and the end of the first show come after.
  EXPECT_EQ(first.Catalogued, 3);
  EXPECT_FALSE(first.FirstShowDone);
  EXPECT_FALSE(first.TimerRunning);

  // Joining two maps blocks the event loop; the bar is seen moving all the same.
  ASSERT_GE(paints.progress.size(), 2u);
  EXPECT_TRUE(std::is_sorted(paints.progress.begin(), paints.progress.end()));
  EXPECT_LT(paints.progress.front(), paints.progress.back());
  for (const TStartPaints::TSeen& seen : paints.progressWhile) {
    EXPECT_FALSE(seen.MapOpen);
    EXPECT_FALSE(seen.FirstShowDone);
  }
  EXPECT_EQ(form.ProgressWidget->value(), 0);
  EXPECT_TRUE(form.TUvod->isActive());
  EXPECT_EQ(form.TUvod->interval(), 100);
}

// A stored size other than the first one resizes the window once it is on screen: the
// reopened map is drawn all the same, at the size the window ends with.
TEST_F(Startup, TheReopenedMapIsDrawnWhenTheWindowTakesItsStoredSize) {
  InstallSeamMaps();
  SetLastMaps("105");
  for (const bool maximised : {false, true}) {
    {
      TRegIniFile registry(RegistryKeyPath);
      registry.WriteInteger("Form1", "Sirka", 900);
      registry.WriteInteger("Form1", "Vyska", 640);
      registry.WriteBool("Form1", "Maximalizovano", maximised);
    }
    window.reset();
    TForm1& form = Window();
    form.show();
    QApplication::processEvents();
    ASSERT_NE(form.MapView, nullptr) << maximised;
    const QImage& picture = BitmapImage(form.IMapa->Bitmap());
    EXPECT_EQ(picture.size(), form.IMapa->size()) << maximised;
    long long drawn = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) drawn += (picture.pixel(x, y) | 0xFF000000u) != qRgb(255, 255, 255);
    EXPECT_GT(drawn, 1000) << maximised;
    form.TUvod->stop();
  }
}

TEST_F(Startup, WithReopeningOffTheLastMapsStayStored) {
  InstallSeamMaps();
  preferences.ProstrediOtevreniOblasti = false;
  SetLastMaps("105");
  TForm1& form = Show();
  EXPECT_EQ(form.WorkingMap, nullptr);
  EXPECT_EQ(form.TUvod->interval(), 1000);
  form.TUvod->stop();
  ASSERT_TRUE(form.close());
  EXPECT_EQ(LastMaps(), "105");

  // Closing with a map open stores it all the same.
  window.reset();
  OpenMaps({106});
  ASSERT_TRUE(Window().close());
  EXPECT_EQ(LastMaps(), "106");
}

TEST_F(Startup, ARegionFileOnTheCommandLineIsNotOpened) {
  InstallSeamMaps();
  SetLastMaps("105");
  SetCommandLine({"snehostopy", maps + "106.obl"});
  TForm1& form = Show();
  ASSERT_NE(form.WorkingMap, nullptr);
  EXPECT_EQ(form.WorkingMap->FileStem, "105");
  form.TUvodTimer();
  EXPECT_EQ(form.WorkingMap->FileStem, "105");
}

TEST_F(Startup, TheFileDialogsKeepTheirFoldersBetweenRuns) {
  {
    TRegIniFile registry(RegistryKeyPath);
    registry.WriteString("Form1", "AdresarOtevreni", "/tmp/otevreni/");
    registry.WriteString("Form1", "AdresarUlozeni", "/tmp/ulozeni/");
  }
  TForm1& form = Show();
  form.TUvod->stop();
  EXPECT_EQ(form.OpenFolder, "/tmp/otevreni/");
  EXPECT_EQ(form.SaveFolder, "/tmp/ulozeni/");
  form.SaveFolder = dir_.Path();
  ASSERT_TRUE(form.close());
  TRegIniFile registry(RegistryKeyPath);
  EXPECT_EQ(registry.ReadString("Form1", "AdresarOtevreni", ""), "/tmp/otevreni/");
  EXPECT_EQ(registry.ReadString("Form1", "AdresarUlozeni", ""), dir_.Path());
}

}  // namespace
