// The diary window driven through the main window's diary command: a diary of a dozen trips
// with GPX, KML, PLT and route members and trips without a route, the details strip, the route
// views, the file commands and their prompt, deleting, the column chooser, sorting, opening a
// trip's route in the main window, the table export and adding several trips.

#include "diary/ui/diary_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QToolButton>
#include <functional>
#include <iostream>
#include <memory>
#include <span>
#include <utility>

#include "diary/diary.h"
#include "diary/ui/diary_columns_dialog.h"
#include "diary/ui/statistics_window.h"
#include "diary/ui/trip_dialog.h"
#include "diary/ui/trip_import_dialog.h"
#include "gps/ui/export_gpx_dialog.h"
#include "gps/ui/gps_window.h"
#include "language/message_texts.h"
#include "model/constants.h"
#include "model/program_folders.h"
#include "output/ui/export_html_dialog.h"
#include "output/ui/html_appearance_dialog.h"
#include "platform/files/atomic_file.h"
#include "platform/files/file_io.h"
#include "platform/files/file_system.h"
#include "platform/files/native_path.h"
#include "platform/files/path_names.h"
#include "platform/graphics/qt_string.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/text/date_time.h"
#include "platform/text/encoding.h"
#include "platform/ui/qt_list_view.h"
#include "platform/zip/zip_archive.h"
#include "preferences/form_state_steps.h"
#include "preferences/ui/form_geometry.h"
#include "routing/route.h"
#include "shell/command_line.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/list_columns.h"

namespace {

// Three points an hour apart, with heights 200, 260 and 240 m. The same bytes serve as an archive
// member, as a file on disk for adding several trips, and as the expected content of the GPS file
// published beside a web page.
const char* const kGpx =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx version=\"1.1\" creator=\"t\"><trk><trkseg>"
    "<trkpt lat=\"49\" lon=\"16\"><ele>200</ele><time>2024-08-03T06:00:00Z</time></trkpt>"
    "<trkpt lat=\"49.05\" lon=\"16\"><ele>260</ele><time>2024-08-03T07:00:00Z</time></trkpt>"
    "<trkpt lat=\"49.1\" lon=\"16.05\"><ele>240</ele><time>2024-08-03T08:00:00Z</time></trkpt>"
    "</trkseg></trk></gpx>\n";
// KML gives longitude before latitude, so "16,49,200" is 49 north, 16 east at 200 m. The line
// carries no times, unlike the GPX and PLT samples.
const char* const kKml =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kml xmlns=\"http://www.opengis.net/kml/2.2\"><Document>"
    "<Placemark><name>L</name><LineString><coordinates>16,49,200\n16.1,49.1,300</coordinates></LineString>"
    "</Placemark></Document></kml>\n";
// PLT heights are in feet: 656.2 is 200 m and 820.2 is 250 m. The fifth value counts days, so the
// fraction .25 is 06:00 and .3 is 07:12.
const char* const kPlt =
    "OziExplorer Track Point File Version 2.1\r\nWGS 84\r\nAltitude is in Feet\r\nReserved 3\r\n"
    "0,2,255,x,0,0,2,8421376\r\n2\r\n"
    "49.0,16.0,0,656.2,45507.25,,\r\n49.05,16.0,0,820.2,45507.3,,\r\n";

// One row describes one trip for WriteDiary. Weather and Wind are indexes into the program's
// lists, where 0 adds no text to the details strip, and the extension of Member decides which
// sample content goes into the archive.
struct TTripSpec {
  const char* Name;
  // Also used as the trip's distance, so "Stopa" on the 5th is 5 long.
  int Day;
  int Weather;
  int Wind;
  const char* Member;  // "" for a trip without a route
  int Year = 2024;     // in August
};

// The dozen trips, in diary order; IDs from 1.
const TTripSpec kTrips[] = {
    {"Stopa", 5, 0, 3, "1.gpx"},   {"Hory", 6, 2, 1, "2.kml"},     {"Rovina", 7, 4, 0, "3.plt"},
    {"Okruh", 8, 1, 5, "4.t"},     {"Bez trasy", 9, 6, 2, ""},     {"Sever", 10, 3, 4, ""},
    {"Jih", 11, 5, 0, ""},         {"Západ", 12, 7, 1, ""},        {"Východ", 13, 1, 2, ""},
    {"Les", 14, 2, 3, ""},         {"Louka", 15, 0, 0, ""},        {"Řeka", 16, 3, 5, ""},
};

// A typical test builds an archive with WriteDiary, names it through ShowDiaryFile, and does its
// checks in a body that runs inside the open window. Answers to nested dialogs are queued before
// the call that raises them; the texts of the messages shown are then compared through the
// inherited list asked.
class DiaryWindowTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    InstallSeamMaps();
    OpenMaps({105});
    Window().Names.FillFromFile("");
    // The main window's commands find the diary and its dialogs through these globals, so they
    // must point at the fixture's own windows before a command runs.
    FDenik = &diary;
    FVylet = &tripEditor;
    FNastDeniku = &columns;
    FStatistika = &statistics;
    FImportVyletu = &import;
  }
  void TearDown() override {
    // Cleared before the base teardown and before the members are destroyed, so that no global is
    // left pointing at a dead window.
    FDenik = nullptr;
    FVylet = nullptr;
    FNastDeniku = nullptr;
    FStatistika = nullptr;
    FImportVyletu = nullptr;
    ShellTest::TearDown();
  }

  // A route file of the open map, two legs from its first place.
  AnsiString WriteRouteFile(const AnsiString& name) {
    // Needs a working map to be open; the route then belongs to whichever map that is, the one
    // from SetUp or the sample region.
    TOblast& map = *Window().WorkingMap;
    TTrasa route;
    TUzel* place = map.Places->First();
    route.Start(place);
    for (int i = 0; i < 2; ++i) {
      // A way has two ends and can be met from either, so the next place is the end that is not
      // the current one. Starting at A on a way stored as B to A, Place1 is B, not A, so the route
      // goes on to B.
      THrana* way = place->Way(1);
      place = way->Place1 == place ? way->Place2 : way->Place1;
      route.AppendLeg(way, place);
    }
    const AnsiString file = dir_ / name;
    // EXPECT and not ASSERT, because ASSERT returns without a value and so cannot be used in a
    // function that returns one.
    EXPECT_TRUE(map.SaveRouteFile(file, route));
    return file;
  }

  // The sample region opened as the working map, its maps in the catalogue.
  void OpenSampleRegion() {
    TForm1& form = Window();
    InstallSampleRegion();
    // The folder is scanned only after the sample files have been put there, otherwise the
    // catalogue would not list them.
    form.Catalogue->ScanMapFolder(maps);
    // The sample's ID is found by elimination: 105 to 107 are skipped and the last header outside
    // that range wins. If there is none, the value stays -1 and the next assertion stops the
    // helper.
    int sample = -1;
    for (int32_t i = 0; i < form.Catalogue->Headers->Count(); ++i) {
      const int id = form.Catalogue->Headers->Item(i)->ID;
      if (id < 105 || id > 107) sample = id;
    }
    // A failure here leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop the test as well.
    ASSERT_NE(sample, -1);
    OpenMaps({sample});
  }

  // The diary archive of these trips (the dozen by default); the first starts at 10:00 and
  // has no end time. Route members are routes of the working map.
  AnsiString WriteDiary(const AnsiString& name, std::span<const TTripSpec> trips = kTrips) {
    // Written on each call, even when no trip in the list has a ".t" member.
    const AnsiString routeFile = WriteRouteFile("okruh.t");
    // The path given here is that of a separate working copy, so building the archive does not
    // touch the one the diary window uses.
    TDenik made(dir_ / "sestaveni.dnz");
    TZipArchive zip;
    EXPECT_TRUE(zip.OpenUpdate(made.WorkingCopyPath));
    // IDs follow the order of the rows, which is why the member names in the tables carry the
    // row's number: "Okruh" is the fourth of the dozen and has "4.t".
    int id = 1;
    for (const TTripSpec& spec : trips) {
      auto* trip = new TVylet;
      trip->ID = id++;
      trip->Name = Utf8ToAnsiName(spec.Name);
      trip->Date = EncodeDate(spec.Year, 8, spec.Day);
      trip->Weather = spec.Weather;
      trip->Wind = spec.Wind;
      trip->Distance = spec.Day;
      trip->ArchiveMember = spec.Member;
      made.Add(trip);
      const std::string member = spec.Member;
      // The member name in the archive must equal ArchiveMember, since that is the link from a
      // trip to its route. A trip without a route matches none of the four extensions and adds
      // nothing.
      if (member.ends_with(".gpx")) zip.AddBytes(member, kGpx);
      if (member.ends_with(".kml")) zip.AddBytes(member, kKml);
      if (member.ends_with(".plt")) zip.AddBytes(member, kPlt);
      if (member.ends_with(".t")) zip.AddFile(member, routeFile);
    }
    // Only the first trip gets a time and a note, so one archive covers both forms of the details
    // strip: "5.8.2024, 10:00 - 0:00" with a start time and "15.8.2024" without.
    made.Item(0)->StartTime = EncodeTime(10, 0, 0, 0);
    made.Item(0)->Note = "Popis stopy";
    // The archive is closed before SaveArchive, so that the route members are in the working
    // copy's file when the diary is saved from it.
    EXPECT_TRUE(zip.Close());
    const AnsiString path = dir_ / name;
    EXPECT_TRUE(made.SaveArchive(path));
    return path;
  }
  // The literals here are UTF-8 while the program keeps its texts in the ANSI code page, so a name
  // with accents must pass through this before it is compared.
  static AnsiString Utf8ToAnsiName(const char* utf8) { return FromQString(QString::fromUtf8(utf8)); }

  // The diary command of the main window; body runs while the diary window is shown.
  bool Show(const std::function<void(TFDenik&)>& body) {
    // Queued before the command, because MDenikClick returns only once the dialog has closed. A
    // body may leave one more answer queued for the prompt that closing brings up.
    AnswerDialog([body](QDialog& dialog) {
      auto* window = dynamic_cast<TFDenik*>(&dialog);
      ASSERT_NE(window, nullptr) << "the diary window was expected";
      body(*window);
    });
    Window().MDenikClick();
    // Read after the window has closed: true when the user left it by asking to open the trip's
    // route.
    return diary.OpenRouteRequested;
  }
  void ShowDiaryFile(const AnsiString& path, const std::function<void(TFDenik&)>& body) {
    // The name is set before the window opens, as a restored setting would do it; the window then
    // loads the file by itself.
    diary.DiaryFileName = path;
    Show(body);
  }
  // Selects the row of the trip with this name.
  static TVylet* Select(TFDenik& window, const char* name) {
    // Rows are searched by the trip behind them and not by position, so this keeps working after
    // sorting and deleting. Setting the index selects the row, and the window updates its views
    // from that.
    TListView& rows = window.LVVylety->List();
    for (int i = 0; i < rows.Count(); ++i) {
      auto* trip = static_cast<TVylet*>(rows.Item(i)->Data);
      if (trip->Name == Utf8ToAnsiName(name)) {
        rows.SetItemIndex(i);
        return trip;
      }
    }
    // The failure is recorded but the test goes on, and the caller gets null.
    ADD_FAILURE() << "no trip " << name;
    return nullptr;
  }
  static std::vector<AnsiString> Names(TFDenik& window) {
    // The names in the order of the rows on screen, which is what the sorting checks compare.
    std::vector<AnsiString> names;
    TListView& rows = window.LVVylety->List();
    for (int i = 0; i < rows.Count(); ++i) names.push_back(static_cast<TVylet*>(rows.Item(i)->Data)->Name);
    return names;
  }
  AnsiString Text(const char* key) { return diary.Messages->Text(key); }
  // A file dialog answered with name, checking the name it proposed.
  void AnswerSaveAs(const AnsiString& name, const char* proposed) {
    // Both values are captured by copy, because the lambda runs later, when the file dialog
    // appears. For proposed only the pointer is copied, so its text must live until then, as a
    // literal does.
    AnswerDialog([name, proposed](QDialog& dialog) {
      auto& files = dynamic_cast<QFileDialog&>(dialog);
      ASSERT_FALSE(files.selectedFiles().isEmpty());
      // The dialog reports a full path, so only its end is compared with the proposed name.
      EXPECT_TRUE(files.selectedFiles().front().endsWith(QString::fromUtf8(proposed)))
          << files.selectedFiles().front().toStdString();
      files.selectFile(QString::fromStdString(NativePath(name)));
      // QFileDialog makes accept() protected while QDialog has it public, so the call goes through
      // the base class. It is virtual, so the file dialog's own version still runs.
      static_cast<QDialog&>(files).accept();
    });
  }

  // These windows are built anew for each test, before SetUp runs, so no sort order, file name or
  // loaded diary carries over from another test.
  TFDenik diary;
  TFVylet tripEditor;
  TFNastDeniku columns;
  TFStatistika statistics;
  TFImportVyletu import;
};

