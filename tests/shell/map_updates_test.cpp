// The main window's map updates: the menu command with an open map updated rebuilds the
// working map from the new files; the check at start-up asks before showing the dialog.

#include <gtest/gtest.h>
#include <utime.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QElapsedTimer>
#include <QTreeWidget>
#include <ctime>

#include "platform/text/date_time.h"
#include "model/ui/message_box.h"
#include "regions/ui/update_dialog.h"
#include "shell/about_box.h"
#include "shell/main_window.h"
#include "platform/thread/worker_threads.h"
#include "tests/regions/map_service_fixture.h"
#include "tests/regions/region_test_files.h"
#include "tests/shell/shell_fixture.h"

namespace {

// Each test starts with map 105 installed and a local HTTPS server offering a newer edition of it.
// The fixture owns the update dialog, and the global FAktualizace only points at it.
class MapUpdates : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ASSERT_TRUE(service_.Started());
    InstallSeamMaps();
    // Installed two days ago; the maker published a new edition of map 105 today.
    const std::time_t before = std::time(nullptr) - 2 * 24 * 3600;
    // Both the access and the modification time go two days back, so the installed file is dated
    // before the edition listed below with today's date.
    const utimbuf times{before, before};
    ASSERT_EQ(utime((maps + "105.obl").c_str(), &times), 0);
    // The new edition is the installed map renamed and saved into a scratch folder, so the file in
    // the maps folder stays the old one. The name is what the tests use to tell the two apart.
    auto edition = LoadedMap(maps, "105");
    edition->Name = "Mapa 105 nova";
    edition->BackupMap = false;
    TScratchFolder folder;
    ASSERT_TRUE(edition->Save(folder.Path()));
    MakeZip(folder / "p.zip", {{"105.obl", ReadNative(folder / "105.obl")}});
    THttpsTestServer& server = service_.Server();
    server.Serve("/aktualizace/105.zip", {200, "", ReadNative(folder / "p.zip")});
    server.Serve("/snehostopy/aktualizace.php", {200, "", "105;Mapa 105 nova;" + DateToStr(Date()) + ";1|"});
    // The port is known only once the server runs, so the preferences are filled in here and not
    // with a constant.
    const std::string host = "127.0.0.1:" + std::to_string(server.Port());
    preferences.ProstrediServerStranek = host;
    preferences.ProstrediServerMap = host;
    // The test server's CA reaches the dialog through the setting.
    preferences.ProstrediSouborCA = service_.Options().CaFile;
    dialog_ = std::make_unique<TFAktualizace>();
    FAktualizace = dialog_.get();
    dialog_->Settings.Net = service_.Options();
    dialog_->Settings.RetryPauseMs = 10;
  }
  // The base teardown runs while the dialog still exists; the dialog goes after it.
  void TearDown() override {
    ShellTest::TearDown();
    dialog_.reset();
  }

  // Plays the user's part in the shown dialog: one map must be offered, OK starts the update, and
  // the dialog closes once the work has ended.
  static void Install(QDialog& shown) {
    auto& update = dynamic_cast<TFAktualizace&>(shown);
    ASSERT_EQ(update.LVOblasti->topLevelItemCount(), 1);
    update.BOKClick();
    QElapsedTimer timer;
    timer.start();
    // The dialog must be idle and the workers gone before closing. Events are processed meanwhile,
    // so that whatever the workers post to this thread is delivered; after 20 seconds the wait
    // gives up.
    while ((update.Busy || TRunningWorker::Count() > 0) && timer.elapsed() < 20000)
      QApplication::processEvents(QEventLoop::AllEvents, 20);
    update.close();
  }

  TLocalMapService service_;
  std::unique_ptr<TFAktualizace> dialog_;
};

TEST_F(MapUpdates, UpdatingTheOpenMapRebuildsTheWorkingMapFromTheNewFiles) {
  OpenMaps({105});
  TForm1& form = Window();
  ASSERT_NE(form.WorkingMap, nullptr);
  // Both answers are prepared before the click, in the order in which the windows come.
  AnswerDialog(Install);
  AnswerButton(0);  // "Všechny mapy jsou aktuální." after the run
  form.MAktualizaceClick();
  ASSERT_NE(form.WorkingMap, nullptr);
  EXPECT_EQ(form.WorkingMap->Name, "Mapa 105 nova");
  EXPECT_EQ(asked.size(), 1u);
}

TEST_F(MapUpdates, TheStartUpCheckAsksOnlyWhenTheNoticeIsTickedAndMapsAreOffered) {
  TForm1& form = Window();
  form.CheckForMapUpdates();
  // The notice is not ticked yet, so the same offer from the server must raise no question.
  EXPECT_TRUE(asked.empty());
  dialog_->CBUpozorneniNaAktualizace->setChecked(true);
  AnswerButton(1);  // not now
  form.CheckForMapUpdates();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], Message("NalezenyAktualizace"));
  // The map is loaded from the folder again, so the check concerns the installed file and not what
  // the window holds.
  EXPECT_NE(LoadedMap(maps, "105")->Name, "Mapa 105 nova");  // nothing installed
}

TEST_F(MapUpdates, TheStartUpQuestionIsAskedWithTheSplashClosedWhichThenShowsAgain) {
  TForm1& form = Window();
  dialog_->CBUpozorneniNaAktualizace->setChecked(true);
  FAbout = new TFAbout(&form);
  FAbout->Execute(false, form.Catalogue.get());
  form.Splash.Start(FAbout);
  ASSERT_TRUE(FAbout->isVisible());
  // Starts as true so that the test fails if the question never comes and the lambda never runs.
  bool splashDuringQuestion = true;
  AnswerDialog([&](QDialog& shown) {
    splashDuringQuestion = FAbout->isVisible();
    dynamic_cast<TFZprava&>(shown).B2->click();  // not now
  });
  form.CheckForMapUpdates();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_FALSE(splashDuringQuestion);
  EXPECT_TRUE(FAbout->isVisible());
  EXPECT_EQ(form.Splash.Window(), FAbout);
  EXPECT_EQ(form.Splash.Alpha(), TSplashFade::Opaque);
  form.Splash.Finish();
  // The global must not keep pointing at this test's box.
  FAbout = nullptr;
}

}  // namespace
