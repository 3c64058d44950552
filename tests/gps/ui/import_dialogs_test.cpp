// The three batch import dialogs answered through the modal hook: their file lists, what a
// run makes of small files, its journal group, undo, and a damaged file in a batch.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QCoreApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "gps/ui/import_file_list.h"
#include "gps/ui/import_objects_dialog.h"
#include "gps/ui/import_places_dialog.h"
#include "gps/ui/import_ways_dialog.h"
#include "mapview/pictograms.h"
#include "gps/reader_support.h"
#include "model/coordinates.h"
#include "model/map_object_list.h"
#include "model/name_tables.h"
#include "model/ui/message_box.h"
#include "platform/files/path_names.h"
#include "platform/graphics/qt_string.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/text/encoding.h"
#include "platform/ui/list_view.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_list_view.h"
#include "preferences/form_state_steps.h"
#include "tests/gps/gps_test_files.h"
#include "tests/regions/journal_test_support.h"
#include "tests/support/region_builder.h"

namespace {

const std::string kPltHeader =
    "OziExplorer Track Point File Version 2.1\r\nWGS 84\r\nAltitude is in Feet\r\nReserved 3\r\n"
    "0,2,255,x,0,0,2,8421376\r\n3\r\n";

// A PLT row at a place's position.
std::string Row(double lat, double lon, int flag, const char* feet = "1000") {
  // Latitude comes first here, while AddTestPlace and DistanceKm take longitude first. A flag of 1
  // starts a new segment and 0 carries it on. The height is in feet, as the header says.
  return FloatToStr(lat) + "," + FloatToStr(lon) + "," + std::to_string(flag) + "," + feet + ",0\r\n";
}

// sendEvent delivers straight to the widget and returns once it is handled, so a test can check
// the outcome on the next line without running an event loop or giving the widget focus.
void Press(QWidget& widget, int key, const QString& text = QString()) {
  QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(&widget, &event);
}

// A map of four places (5, 6 and 7 in a row to the north, 8 far east) and no ways.
class ImportDialogs : public ::testing::Test {
 protected:
  ImportDialogs() {
    names.FillFromFile(AnsiString());
    map.SetFileName("9");
    map.ID = 9;
    AddTestPlace(map, 5, "Jih", 16.0, 49.0);
    AddTestPlace(map, 7, "Sever", 16.0, 49.02);  // in name order, as a loaded map is
    AddTestPlace(map, 6, "Stred", 16.0, 49.01);
    AddTestPlace(map, 8, "Vychod", 17.0, 49.0);
    map.LinkReferences(nullptr, 0);
    // The global message box pointer is lent this fixture's box. Run tells messages from the other
    // dialogs by that type.
    FZprava = &box;
    // Taken last, once the places are in and linked, since the undo test compares the whole saved
    // map with it.
    before = SavedFiles(map);
  }
  // The box dies with the fixture, so the global pointer must not outlive it.
  ~ImportDialogs() override { FZprava = nullptr; }

  TUzel* Place(int id) { return map.Places->FindById(id); }

  // Runs the dialog: the file dialog chooses files, messages are noted, script fills the rest.
  template <class Dialog>
  bool Run(const std::vector<AnsiString>& files, const std::function<void(Dialog&)>& script,
           const std::function<bool()>& execute) {
    // The hook is called for each dialog shown while execute runs. The file dialog and the message
    // box are picked out first, because whatever is left is taken to be the import dialog. It can
    // be entered again from within itself, when a script does something that opens a further
    // dialog.
    TModalHookScope hook([&](QDialog& shown) {
      if (auto* open = dynamic_cast<QFileDialog*>(&shown)) {
        QStringList chosen;
        for (const AnsiString& f : files) chosen << ToQString(f);
        // Several files go in as quoted names with spaces between, the form the name box of a Qt
        // file dialog reads: "/t/a.plt" "/t/b.gpx". A single name goes in bare.
        open->selectFile(chosen.size() == 1 ? chosen[0] : "\"" + chosen.join("\" \"") + "\"");
        browsed = open->nameFilters();
        // QFileDialog makes accept protected, while it is public in QDialog. The call is virtual,
        // so the file dialog's own accept still runs.
        static_cast<QDialog*>(open)->accept();
        return;
      }
      if (auto* message = dynamic_cast<TFZprava*>(&shown)) {
        messages.push_back(FromQString(message->LText->text()));
        return;
      }
      // An unchecked cast: the Dialog named in the call must be the one that execute shows.
      auto& d = static_cast<Dialog&>(shown);
      // The files go straight into the list, without the browse button. With an empty list the
      // script meets the dialog as it opens.
      if (!files.empty()) d.Files->AddFiles(Names(files));
      script(d);
    });
    return execute();
  }
  static TStringList Names(const std::vector<AnsiString>& files) {
    TStringList list;
    for (const AnsiString& f : files) list.Add(f);
    return list;
  }