TEST_F(DiaryWindowTest, DetailsStripAndTheThreeViewsOfEachKindOfTrip) {
  const AnsiString path = WriteDiary("vylety.dnz");
  ShowDiaryFile(path, [&](TFDenik& w) {
    EXPECT_EQ(w.LVVylety->List().Count(), 12);
    EXPECT_EQ(FromQString(w.windowTitle()), Text("FDenik") + " : vylety.dnz");
    EXPECT_FALSE(w.BUlozit->isEnabled());
    Select(w, "Stopa");
    EXPECT_EQ(FromQString(w.LPocasiVyletu->text()), Utf8ToAnsiName("slabý vítr"));
    EXPECT_EQ(FromQString(w.LDatumVyletu->text()), "5.8.2024, 10:00 - 0:00");
    EXPECT_EQ(FromQString(w.LPopisVyletu->text()), "Popis stopy");
    EXPECT_TRUE(w.LPopis->isVisible());
    EXPECT_GT(w.LDatum->x(), w.LNazevVyletu->x() + w.LNazevVyletu->width());
    // A GPS trip: profile and statistics, no itinerary.
    EXPECT_GT(w.ProfileImage.Width(), 10);
    EXPECT_EQ(w.LVItinerar->List().Count(), 0);
    EXPECT_GT(w.LVStatistika->List().Count(), 0);
    EXPECT_TRUE(w.MOtevritTrasu->isEnabled());
    // A GPS file is shown without any map; only a ".t" route brings one, and the itinerary depends
    // on it.
    EXPECT_EQ(w.TripMap, nullptr);
    for (int tab = 0; tab < 3; ++tab) {
      w.TSTrasa->setCurrentIndex(tab);
      // Exactly one view may be visible for each tab: 0 is the profile, 1 the itinerary and 2 the
      // statistics.
      EXPECT_EQ(w.SBProfil->isVisible(), tab == 0) << tab;
      EXPECT_EQ(w.LVItinerar->isVisible(), tab == 1) << tab;
      EXPECT_EQ(w.LVStatistika->isVisible(), tab == 2) << tab;
    }
    for (const char* name : {"Hory", "Rovina"}) {
      Select(w, name);
      EXPECT_NE(w.TripRoute, nullptr) << name;
      EXPECT_GT(w.LVStatistika->List().Count(), 0) << name;
    }
    Select(w, "Okruh");
    ASSERT_NE(w.TripRoute, nullptr);
    EXPECT_NE(w.TripMap, nullptr);
    EXPECT_GT(w.LVItinerar->List().Count(), 0);
    // Weather 1 and wind 5 are joined by a comma. "Stopa" has weather 0 and wind 3 and shows the
    // wind alone, and "Louka" with both at 0 hides the caption as well.
    EXPECT_EQ(FromQString(w.LPocasiVyletu->text()), Utf8ToAnsiName("jasno, velmi silný vítr"));
    EXPECT_FALSE(w.LPopis->isVisible());
    Select(w, "Louka");
    EXPECT_EQ(w.TripRoute, nullptr);
    // Moving from a trip with a route to one without must clear the views, or the profile and
    // figures of "Okruh" would stay beside "Louka".
    EXPECT_EQ(w.ProfileImage.Width(), 10);
    EXPECT_EQ(w.LVStatistika->List().Count(), 0);
    EXPECT_FALSE(w.MOtevritTrasu->isEnabled());
    EXPECT_FALSE(w.LPocasi->isVisible());
    EXPECT_EQ(FromQString(w.LDatumVyletu->text()), "15.8.2024");
  });
}

