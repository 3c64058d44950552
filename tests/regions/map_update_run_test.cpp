// The update worker's run against the local HTTPS server: maps installed in turn with the
// progress moving on, one failure retried, a second one ending the run.

#include "regions/map_update_run.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/files/file_system.h"
#include "platform/text/numbers.h"
#include "regions/region.h"
#include "tests/regions/map_service_fixture.h"
#include "tests/regions/region_test_files.h"

namespace {

// The dialog's side, answered at once on the worker's own thread.
class TFakeSteps : public TMapUpdateSteps {
 public:
  // Ticked defaults to true, so a row written as {"101"} takes part in the run.
  struct TRow {
    AnsiString Number;
    bool Ticked = true;
  };
  std::vector<TRow> Rows;
  bool Replay = true;
  std::vector<int> Progress;
  std::vector<AnsiString> Installed;
  std::vector<AnsiString> Errors;
  std::vector<int> Shown;
  bool Busy = false;
  // Called whenever a row is shown, with the count of showings of that row so far, starting at 1.
  // A test can change the server's replies here between two attempts.
  std::function<void(int row, int attempt)> OnShow;

  int RowCount() override { return static_cast<int>(Rows.size()); }
  bool RowTicked(int row) override { return Rows[static_cast<size_t>(row)].Ticked; }
  AnsiString RowNumber(int row) override { return Rows[static_cast<size_t>(row)].Number; }
  void ShowRow(int row) override {
    // Recorded before the count below, so that the first showing is already attempt 1.
    Shown.push_back(row);
    if (OnShow) OnShow(row, static_cast<int>(std::count(Shown.begin(), Shown.end(), row)));
  }
  void UntickRow(int row) override { Rows[static_cast<size_t>(row)].Ticked = false; }
  bool ReplayJournal() override { return Replay; }
  void SetProgress(int position) override { Progress.push_back(position); }
  void SetBusyCursor(bool busy) override { Busy = busy; }
  void MapInstalled(const AnsiString& number) override { Installed.push_back(number); }
  void ShowError(const AnsiString& message) override { Errors.push_back(message); }
};

class MapUpdateRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // Server() dereferences a pointer that stays null when the certificates could not be made, so
    // the start has to be checked first. A failure here also keeps the test body from running.
    ASSERT_TRUE(service_.Started());
    server_ = &service_.Server();
    for (int32_t id : {101, 102, 103}) server_->Serve("/aktualizace/" + std::to_string(id) + ".zip", {200, "", SmallMapPackage(id)});
    settings_.MapServiceAddress = server_->Url("");
    settings_.MapsFolder = maps_.Path();
    settings_.Net = service_.Options();
    steps_.Rows = {{"101"}, {"102"}, {"103"}};
  }

  TLocalMapService service_;
  // Points into service_, which owns the server.
  THttpsTestServer* server_ = nullptr;
  TScratchFolder maps_;
  TMapUpdateSettings settings_;
  TFakeSteps steps_;
};

TEST_F(MapUpdateRun, TheTickedMapsAreInstalledInTurnWithTheProgressMovingOn) {
  steps_.Rows[1].Ticked = false;
  EXPECT_EQ(RunMapUpdates(steps_, settings_), 2);
  EXPECT_EQ(steps_.Installed, (std::vector<AnsiString>{"101", "103"}));
  EXPECT_TRUE(FileExists(maps_ / "101.obl"));
  EXPECT_FALSE(FileExists(maps_ / "102.obl"));
  EXPECT_EQ(LoadedMap(maps_.Path(), "103")->ID, 103);
  // Two ticked maps have half the bar each: 25 and 75 are the middles of the halves, 100 is the
  // end and 0 clears the bar. The unticked row gets no share.
  EXPECT_EQ(steps_.Progress, (std::vector<int>{25, 75, 100, 0}));
  EXPECT_FALSE(steps_.Rows[0].Ticked);
  EXPECT_FALSE(steps_.Rows[2].Ticked);
  EXPECT_TRUE(steps_.Errors.empty());
  EXPECT_FALSE(steps_.Busy);
}

TEST_F(MapUpdateRun, OneFailureIsRetriedAfterAPauseAndTheMapInstalled) {
  server_->Serve("/aktualizace/102.zip", {500, "", "busy"});
  // Row 1 is map 102. Its good package replaces the error only when the row is shown a second
  // time, so this relies on the worker showing the row before each download.
  steps_.OnShow = [&](int row, int attempt) {
    if (row == 1 && attempt == 2) server_->Serve("/aktualizace/102.zip", {200, "", SmallMapPackage(102)});
  };
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(RunMapUpdates(steps_, settings_), 3);
  // RetryPauseMs is left at its default here, which must hold the retry back for at least a
  // second.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
  EXPECT_EQ(steps_.Shown, (std::vector<int>{0, 1, 1, 2}));
  EXPECT_EQ(steps_.Installed, (std::vector<AnsiString>{"101", "102", "103"}));
  EXPECT_TRUE(steps_.Errors.empty());
}

TEST_F(MapUpdateRun, TwoFailuresEndTheRunWithAMessageKeepingTheMapsBefore) {
  for (const char* reply : {"http", "package"}) {
    SCOPED_TRACE(reply);
    // Each turn gets its own folder and, below, fresh steps; otherwise the 101.obl, the messages
    // and the cleared ticks of the first turn would be mistaken for results of the second.
    TScratchFolder maps;
    settings_.MapsFolder = maps.Path();
    settings_.RetryPauseMs = 10;
    steps_ = TFakeSteps();
    steps_.Rows = {{"101"}, {"102"}, {"103"}};
    // A server error, or a package that is not the map's.
    server_->Serve("/aktualizace/102.zip", std::string(reply) == "http" ? TTestReply{404, "", "no"}
                                                                         : TTestReply{200, "", SmallMapPackage(103)});
    EXPECT_EQ(RunMapUpdates(steps_, settings_), 1);
    ASSERT_EQ(steps_.Errors.size(), 1u);
    // rfind from position 0 can match only at the start, so this asks whether the message begins
    // with the fixed text. The next check wants something more after it.
    EXPECT_EQ(steps_.Errors[0].rfind(ConnectionFailedMessage, 0), 0u);
    EXPECT_GT(steps_.Errors[0].size(), std::string(ConnectionFailedMessage).size());
    EXPECT_TRUE(FileExists(maps / "101.obl"));
    EXPECT_FALSE(FileExists(maps / "102.obl"));
    // Absent for two reasons: the run ends before row 103 is reached, and the 103 package served
    // under 102's address must not be unpacked under its own number.
    EXPECT_FALSE(FileExists(maps / "103.obl"));
    EXPECT_FALSE(steps_.Rows[0].Ticked);
    // A tick is cleared only for an installed map, so the failed row and those after it remain
    // chosen.
    EXPECT_TRUE(steps_.Rows[1].Ticked);
    EXPECT_TRUE(steps_.Rows[2].Ticked);
    EXPECT_EQ(steps_.Progress.back(), 0);
    EXPECT_FALSE(steps_.Busy);
  }
}

TEST_F(MapUpdateRun, ARowWhoseNumberIsNoMapNumberAsksTheServerNothing) {
  steps_.Rows = {{"../1"}};
  settings_.RetryPauseMs = 10;
  EXPECT_EQ(RunMapUpdates(steps_, settings_), 0);
  EXPECT_EQ(steps_.Errors.size(), 1u);
  // The row still ends in one error, but the number is turned down before any request is made.
  EXPECT_TRUE(server_->Requests().empty());
}

}  // namespace
