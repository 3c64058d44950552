// Closing the main window: the save prompts, worker threads of other windows, the itinerary
// column widths and the temporary files of the run.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <future>
#include <thread>
#include <vector>

#include "model/constants.h"
#include "model/number_functions.h"
#include "model/program_folders.h"
#include "platform/files/file_system.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/ui/qt_list_view.h"
#include "platform/ui/screen_dpi.h"
#include "platform/thread/worker_threads.h"
#include "tests/platform/files/scratch_folder.h"
#include "tests/shell/shell_fixture.h"

namespace {

// Closes the real window and looks at what was asked, kept and written. Answers to message boxes
// are queued by AnswerButton before close runs, and asked collects the texts in order over the
// whole test, so later checks include the earlier questions.
class Closing : public ShellTest {
 protected:
  void TearDown() override {
    // The override is set by a free function and would carry over into later tests; 0 takes back
    // the 144 set by the column width test.
    SetScreenPixelsPerInchOverride(0);
    ShellTest::TearDown();
  }
  // The window shown with a map open, the start-up timer stopped.
  TForm1& ShowWithMap() {
    InstallSeamMaps();
    TForm1& form = Window();
    form.show();
    form.TUvod->stop();
    OpenMaps({105});
    return form;
  }
  // Needs an open map, since the route starts at its first place. The flag is what makes the close
  // ask about the route.
  void PlanRoute() {
    TForm1& form = Window();
    form.Route = std::make_unique<TTrasa>();
    form.Route->Start(form.WorkingMap->Places->First());
    form.RouteModified = true;
  }
  // The question as the user sees it, with the name of map 105 in place of the "#".
  AnsiString MapQuestion() { return ReplaceFirst(Message("UlozitOblast"), "#", "Mapa 0"); }
};

TEST_F(Closing, WithNothingToSaveTheWindowClosesWithoutAQuestion) {
  TForm1& form = Window();
  form.show();
  form.TUvod->stop();
  EXPECT_TRUE(form.close());
  EXPECT_FALSE(form.isVisible());
  EXPECT_TRUE(asked.empty());
}

// At the save questions 1 drops the changes and 2 cancels the close. The first close stops at the
// map's question, the second passes it and stops at the route's, the third passes both. The
// cancelled closes leave the window open, and the first is checked to leave map and route in
// memory.
TEST_F(Closing, TheMapIsAskedAboutFirstAndACancelKeepsEverything) {
  TForm1& form = ShowWithMap();
  MarkMapModified();
  PlanRoute();
  AnswerButton(2);
  EXPECT_FALSE(form.close());
  EXPECT_EQ(asked, std::vector<AnsiString>{MapQuestion()});
  EXPECT_TRUE(form.isVisible());
  EXPECT_NE(form.WorkingMap, nullptr);
  EXPECT_NE(form.Route, nullptr);
  EXPECT_TRUE(form.MapModified());

  AnswerButton(1);
  AnswerButton(2);
  EXPECT_FALSE(form.close());
  // One question from the first close and two from the second.
  EXPECT_EQ(asked, (std::vector<AnsiString>{MapQuestion(), MapQuestion(), Message("UlozitTrasu")}));
  EXPECT_TRUE(form.isVisible());

  AnswerButton(1);
  AnswerButton(1);
  EXPECT_TRUE(form.close());
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.WorkingMap, nullptr);
  EXPECT_EQ(form.MapView, nullptr);
}

TEST_F(Closing, AFailedSaveKeepsTheWindowOpenWithTheChanges) {
  TForm1& form = ShowWithMap();
  form.WorkingMap->Places->First()->Name = "Zm\xECna";
  MarkMapModified();
  // A folder takes the place of the map file under the same name, so the save cannot write it.
  ASSERT_TRUE(DeleteFile(maps + "105.obl"));
  ASSERT_TRUE(ForceDirectories(maps + "105.obl"));
  // The first 0 agrees to save; the others are ready for the boxes that follow, the last of which
  // reports the file not saved.
  AnswerButton(0);
  AnswerButton(0);
  AnswerButton(0);
  EXPECT_FALSE(form.close());
  EXPECT_EQ(asked.back(), Message("SouborNeulozen"));
  EXPECT_TRUE(form.isVisible());
  EXPECT_TRUE(form.MapModified());
  ASSERT_NE(form.WorkingMap, nullptr);
  EXPECT_EQ(form.WorkingMap->Places->First()->Name, "Zm\xECna");
  // The next close may drop them.
  AnswerButton(1);
  EXPECT_TRUE(form.close());
}