TEST_F(DiaryWindowTest, ProfileZoomStopsAtItsLimitsAndDoesNothingWhenFittedToWidth) {
  const AnsiString path = WriteDiary("vylety.dnz");
  ShowDiaryFile(path, [&](TFDenik& w) {
    Select(w, "Okruh");
    // Set by hand because no real pointer is moved; the wheel zooms only while this is true, as
    // the last check of the test confirms.
    w.MouseOverProfile = true;
    preferences.ProfilAutoX = true;
    preferences.ProfilPomerX = 0.02;
    // When the profile is fitted to the width the ratio has no say, so the wheel is reported as
    // not handled and the stored ratio stays for later.
    EXPECT_FALSE(w.FormMouseWheel(120));
    EXPECT_DOUBLE_EQ(preferences.ProfilPomerX, 0.02);
    preferences.ProfilAutoX = false;
    const int wide = w.ProfileImage.Width();
    EXPECT_TRUE(w.FormMouseWheel(240));  // two steps
    // A wheel step is 120 and divides the ratio by 1.3, so 240 gives 0.02 / 1.3 / 1.3, about
    // 0.0118. A smaller ratio means a wider image.
    EXPECT_NEAR(preferences.ProfilPomerX, 0.02 / 1.69, 1e-12);
    EXPECT_GT(w.ProfileImage.Width(), wide);
    w.ZoomProfileIn();  // 0.0118 / 1.3 would be below 0.01
    EXPECT_NEAR(preferences.ProfilPomerX, 0.02 / 1.69, 1e-12);
    preferences.ProfilPomerX = 0.8;
    w.ZoomProfileOut();  // 1.04 would be above 1
    // A step that would pass the limit is refused whole and not cut down to 1, so the ratio stays
    // at 0.8 and the opposite direction still works from there.
    EXPECT_DOUBLE_EQ(preferences.ProfilPomerX, 0.8);
    w.ZoomProfileIn();
    EXPECT_DOUBLE_EQ(preferences.ProfilPomerX, 0.8 / 1.3);
    w.MouseOverProfile = false;
    EXPECT_FALSE(w.FormMouseWheel(-120));
  });
}

TEST_F(DiaryWindowTest, SaveAsAppendsTheExtensionAndThePromptAnswersYesNoOrCancel) {
  const AnsiString path = WriteDiary("vylety.dnz");
  ShowDiaryFile(path, [&](TFDenik& w) {
    Select(w, "Louka");
    // Answers are numbered by button: 0 is Yes or OK, 1 is No and 2 is Cancel. Each must be queued
    // before the call that asks, since that call waits for it.
    AnswerButton(0);
    w.DeleteTrip();
    EXPECT_TRUE(w.BUlozit->isEnabled());
    EXPECT_TRUE(w.MUlozit->isEnabled());
    // Cancel keeps everything; No drops the change.
    AnswerButton(2);
    w.MNovyClick();
    EXPECT_EQ(w.LVVylety->List().Count(), 11);
    EXPECT_EQ(w.DiaryFileName, path);
    // The proposed name is the current diary's without a need for its extension here; "kopie"
    // typed without one becomes "kopie.dnz".
    AnswerSaveAs(dir_ / "kopie", "vylety");
    EXPECT_TRUE(w.SaveAs());
    EXPECT_EQ(w.DiaryFileName, dir_ / "kopie.dnz");
    EXPECT_TRUE(FileExists(dir_ / "kopie.dnz"));
    EXPECT_FALSE(w.BUlozit->isEnabled());
    // An extension in capitals already counts, so the name is kept as typed and does not become
    // "VELKE.DNZ.dnz".
    AnswerSaveAs(dir_ / "VELKE.DNZ", "kopie");
    EXPECT_TRUE(w.SaveAs());
    EXPECT_EQ(w.DiaryFileName, dir_ / "VELKE.DNZ");
    EXPECT_EQ(FromQString(w.windowTitle()), Text("FDenik") + " : VELKE.DNZ");
    CancelFile();
    EXPECT_FALSE(w.SaveAs());
    // Yes saves a named diary to its file before the new one.
    Select(w, "Les");
    AnswerButton(0);
    w.DeleteTrip();
    AnswerButton(0);
    w.MNovyClick();
    EXPECT_EQ(w.LVVylety->List().Count(), 0);
    EXPECT_TRUE(w.DiaryFileName.empty());
    EXPECT_EQ(FromQString(w.windowTitle()), Text("FDenik"));
  });
  // Each question appears once per action, in order: delete, new diary (cancelled), delete, new
  // diary (saved). The three file dialogs leave no message here.
  EXPECT_EQ(asked, (std::vector<AnsiString>{Text("OdstranitVylet"), Text("UlozitDenik"), Text("OdstranitVylet"),
                                            Text("UlozitDenik")}));
  TDenik saved(dir_ / "kontrola.dnz");
  ASSERT_TRUE(saved.OpenArchive(dir_ / "VELKE.DNZ"));
  // Twelve trips less "Louka", deleted before the save under the new name, and "Les", saved by the
  // Yes to the prompt.
  EXPECT_EQ(saved.Count(), 10);
}

