// The geocaching window over a map view drawing on a recording canvas, its dialogs answered
// through the modal hook: loads and the changed mark, the save question, saving under both
// filters, removing, a new list, links, sorting, keys and the saved state.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <deque>
#include <functional>
#include <memory>

#include "gps/geocache_files.h"
#include "gps/geocache_list.h"
#include "gps/ui/geocaching_window.h"
#include "language/message_texts.h"
#include "model/ui/message_box.h"
#include "platform/files/file_system.h"
#include "platform/files/folders.h"
#include "platform/files/native_path.h"
#include "platform/files/path_names.h"
#include "platform/graphics/qt_string.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/shell/desktop_shell.h"
#include "platform/ui/list_view.h"
#include "platform/ui/modal.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/qt_list_view.h"
#include "preferences/form_state_steps.h"
#include "tests/gps/gps_test_files.h"
#include "tests/mapview/layer_fixture.h"

namespace {

// One cache, GC12AB "Old mill", at pixel (100, 150) of the fixture's view.
const char* const OneLoc =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<loc version=\"1.0\" src=\"Groundspeak\">\n"
    "<waypoint><name id=\"GC12AB\"><![CDATA[Old mill]]></name><coord lat=\"49.09\" lon=\"16.01\"/>"
    "<type>Geocache</type><link text=\"Cache Details\">http://www.example.net/seek/cache_details.aspx?wp=GC12AB</link>"
    "</waypoint>\n</loc>\n";

// Two caches and a plain waypoint, whose symbol is no geocache's.
const char* const TwoGpx =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<gpx version=\"1.1\" creator=\"t\" "
    "xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
    "<wpt lat=\"49.08\" lon=\"16.02\"><name>GC3</name><desc>Brod</desc><sym>Geocache Found</sym>"
    "<type>Geocache|Multi-cache</type><url>ftp://example.net/GC3</url></wpt>\n"
    "<wpt lat=\"49.07\" lon=\"16.03\"><name>WP1</name><desc>Studna</desc><sym>Waypoint</sym></wpt>\n"
    "<wpt lat=\"49.06\" lon=\"16.04\"><name>GC4</name><desc>Alej</desc><sym>geocache</sym>"
    "<type>Geocache|Traditional Cache</type></wpt>\n</gpx>\n";

// Opens the window on the map view of the base fixture and answers its dialogs from a queue. A
// test queues the answers, in the order the dialogs will appear, before the action that opens
// them. A dialog without an answer fails the test, and so does an answer left over at the end.
class GeocachingWindow : public LayerTest {
 protected:
  GeocachingWindow() {
    view.Catalogue = &catalogue;
    // The map spans the caches, so that the view may centre on each.
    view.ExtentWest = 15.9;
    view.ExtentEast = 16.1;
    view.ExtentNorth = 49.2;
    view.ExtentSouth = 48.9;
    FZprava = &box;
    // An action that is not checkable never reports itself checked, so the tests of the menu
    // item's mark need this.
    menuItem.setCheckable(true);
    form.Open(nullptr, &view, &catalogue, nullptr, &menuItem, &toolButton, &progress);
  }
  // The window closes while the hook and the box still exist, as members are destroyed only after
  // this body. The leftover check comes last, so it also covers a dialog that closing might open.
  ~GeocachingWindow() override {
    form.close();
    FZprava = nullptr;
    EXPECT_TRUE(answers_.empty()) << answers_.size() << " answers were not asked for";
  }