  // Fills in the dialog through the script, then presses OK. A test that means to cancel, or
  // expects OK to be refused, has to call Run itself, since this click comes after the script
  // whatever it did. The result is Execute's own: true once something was made, even if a file of
  // the batch failed.
  bool ImportWays(const std::vector<AnsiString>& files, const std::function<void(TFImportCest&)>& script = {}) {
    return Run<TFImportCest>(files, [&](TFImportCest& d) {
      if (script) script(d);
      d.BOK->click();
    }, [&] { return ways.Execute(&map, &rows, names); });
  }
  bool ImportPlaces(const std::vector<AnsiString>& files, const std::function<void(TFImportMist&)>& script = {}) {
    return Run<TFImportMist>(files, [&](TFImportMist& d) {
      if (script) script(d);
      d.BOK->click();
    }, [&] { return places.Execute(&map, &rows, names); });
  }
  bool ImportObjects(const std::vector<AnsiString>& files, const std::function<void(TFImportObj&)>& script = {}) {
    return Run<TFImportObj>(files, [&](TFImportObj& d) {
      if (script) script(d);
      d.BOK->click();
    }, [&] { return objects.Execute(&map, &rows, names); });
  }

  // Keeps the part of each line before the first '|', so "VYTVORENI UZEL|..." becomes "VYTVORENI
  // UZEL;". A line without a '|' is kept whole. Lines that were undone but can still be redone are
  // listed too, as the position is not looked at.
  std::string Journal() const {
    std::string text;
    for (int i = 0; i < map.Journal.Count(); ++i) text += map.Journal[i].substr(0, map.Journal[i].find('|')) + ";";
    return text;
  }
  void UndoAll() {
    int32_t kind = 0;
    while (map.JournalPosition >= 0) map.Undo(nullptr, kind);
  }