TEST_F(DiaryWindowTest, FileDialogsOfAnUnnamedDiaryStartInTheMapsFolderThenWhereAFileWasChosen) {
  const AnsiString folder = dir_ / "tabulky/";
  ASSERT_TRUE(ForceDirectories(folder));
  QStringList started;
  // Notes where the dialog starts; cancels it, or with a name saves there.
  const auto starts = [&](const AnsiString& name) {
    AnswerDialog([&started, name](QDialog& dialog) {
      auto& files = dynamic_cast<QFileDialog&>(dialog);
      // Noted before a file is selected, since selecting one in another folder moves the dialog
      // there.
      started << files.directory().absolutePath();
      if (name.empty()) {
        dialog.reject();
        return;
      }
      files.selectFile(QString::fromStdString(NativePath(name)));
      static_cast<QDialog&>(files).accept();
    });
  };
  Show([&](TFDenik& w) {
    ASSERT_TRUE(w.DiaryFileName.empty());
    starts("");
    EXPECT_FALSE(w.SaveAs());
    starts("");
    w.MOtevrit();
    starts(folder + "vylety.csv");
    // The export succeeds and reports it, so its message needs an answer after the file dialog's.
    AnswerButton(0);
    w.MExportCSVClick();
    starts("");
    EXPECT_FALSE(w.SaveAs());
  });
  const QDir maps(QString::fromStdString(NativePath(FNast->ProstrediSlozkaMap)));
  // Four dialogs in order: save, open, table export, save again. The size is asserted first
  // because the lines below index the list.
  ASSERT_EQ(started.size(), 4);
  EXPECT_EQ(QDir(started[0]), maps) << started[0].toStdString();
  EXPECT_EQ(QDir(started[1]), maps) << started[1].toStdString();
  EXPECT_EQ(QDir(started[2]), maps) << started[2].toStdString();
  // The table export moved the starting folder for the diary's own dialogs too. Comparing as QDir
  // ignores the slash at the end of the folder's name.
  EXPECT_EQ(QDir(started[3]), QDir(QString::fromStdString(NativePath(folder))));
}

// An old diary list of one trip.
bool WriteOldList(const AnsiString& path) {
  // Only the list is written, no archive, which gives the older format with trips but no route
  // members.
  TDenik list("");
  auto* trip = new TVylet;
  trip->Name = "Stary";
  trip->ID = 3;
  list.Add(trip);
  return list.WriteList(path);
}

TEST_F(DiaryWindowTest, DiaryListBecomesAnUnnamedDiaryThatClosesWithoutAPrompt) {
  ASSERT_TRUE(WriteOldList(dir_ / "denik.dnk"));
  // Answers the message that names the missing file; it is the single entry expected in asked at
  // the end.
  AnswerButton(0);
  ShowDiaryFile(dir_ / "stary.dnz", [](TFDenik&) {});  // no such file: an unnamed diary
  EXPECT_TRUE(diary.DiaryFileName.empty());
  Show([&](TFDenik& w) {
    AnswerFile(dir_ / "denik.dnk");
    w.MOtevrit();
    EXPECT_EQ(w.LVVylety->List().Count(), 1);
    EXPECT_TRUE(w.DiaryFileName.empty());
    EXPECT_FALSE(w.BUlozit->isEnabled());
    EXPECT_EQ(FromQString(w.windowTitle()), Text("FDenik"));
    EXPECT_TRUE(w.close());  // no prompt: nothing to save
    // The proposed name comes from the opened list, with "denik.dnk" turned into "denik.dnz",
    // although the diary itself has no file name yet.
    AnswerSaveAs(dir_ / "novy.dnz", "denik.dnz");
    EXPECT_TRUE(w.SaveAs());
  });
  EXPECT_EQ(asked.size(), 1U) << "only the missing file was named";
}

TEST_F(DiaryWindowTest, DamagedFileAndFailedSaveKeepTheDiaryItsNameAndCaption) {
  const AnsiString path = WriteDiary("vylety.dnz");
  const AnsiString damaged = dir_ / "poskozeny.dnz";
  // The content begins with the ZIP signature but has no archive structure behind it, so the
  // failure comes from reading it and not from its first bytes.
  ASSERT_TRUE(WriteFileAtomic(damaged, "PK\x03\x04 not a zip"));
  ShowDiaryFile(path, [&](TFDenik& w) {
    AnswerFile(damaged);
    // The answer to the error message, which follows the file dialog; queued in the order in which
    // the two appear.
    AnswerButton(0);
    w.MOtevrit();
    EXPECT_EQ(w.LVVylety->List().Count(), 12);
    EXPECT_EQ(w.DiaryFileName, path);
    EXPECT_EQ(FromQString(w.windowTitle()), Text("FDenik") + " : vylety.dnz");
    Select(w, "Louka");
    AnswerButton(0);
    w.DeleteTrip();
    // The folder "chybi" is never created, so the file cannot be written there and the save must
    // fail.
    AnswerSaveAs(dir_ / "chybi/x.dnz", "vylety");
    AnswerButton(0);
    EXPECT_FALSE(w.SaveAs());
    EXPECT_EQ(w.DiaryFileName, path);
    EXPECT_TRUE(w.BUlozit->isEnabled());
    // The window stays open on the prompt's Cancel, and closes on No.
    AnswerButton(2);
    EXPECT_FALSE(w.close());
    // Left in the queue for the end of the body, when the window is closed and asks again about
    // the deleted trip.
    AnswerButton(1);
  });
  ASSERT_GE(asked.size(), 2U);
  EXPECT_EQ(asked[0], Text("DenikNelzeNacist") + "\n" + damaged);
  // Index 2, because the question about deleting the trip lies between the two error messages.
  EXPECT_EQ(asked[2], Text("DenikNelzeUlozit") + "\n" + dir_ / "chybi/x.dnz");
  // A damaged file named before the window opens leaves an unnamed diary.
  AnswerButton(1);
  diary.MNovyClick();
  AnswerButton(0);
  ShowDiaryFile(damaged, [](TFDenik& w) { EXPECT_TRUE(w.DiaryFileName.empty()); });
}

// An old list whose new working copy cannot be written, or cannot take the place of the open
// diary's: the open diary stays as it was, and the file that could not be written is named.
TEST_F(DiaryWindowTest, AListThatCannotBecomeTheWorkingCopyKeepsTheOpenDiary) {
  ASSERT_TRUE(WriteOldList(dir_ / "denik.dnk"));
  const AnsiString path = WriteDiary("vylety.dnz");
  const AnsiString candidate = TempFolder() + "temp_otevrit.dnz";
  const AnsiString working = DiaryWorkingCopyPath();
  // The two places where the change can fail: writing the new working copy under its temporary
  // name, and putting it in place of the current one.
  for (const AnsiString& blocked : {candidate, working}) {
    ShowDiaryFile(path, [&](TFDenik& w) {
      // Kept for comparison: when the temporary file fails, the working copy with the open diary's
      // routes must not have changed by a byte.
      const std::string routes = ReadFileBytes(working).value_or("");
      // A folder in the file's place.
      DeleteFile(blocked);
      // The file is removed first because a folder cannot be made where a file has the name. The
      // inner folder keeps the blocking one from being empty, so it cannot be swept away as an
      // empty folder could.
      ASSERT_TRUE(ForceDirectories(blocked + "/x"));
      AnswerFile(dir_ / "denik.dnk");
      AnswerButton(0);
      // Emptied so that index 0 is this pass's message and not one from the pass before.
      asked.clear();
      w.MOtevrit();
      ASSERT_EQ(asked.size(), 1U) << blocked;
      EXPECT_EQ(asked[0], Text("DenikNelzeUlozit") + "\n" + blocked);
      EXPECT_EQ(w.LVVylety->List().Count(), 12) << blocked;
      EXPECT_EQ(w.DiaryFileName, path);
      // In the other pass the working copy is itself the blocked folder, so there are no bytes to
      // compare.
      if (blocked == candidate) {
        EXPECT_EQ(ReadFileBytes(working).value_or(""), routes);
      }
      EXPECT_TRUE(DirectoryExists(blocked));
      // The blocking folder must go before the window closes and the next pass opens the diary,
      // since both paths are needed again as files.
      ASSERT_TRUE(QDir(QString::fromStdString(NativePath(blocked))).removeRecursively());
    });
  }
}