  TListView& Rows() { return form.Rows(); }
  // A new folder of the run with files of these names and contents.
  AnsiString Folder(std::initializer_list<std::pair<const char*, const char*>> files) {
    // The static counter gives each call its own folder, even within one test, so files of the
    // same name do not meet.
    static int serial = 0;
    const AnsiString folder = PrivateTempFolder() + "geocaching" + std::to_string(++serial) + "/";
    EXPECT_TRUE(ForceDirectories(folder));
    for (const auto& [name, bytes] : files) EXPECT_TRUE(WriteFileAtomic(folder + name, bytes));
    return folder;
  }
  // The next open dialog takes these files of one folder.
  void AnswerFiles(const AnsiString& folder, std::initializer_list<const char*> names) {
    // The names are copied because the array behind an initializer list ends with this call, while
    // the answer runs later, when the dialog opens.
    std::vector<std::string> chosen(names.begin(), names.end());
    answers_.push_back([folder, chosen](QDialog& dialog) {
      auto* files = dynamic_cast<QFileDialog*>(&dialog);
      // A failed ASSERT leaves only this lambda, not the test, which then goes on with the dialog
      // unanswered.
      ASSERT_NE(files, nullptr) << "a file dialog was expected";
      files->setDirectory(QString::fromStdString(NativePath(folder)));
      QString typed;
      // Several files are given the way a user types them into the dialog, each in quotes with
      // spaces between: "mlyn.loc" "brod.gpx". A single name goes in without quotes.
      for (const std::string& name : chosen) typed += "\"" + QString::fromStdString(name) + "\" ";
      files->selectFile(chosen.size() == 1 ? QString::fromStdString(chosen.front()) : typed.trimmed());
      // QFileDialog makes accept protected. Through QDialog it is public, and being virtual it
      // still runs the file dialog's own version.
      static_cast<QDialog*>(files)->accept();
    });
  }
  // The next save dialog takes this path under the filter (1 or 2).
  void AnswerSave(const AnsiString& path, int filter) {
    answers_.push_back([path, filter](QDialog& dialog) {
      auto* files = dynamic_cast<QFileDialog*>(&dialog);
      ASSERT_NE(files, nullptr) << "a file dialog was expected";
      // Filters are counted from 1 in this helper but from 0 in the dialog's list, so filter 1
      // picks entry 0.
      files->selectNameFilter(files->nameFilters().at(filter - 1));
      files->selectFile(QString::fromStdString(NativePath(path)));
      static_cast<QDialog*>(files)->accept();
    });
  }
  // Rejects whichever dialog comes next, without checking its kind.
  void CancelDialog() {
    answers_.push_back([](QDialog& dialog) { dialog.reject(); });
  }
  // The next message box: its text kept, the button of answer (0 Yes, 1 No, 2 Cancel) pressed.
  void AnswerButton(int answer) {
    answers_.push_back([this, answer](QDialog& dialog) {
      auto* message = dynamic_cast<TFZprava*>(&dialog);
      ASSERT_NE(message, nullptr) << "a message box was expected";
      // The text is taken before the click closes the box. Only message boxes add to asked, so
      // file dialogs do not count in its size.
      asked.push_back(FromQString(message->LText->text()));
      QPushButton* buttons[] = {message->B1, message->B2, message->B3};
      buttons[answer]->click();
    });
  }
  // Gives the names in the order of the rows, which is how the tests check sorting.
  std::vector<AnsiString> Captions() {
    std::vector<AnsiString> captions;
    for (int i = 0; i < Rows().Count(); ++i) captions.push_back(Rows().Item(i)->Caption);
    return captions;
  }
  // The event is delivered before sendEvent returns and goes straight to the target, whichever
  // widget has the focus.
  void Key(QWidget* target, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent event(type, key, modifiers);
    QApplication::sendEvent(target, &event);
  }

  TStat catalogue;
  TFZprava box;
  QAction menuItem;
  QToolButton toolButton;
  TProgressBar progress;
  // Declared after the catalogue, the menu item, the tool button and the progress bar it is opened
  // with, so it is destroyed before them.
  TFGeocaching form;
  std::vector<AnsiString> asked;