  TNazvyKonstant names;
  TOblast map;
  TFZprava box;
  // Gets a row for each item a run makes. It is not emptied between runs, so a test that counts
  // rows after a second run clears it first.
  TListView rows;
  std::string before;
  // Collects over all runs of a test, so the counts checked are totals unless the test clears it.
  std::vector<AnsiString> messages;
  QStringList browsed;
  // The dialogs live as long as the fixture, so a second run in the same test meets the settings
  // the first one left, such as the length coefficient.
  TFImportCest ways;
  TFImportMist places;
  TFImportObj objects;
  // Notes the number of points in each request. It takes part only where a test hands it to a
  // dialog.
  TFakeElevationLookup lookup;
};

TEST_F(ImportDialogs, FileListButtonsAndKeys) {
  const std::vector<AnsiString> files = {"/t/a.plt", "/t/b.gpx"};
  // Starts as true so that the check at the end can pass only if Execute really ran and returned
  // false.
  bool ran = true;
  Run<TFImportCest>({}, [&](TFImportCest& d) {
    // With no files there is nothing to import or remove, so all three buttons are off.
    EXPECT_FALSE(d.BOK->isEnabled() || d.BOdstranit->isEnabled() || d.BOdstranitVse->isEnabled());
    d.Files->AddFiles(Names(files));
    EXPECT_TRUE(d.BOK->isEnabled() && d.BOdstranitVse->isEnabled());
    // Removing one file needs a selected row, while removing all needs just a row in the list.
    EXPECT_FALSE(d.BOdstranit->isEnabled());
    d.LVSoubory->List().SelectRows({0});
    EXPECT_TRUE(d.BOdstranit->isEnabled());
    Press(*d.LVSoubory, Qt::Key_Delete);
    ASSERT_EQ(d.LVSoubory->List().Count(), 1);
    EXPECT_EQ(d.LVSoubory->List().Item(0)->Caption, "/t/b.gpx");
    EXPECT_TRUE(d.BOK->isEnabled());  // one row left
    d.BOdstranitVse->click();
    EXPECT_FALSE(d.BOK->isEnabled() || d.BOdstranitVse->isEnabled());
    d.BStorno->click();
  }, [&] { return ran = ways.Execute(&map, &rows, names); });
  EXPECT_FALSE(ran);
  EXPECT_EQ(map.Journal.Count(), 0);
}

TEST_F(ImportDialogs, BrowsingAddsTheChosenFilesAndKeepsTheirFolder) {
  const AnsiString a = WriteTestFile("a.plt", kPltHeader), b = WriteTestFile("b.plt", kPltHeader);
  // A hook of its own rather than Run, which would add the files to the list itself. Here they
  // must arrive by way of the browse button.
  TModalHookScope hook([&](QDialog& shown) {
    if (auto* open = dynamic_cast<QFileDialog*>(&shown)) {
      // The folder is set first and the files are then given by bare name, so the folder that the
      // dialog remembers can be checked afterwards.
      open->setDirectory(ToQString(ExtractFilePath(a)));
      open->selectFile("\"" + ToQString(ExtractFileName(a)) + "\" \"" + ToQString(ExtractFileName(b)) + "\"");
      browsed = open->nameFilters();
      static_cast<QDialog*>(open)->accept();
      return;
    }
    auto& d = static_cast<TFImportObj&>(shown);
    // The browse button takes the keys in this dialog: Insert browses, Delete removes.
    Press(*d.BProchazet, Qt::Key_Insert);
    ASSERT_EQ(d.Files->Files().Count(), 2);
    d.LVSoubory->List().SelectRows({1});
    Press(*d.BProchazet, Qt::Key_Delete);
    EXPECT_EQ(d.Files->Files().Count(), 1);
    d.BStorno->click();
  });
  EXPECT_FALSE(objects.Execute(&map, &rows, names));
  // The folder is kept although the dialog was cancelled.
  EXPECT_EQ(objects.Files->OpenFolder, ExtractFilePath(a));
  EXPECT_EQ(browsed.first(), QString::fromUtf8("OziExplorer (*.txt *.plt)"));
}

TEST_F(ImportDialogs, WaysGetTheBatchAttributesAndTheirNearestPlaces) {
  // Two segments: the second ends at the place the first ends at.
  const AnsiString plt = WriteTestFile(
      "two.plt", kPltHeader + Row(49.0, 16.0, 1) + Row(49.005, 16.001, 0) + Row(49.0101, 16.0, 0) +
                     Row(49.0201, 16.0, 1) + Row(49.0102, 16.0, 0));
  EXPECT_TRUE(ImportWays({plt}, [](TFImportCest& d) {
    d.CTyp->setCurrentIndex(3);
    d.ENazev->setText("Okruh");
    d.CSpecialniCesta->setCurrentIndex(1);
    d.MPoznamka->setText("Pozn");
    d.ECislaTras->setText("A 12");
    // Codes count from 1 and rows from 0: rows 2 and 4 give ski codes 3 and 5, and row 0 of the
    // hiking list gives code 1.
    d.LVZnaceniSport->List().Item(2)->SetChecked(true);
    d.LVZnaceniSport->List().Item(4)->SetChecked(true);
    d.LVZnaceniPesi->List().Item(0)->SetChecked(true);
  }));
  ASSERT_EQ(map.Ways->Count(), 2);
  THrana* first = map.Ways->FindById(0);
  THrana* second = map.Ways->FindById(1);
  ASSERT_TRUE(first && second);
  // The ends go to the nearest places. The first segment runs from 49.0 (place 5) to 49.0101,
  // beside place 6 at 49.01. The second runs southwards from 49.0201, beside place 7 at 49.02, to
  // 49.0102, again place 6.
  EXPECT_EQ(first->Place1, Place(5));
  EXPECT_EQ(first->Place2, Place(6));
  EXPECT_EQ(second->Place1, Place(7));
  EXPECT_EQ(second->Place2, Place(6));
  EXPECT_EQ(first->Place1Id, 5);
  // Three points less the two ends leave one. The second segment has two points, so nothing is
  // left of it.
  EXPECT_EQ(first->Shape->Count(), 1);  // the ends went to the places
  EXPECT_EQ(second->Shape->Count(), 0);
  EXPECT_EQ(second->Profile->Count(), 0);  // two points, interior profile
  // Both ways end at this place, and the places must know their ways as well as the ways their
  // places.
  EXPECT_EQ(Place(6)->WayCount(), 2);
  EXPECT_EQ(first->WayType, 3);
  EXPECT_EQ(first->Name, "Okruh");
  EXPECT_EQ(first->Special, 1);
  EXPECT_EQ(first->BriefNote, "Pozn");
  EXPECT_EQ(first->TrailNumbers, "A 12");
  EXPECT_EQ(std::vector<int32_t>(first->SkiCodes->begin(), first->SkiCodes->end()), (std::vector<int32_t>{3, 5}));
  // The single code is the first of the checked ones.
  EXPECT_EQ(first->SkiCode, 3);
  EXPECT_EQ(first->HikingCode, 1);
  EXPECT_EQ(rows.Count(), 2);
  // The opening and closing lines hold the run together, which is why one Undo below removes both
  // ways.
  EXPECT_EQ(Journal(), "ZACATEK;VYTVORENI HRANA;VYTVORENI HRANA;KONEC;");
  // One undo takes the whole run back, and the map saves as before.
  int32_t kind = 0;
  map.Undo(nullptr, kind);
  EXPECT_EQ(map.Ways->Count(), 0);
  EXPECT_EQ(SavedFiles(map), before);
}

TEST_F(ImportDialogs, LengthCoefficientProfilesAndGpsShapes) {
  // The text export's own leg distance: 2.000 km.
  const AnsiString txt = WriteTestFile("leg.txt", "header\nT,D,49,16,a,b,1,400,x,,\nT,D,49.02,16,a,b,0,410,x,2000,\n"
                                                  "T,D,49.021,16,a,b,0,410,x,,\n");
  EXPECT_TRUE(ImportWays({txt}, [](TFImportCest& d) { d.SEKoeficientDelky->setValue(5); }));
  ASSERT_EQ(map.Ways->Count(), 1);
  // The file gives 2000 for the leg, read as 2.000 km. The coefficient is a percentage added to
  // it: 2.000 * 1.05 = 2.1.
  EXPECT_EQ((*map.Ways->begin())->Length, 2.1);
  // Three points, and the profile holds the heights between the ends, so one value.
  EXPECT_EQ((*map.Ways->begin())->Profile->Count(), 1);

  const AnsiString plt =
      WriteTestFile("p.plt", kPltHeader + Row(49.0, 16.0, 1) + Row(49.005, 16.0, 0) + Row(49.01, 16.0, 0));
  EXPECT_TRUE(ImportWays({plt}, [](TFImportCest& d) {
    EXPECT_EQ(d.SEKoeficientDelky->value(), 5);  // kept from the last showing
    // Set back to 0 for the ".gps" run further down as well, which expects the plain distance and
    // meets whatever this dialog keeps.
    d.SEKoeficientDelky->setValue(0);
    d.CBImportProfilu->setChecked(false);
  }));
  // With profiles on, the three points would have given one value.
  EXPECT_EQ(map.Ways->FindById(1)->Profile->Count(), 0);

  // A ".gps" way takes the first free ID and is measured along its points as read.
  const AnsiString gps = WriteTestFile("s.gps", "N49,000000 E016,000000 \nN49,010000 E016,000000 \n");
  EXPECT_TRUE(ImportWays({gps}));
  // Ways 0 and 1 came from the two runs before, so 2 is the first free ID.
  const THrana* shaped = map.Ways->FindById(2);
  ASSERT_NE(shaped, nullptr);
  EXPECT_EQ(shaped->Length, RoundKm(DistanceKm(16, 49, 16, 49.01)));
  EXPECT_EQ(shaped->Profile->Count(), 0);
  EXPECT_EQ(shaped->Place1, Place(5));
  EXPECT_EQ(shaped->Place2, Place(6));
}

TEST_F(ImportDialogs, GpxPointsWithoutHeightsAreAskedInOneBatch) {
  // Without this the dialog would not ask the fake for heights.
  ways.Lookup = &lookup;
  const AnsiString gpx = WriteTestFile(
      "h.gpx", "<gpx><trk><trkseg><trkpt lat=\"49\" lon=\"16\"/><trkpt lat=\"49.005\" lon=\"16\"/>"
               "<trkpt lat=\"49.007\" lon=\"16\"/><trkpt lat=\"49.01\" lon=\"16\"/></trkseg></trk></gpx>");
  EXPECT_TRUE(ImportWays({gpx}));
  // Four points less the two ends leave two, and they go out in a single request rather than one
  // each.
  EXPECT_EQ(lookup.Requests, std::vector<int>{2});  // the interior points only
  const THrana* way = map.Ways->FindById(0);
  ASSERT_NE(way, nullptr);
  ASSERT_EQ(way->Profile->Count(), 2);
  // The file holds no heights, so this one can only come from the lookup.
  EXPECT_EQ(way->Profile->Item(0)->y, 250);
}

TEST_F(ImportDialogs, AOnePointTrackLeavesNoTrace) {
  // An edit taken back, which a run that makes nothing must leave to be redone.
  const std::string header = "OziExplorer Waypoint File Version 1.1\r\nWGS 84\r\nReserved 2\r\nReserved 3\r\n";
  // Makes a fifth place and one journal line, which the undo below turns into a line waiting to be
  // redone.
  EXPECT_TRUE(ImportPlaces({WriteTestFile("a.wpt", header + "1,A,49.5,16.5,,0,1,3,0,65535,,0,0,0,-777,6,0,17\r\n")}));
  int32_t kind = 0;
  map.Undo(nullptr, kind);
  // Drops the row of the place just undone, so the count below speaks for the two empty runs
  // alone.
  rows.Clear();
  const AnsiString plt = WriteTestFile("one.plt", kPltHeader + Row(49.0, 16.0, 1));
  // One point has no second end, so it makes no way. The other name has an extension that is not a
  // track format, and it brings nothing either.
  EXPECT_FALSE(ImportWays({plt, "/t/other.doc"}));
  EXPECT_FALSE(ImportObjects({plt}));
  EXPECT_EQ(map.Ways->Count(), 0);
  EXPECT_EQ(Place(5)->WayCount(), 0);  // no way points back at a freed one
  EXPECT_EQ(rows.Count(), 0);
  // The undone line is still there and no opening or closing line was added. Writing to the
  // journal at this position would have cost the redo.
  EXPECT_EQ(Journal(), "VYTVORENI UZEL;");
  EXPECT_EQ(map.JournalPosition, -1);
  map.Redo(nullptr, kind);
  // The four places of the fixture and the one brought back.
  EXPECT_EQ(map.Places->Count(), 5);
}

TEST_F(ImportDialogs, ADamagedFileInTheMiddleOfABatch) {
  // A run from place 5 to place 6, which makes one way.
  const AnsiString good = WriteTestFile("good.plt", kPltHeader + Row(49.0, 16.0, 1) + Row(49.01, 16.0, 0));
  // Two sound rows from place 5 to place 7, then a row whose longitude is no number.
  const AnsiString bad = WriteTestFile("bad.plt", kPltHeader + Row(49.0, 16.0, 1) + Row(49.02, 16.0, 0) +
                                                      "49.01,x,1,0,0\r\n");
  const AnsiString later = WriteTestFile("later.plt", kPltHeader + Row(49.02, 16.0, 1) + Row(49.01, 16.0, 0));
  EXPECT_TRUE(ImportWays({good, bad, later}));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find(bad), AnsiString::npos);
  EXPECT_NE(messages[0].find(" 9"), AnsiString::npos);  // the line
  // The first file's way and the damaged file's way before the fault; nothing of the last.
  EXPECT_EQ(map.Ways->Count(), 2);
  // The closing line is written in spite of the fault, so the ways made before it can still be
  // undone as one step.
  EXPECT_EQ(Journal(), "ZACATEK;VYTVORENI HRANA;VYTVORENI HRANA;KONEC;");
  // The map saves and loads back whole.
  TScratchFolder folder;
  map.KeepJournal = false;
  ASSERT_TRUE(map.Save(folder.Path()));
  TOblast again;
  again.SetFileName("9");
  again.Load(folder.Path(), true, true, "", nullptr, 100);
  EXPECT_EQ(again.Ways->Count(), 2);
  // Both maps are written out and compared as files, which also covers the links between ways and
  // places.
  EXPECT_EQ(SavedFiles(again), SavedFiles(map));