TEST_F(DiaryWindowTest, DeletingTheLastTripOfAnUnnamedDiaryLeavesNothingToSave) {
  const AnsiString path = WriteDiary("vylety.dnz");
  for (const bool named : {false, true}) {
    ShowDiaryFile(path, [&](TFDenik& w) {
      // Dropping the name turns the loaded diary into an unnamed one without any other change to
      // it.
      if (!named) w.DiaryFileName.clear();
      while (w.LVVylety->List().Count() > 0) {
        w.LVVylety->List().SetItemIndex(0);
        AnswerButton(0);
        w.DeleteTrip();
      }
      // An emptied diary with a file differs from that file and can be saved; one without a file
      // holds nothing worth keeping.
      EXPECT_EQ(w.BUlozit->isEnabled(), named);
      EXPECT_FALSE(w.MExport->isEnabled());
      EXPECT_EQ(w.CurrentTrip, nullptr);
      if (named) AnswerButton(1);  // the prompt on closing
      w.DiaryFileName = path;
      if (!named) w.close();
    });
    // A fresh diary object, so the second pass loads the twelve trips from the file again and does
    // not start from the emptied list.
    diary.Diary = std::make_unique<TDenik>(DiaryWorkingCopyPath());
  }
}

TEST_F(DiaryWindowTest, ColumnHiddenByTheChooserIsStoredAsZeroAndShowsAgainNextTime) {
  Show([&](TFDenik& w) {
    AnswerDialog([](QDialog& dialog) {
      auto& chooser = dynamic_cast<TFNastDeniku&>(dialog);
      ASSERT_EQ(chooser.CLBSloupce->count(), 8);
      chooser.CLBSloupce->item(2)->setCheckState(Qt::Unchecked);
      chooser.BOK->click();
    });
    w.MNastaveniClick();
    // Hiding a column means width 0; the column itself stays, so the numbers of the others do not
    // shift.
    EXPECT_EQ(w.LVVylety->List().Column(2).Width, 0);
  });
  TRegIniFile store(RegistryKeyPath);
  SaveFormGeometry(store, diary);
  // Widths are stored under the list's name and the column number. The default -1 tells a stored 0
  // from a missing value.
  EXPECT_EQ(store.ReadInteger("FDenik", "LVVylety2", -1), 0);
  TFDenik next;
  LoadFormGeometry(store, next);
  // A stored 0 is not applied as a width, so a window built anew shows the column at a usable
  // size.
  EXPECT_GT(next.LVVylety->List().Column(2).Width, 0);
}

TEST_F(DiaryWindowTest, SortsByWeatherAndWindIndexAndBackwardsOnASecondClick) {
  const AnsiString path = WriteDiary("vylety.dnz");
  ShowDiaryFile(path, [&](TFDenik& w) {
    w.LVVyletyColumnClick(4);
    std::vector<int> weather;
    for (int i = 0; i < w.LVVylety->List().Count(); ++i)
      weather.push_back(static_cast<TVylet*>(w.LVVylety->List().Item(i)->Data)->Weather);
    // Compared as indexes from 0 to 7, not as the words shown in the column, which would sort
    // differently.
    EXPECT_TRUE(std::is_sorted(weather.begin(), weather.end()));
    w.LVVyletyColumnClick(5);
    // The first click on a new column sorts upwards and the second reverses it, so a trip with
    // wind 5, the highest, comes first.
    w.LVVyletyColumnClick(5);
    EXPECT_FALSE(w.SortAscending);
    EXPECT_EQ(static_cast<TVylet*>(w.LVVylety->List().Item(0)->Data)->Wind, 5);
    w.LVVyletyColumnClick(1);
    EXPECT_EQ(Names(w).front(), "Bez trasy");
    // Alphabetical order and not byte order: by bytes "Řeka" would stand after "Západ", because
    // its first letter lies outside ASCII.
    EXPECT_EQ(Names(w).back(), Utf8ToAnsiName("Západ"));
  });
}

TEST_F(DiaryWindowTest, TripRouteOpensAsTheMainWindowsRouteAlsoWithACapitalExtension) {
  const AnsiString path = WriteDiary("vylety.dnz");
  for (const char* copy : {"", "KOPIE.T"}) {
    // Removes the route left by the previous pass, so that the route checked below can only come
    // from this one.
    Window().ClearRoute(true);
    diary.DiaryFileName = path;
    // This local flag is the request to open a route; it hides the fixture's list of messages with
    // the same name.
    const bool asked = Show([&](TFDenik& w) {
      Select(w, "Okruh");
      ASSERT_TRUE(w.MOtevritTrasu->isEnabled());
      if (*copy != '\0') {
        ASSERT_TRUE(CopyFile(w.TripRouteFile, dir_ / copy, true));
        // Replaces the extracted file by a copy ending in ".T", which shows that the kind of route
        // is decided without regard to case.
        w.TripRouteFile = dir_ / copy;
      }
      w.MOtevritTrasuClick();
      EXPECT_FALSE(w.isVisible());
    });
    EXPECT_TRUE(asked);
    ASSERT_NE(Window().Route, nullptr) << copy;
    EXPECT_TRUE(Window().RouteFileName.empty()) << "the diary's copy is not the route's own file";
    diary.Diary = std::make_unique<TDenik>(DiaryWorkingCopyPath());
  }
}

TEST_F(DiaryWindowTest, ATripsGpsFileOpensInTheGpsRecordsWindow) {
  // This window is local to the test, so its global is set here and cleared at the end, before the
  // object goes out of scope.
  TFGps gps;
  FGps = &gps;
  diary.DiaryFileName = WriteDiary("vylety.dnz");
  const bool asked = Show([&](TFDenik& w) {
    Select(w, "Stopa");
    ASSERT_TRUE(w.MOtevritTrasu->isEnabled());
    w.MOtevritTrasuClick();
  });
  EXPECT_TRUE(asked);
  // The records are still loading when the command returns, so events are pumped until that ends.
  // The limit of 20 seconds keeps a stuck load from hanging the test.
  QElapsedTimer timer;
  timer.start();
  while (gps.Loading && timer.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  EXPECT_TRUE(gps.isVisible());
  EXPECT_TRUE(Window().MGps->isChecked());
  EXPECT_EQ(gps.LVTracks->List().Count(), 1);
  // A GPS file goes to the records window only and does not become the main window's planned
  // route.
  EXPECT_EQ(Window().Route, nullptr);
  gps.close();
  FGps = nullptr;
}

TEST_F(DiaryWindowTest, TableExportWritesTheListAndReportsAFailure) {
  const AnsiString path = WriteDiary("vylety.dnz");
  ShowDiaryFile(path, [&](TFDenik& w) {
    AnswerSaveAs(dir_ / "tabulka.CSV", "vylety");
    AnswerButton(0);
    w.MExportCSVClick();
    // The name gets ".csv" added and the folder does not exist, so the message must name the
    // completed path, "chybi/t.csv".
    AnswerSaveAs(dir_ / "chybi/t", "vylety");
    AnswerButton(0);
    w.MExportCSVClick();
  });
  EXPECT_EQ(asked, (std::vector<AnsiString>{Text("ExportUspesny"),
                                            Text("TabulkuNelzeUlozit") + "\n" + dir_ / "chybi/t.csv"}));
  const std::string table = ReadFileBytes(dir_ / "tabulka.CSV").value_or("");
  // The table is in the single-byte ANSI code page: \xC1 is the accented A of the second heading.
  EXPECT_TRUE(table.starts_with("DATUM;N\xC1ZEV;POPIS;"));
  // One heading line and twelve trips, each ended by a line feed.
  EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 13);
}