 private:
  // Must stand before hook_, whose lambda reads it: the queue is then built first and destroyed
  // last.
  std::deque<std::function<void(QDialog&)>> answers_;
  TModalHookScope hook_{[this](QDialog& dialog) {
    if (answers_.empty()) {
      ADD_FAILURE() << "an unexpected dialog: " << dialog.windowTitle().toStdString();
      return;
    }
    // The answer leaves the queue before it runs. Accepting one dialog may open another at once,
    // and that one must get the next answer, not the same one again.
    const auto answer = std::move(answers_.front());
    answers_.pop_front();
    answer(dialog);
  }};
};

TEST_F(GeocachingWindow, OpenShowsTheWindowWithItsItemCheckedAndClosingUndoesIt) {
  EXPECT_TRUE(form.isVisible());
  EXPECT_TRUE(menuItem.isChecked());
  EXPECT_FALSE(toolButton.isEnabled());
  EXPECT_EQ(form.windowTitle(), "Geocaching");
  // These four need a cache in the list, while loading is possible from the start.
  for (QPushButton* button : {form.BNovy, form.BOdstranit, form.BUlozit, form.BWeb})
    EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
  EXPECT_TRUE(form.BNacist->isEnabled());
  form.close();
  EXPECT_FALSE(menuItem.isChecked());
  EXPECT_TRUE(toolButton.isEnabled());
}

TEST_F(GeocachingWindow, OneLocIntoAnEmptyListSelectsItsCacheAndLeavesTheListUnchanged) {
  const AnsiString folder = Folder({{"mlyn.loc", OneLoc}});
  // Any position but 0 will do: the check for 0 below then shows that the load reset the bar.
  progress.SetPosition(40);
  // With a path given no file dialog opens, so no answer is queued.
  ASSERT_TRUE(form.LoadFiles(folder + "mlyn.loc"));
  ASSERT_EQ(Rows().Count(), 1);
  ASSERT_EQ(catalogue.Waypoints->Count(), 1);
  const TWpt* cache = catalogue.Waypoints->Item(0);
  // The row points at the catalogue's own waypoint, so the list and the map share one object.
  EXPECT_EQ(Rows().Item(0)->Data, cache);
  EXPECT_EQ(Rows().Item(0)->Caption, "GC12AB");
  EXPECT_EQ(Rows().Item(0)->SubItems[0], "Old mill");
  EXPECT_TRUE(Rows().Item(0)->Selected());
  // A single file read into an empty list leaves nothing to save, as the list holds just what the
  // file does.
  EXPECT_FALSE(form.Changed);
  EXPECT_EQ(progress.Position(), 0);
  for (QPushButton* button : {form.BNovy, form.BOdstranit, form.BUlozit, form.BWeb})
    EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
  // The selection centred the map on the cache, drew it highlighted once and let it go.
  int32_t x = 0, y = 0;
  // The centre is checked through the view's own conversion, with two pixels allowed because pixel
  // positions are whole numbers.
  view.GeoToPixel(cache->Longitude, cache->Latitude, x, y);
  EXPECT_NEAR(x, view.Right / 2, 2);
  EXPECT_NEAR(y, view.Bottom / 2, 2);
  EXPECT_EQ(view.SelectedWaypoint, nullptr);
  ASSERT_EQ(view.ScreenWaypoints.size(), 1u);
  // Closing the window, or the program, asks nothing.
  form.close();
  // True means the caller may go on. A question would fail the test here, since the queue is
  // empty.
  EXPECT_TRUE(form.QuerySave());
  EXPECT_TRUE(asked.empty());
}

TEST_F(GeocachingWindow, TwoFilesAtOnceMarkTheListAndNewAsksWhereCancelKeepsIt) {
  const AnsiString folder = Folder({{"mlyn.loc", OneLoc}, {"brod.gpx", TwoGpx}});
  AnswerFiles(folder, {"mlyn.loc", "brod.gpx"});
  std::vector<int> positions;
  progress.OnChange = [&positions](const TProgressBar& bar) { positions.push_back(bar.Position()); };
  ASSERT_TRUE(form.LoadFiles(""));
  // Half the bar after each of the two files, then back to its start.
  ASSERT_GE(positions.size(), 3u);
  EXPECT_EQ(positions[0], 50);
  EXPECT_EQ(positions[1], 100);
  EXPECT_EQ(progress.Position(), 0);
  // The callback refers to the local positions, which ends with this test body, while the window
  // is closed only later by the fixture.
  progress.OnChange = nullptr;
  // The plain waypoint is not listed.
  EXPECT_EQ(Captions(), (std::vector<AnsiString>{"GC12AB", "GC3", "GC4"}));
  EXPECT_EQ(catalogue.Waypoints->Count(), 3);
  // Item 1 is GC3, whose type "Geocache|Multi-cache" is read as kind 3.
  EXPECT_EQ(catalogue.Waypoints->Item(1)->CacheKind, 3);
  // Two files joined in one list match neither file on the disk, so the list is marked although it
  // was empty before.
  EXPECT_TRUE(form.Changed);
  EXPECT_EQ(Rows().ItemIndex(), 0);

  // Cancel gives up the new list: rows, catalogue and mark must all stay as they were.
  AnswerButton(2);
  form.BNovy->click();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], form.SaveQuestion);
  EXPECT_EQ(Rows().Count(), 3);
  EXPECT_EQ(catalogue.Waypoints->Count(), 3);
  EXPECT_TRUE(form.Changed);

  // No: the list goes, and with it the mark.
  AnswerButton(1);
  form.BNovy->click();
  EXPECT_EQ(Rows().Count(), 0);
  EXPECT_EQ(catalogue.Waypoints->Count(), 0);
  EXPECT_FALSE(form.Changed);
  EXPECT_FALSE(form.BNovy->isEnabled());
  EXPECT_FALSE(form.BUlozit->isEnabled());
  // Without the mark nothing is asked, so no answer is queued.
  EXPECT_TRUE(form.QuerySave());
}