// The main window's close would destroy a window whose worker thread still runs: it waits for
// the thread and closes, prompts and all, once the thread has ended.
TEST_F(Closing, AClosingRequestWaitsForRunningWorkerThreads) {
  TForm1& form = ShowWithMap();
  MarkMapModified();
  std::promise<void> started;
  std::promise<void> release;
  std::thread worker([&] {
    // Marks a worker as running for as long as it is in scope, that is until the thread's function
    // returns.
    TRunningWorker running;
    started.set_value();
    release.get_future().wait();
  });
  // Without this wait the close could come before the worker is registered and go straight
  // through.
  started.get_future().wait();

  EXPECT_FALSE(form.close());
  // A second request while waiting must not lead to a second attempt later.
  EXPECT_FALSE(form.close());
  EXPECT_TRUE(form.isVisible());
  EXPECT_TRUE(asked.empty());
  EXPECT_NE(form.WorkingMap, nullptr);

  release.set_value();
  // After the join the worker's mark is certainly gone, and the answer is queued before the events
  // are processed, since the postponed close asks its question there.
  worker.join();
  AnswerButton(1);
  QCoreApplication::processEvents();
  EXPECT_FALSE(form.isVisible());
  // One close tried again, one question.
  EXPECT_EQ(asked, std::vector<AnsiString>{MapQuestion()});
}

TEST_F(Closing, TheTemporaryFilesOfTheRunAreRemoved) {
  // The files fall into two groups with different ends: the package and its folder go when the
  // window closes, the viewing copies when the window object is destroyed. The file jiny.txt
  // belongs to neither and must survive both.
  const AnsiString temp = TempFolder();
  ASSERT_TRUE(ForceDirectories(temp + "trasa/"));
  const std::vector<AnsiString> package = {temp + "trasa/trasa.t", temp + "trasa/mapa.jpg", temp + "trasa.html"};
  const std::vector<AnsiString> copies = {temp + "temp_prohlizet.t", temp + "temp_prohlizet.gpx",
                                          temp + "temp_prohlizet.kmz", temp + "temp_prohlizet.kml",
                                          temp + "temp_prohlizet.plt"};
  for (const auto& files : {package, copies})
    for (const AnsiString& file : files) WriteNative(file, "x");
  WriteNative(temp + "jiny.txt", "x");

  TForm1& form = Window();
  form.show();
  form.TUvod->stop();
  ASSERT_TRUE(form.close());
  for (const AnsiString& file : package) EXPECT_FALSE(FileExists(file)) << file;
  EXPECT_FALSE(DirectoryExists(temp + "trasa/"));
  // The viewing copies go with the window itself.
  for (const AnsiString& file : copies) EXPECT_TRUE(FileExists(file)) << file;
  // Destroys the window object; the next call of Window() provides another.
  window.reset();
  for (const AnsiString& file : copies) EXPECT_FALSE(FileExists(file)) << file;
  EXPECT_TRUE(FileExists(temp + "jiny.txt"));
  DeleteFile(temp + "jiny.txt");

  // A run that wrote none of them closes all the same, without a word.
  Window().show();
  Window().TUvod->stop();
  EXPECT_TRUE(Window().close());
  EXPECT_TRUE(asked.empty());
}

// Widths are scaled by 144/96 = 1.5 on the screen and divided by it when stored: 100 is shown as
// 150, and 90 set on the screen is stored as 60.
TEST_F(Closing, TheItineraryColumnWidthsAreStoredAt96Dpi) {
  SetScreenPixelsPerInchOverride(144);
  preferences.ItinerarSloupec.fill(true);
  preferences.ItinerarSloupec[3] = false;
  preferences.ItinerarSirkaSloupce[0] = 100;
  preferences.ItinerarSirkaSloupce[3] = 77;
  TForm1& form = Window();
  form.show();
  form.TUvod->stop();
  TListView& itinerary = form.LVItinerar->List();
  EXPECT_EQ(itinerary.Column(0).Width, 150);
  // A column switched off is shown with width 0; storing that would lose the 77 it should have
  // when switched on again.
  EXPECT_EQ(itinerary.Column(3).Width, 0);
  itinerary.SetColumnWidth(1, 90);
  ASSERT_TRUE(form.close());
  EXPECT_EQ(preferences.ItinerarSirkaSloupce[0], 100);
  EXPECT_EQ(preferences.ItinerarSirkaSloupce[1], 60);
  // A column switched off keeps its width.
  EXPECT_EQ(preferences.ItinerarSirkaSloupce[3], 77);
  // Reads the stored values back, to show that the close wrote them and did not only change them
  // in memory. The default of 0 makes a missing value fail.
  TRegIniFile registry(RegistryKeyPath);
  EXPECT_EQ(registry.ReadInteger("Itinerar", "SirkaSloupce1", 0), 60);
  EXPECT_EQ(registry.ReadInteger("Itinerar", "SirkaSloupce3", 0), 77);
}

}  // namespace