  // Places: the lines of the places made before the fault are journalled too.
  const std::string header = "OziExplorer Waypoint File Version 1.1\r\nWGS 84\r\nReserved 2\r\nReserved 3\r\n";
  const AnsiString wpt = WriteTestFile("p.wpt", header + "1,A,49.5,16.5,,0,1,3,0,65535,,0,0,0,-777,6,0,17\r\n"
                                                         "2,B,4x,16.5,,0,1,3,0,65535,,0,0,0,-777,6,0,17\r\n");
  // The message from the ways run would otherwise spoil the count.
  messages.clear();
  EXPECT_TRUE(ImportPlaces({wpt}));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find(wpt + " "), AnsiString::npos);
  // The first waypoint is made. The second has the latitude "4x" and stops the file, so four
  // places become five.
  EXPECT_EQ(map.Places->Count(), 5);
  // The last line is the creation itself, without a closing line, because a single place is
  // journalled without brackets. The prefix with its '|' is 15 characters long.
  EXPECT_EQ(map.Journal[map.Journal.Count() - 1].substr(0, 15), "VYTVORENI UZEL|");
}

TEST_F(ImportDialogs, PlacesOneLineWithoutBracketsAndNoneLeavesTheJournal) {
  const std::string header = "OziExplorer Waypoint File Version 1.1\r\nWGS 84\r\nReserved 2\r\nReserved 3\r\n";
  const AnsiString one = WriteTestFile("one.wpt", header + "1,A,49.5,16.5,,0,1,3,0,65535,,0,0,0,1000,6,0,17\r\n");
  EXPECT_TRUE(ImportPlaces({one}, [](TFImportMist& d) {
    d.CTyp->setCurrentIndex(4);
    // Set against the file's own 1000 feet, which is 304.8 m and is stored as 305.
    d.EVyska->setText("450");
    d.ENazev->setText("Bez jmena");
  }));
  EXPECT_EQ(Journal(), "VYTVORENI UZEL;");
  // The highest place ID in the map is 8, so the new place gets 9.
  const TUzel* added = map.Places->FindById(9);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->Altitude, 305);  // the file's own height wins in a WPT file
  EXPECT_EQ(added->PlaceType, 4);
  EXPECT_EQ(rows.Count(), 1);

  const AnsiString gpx = WriteTestFile("w.gpx", "<gpx><wpt lat=\"49.5\" lon=\"16.5\"><ele>900</ele></wpt>"
                                                 "<wpt lat=\"49.6\" lon=\"16.5\"/></gpx>");
  EXPECT_TRUE(ImportPlaces({gpx}, [](TFImportMist& d) { d.EVyska->setText("450"); }));
  // The file says 900 for this point, so 450 shows that the typed height was used.
  EXPECT_EQ(map.Places->FindById(10)->Altitude, 450);  // the dialog's height wins over GPX
  // Two places in one run get the bracket lines, which the single place before them did not.
  EXPECT_EQ(Journal(), "VYTVORENI UZEL;ZACATEK;VYTVORENI UZEL;VYTVORENI UZEL;KONEC;");

  const int lines = map.Journal.Count();
  // A sound file without waypoints: the run returns false and must not leave an empty pair of
  // brackets.
  EXPECT_FALSE(ImportPlaces({WriteTestFile("empty.gpx", "<gpx/>")}));
  EXPECT_EQ(map.Journal.Count(), lines);
  // A height that is no number imports nothing and says so.
  EXPECT_FALSE(Run<TFImportMist>({gpx}, [](TFImportMist& d) {
    d.EVyska->setText("vysoko");
    d.BOK->click();
    // OK was refused and the dialog stays open, so the script has to cancel it. That is why this
    // goes through Run and not ImportPlaces, which would press OK once more.
    EXPECT_TRUE(d.isVisible());
    d.BStorno->click();
  }, [&] { return places.Execute(&map, &rows, names); }));
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(map.Journal.Count(), lines);
}