TEST_F(GeocachingWindow, ALoadIntoAListWithRowsMarksItAndTheDialogRemembersTheFolder) {
  const AnsiString first = Folder({{"mlyn.loc", OneLoc}});
  const AnsiString second = Folder({{"brod.gpx", TwoGpx}});
  ASSERT_TRUE(form.LoadFiles(first + "mlyn.loc"));
  EXPECT_FALSE(form.Changed);
  AnswerFiles(second, {"brod.gpx"});
  ASSERT_TRUE(form.LoadFiles(""));
  EXPECT_TRUE(form.Changed);
  // The first row this load added is the one selected.
  EXPECT_EQ(Rows().ItemIndex(), 1);
  // The dialog's path comes without a slash at its end, while the names from Folder have one.
  EXPECT_EQ(QDir(form.OD->directory()).absolutePath().toStdString() + "/", NativePath(second));
  // A cancelled dialog and a missing file load nothing.
  CancelDialog();
  EXPECT_FALSE(form.LoadFiles(""));
  // A path that does not exist returns false without a message box. The three rows are the one of
  // the first load and the two of the second.
  EXPECT_FALSE(form.LoadFiles(first + "chybi.loc"));
  EXPECT_EQ(Rows().Count(), 3);
}

TEST_F(GeocachingWindow, SavingAppendsTheFiltersExtensionAndWritesTheRowsInOrder) {
  const AnsiString folder = Folder({{"brod.gpx", TwoGpx}});
  ASSERT_TRUE(form.LoadFiles(folder + "brod.gpx"));
  Rows().ColumnClick(CacheNameColumn);  // the sort column at first: descending
  ASSERT_EQ(Captions(), (std::vector<AnsiString>{"GC4", "GC3"}));

  // The name has no extension, so the chosen filter supplies it: "vystup" becomes "vystup.loc".
  AnswerSave(folder + "vystup", LocFilter);
  EXPECT_TRUE(form.SaveFile());
  ASSERT_TRUE(FileExists(folder + "vystup.loc"));
  TWpts read;
  TCacheFileReader reader(DefaultGeocachingAddress);
  // The saved file is read back into a separate list, apart from the window and its catalogue.
  ASSERT_TRUE(reader.Load(folder + "vystup.loc", read));
  ASSERT_EQ(read.Count(), 2);
  // GC4 comes first as on the screen, although brod.gpx holds GC3 before it.
  EXPECT_EQ(read.Item(0)->Name, "GC4");
  EXPECT_EQ(read.Item(1)->Name, "GC3");

  // An extension already typed is recognised whatever its case, so no second one is added.
  AnswerSave(folder + "VYSTUP.GPX", GpxFilter);
  EXPECT_TRUE(form.SaveFile());
  EXPECT_TRUE(FileExists(folder + "VYSTUP.GPX"));
  EXPECT_FALSE(FileExists(folder + "VYSTUP.GPX.gpx"));
  TWpts again;
  ASSERT_TRUE(reader.Load(folder + "VYSTUP.GPX", again));
  EXPECT_EQ(again.Count(), 2);
  // Saving does not clear the mark; the save question does.
  EXPECT_FALSE(form.Changed);
}

