// The map-update dialog against the local HTTPS server, answered through the modal hook:
// the offered maps, installing with the dialog kept open, the open map reported, messages.

#include "regions/ui/update_dialog.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <utime.h>

#include <ctime>

#include <QApplication>
#include <QLabel>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <functional>
#include <iostream>
#include <memory>
#include <vector>

#include "model/ui/message_box.h"
#include "platform/graphics/qt_string.h"
#include "platform/text/date_time.h"
#include "platform/text/numbers.h"
#include "platform/ui/modal.h"
#include "regions/catalogue.h"
#include "regions/region.h"
#include "platform/thread/worker_threads.h"
#include "tests/regions/map_service_fixture.h"

namespace {

// Each test gets its own server answers, maps folder and catalogue. Answer() must be called before
// anything that shows a dialog, since the hook it installs replies in place of a user.
class UpdateDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(service_.Started());
    server_ = &service_.Server();
    // Map 101 was installed two days ago; the list has it and a new map 102 published today.
    WriteNative(maps_ / "101.obl", SmallRegionFile(101, "Stara"));
    // The file's time is set back so that today's entry for map 101 counts as newer than the
    // installed copy and is offered.
    const std::time_t before = std::time(nullptr) - 2 * 24 * 3600;
    const utimbuf times{before, before};
    ASSERT_EQ(utime((maps_ / "101.obl").c_str(), &times), 0);
    const AnsiString today = DateToStr(Date());
    // Entries end with "|" and their fields are split by ";". The name comes in ISO 8859-2, where
    // \xA9 is the S with a caron; the list must show it in Windows-1250, where the same letter is
    // \x8A.
    server_->Serve("/snehostopy/aktualizace.php",
                   {200, "", "101;Hory \xA9umava;" + today + ";1.5|102;Zlin;" + today + ";0.5|"});
    server_->Serve("/aktualizace/101.zip", {200, "", SmallMapPackage(101)});
    server_->Serve("/aktualizace/102.zip", {200, "", SmallMapPackage(102)});
    catalogue_.ScanMapFolder(maps_.Path());
    catalogue_.OpenHeaders->Add(catalogue_.Headers->FindById(101));
    // A global pointer to this fixture's own box, so TearDown clears it before the box is
    // destroyed.
    FZprava = &box_;
    dialog_.ProductHomePage = server_->Url("/snehostopy/");
    dialog_.Settings.MapServiceAddress = server_->Url("");
    dialog_.Settings.MapsFolder = maps_.Path();
    dialog_.Settings.Net = service_.Options();
    dialog_.Settings.RetryPauseMs = 10;
  }
  void TearDown() override { FZprava = nullptr; }

  // Message boxes are recorded and confirmed; the update dialog gets the test's answer.
  void Answer(std::function<void(TFAktualizace&)> answer) {
    hook_ = std::make_unique<TModalHookScope>([this, answer](QDialog& shown) {
      if (auto* box = qobject_cast<TFZprava*>(&shown)) {
        messages_.push_back(FromQString(box->LText->text()));
        box->B1Click();
      } else if (auto* update = qobject_cast<TFAktualizace*>(&shown)) {
        answer(*update);
      }
    });
  }

  // Reads the map back from the folder, so the name comes from the file on disk and not from a
  // header the catalogue already holds.
  AnsiString LoadedMapName(int32_t id) {
    TOblast map;
    map.SetFileName(IntToStr(id));
    map.Load(maps_.Path(), false, false, "", nullptr, 0);
    return map.Name;
  }

  static void WaitWhileBusy(TFAktualizace& dialog) {
    QElapsedTimer timer;
    timer.start();
    // Events must keep running while the workers finish. After 20 seconds the wait gives up, so a
    // stuck install fails the Busy check that follows instead of hanging the run.
    while ((dialog.Busy || TRunningWorker::Count() > 0) && timer.elapsed() < 20000) {
      QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
  }

  // Members are destroyed in reverse order: the hook before the dialog, the dialog before the
  // catalogue and the folder, and the service last.
  TLocalMapService service_;
  THttpsTestServer* server_ = nullptr;
  TScratchFolder maps_;
  TStat catalogue_;
  TFZprava box_;
  TFAktualizace dialog_;
  std::unique_ptr<TModalHookScope> hook_;
  std::vector<AnsiString> messages_;
};