TEST_F(DiaryWindowTest, SeveralTripsAreAddedAndSorted) {
  const AnsiString gpx = dir_ / "rano.gpx";
  ASSERT_TRUE(WriteFileAtomic(gpx, kGpx));
  const AnsiString bad = dir_ / "spatny.gpx";
  ASSERT_TRUE(WriteFileAtomic(bad, "<gpx><trk"));
  Show([&](TFDenik& w) {
    AnswerDialog([&](QDialog& dialog) {
      auto& files = dynamic_cast<TFImportVyletu&>(dialog);
      TStringList paths;
      paths.Add(gpx);
      // The unreadable file is skipped without stopping the others, and the same file given twice
      // makes two trips, so three paths yield two rows.
      paths.Add(bad);
      paths.Add(gpx);
      files.AddFiles(paths);
      files.CPocasi->setCurrentIndex(2);
      // A bike typed in another case is the list's bike.
      files.CKolo->addItem("Author");
      files.CKolo->setEditText("author");
      // The choices made in this dialog, here weather 2 and the bike, are given to the trips it
      // creates.
      files.BOKClick();
    });
    w.MPridatViceClick();
    ASSERT_EQ(w.LVVylety->List().Count(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(static_cast<TVylet*>(w.LVVylety->List().Item(i)->Data)->Bike, "Author");
    EXPECT_EQ(static_cast<TVylet*>(w.LVVylety->List().Item(1)->Data)->ID, 2);
    EXPECT_EQ(static_cast<TVylet*>(w.LVVylety->List().Item(0)->Data)->Weather, 2);
    EXPECT_TRUE(w.BUlozit->isEnabled());
    // The button and the menu item differ for an unnamed diary: there are changes to keep, but no
    // file yet to save them to directly.
    EXPECT_FALSE(w.MUlozit->isEnabled());
    EXPECT_EQ(w.LVVylety->List().Selected(), nullptr);
    AnswerButton(1);
  });
}

TEST_F(DiaryWindowTest, PlannedRouteIsAddedAsATripWithItsFigures) {
  TForm1& form = Window();
  ASSERT_NO_FATAL_FAILURE(OpenSampleRegion());
  form.OpenRouteFile(WriteRouteFile("plan.t"), false);
  ASSERT_NE(form.Route, nullptr);
  ASSERT_TRUE(form.MTrasaDoDeniku->isEnabled());
  // Both answers are queued in the order the dialogs appear: first the trip editor, then the diary
  // window with the new trip selected.
  AnswerDialog([](QDialog& dialog) {
    auto& editor = dynamic_cast<TFVylet&>(dialog);
    editor.ENazev->setText("Plan");
    editor.BOK->click();
  });
  AnswerDialog([&](QDialog& dialog) {
    auto& w = dynamic_cast<TFDenik&>(dialog);
    ASSERT_EQ(w.LVVylety->List().Count(), 1);
    ASSERT_NE(w.CurrentTrip, nullptr);
    const TVylet& trip = *w.CurrentTrip;
    EXPECT_EQ(trip.ArchiveMember, "0.t");
    EXPECT_GT(trip.Distance, 0);
    // The tolerance of 0.05 accepts figures rounded to one decimal.
    EXPECT_NEAR(trip.Distance, form.Route->Length, 0.05);
    EXPECT_NEAR(trip.Climb, form.Route->GetClimb(), 0.05);
    EXPECT_NEAR(trip.Descent, form.Route->GetDescent(), 0.05);
    EXPECT_NE(w.TripRoute, nullptr);
    AnswerButton(1);
  });
  form.MTrasaDoDenikuClick();
  EXPECT_TRUE(FileExists(TempFolder() + "trasa.t"));
}

TEST_F(DiaryWindowTest, OnlineExportReadsARouteFileThroughTheCatalogueFirst) {
  const AnsiString path = WriteDiary("vylety.dnz");
  ShowDiaryFile(path, [&](TFDenik& w) {
    Select(w, "Okruh");
    ASSERT_NE(w.TripMap, nullptr);
    // The map starts with ID -1 because the views need only the route file itself, not a map from
    // the catalogue.
    EXPECT_EQ(w.TripMap->ID, -1) << "read on its own for the views";
    EXPECT_TRUE(w.BExportOnLine->isEnabled());  // its menu item is hidden, so Qt reports it disabled
    EXPECT_TRUE(w.PrepareOnlineExport());
    // Checked again because the preparation may put another map object in place of the first.
    ASSERT_NE(w.TripMap, nullptr);
    EXPECT_NE(w.TripMap->ID, -1);
    EXPECT_NE(w.TripRoute, nullptr);
    Select(w, "Louka");
    EXPECT_FALSE(w.BExportOnLine->isEnabled());
    // Without a route the preparation shows a message and returns false, so that message needs an
    // answer.
    AnswerButton(0);
    EXPECT_FALSE(w.PrepareOnlineExport());
  });
  EXPECT_EQ(asked, std::vector<AnsiString>{Text("TrasuNelzeNacist")});
}

TEST_F(DiaryWindowTest, SavedStateFindsTheDiaryInTheDiaryFolderAndKeepsTheSortOrder) {
  ASSERT_TRUE(ForceDirectories(DiaryFolder()));
  const AnsiString inFolder = WriteDiary("vylety.dnz");
  ASSERT_TRUE(CopyFile(inFolder, DiaryFolder() + "moje.dnz", true));
  TFormStateSteps steps;
  // Registers the window's own settings, so that the test can read and write them directly without
  // opening the window.
  diary.RegisterStateSteps(steps);
  struct TCase {
    AnsiString Stored;
    AnsiString Found;
  };
  // Three rules for the stored name: a bare name is looked up in the diary folder, a full path is
  // taken as it is, and a name that leads to no file is dropped.
  const TCase cases[] = {{"moje.dnz", DiaryFolder() + "moje.dnz"}, {inFolder, inFolder}, {"zadny.dnz", ""}};
  for (const TCase& c : cases) {
    TRegIniFile store(RegistryKeyPath);
    store.WriteString("FDenik", "NazevDeniku", c.Stored);
    store.WriteInteger("FDenik", "VyletyRaditSloupec", 5);
    store.WriteBool("FDenik", "VyletyRaditVzestupne", false);
    steps.ReadAll(store);
    EXPECT_EQ(diary.DiaryFileName, c.Found) << c.Stored;
    EXPECT_EQ(diary.SortColumn, 5);
    EXPECT_FALSE(diary.SortAscending);
  }
  diary.DiaryFileName = inFolder;
  TRegIniFile store(RegistryKeyPath);
  steps.WriteAll(store);
  // A diary outside the diary folder is stored with its full path, because a bare name would be
  // looked for in that folder.
  EXPECT_EQ(store.ReadString("FDenik", "NazevDeniku", ""), inFolder);
  EXPECT_EQ(store.ReadInteger("FDenik", "VyskaProfilu", -1), 180) << "the design height until the splitter moves";
  store.WriteInteger("FDenik", "VyskaProfilu", 240);
  steps.ReadAll(store);
  EXPECT_EQ(diary.LowerPanelHeight, 240);
}

TEST_F(DiaryWindowTest, DiaryFileOnTheCommandLineOpensTheWindowOnIt) {
  // The capital extension also checks that the command line recognises a diary whatever its case.
  const AnsiString path = WriteDiary("vylety.DNZ");
  SetCommandLine({"snehostopy", path});
  AnswerDialog([&](QDialog& dialog) {
    auto& w = dynamic_cast<TFDenik&>(dialog);
    EXPECT_EQ(w.DiaryFileName, path);
    EXPECT_EQ(w.LVVylety->List().Count(), 12);
  });
  // The start-up step is called directly and not awaited; the answer above must already be queued,
  // because the diary opens within this call.
  Window().TUvodTimer();
}

TEST_F(DiaryWindowTest, DiaryAtStartWhenThePreferenceAsks) {
  preferences.ProstrediOtevreniDeniku = true;
  AnswerDialog([](QDialog& dialog) { EXPECT_NE(dynamic_cast<TFDenik*>(&dialog), nullptr); });
  Window().TUvodTimer();
}

}  // namespace

namespace {

// The route put into the diary is drawn before the window is first laid out; once shown, the
// profile has the whole area, without a tab being switched.
TEST_F(DiaryWindowTest, TheProfileOfARouteAddedBeforeTheWindowShowsFillsTheArea) {
  // Both axes are fitted, so the image should match the visible area exactly; with a fixed ratio
  // its size would say nothing about the layout.
  preferences.ProfilAutoX = true;
  preferences.ProfilAutoY = true;
  TForm1& form = Window();
  ASSERT_NO_FATAL_FAILURE(OpenSampleRegion());
  form.OpenRouteFile(WriteRouteFile("plan.t"), false);
  ASSERT_NE(form.Route, nullptr);
  AnswerDialog([](QDialog& dialog) { dynamic_cast<TFVylet&>(dialog).BOK->click(); });
  AnswerDialog([&](QDialog& dialog) {
    auto& w = dynamic_cast<TFDenik&>(dialog);
    // Lets the pending layout and resize events run first, since the measurements below concern
    // the window as the user sees it.
    QApplication::processEvents();
    ASSERT_NE(w.TripRoute, nullptr);
    // The size of the view as if no scroll bars were shown, so a bar left from an earlier layout
    // cannot shrink the expected area.
    const QSize area = w.SBProfil->maximumViewportSize();
    const QString file = QDir::current().absoluteFilePath("diary_window_added_route.png");
    EXPECT_TRUE(w.grab().toImage().save(file, "PNG"));
    std::cout << "Screenshot: " << file.toStdString() << std::endl;
    // Guards against a collapsed panel, where a tiny image would match a tiny area and the next
    // two checks would pass for nothing.
    EXPECT_GT(area.height(), 100);
    EXPECT_NEAR(w.IProfil->height(), area.height(), 1);
    EXPECT_NEAR(w.IProfil->width(), area.width(), 1);
    AnswerButton(1);
  });
  form.MTrasaDoDenikuClick();
}

TEST_F(DiaryWindowTest, ListsShowTheirCaptionsAndTypicalRowsWholeAtTheirDesignWidths) {
  // Switches on all itinerary columns before the settings are applied, so that hidden ones do not
  // escape the check.
  preferences.ItinerarSloupec.fill(true);
  Window().ApplySettings();
  const AnsiString path = WriteDiary("vylety.dnz");
  const AnsiString name = Utf8ToAnsi("Hostýnské vrchy, rozcestí");
  ShowDiaryFile(path, [&](TFDenik& w) {
    w.resize(900, 620);
    Select(w, "Okruh");
    // Each entry pairs a list with the row just added to it. The rows are added after the trip is
    // selected, because selecting fills the itinerary and the statistics anew.
    const std::pair<TQtListView*, int> rows[] = {
        {w.LVVylety,
         AddTypicalRow(*w.LVVylety, {"27.12.2026", name, Utf8ToAnsi("Přes hřeben k chatě"), "1 234.5 km",
                                     Utf8ToAnsi("Polojasno"), Utf8ToAnsi("Mírný"), "12:34", "12:34"})},
        {w.LVItinerar,
         AddTypicalRow(*w.LVItinerar,
                       {name, "1 234.5 km", "1234 m n.m.", Utf8ToAnsi("49°12'34.56''N"),
                        Utf8ToAnsi("16°12'34.56''E"), "", "", "", "1 234.5 km", Utf8ToAnsi("Lesní/polní")})},
        {w.LVStatistika,
         AddTypicalRow(*w.LVStatistika, {Utf8ToAnsi("Úseky cesty typu \"Silnice III.třídy/MK\""),
                                         Utf8ToAnsi("12.3 % (v úseku 123 m, ") + name + ")"})}};
    for (const auto& [list, row] : rows) {
      // One failure for each cut column, without stopping, so a single run reports them for all
      // three lists.
      for (const std::string& cut : CutColumns(*list, row)) ADD_FAILURE() << cut;
    }
  });
}

TEST_F(DiaryWindowTest, Screenshots) {
  const AnsiString path = WriteDiary("vylety.dnz");
  ShowDiaryFile(path, [&](TFDenik& w) {
    w.resize(900, 620);
    QApplication::processEvents();
    Select(w, "Okruh");
    // In the order of the tabs, so the tab's index also picks the file name.
    const char* const names[] = {"diary_window_profile.png", "diary_window_itinerary.png",
                                 "diary_window_statistics.png"};
    for (int tab = 0; tab < 3; ++tab) {
      w.TSTrasa->setCurrentIndex(tab);
      // The view is laid out and painted only when events run; grabbing at once could catch the
      // previous tab.
      QApplication::processEvents();
      const QString file = QDir::current().absoluteFilePath(names[tab]);
      EXPECT_TRUE(w.grab().toImage().save(file, "PNG"));
      std::cout << "Screenshot: " << file.toStdString() << std::endl;
    }
  });
}

}  // namespace

namespace {

TEST_F(DiaryWindowTest, ItineraryColumnSettingsReachTheDiarysItineraryToo) {
  preferences.ItinerarSloupec[0] = false;
  preferences.ItinerarSloupec[1] = true;
  preferences.ItinerarSirkaSloupce[1] = 120;
  // Passes the settings to the diary as well, although its window has not been shown.
  Window().ApplySettings();
  const TListView& itinerary = diary.LVItinerar->List();
  EXPECT_EQ(itinerary.Column(0).Width, 0);
  // Widths are stored for 96 dots per inch and scaled to the monitor: 120 stays 120 at 96 and
  // becomes 180 at 144.
  EXPECT_EQ(itinerary.Column(1).Width, 120 * diary.MonitorPpi / 96);
}

}  // namespace

namespace {

void Key(QWidget* target, int key) {
  // sendEvent delivers at once and does not take ownership, so the event may live on the stack. A
  // key that opens a dialog returns only after it closes, so its answer must be queued first.
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
}

TEST_F(DiaryWindowTest, KeysOfTheListAndEditingWithoutASelectionAddsATrip) {
  const AnsiString path = WriteDiary("vylety.dnz");
  ShowDiaryFile(path, [&](TFDenik& w) {
    // Without a selection the edit command makes a new trip; cancelling it adds nothing.
    w.LVVylety->List().ClearSelection();
    AnswerDialog([](QDialog& dialog) { dynamic_cast<TFVylet&>(dialog).BStorno->click(); });
    w.MUpravitClick();
    EXPECT_EQ(w.LVVylety->List().Count(), 12);
    AnswerDialog([](QDialog& dialog) { dynamic_cast<TFVylet&>(dialog).BStorno->click(); });
    Key(w.LVVylety, Qt::Key_Insert);
    Select(w, "Les");
    // No to the delete question, so the trip stays and the count is still twelve.
    AnswerButton(1);
    Key(w.LVVylety, Qt::Key_Delete);
    EXPECT_EQ(w.LVVylety->List().Count(), 12);
    // Sent to the statistics and not to the trip list, to show that Escape closes the window from
    // another of its lists too.
    Key(w.LVStatistika, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
  });
  EXPECT_EQ(asked, std::vector<AnsiString>{Text("OdstranitVylet")});
}

}  // namespace

namespace {

// Trips on the sample region: two on one day, one without a route, one a year before.
const TTripSpec kWebTrips[] = {
    {"Bez trasy", 6, 0, 0, "", 2023},
    {"Okruh", 7, 1, 2, "2.t", 2023},
    {"Stopa", 7, 0, 3, "3.gpx", 2023},
    {"Loni", 20, 2, 0, "4.t", 2022},
};

// The helpers for checking pages. Has looks for a plain piece of text, and Read gives an empty
// text for a file that cannot be read, so the check fails on its content and the test goes on.
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
std::string Read(const AnsiString& path) { return ReadFileBytes(path).value_or(""); }

TEST_F(DiaryWindowTest, DiaryWebPagesNameTripPagesByDateAndTheViewsFollowTheSelectionAfterwards) {
  ASSERT_NO_FATAL_FAILURE(OpenSampleRegion());
  const AnsiString path = WriteDiary("vylety.dnz", kWebTrips);
  // The web export uses these three windows through globals. They are local to the test, so the
  // globals are cleared at its end.
  TFExportHtml exportDialog;
  TFHtml appearance;
  TFExportGPX gpxOptions;
  FExportHtml = &exportDialog;
  FHtml = &appearance;
  FExportGPX = &gpxOptions;
  struct TCase {
    bool Named;
    const char* Folder;
    const char* Title;    // proposed in the dialog
    const char* Heading;  // of the index page
  };
  const TCase cases[] = {{true, "web", "vylety", "vylety"}, {false, "bezejmenny", "", "Deník výletů"}};
  for (const TCase& c : cases) {
    const AnsiString site = dir_ / c.Folder;
    ASSERT_TRUE(ForceDirectories(site));
    ShowDiaryFile(path, [&](TFDenik& w) {
      if (!c.Named) w.DiaryFileName.clear();
      // Puts the list in an order the site does not use, so the checks after the export can tell
      // that it was sorted by date.
      w.LVVyletyColumnClick(1);  // by name: not the site's order
      TVylet* selected = Select(w, "Stopa");
      AnswerDialog([&](QDialog& dialog) {
        auto& form = dynamic_cast<TFExportHtml&>(dialog);
        EXPECT_EQ(FromQString(form.ETitulek->text()), c.Title);
        EXPECT_TRUE(form.GBDenik->isVisibleTo(&form)) << "in diary mode";
        form.BExport->click();
      });
      AnswerSaveAs(site + "/denik.htm", c.Title);
      AnswerButton(0);
      w.MExportHTML->trigger();
      ASSERT_FALSE(asked.empty());
      EXPECT_EQ(asked.back(), exportDialog.Messages->Text("ExportUspesny"));
      // The list stays newest first; the views and "Otevřít trasu" are the selected trip's.
      EXPECT_EQ(w.SortColumn, 0);
      EXPECT_FALSE(w.SortAscending);
      EXPECT_EQ(Names(w), (std::vector<AnsiString>{"Okruh", "Stopa", "Bez trasy", "Loni"}));
      // The same trip object must be selected afterwards, not just one in the same row, since
      // sorting moves the rows.
      EXPECT_EQ(w.LVVylety->List().Selected()->Data, selected);
      EXPECT_EQ(w.CurrentTrip, selected);
      // The export goes through the routes of other trips, so the extracted file and the map must
      // be brought back to "Stopa": a GPX file and no map.
      EXPECT_EQ(LowerCase(ExtractFileExt(w.TripRouteFile)), ".gpx");
      EXPECT_EQ(w.TripMap, nullptr);
      EXPECT_TRUE(w.MOtevritTrasu->isEnabled());
      EXPECT_FALSE(w.BUlozit->isEnabled()) << "the export changes nothing in the diary";
    });
    const AnsiString pages = site + "/denik/";
    const std::string index = Read(site + "/denik.htm");
    EXPECT_TRUE(Has(index, "<h1>" + Utf8ToAnsiName(c.Heading) + "</h1>")) << c.Folder;
    // The index lists years with their number of trips: 2023 has three, including the one without
    // a route, and 2022 has one. The newer year comes first.
    const size_t newer = index.find("<td><a href='./denik/2023.htm'>2023</a></td>\r\n    <td style='text-align: right;'>3</td>");
    ASSERT_NE(newer, std::string::npos) << index;
    EXPECT_LT(newer, index.find("<a href='./denik/2022.htm'>2022</a></td>\r\n    <td style='text-align: right;'>1</td>"));

    const std::string year = Read(pages + "2023.htm");
    EXPECT_TRUE(Has(year, "<a href='./2023/2023-08-07.htm'>7.8.2023</a> Okruh ("));
    // Pages are named by date, so the second trip of 7 August gets "-2" after it; otherwise it
    // would overwrite the page of "Okruh".
    EXPECT_TRUE(Has(year, "<a href='./2023/2023-08-07-2.htm'>7.8.2023</a> Stopa ("));
    EXPECT_TRUE(Has(year, "<h3>6.8.2023 Bez trasy  </h3>")) << "no route, no link";
    EXPECT_FALSE(FileExists(pages + "2023/2023-08-06.htm"));
    EXPECT_TRUE(FileExists(pages + "2022/2022-08-20.htm"));
    // Each trip page links back to its year and carries its route: the ".t" on the region's map,
    // the GPS file as it was.
    const std::string planned = Read(pages + "2023/2023-08-07.htm");
    EXPECT_TRUE(Has(planned, "<a href='../2023.htm'>"));
    EXPECT_TRUE(Has(planned, "src='2023-08-07-mapa.jpg'"));
    EXPECT_TRUE(Has(planned, "<img src='../Obrazky/LVItinerar"));
    EXPECT_TRUE(FileExists(pages + "2023/2023-08-07-mapa.jpg"));
    EXPECT_TRUE(FileExists(pages + "2023/2023-08-07.t"));
    EXPECT_TRUE(Has(Read(pages + "2023/2023-08-07-2.htm"), "<a href='../2023.htm'>"));
    // Compared byte for byte: the GPS file is copied from the archive and not written anew from
    // the points read.
    EXPECT_EQ(Read(pages + "2023/2023-08-07-2.gpx"), kGpx);
    // A fresh diary object for the next case, which loads the same file and then drops its name.
    diary.Diary = std::make_unique<TDenik>(DiaryWorkingCopyPath());
  }
  FExportHtml = nullptr;
  FHtml = nullptr;
  FExportGPX = nullptr;
}

}  // namespace