TEST_F(GeocachingWindow, TheSaveQuestionsYesSavesAndAFailedSaveKeepsTheListMarked) {
  const AnsiString folder = Folder({{"mlyn.loc", OneLoc}, {"brod.gpx", TwoGpx}});
  AnswerFiles(folder, {"mlyn.loc", "brod.gpx"});
  ASSERT_TRUE(form.LoadFiles(""));
  ASSERT_TRUE(form.Changed);

  // Into a folder that does not exist: the failure is told, the list stays marked.
  AnswerButton(0);
  AnswerSave(folder + "chybi/kese", LocFilter);
  AnswerButton(0);
  EXPECT_FALSE(form.QuerySave());
  // The question and the failure are the two texts. The save dialog between them is not recorded.
  ASSERT_EQ(asked.size(), 2u);
  const AnsiString told = form.Messages->Text("KeseNeulozeny") + "\n";
  EXPECT_EQ(asked[1].substr(0, told.size()), told);
  // The extension is already part of the reported path. Only the end is compared, so the test does
  // not depend on how the start of the path is written.
  EXPECT_TRUE(asked[1].ends_with("/chybi/kese.loc")) << asked[1];
  EXPECT_TRUE(form.Changed);

  // A cancelled save dialog refuses as well.
  AnswerButton(0);
  CancelDialog();
  // False tells the caller not to go on, so whatever asked the question must leave the list alone.
  EXPECT_FALSE(form.QuerySave());
  EXPECT_TRUE(form.Changed);

  AnswerButton(0);
  AnswerSave(folder + "kese", LocFilter);
  // Only now do the answer and the save both succeed, and the mark goes.
  EXPECT_TRUE(form.QuerySave());
  EXPECT_FALSE(form.Changed);
  EXPECT_TRUE(FileExists(folder + "kese.loc"));
}

TEST_F(GeocachingWindow, RemovingSelectsTheNextRowAndTheOnlyCacheLeavesNothingToSave) {
  const AnsiString folder = Folder({{"brod.gpx", TwoGpx}, {"mlyn.loc", OneLoc}});
  ASSERT_TRUE(form.LoadFiles(folder + "brod.gpx"));
  Rows().SetItemIndex(0);
  // GC4 moves from row 1 to row 0 when GC3 goes, and the selection moves with it.
  form.BOdstranit->click();
  EXPECT_EQ(Captions(), (std::vector<AnsiString>{"GC4"}));
  EXPECT_EQ(Rows().ItemIndex(), 0);
  EXPECT_EQ(catalogue.Waypoints->Count(), 1);
  // Removing does not mark the list.
  EXPECT_FALSE(form.Changed);

  // Clears the recorded drawing, so the calls checked below come from this removal alone.
  canvas.ClearCalls();
  form.BOdstranit->click();
  EXPECT_EQ(Rows().Count(), 0);
  EXPECT_EQ(catalogue.Waypoints->Count(), 0);
  for (QPushButton* button : {form.BNovy, form.BOdstranit, form.BUlozit, form.BWeb})
    EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
  // The map was drawn again, without the cache.
  EXPECT_FALSE(canvas.Calls().empty());
  EXPECT_TRUE(view.ScreenWaypoints.empty());
  EXPECT_EQ(progress.Position(), 0);
}