TEST_F(UpdateDialog, TicksMapsInstallsThemWhileClosingIsRefusedAndReportsTheOpenMap) {
  std::vector<int> progress;
  QObject::connect(dialog_.Progress, &QProgressBar::valueChanged, [&](int value) { progress.push_back(value); });
  Answer([&](TFAktualizace& shown) {
    // A failed ASSERT leaves only this lambda; Execute then returns and the checks after it still
    // run.
    ASSERT_EQ(shown.LVOblasti->topLevelItemCount(), 2);
    EXPECT_EQ(shown.LVOblasti->columnCount(), 4);
    EXPECT_EQ(FromQString(shown.LVOblasti->topLevelItem(0)->text(0)), "Hory \x8Aumava");
    EXPECT_EQ(FromQString(shown.LVOblasti->topLevelItem(1)->text(2)), NotInstalledText);
    // The dialog opens with both maps ticked, so installing is possible and "tick all" has nothing
    // to do. Unticking turns both buttons round.
    EXPECT_TRUE(shown.BOK->isEnabled());
    EXPECT_FALSE(shown.BOznacVse->isEnabled());
    shown.BZrusOznaceniClick();
    EXPECT_FALSE(shown.BOK->isEnabled());
    EXPECT_TRUE(shown.BOznacVse->isEnabled());
    // Ticks both maps again, because the install below must fetch two packages.
    shown.BOznacVseClick();
    // The dialog has to be visible here, or isVisible() after the refused close would prove
    // nothing.
    shown.show();
    QApplication::processEvents();
    const QString shot = QDir::current().absoluteFilePath("update_dialog.png");
    EXPECT_TRUE(shown.grab().toImage().save(shot, "PNG"));
    std::cout << "Screenshot: " << shot.toStdString() << std::endl;

    shown.BOKClick();
    // The click returns while the work is still going on, which leaves room to try a second click
    // and a close before any events are processed.
    EXPECT_TRUE(shown.Busy);
    shown.BOKClick();  // starts nothing more
    shown.close();
    EXPECT_TRUE(shown.isVisible()) << "closed while busy";
    WaitWhileBusy(shown);
    EXPECT_FALSE(shown.Busy);
    // The installed files are now as new as the list, so the fetch after the run offers nothing.
    EXPECT_EQ(shown.LVOblasti->topLevelItemCount(), 0);
    shown.close();
  });
  // True because map 101, which is among the open headers, was replaced.
  EXPECT_TRUE(dialog_.Execute(&catalogue_));
  EXPECT_EQ(LoadedMapName(101), "Nova");
  EXPECT_EQ(LoadedMapName(102), "Nova");
  // Each package once: the second click started no second worker.
  int packages = 0;
  // Each comparison adds 1 for a package request and 0 for the list requests.
  for (const TTestRequest& request : server_->Requests()) packages += request.Target.find(".zip") != std::string::npos;
  EXPECT_EQ(packages, 2);
  // The bar signals only changes of its value, so a repeated percentage would not appear here. The
  // final 0 is its reset.
  EXPECT_EQ(progress, (std::vector<int>{25, 75, 100, 0}));
  // After the run the list is fetched again and nothing is left.
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], dialog_.AllCurrentMessage);
  // The literal is split because a hex escape takes in every hex digit after it, and the "ec" that
  // follows would become part of \x9A.
  EXPECT_EQ(dialog_.AllCurrentMessage, "V\x9A" "echny mapy jsou aktu\xE1ln\xED.");
}

TEST_F(UpdateDialog, AFailedListFetchIsSilentInTheDialogAndReportedAtStartUp) {
  server_->Serve("/snehostopy/aktualizace.php", {500, "", "down"});
  // Set by hand because these tests call FillUpdateList directly and not through Execute.
  dialog_.Catalogue = &catalogue_;
  Answer([](TFAktualizace&) {});
  // The argument is true for a call from the dialog and false at start-up. A failed fetch is
  // reported only at start-up, an empty list only in the dialog, so the message count goes 0, 1,
  // 1, 2.
  EXPECT_FALSE(dialog_.FillUpdateList(true));
  EXPECT_TRUE(messages_.empty());
  EXPECT_FALSE(dialog_.FillUpdateList(false));
  ASSERT_EQ(messages_.size(), 1u);
  // rfind from position 0 matches only at the start, so the message may carry more text after the
  // fixed part.
  EXPECT_EQ(messages_[0].rfind(ConnectionFailedMessage, 0), 0u);
  EXPECT_EQ(dialog_.LVOblasti->topLevelItemCount(), 0);
  // An empty list: nothing to say at start-up, the notice in the dialog.
  server_->Serve("/snehostopy/aktualizace.php", {200, "", ""});
  EXPECT_FALSE(dialog_.FillUpdateList(false));
  EXPECT_EQ(messages_.size(), 1u);
  EXPECT_FALSE(dialog_.FillUpdateList(true));
  EXPECT_EQ(messages_.size(), 2u);
}

TEST_F(UpdateDialog, AColumnClickSortsAndASecondOneReverses) {
  dialog_.Catalogue = &catalogue_;
  Answer([](TFAktualizace&) {});
  ASSERT_TRUE(dialog_.FillUpdateList(true));
  const auto first = [&] { return FromQString(dialog_.LVOblasti->topLevelItem(0)->text(1)); };
  EXPECT_EQ(first(), "101");
  dialog_.LVOblastiColumnClick(2);  // not installed before every date
  EXPECT_EQ(first(), "102");
  dialog_.LVOblastiColumnClick(2);
  EXPECT_EQ(first(), "101");
  // Another column starts ascending again, although column 2 was left descending: 101 first, then
  // 102 after the second click.
  dialog_.LVOblastiColumnClick(1);
  EXPECT_EQ(first(), "101");
  dialog_.LVOblastiColumnClick(1);
  EXPECT_EQ(first(), "102");
  EXPECT_EQ(dialog_.SortColumn, 1);
  EXPECT_FALSE(dialog_.SortAscending);
}

}  // namespace