TEST_F(ImportDialogs, TypingInTheKindComboSearchesUntilAPause) {
  Run<TFImportMist>({}, [](TFImportMist& d) {
    d.CTyp->setFocus();
    // The keys add up: "h" and then "o" search for "ho", which finds "Hospoda".
    Press(*d.CTyp, Qt::Key_H, "h");
    Press(*d.CTyp, Qt::Key_O, "o");
    EXPECT_EQ(d.CTyp->currentText(), "Hospoda");
    EXPECT_TRUE(d.THledani->isActive());
    EXPECT_EQ(d.THledani->interval(), 2000);
    // Called directly instead of waiting out the two seconds. Without it the next key would make
    // the search "hor" rather than start afresh with "r".
    d.THledaniTimer();  // the pause ends the search
    Press(*d.CTyp, Qt::Key_R, "r");
    EXPECT_EQ(d.CTyp->currentText(), QString::fromUtf8("Rozcestník"));
    d.BStorno->click();
  }, [&] { return places.Execute(&map, &rows, names); });
}

TEST_F(ImportDialogs, ObjectsOfEveryKind) {
  // An object already in the map, so that the new IDs have something to follow: they start at 41.
  auto* existing = new TEntita;
  existing->ID = 40;
  map.Objects->Add(existing);
  const AnsiString kml = WriteTestFile(
      "lines.kml",
      "<kml><Document><Placemark><LineString><coordinates>16,49 16,49.1</coordinates></LineString></Placemark>"
      "<Placemark><LineString><coordinates>16,49 16,49.1 16.1,49.1</coordinates></LineString></Placemark>"
      "<Placemark><LineString><coordinates>17,49 17,49.1</coordinates></LineString></Placemark>"
      "</Document></kml>");
  EXPECT_TRUE(ImportObjects({kml}, [](TFImportObj& d) {
    d.CTyp->setCurrentIndex(okLine);
    // Setting the index from code is not a user's choice, for which Qt sends activated, so the
    // handler that refills the second combo is called by hand.
    d.CTypSelect();
    EXPECT_EQ(d.CDruh->count(), 15);
    d.CDruh->setCurrentIndex(2);
    d.ENazev->setText("Potok");
  }));
  std::string made;
  for (const TEntita* o : *map.Objects)
    made += std::to_string(o->ID) + ":" + std::to_string(o->Kind) + "/" + std::to_string(o->Type) + "/" +
            std::to_string(o->NameDisplayMode) + " " + o->Name + " ";
  // Each entry reads ID:Kind/Type/NameDisplayMode and the name. The old object has no name, hence
  // the two spaces after it. Index 2 of the second combo became type 2, and the three lines share
  // the name typed.
  EXPECT_EQ(made, "40:0/0/0  41:1/2/3 Potok 42:1/2/3 Potok 43:1/2/3 Potok ");
  EXPECT_EQ(Journal(), "ZACATEK;VYTVORENI ENTITA;VYTVORENI ENTITA;VYTVORENI ENTITA;KONEC;");

  // Two points make a line but no area; one point neither; a label comes of every track.
  const AnsiString gpx = WriteTestFile(
      "Potok X.gpx", "<gpx><trk><trkseg><trkpt lat=\"49\" lon=\"16\"/><trkpt lat=\"49.1\" lon=\"16\"/></trkseg></trk>"
                     "<trk><trkseg><trkpt lat=\"49\" lon=\"16\"/></trkseg></trk><trk></trk></gpx>");
  const int count = map.Objects->Count();
  const int lines = map.Journal.Count();
  // Nothing sets the kind here, and the two-point track would have made a line. So the choice of
  // the run before is not kept, and the dialog is back at areas.
  EXPECT_FALSE(ImportObjects({gpx}));  // areas
  EXPECT_EQ(map.Objects->Count(), count);
  EXPECT_EQ(map.Journal.Count(), lines);
  EXPECT_TRUE(lookup.Requests.empty());
  EXPECT_TRUE(ImportObjects({gpx}, [](TFImportObj& d) {
    d.CTyp->setCurrentIndex(okLabel);
    d.CTypSelect();
    // Labels have no types to choose from, and this is where the type of -1 checked below comes
    // from.
    EXPECT_EQ(d.CDruh->count(), 0);
    d.CBNazev->setChecked(true);
  }));
  // Three tracks give three labels: the one with two points, the one with one and even the empty
  // one.
  EXPECT_EQ(map.Objects->Count(), count + 3);
  // The objects so far end at 43, and the refused area run used up no ID.
  const TEntita* label = map.Objects->FindById(44);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Kind, okLabel);
  EXPECT_EQ(label->Type, -1);
  // The name is taken from the file, less the four characters of ".gpx".
  EXPECT_EQ(label->Name, ExtractFileName(gpx).substr(0, ExtractFileName(gpx).size() - 4));
  EXPECT_EQ(label->NameDisplayMode, label->DefaultNameDisplayMode());
  // A ".gps" file gives no label.
  const AnsiString gps = WriteTestFile("s.gps", "N49,000000 E016,000000 \nN49,010000 E016,000000 \n");
  EXPECT_FALSE(ImportObjects({gps}, [](TFImportObj& d) {
    d.CTyp->setCurrentIndex(okLabel);
    d.CTypSelect();
  }));
  // The same file is accepted as a line, so it was the kind and not the file that was turned down.
  EXPECT_TRUE(ImportObjects({gps}, [](TFImportObj& d) {
    d.CTyp->setCurrentIndex(okLine);
    d.CTypSelect();
  }));
}