TEST_F(GeocachingWindow, OnlyAWebAddressIsOpenedByTheButtonOrADoubleClick) {
  // Stands in for the desktop's shell while it lives: addresses are recorded in Urls and no
  // browser is started.
  TScopedRecordingShell shell;
  const AnsiString folder = Folder({{"mlyn.loc", OneLoc}, {"brod.gpx", TwoGpx},
                                    {"bez.loc", "<loc><waypoint><name id=\"GC9\"><![CDATA[Bez odkazu]]></name>"
                                                "<coord lat=\"49\" lon=\"16\"/></waypoint></loc>"}});
  ASSERT_TRUE(form.LoadFiles(folder + "mlyn.loc"));
  ASSERT_TRUE(form.LoadFiles(folder + "brod.gpx"));
  ASSERT_TRUE(form.LoadFiles(folder + "bez.loc"));
  ASSERT_EQ(Captions(), (std::vector<AnsiString>{"GC12AB", "GC3", "GC4", "GC9"}));
  // GC4 has no url in its file, so its link is put together from the default address and its name.
  EXPECT_EQ(catalogue.Waypoints->Item(2)->Link, DefaultGeocachingAddress + "/seek/cache_details.aspx?wp=GC4");
  // Each row is tried both ways, so an address that may be opened appears twice in the record.
  // Rows 0 and 2 give two entries each, rows 1 and 3 none.
  for (int row : {0, 1, 2, 3}) {
    Rows().SetItemIndex(row);
    form.BWeb->click();
    form.LVKeseDblClick();
  }
  // An ftp link and an empty one are not opened; a plain http one is, as https.
  EXPECT_EQ(shell->Urls, (std::vector<std::string>{"https://www.example.net/seek/cache_details.aspx?wp=GC12AB",
                                                   "https://www.example.net/seek/cache_details.aspx?wp=GC12AB",
                                                   DefaultGeocachingAddress + "/seek/cache_details.aspx?wp=GC4",
                                                   DefaultGeocachingAddress + "/seek/cache_details.aspx?wp=GC4"}));
  // Several rows: no single page to open.
  Rows().SelectRows({0, 1});
  // Removing works on any number of selected rows, so its button stays enabled.
  EXPECT_FALSE(form.BWeb->isEnabled());
  EXPECT_TRUE(form.BOdstranit->isEnabled());
}

TEST_F(GeocachingWindow, HeaderClicksToggleTheOrderAndTheStateIsKept) {
  const AnsiString folder = Folder({{"brod.gpx", TwoGpx}, {"mlyn.loc", OneLoc}});
  ASSERT_TRUE(form.LoadFiles(folder + "brod.gpx"));
  ASSERT_TRUE(form.LoadFiles(folder + "mlyn.loc"));
  // Loads do not sort.
  EXPECT_EQ(Captions(), (std::vector<AnsiString>{"GC3", "GC4", "GC12AB"}));
  // The first click on the sort column reverses it.
  Rows().ColumnClick(CacheNameColumn);
  // Before any click the state is already name, ascending, although loads leave the rows as they
  // came. The first click on that column therefore turns it round.
  EXPECT_FALSE(form.SortAscending);
  // Names compare as text: GC12AB is the smallest because '1' comes before '3' and '4'.
  EXPECT_EQ(Captions(), (std::vector<AnsiString>{"GC4", "GC3", "GC12AB"}));
  Rows().ColumnClick(CacheDescriptionColumn);  // Alej, Brod, Old mill
  EXPECT_EQ(form.SortColumn, 1);
  // Another column starts ascending. The row order happens to match the one before, so the column
  // and direction checks are what show the change.
  EXPECT_TRUE(form.SortAscending);
  EXPECT_EQ(Captions(), (std::vector<AnsiString>{"GC4", "GC3", "GC12AB"}));
  Rows().ColumnClick(CacheDescriptionColumn);
  EXPECT_EQ(Captions(), (std::vector<AnsiString>{"GC12AB", "GC3", "GC4"}));

  TFormStateSteps steps;
  form.RegisterStateSteps(steps);
  TRegIniFile store(PrivateTempFolder() + "geocaching_state.ini");
  steps.WriteAll(store);
  // The fallback values here and below differ from the expected ones, so a key that was never
  // written fails the check.
  EXPECT_EQ(store.ReadInteger("FGeocaching", "KeseRaditSloupec", -1), 1);
  EXPECT_FALSE(store.ReadBool("FGeocaching", "KeseRaditVzestupne", true));
  // Both loads were given a path, so no dialog set a folder. The key is there but empty: a missing
  // one would return "?".
  EXPECT_EQ(store.ReadString("FGeocaching", "AdresarOtevreni", "?"), "");

  TFGeocaching other;
  TFormStateSteps otherSteps;
  other.RegisterStateSteps(otherSteps);
  otherSteps.ReadAll(store);
  EXPECT_EQ(other.SortColumn, 1);
  EXPECT_FALSE(other.SortAscending);
  // A restored descending column turns ascending at its next click.
  other.LVKeseColumnClick(1);
  EXPECT_TRUE(other.SortAscending);
}