TEST_F(ImportDialogs, TheSavedStateOfTheThreeDialogs) {
  // The three dialogs register with one set of steps and share one store. Their values stay apart
  // by section name, so the same key AdresarOtevreni can hold three folders.
  TFormStateSteps steps;
  ways.RegisterStateSteps(steps);
  places.RegisterStateSteps(steps);
  objects.RegisterStateSteps(steps);
  TScratchFolder scratch;
  TRegIniFile store("Software\\Test\\Imports", scratch / "imports.ini");
  store.WriteInteger("FImportCest", "KoeficientDelky", 7);
  store.WriteBool("FImportCest", "ImportProfilu", false);
  store.WriteString("FImportCest", "AdresarOtevreni", "/data/cesty/");
  store.WriteString("FImportMist", "AdresarOtevreni", "/data/mista/");
  store.WriteString("FImportObj", "AdresarOtevreni", "/data/objekty/");
  // Has to follow both the registration and the values written above, as it is what carries them
  // into the dialogs.
  steps.ReadAll(store);
  EXPECT_EQ(ways.SEKoeficientDelky->value(), 7);
  EXPECT_FALSE(ways.CBImportProfilu->isChecked());
  EXPECT_EQ(ways.Files->OpenFolder, "/data/cesty/");
  EXPECT_EQ(places.Files->OpenFolder, "/data/mista/");
  EXPECT_EQ(objects.Files->OpenFolder, "/data/objekty/");
  ways.SEKoeficientDelky->setValue(3);
  steps.WriteAll(store);
  // The default of 0 differs from both 7 and 3, so a missing key or an old value would show.
  EXPECT_EQ(store.ReadInteger("FImportCest", "KoeficientDelky", 0), 3);
}

}  // namespace

namespace {

TEST_F(ImportDialogs, ScreenshotsOfTheThreeDialogs) {
  // Handed by pointer to the ways and places dialogs, so it must exist for as long as they are
  // shown.
  TImageList icons(PictogramSize, PictogramSize);
  EXPECT_TRUE(AddPictograms(icons));
  ways.Icons = &icons;
  places.Icons = &icons;
  const auto shot = [](QWidget& shown, const char* name) {
    // Lets the pending layout and paint events run, so that the picture shows the values just set.
    QApplication::processEvents();
    const QString file = QDir::current().absoluteFilePath(name);
    EXPECT_TRUE(shown.grab().toImage().save(file, "PNG"));
    std::cout << "Screenshot: " << file.toStdString() << std::endl;
  };
  const std::vector<AnsiString> files = {"/home/jana/gps/Krkonose 2024.gpx", "/home/jana/gps/okruh.plt"};
  Run<TFImportCest>(files, [&](TFImportCest& d) {
    d.CTyp->setCurrentIndex(2);
    d.LVZnaceniSport->List().Item(2)->SetChecked(true);
    // The literal is UTF-8, while ToQString takes text in the program's own encoding, so it is
    // converted first to keep the accented letter.
    d.ENazev->setText(ToQString(Utf8ToAnsi("Hřebenovka")));
    shot(d, "import_ways_dialog.png");
    // Cancelled once the picture is taken, so the files in the list are never imported and need
    // not exist.
    d.BStorno->click();
  }, [&] { return ways.Execute(&map, &rows, names); });
  Run<TFImportMist>(files, [&](TFImportMist& d) {
    d.CTyp->setCurrentIndex(8);
    d.EVyska->setText("1250");
    shot(d, "import_places_dialog.png");
    d.BStorno->click();
  }, [&] { return places.Execute(&map, &rows, names); });
  Run<TFImportObj>(files, [&](TFImportObj& d) {
    d.CTyp->setCurrentIndex(okLine);
    d.CTypSelect();
    d.CBNazev->setChecked(true);
    shot(d, "import_objects_dialog.png");
    d.BStorno->click();
  }, [&] { return objects.Execute(&map, &rows, names); });
}

}  // namespace