TEST_F(GeocachingWindow, KeysOfTheListAndEscapeOnAButton) {
  const AnsiString folder = Folder({{"brod.gpx", TwoGpx}, {"mlyn.loc", OneLoc}});
  ASSERT_TRUE(form.LoadFiles(folder + "brod.gpx"));
  // The list acts when a key is released, while Escape below is sent as a press.
  Key(form.LVKese, QEvent::KeyRelease, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(Rows().SelCount(), 2);
  // Ctrl+A selected both rows, so one Delete empties the list.
  Key(form.LVKese, QEvent::KeyRelease, Qt::Key_Delete);
  EXPECT_EQ(Rows().Count(), 0);
  // Delete with nothing to remove does nothing; Insert opens the files.
  Key(form.LVKese, QEvent::KeyRelease, Qt::Key_Delete);
  AnswerFiles(folder, {"mlyn.loc"});
  Key(form.LVKese, QEvent::KeyRelease, Qt::Key_Insert);
  EXPECT_EQ(Rows().Count(), 1);
  // The press goes to a button, not to the window itself, and must still close the window.
  Key(form.BUlozit, QEvent::KeyPress, Qt::Key_Escape);
  EXPECT_FALSE(form.isVisible());
  EXPECT_FALSE(menuItem.isChecked());
}

TEST_F(GeocachingWindow, ADamagedFileKeepsItsCachesBeforeTheDamageAndIsNamed) {
  // Cuts the text just before the second waypoint, so GC3 is complete while the rest and the
  // closing tag are gone.
  const std::string cut = std::string(TwoGpx).substr(0, std::string(TwoGpx).find("<wpt lat=\"49.07\""));
  const AnsiString folder = Folder({{"cut.gpx", cut.c_str()}, {"mlyn.loc", OneLoc}});
  // The damaged file comes first, so GC12AB in the list shows that the load went on after the
  // fault.
  AnswerFiles(folder, {"cut.gpx", "mlyn.loc"});
  // Closes the one box that names the damaged file, shown before LoadFiles returns.
  AnswerButton(0);
  ASSERT_TRUE(form.LoadFiles(""));
  EXPECT_EQ(Captions(), (std::vector<AnsiString>{"GC3", "GC12AB"}));
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], form.Messages->Text("KeseNeprecteny") + "\n" + folder + "cut.gpx");
}

TEST_F(GeocachingWindow, ACacheShownFromTheMapIsTheOnlySelectedRow) {
  const AnsiString folder = Folder({{"brod.gpx", TwoGpx}});
  ASSERT_TRUE(form.LoadFiles(folder + "brod.gpx"));
  // Two rows are selected first, so the check shows that ShowCache replaces the selection and does
  // not add to it.
  Rows().SelectRows({0, 1});
  EXPECT_TRUE(form.ShowCache(catalogue.Waypoints->Item(1)));
  EXPECT_EQ(Rows().SelCount(), 1);
  EXPECT_EQ(Rows().ItemIndex(), 1);
  TWpt stranger;
  // A waypoint that belongs to no row is refused.
  EXPECT_FALSE(form.ShowCache(&stranger));
}

}  // namespace
