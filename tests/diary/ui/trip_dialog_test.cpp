// The trip editor driven headless: filling from a trip and writing back on OK, the route
// options, route files, the figure rules, the key filters, the bike box and the checks.

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <iostream>

#include "diary/name_list_file.h"
#include "diary/ui/qt_date.h"
#include "gps/gps_data.h"
#include "model/program_folders.h"
#include "platform/files/atomic_file.h"
#include "platform/files/file_system.h"
#include "platform/settings/reg_ini_file.h"
#include "preferences/form_state_steps.h"
#include "tests/diary/ui/trip_dialog_fixture.h"
#include "tests/gps/gps_test_files.h"
#include "tests/platform/files/scratch_folder.h"

namespace {

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

// The events carry only text and no key code, so a filter has to judge the character itself. Each
// one is delivered before the next is made, so a filter sees the text left by the characters
// before it.
void Type(QWidget& widget, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(&widget, &press);
  }
}

// The event is sent directly, so the widget does not need to have had the focus, which a headless
// run may never give it.
void Leave(QWidget& widget) {
  QFocusEvent out(QEvent::FocusOut);
  QApplication::sendEvent(&widget, &out);
}

TEST_F(TripDialogTest, NewTripIsFilledAndOkWritesEveryFieldBackIncludingTheHiddenGroup) {
  TVylet* trip = NewTrip();
  // The quarter of a day is 06:00. The date edit shows only the day, so the check after OK proves
  // that an unchanged day keeps the time part of the trip's date.
  trip->Date = EncodeDate(2024, 7, 5) + 0.25;
  trip->Climb = 120;
  trip->Cadence = 85;
  trip->RideTime = EncodeTime(1, 30, 0, 0);
  trip->HighZoneTime = EncodeTime(0, 10, 0, 0);
  trip->Weather = 3;
  trip->Wind = 2;
  EXPECT_TRUE(Execute(trip, [](TFVylet& shown) {
    EXPECT_EQ(shown.windowTitle(), Text("Výlet"));
    // isHidden tells whether the widget itself was hidden, whatever its parents do, so the answer
    // does not depend on the window being on screen.
    EXPECT_TRUE(shown.GBTachometr->isHidden());
    EXPECT_EQ(shown.DTDatum->date(), QDate(2024, 7, 5));
    EXPECT_EQ(shown.EDelka->text(), "0");
    EXPECT_EQ(shown.ENastVyska->text(), "120");
    EXPECT_EQ(shown.ECas->text(), "01:30:00");
    EXPECT_EQ(shown.CPocasi->count(), 8);
    EXPECT_EQ(shown.CVitr->count(), 6);
    EXPECT_EQ(shown.CPocasi->currentIndex(), 3);
    EXPECT_EQ(shown.CVitr->currentIndex(), 2);
    EXPECT_TRUE(shown.RBTrasaNe->isChecked());
    EXPECT_TRUE(shown.RBTrasaZip->isHidden());
    shown.ENazev->setText(Text("Okolo Brna"));
    shown.EDelka->setText("30");
    shown.EKadence->setText("90");
    // An emptied figure is accepted and written back as zero, and an hour of one digit is read as
    // a time.
    shown.EEnergie->setText("");
    shown.EOd->setText("8:15:00");
    shown.EDo->setText("1_:__:__");  // not a time: none
    shown.MPoznamka->setPlainText(Text("déšť"));
    shown.CKolo->setEditText("Favorit");
    shown.BOK->click();
  }));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(trip->Name, "Okolo Brna");
  EXPECT_DOUBLE_EQ(trip->Distance, 30);
  EXPECT_DOUBLE_EQ(trip->Cadence, 90);
  EXPECT_DOUBLE_EQ(trip->Energy, 0);
  // Climb was not edited in the dialog, and neither were the high zone time and the weather below.
  // They went into the fields as text or an index and back, and have to come out as they went in.
  EXPECT_DOUBLE_EQ(trip->Climb, 120);
  EXPECT_NEAR(trip->StartTime, EncodeTime(8, 15, 0, 0), 1e-9);
  EXPECT_EQ(trip->EndTime, 0);
  EXPECT_NEAR(trip->HighZoneTime, EncodeTime(0, 10, 0, 0), 1e-9);
  EXPECT_DOUBLE_EQ(trip->Date, EncodeDate(2024, 7, 5) + 0.25);
  // The note is stored with one byte a letter in Windows-1250: E9, 9A and 9D are the three
  // accented letters of the typed word.
  EXPECT_EQ(trip->Note, "d\xE9\x9A\x9D");
  EXPECT_EQ(trip->Bike, "Favorit");
  EXPECT_EQ(trip->Weather, 3);
  // The trip had no route and got none, so OK alone does not count as a route change.
  EXPECT_FALSE(dialog.RouteChanged);
}

TEST_F(TripDialogTest, RouteOptionsEnableTheirControls) {
  Execute(NewTrip(), [](TFVylet& shown) {
    struct TCase {
      QRadioButton* option;
      bool panel, file, browse;
    };
    const TCase cases[] = {{shown.RBTrasaReg, true, false, false},
                           {shown.RBTrasaSoubor, false, true, true},
                           {shown.RBTrasaNe, false, false, false}};
    for (const TCase& c : cases) {
      // The file name is put back before each click; otherwise it would be empty from an earlier
      // case and the clearing could not be seen.
      shown.ESoubor->setText("x.t");
      c.option->click();
      EXPECT_EQ(shown.PTrasa->isEnabled(), c.panel) << c.option->objectName().toStdString();
      EXPECT_EQ(shown.ESoubor->isEnabled(), c.file) << c.option->objectName().toStdString();
      EXPECT_EQ(shown.BProchazet->isEnabled(), c.browse) << c.option->objectName().toStdString();
      if (!c.file) {
        EXPECT_TRUE(shown.ESoubor->text().isEmpty());
      }
    }
    // A map route names the trip and gives its figures; a change of file forgets the map.
    shown.RBTrasaReg->click();
    ASSERT_EQ(shown.COblast->count(), 1);
    shown.COblast->setCurrentIndex(0);
    // The change handler fills the route list from the chosen map, so it has to run before a route
    // index is set. The tests call the handlers themselves after setting an index from code.
    shown.COblastChange();
    ASSERT_EQ(shown.CTrasa->count(), 2);
    EXPECT_EQ(shown.CTrasa->itemText(0), Text("Hřeben"));  // sorted by caption
    shown.ENazev->setText("typed");
    shown.CTrasa->setCurrentIndex(0);
    shown.CTrasaChange();
    // A map route replaces even a typed name, unlike a route file, which keeps one. The new name
    // is the map's caption, a colon and the route's caption.
    EXPECT_EQ(shown.ENazev->text(), Text("Sedm: Hřeben"));
    EXPECT_EQ(shown.EDelka->text(), "2");  // the route list's length of the two ways
    // Setting the file text is enough to drop the map: no map stays chosen and its routes leave
    // the list, so a trip cannot end up with both sources.
    shown.ESoubor->setText("y.t");
    EXPECT_EQ(shown.COblast->currentIndex(), -1);
    EXPECT_EQ(shown.CTrasa->count(), 0);
    shown.BStorno->click();
  });
  EXPECT_FALSE(dialog.Confirmed);
}

TEST_F(TripDialogTest, MapRouteIsStoredAsTheTripsMember) {
  TVylet* trip = NewTrip();
  EXPECT_TRUE(Execute(trip, [](TFVylet& shown) {
    shown.RBTrasaReg->click();
    shown.COblast->setCurrentIndex(0);
    shown.COblastChange();
    // The list is sorted by caption, so a position is not a route id: position 0 is the ridge
    // route and position 1 the one with id 1. No name is typed, since choosing the route supplies
    // the one that OK requires.
    shown.CTrasa->setCurrentIndex(1);
    shown.CTrasaChange();
    shown.BOK->click();
  }));
  EXPECT_EQ(trip->MapId, 7);
  EXPECT_EQ(trip->RouteId, 1);
  EXPECT_EQ(trip->ArchiveMember, "0.t");
  EXPECT_TRUE(HasMember("0.t"));
  EXPECT_TRUE(dialog.RouteChanged);
}

TEST_F(TripDialogTest, NoRouteDeletesAStoredMemberAndSaysSoOnlyWhenThereWasOne) {
  TVylet* stored = NewTrip();
  // The trip names the member and AddMember puts it into the working copy. Both are needed: the
  // name makes the dialog offer the stored route, and the real member lets the test see that it is
  // deleted.
  stored->ArchiveMember = "0.gpx";
  AddMember("0.gpx");
  EXPECT_TRUE(Execute(stored, [](TFVylet& shown) {
    EXPECT_TRUE(shown.RBTrasaZip->isChecked());
    EXPECT_FALSE(shown.RBTrasaZip->isHidden());
    shown.ENazev->setText("a");
    shown.RBTrasaNe->click();
    shown.BOK->click();
  }));
  EXPECT_TRUE(dialog.RouteChanged);
  EXPECT_TRUE(stored->ArchiveMember.empty());
  EXPECT_FALSE(HasMember("0.gpx"));

  TVylet* bare = NewTrip();
  EXPECT_TRUE(Execute(bare, [](TFVylet& shown) {
    shown.ENazev->setText("b");
    shown.BOK->click();
  }));
  // The same dialog ended its last showing with RouteChanged true, so false here also shows that
  // the flag is reset for each showing.
  EXPECT_FALSE(dialog.RouteChanged);
}

TEST_F(TripDialogTest, RouteFileOfATripFromAMapStoresTheFile) {
  TVylet* trip = NewTrip();
  // The trip starts on route 1 of the map while the file holds route 2, so the figures and the
  // stored route can only come from the file.
  trip->MapId = 7;
  trip->RouteId = 1;
  const AnsiString file = RouteFile(2, "hreben.t");
  EXPECT_TRUE(Execute(
      trip,
      [](TFVylet& shown) {
        EXPECT_TRUE(shown.RBTrasaSoubor->isChecked());
        EXPECT_EQ(shown.EDelka->text(), "2");
        EXPECT_EQ(shown.ENastVyska->text(), "0");
        // With no name on the trip, the file name without its ending is taken.
        EXPECT_EQ(shown.ENazev->text(), "hreben");
        shown.BOK->click();
      },
      file));
  EXPECT_EQ(trip->RouteFilePath, file);
  // Storing a file cuts the tie to the map: -1 in both ids stands for no map route.
  EXPECT_EQ(trip->MapId, -1);
  EXPECT_EQ(trip->RouteId, -1);
  EXPECT_EQ(trip->ArchiveMember, "0.t");
  EXPECT_TRUE(HasMember("0.t"));
  // The intermediate file in the temporary folder must be gone once its content is in the archive.
  EXPECT_FALSE(FileExists(TempFolder() + "temp_ulozit.t"));
}

TEST_F(TripDialogTest, ARouteFileKeepsANameAlreadyThere) {
  TVylet* trip = NewTrip();
  trip->Name = "Vlastni";
  const AnsiString file = RouteFile(2, "hreben.t");
  EXPECT_TRUE(Execute(
      trip,
      [&file](TFVylet& shown) {
        EXPECT_EQ(shown.ENazev->text(), "Vlastni") << "the trip's own name";
        EXPECT_EQ(shown.EDelka->text(), "2");
        shown.ENazev->setText("Napsany");
        // The file is loaded again while the dialog is open, as if chosen after typing. The name
        // field is then neither empty nor the trip's own name, and still has to survive.
        shown.LoadRouteFile(file);
        EXPECT_EQ(shown.ENazev->text(), "Napsany") << "a name typed before choosing the file";
        shown.BOK->click();
      },
      file));
  EXPECT_EQ(trip->Name, "Napsany");
}

// The fields of a track running 08:00:00-10:30:00 local time on 3 August 2024.
void ExpectRideOfTheThirdOfAugust(const TFVylet& shown) {
  EXPECT_EQ(shown.EOd->text(), "08:00:00");
  EXPECT_EQ(shown.EDo->text(), "10:30:00");
  // The ride time is the last point's time less the first's: 10:30 - 08:00 = 02:30.
  EXPECT_EQ(shown.ECas->text(), "02:30:00");
  EXPECT_EQ(shown.DTDatum->date(), QDate(2024, 8, 3));
}

TEST_F(TripDialogTest, GpsTrackGivesTimesDateAndRideTime) {
  // A substitute reader supplies the track, so this test covers only what the dialog makes of the
  // points. The real reader is used in the test after it.
  dialog.ReadGpsFile = [](const AnsiString&, const AnsiString& extension, TGpx& gpx) {
    // The file is named ranni.GPX, so the dialog has to lower the case of the ending before it
    // asks the reader.
    EXPECT_EQ(extension, ".gpx");
    auto* track = new TTrack;
    const double times[] = {EncodeTime(8, 0, 0, 0), EncodeTime(9, 0, 0, 0), EncodeTime(10, 30, 0, 0)};
    for (int i = 0; i < 3; ++i) {
      auto* point = new TPlt;
      point->Longitude = 16 + i * 0.1;
      point->Latitude = 49;
      // The heights are 200, 250 and 300, which gives the climb of 100 expected below.
      point->Altitude = 200 + i * 50;
      point->Time = times[i];
      point->Date = EncodeDate(2024, 8, 3);
      track->Add(point);
    }
    gpx.Tracks->Add(track);
    return true;
  };
  const AnsiString file = work.Path() + "ranni.GPX";
  // Saving an empty name list is a short way to make the file exist; the substitute reader ignores
  // its content.
  ASSERT_TRUE(SaveNameList(file, {}));
  Execute(
      NewTrip(),
      [](TFVylet& shown) {
        ExpectRideOfTheThirdOfAugust(shown);
        EXPECT_EQ(shown.ENastVyska->text(), "100");
        EXPECT_EQ(shown.ENazev->text(), "ranni");
        EXPECT_NE(shown.EDelka->text(), "0");
        EXPECT_NE(shown.EAVS->text(), "0");  // from distance and ride time
        shown.BStorno->click();
      },
      file);
  EXPECT_TRUE(messages.empty());
}

TEST_F(TripDialogTest, GpxFileIsReadWithItsTimesInLocalTime) {
  PinTestZone();  // summer time there: UTC 06:00 is 08:00
  const AnsiString file = work.Path() + "vecerni.gpx";
  WriteNative(file,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx version=\"1.1\" creator=\"t\"><trk><trkseg>"
              "<trkpt lat=\"49\" lon=\"16\"><ele>200</ele><time>2024-08-03T06:00:00Z</time></trkpt>"
              "<trkpt lat=\"49.1\" lon=\"16\"><ele>260</ele><time>2024-08-03T07:00:00Z</time></trkpt>"
              "<trkpt lat=\"49.2\" lon=\"16\"><ele>240</ele><time>2024-08-03T08:30:00Z</time></trkpt>"
              "</trkseg></trk></gpx>\n");
  Execute(
      NewTrip(),
      [](TFVylet& shown) {
        ExpectRideOfTheThirdOfAugust(shown);
        // Only the rise counts: 200 to 260 gives 60, and the descent to 240 takes nothing off.
        EXPECT_EQ(shown.ENastVyska->text(), "60");
        EXPECT_NE(shown.EDelka->text(), "0");
        shown.BStorno->click();
      },
      file);
  EXPECT_TRUE(messages.empty());
}

TEST_F(TripDialogTest, FileWithoutRouteKeepsTheFieldsAndSaysSo) {
  const AnsiString file = work.Path() + "prazdna.t";
  ASSERT_TRUE(SaveNameList(file, {}));
  const AnsiString gps = work.Path() + "stopa.kml";  // no GPS reader given
  ASSERT_TRUE(SaveNameList(gps, {}));
  // Without a reader a GPS file can give no route, so the second path fails for another reason
  // than the first, yet has to end in the same way.
  dialog.ReadGpsFile = nullptr;
  TVylet* trip = NewTrip();
  trip->Distance = 12;
  for (const AnsiString& path : {file, gps}) {
    // ExpectFieldsKept leaves with Storno, so the trip still has its 12 km for the second path.
    // Each showing adds one message, hence two in all.
    ExpectFieldsKept(trip, path);
  }
  EXPECT_EQ(messages.size(), 2U);
}

// With the real readers: a GPS file that is no GPS file is damaged and gives no route either.
TEST_F(TripDialogTest, ADamagedGpsFileKeepsTheFieldsAndSaysSo) {
  const AnsiString gps = work.Path() + "poskozena.gpx";
  // The text breaks off inside an attribute, so not even the first point is complete.
  ASSERT_TRUE(WriteFileAtomic(gps, "<gpx><trk><trkseg><trkpt lat=\"49"));
  TVylet* trip = NewTrip();
  trip->Distance = 12;
  ExpectFieldsKept(trip, gps);
  EXPECT_EQ(messages.size(), 1U);
}

// One row of the table below: d, v and t are the texts put into distance, speed and ride time,
// leave is the exit handler to run, and the want fields are the three texts expected afterwards.
struct TExitCase {
  const char* name;
  void (TFVylet::*leave)();
  const char *d, *v, *t;
  const char *wantD, *wantV, *wantT;
};

TEST_F(TripDialogTest, LeavingDistanceSpeedOrRideTimeFillsTheMissingOne) {
  // Leaving a field fills the missing one of the three when the other two are known; empty and
  // zero both count as missing. 30 km at 20 km/h gives 1.5 hours, 21 km/h for 1:10 gives 24.5 km,
  // and 42 km in 1:45 gives 24 km/h. Three filled fields are left alone even when they disagree,
  // as 30 km at 20 km/h in one hour does.
  const TExitCase cases[] = {
      {"distance gives time", &TFVylet::EDelkaExit, "30", "20", "00:00:00", "30", "20", "01:30:00"},
      {"distance gives speed", &TFVylet::EDelkaExit, "25", "0", "02:00:00", "25", "12.5", "02:00:00"},
      {"no distance, nothing", &TFVylet::EDelkaExit, "", "20", "00:00:00", "", "20", "00:00:00"},
      {"all three kept", &TFVylet::EDelkaExit, "30", "20", "01:00:00", "30", "20", "01:00:00"},
      {"speed gives time", &TFVylet::EAVSExit, "10", "20", "00:00:00", "10", "20", "00:30:00"},
      {"speed gives distance", &TFVylet::EAVSExit, "0", "21", "01:10:00", "24.5", "21", "01:10:00"},
      {"time gives speed", &TFVylet::ECasExit, "42", "", "01:45:00", "42", "24", "01:45:00"},
      {"time gives distance", &TFVylet::ECasExit, "", "18", "00:20:00", "6", "18", "00:20:00"},
      {"no time, nothing", &TFVylet::ECasExit, "", "18", "00:00:00", "", "18", "00:00:00"},
  };
  Execute(NewTrip(), [&](TFVylet& shown) {
    for (const TExitCase& c : cases) {
      shown.EDelka->setText(c.d);
      shown.EAVS->setText(c.v);
      shown.ECas->setText(c.t);
      (shown.*c.leave)();
      EXPECT_EQ(shown.EDelka->text(), c.wantD) << c.name;
      EXPECT_EQ(shown.EAVS->text(), c.wantV) << c.name;
      EXPECT_EQ(shown.ECas->text(), c.wantT) << c.name;
    }
    // Focus leaving the edit runs the rule.
    shown.EDelka->setText("30");
    // The figures are those of the first row, but now the handler is reached through the event and
    // not called by name.
    shown.EAVS->setText("20");
    shown.ECas->setText("00:00:00");
    Leave(*shown.EDelka);
    EXPECT_EQ(shown.ECas->text(), "01:30:00");
    shown.BStorno->click();
  });
}

TEST_F(TripDialogTest, NumericEditsTakeDigitsAndOneDecimalPoint) {
  Execute(NewTrip(), [](TFVylet& shown) {
    for (QLineEdit* edit : {shown.EDelka, shown.EMaxTep}) {
      edit->clear();
      // The comma is turned into a point, so either key of a keyboard gives the same number.
      Type(*edit, "12,5");
      EXPECT_EQ(edit->text(), "12.5");
      // The second point, the letter and the minus are dropped one by one and only the 7 gets
      // through, which turns 12.5 into 12.57.
      Type(*edit, ".x-7");
      EXPECT_EQ(edit->text(), "12.57");
      edit->clear();
      // A point typed into an empty field gets a zero before it.
      Type(*edit, ".");
      EXPECT_EQ(edit->text(), "0.");
      Type(*edit, "3");
      EXPECT_EQ(edit->text(), "0.3");
    }
    // A typed letter chooses the first entry beginning with it.
    Type(*shown.CVitr, shown.CVitr->itemText(3).left(1).toUpper());
    EXPECT_EQ(shown.CVitr->itemText(shown.CVitr->currentIndex()).left(1), shown.CVitr->itemText(3).left(1));
    shown.BStorno->click();
  });
}

TEST_F(TripDialogTest, ABikeTypedInAnotherCaseIsStoredAsTheListHasIt) {
  ASSERT_TRUE(SaveNameList(BikeListPath(), [] {
    TStringList names;
    names.Add("Author");
    return names;
  }()));
  TVylet* trip = NewTrip();
  EXPECT_TRUE(Execute(trip, [](TFVylet& shown) {
    shown.ENazev->setText("Okruh");
    shown.CKolo->setEditText("author");
    shown.BOK->click();
  }));
  // The list's spelling wins over the typed one. A bike that is not in the list is stored as
  // typed, as in the first test, where the fixture had deleted the list.
  EXPECT_EQ(trip->Bike, "Author");
}

TEST_F(TripDialogTest, BikeBoxEditsTheBikeList) {
  ASSERT_TRUE(SaveNameList(BikeListPath(), [] {
    TStringList names;
    names.Add("Favorit");
    names.Add("Author");
    return names;
  }()));
  Execute(NewTrip(), [](TFVylet& shown) {
    ASSERT_EQ(shown.CKolo->count(), 2);
    // Both buttons follow the text in the box: empty text allows neither, a name in the list can
    // only be removed, and a new name can only be added.
    EXPECT_FALSE(shown.BPridat->isEnabled());
    EXPECT_FALSE(shown.BOdstranit->isEnabled());
    shown.CKolo->setEditText("author");
    // The match ignores case and gives position 1, so the box keeps the order of the saved list
    // instead of sorting it.
    EXPECT_EQ(shown.CKolo->currentIndex(), 1);
    EXPECT_FALSE(shown.BPridat->isEnabled());
    EXPECT_TRUE(shown.BOdstranit->isEnabled());
    shown.CKolo->setEditText("Kellys");
    EXPECT_TRUE(shown.BPridat->isEnabled());
    EXPECT_FALSE(shown.BOdstranit->isEnabled());
    shown.BPridat->click();
    // The new name is now in the list, so the buttons change places although the text has stayed
    // the same.
    EXPECT_FALSE(shown.BPridat->isEnabled());
    EXPECT_TRUE(shown.BOdstranit->isEnabled());
    shown.CKolo->setEditText("Favorit");
    shown.BOdstranit->click();
    // The dialog is cancelled on purpose: changes to the bike list are saved by the two buttons
    // and do not wait for OK.
    shown.BStorno->click();
  });
  const TStringList saved = LoadNameList(BikeListPath());
  ASSERT_EQ(saved.Count(), 2);
  // Favorit was removed from the front and Kellys added at the end, so the saved order is Author,
  // Kellys.
  EXPECT_EQ(saved[0], "Author");
  EXPECT_EQ(saved[1], "Kellys");
}

TEST_F(TripDialogTest, ChecksRunInOrderAndOnlyTheFirstFailingOneIsShown) {
  TVylet* trip = NewTrip();
  Execute(trip, [&](TFVylet& shown) {
    // The name stays empty throughout, yet its message comes last. Each OK meets one missing
    // thing, and the steps before the next OK put it right or move to another option: first the
    // map, then the route, then a file that does not exist, and with no route the name.
    shown.ENazev->clear();
    shown.RBTrasaReg->click();
    shown.BOK->click();
    shown.COblast->setCurrentIndex(0);
    shown.COblastChange();
    shown.BOK->click();
    shown.RBTrasaSoubor->click();
    shown.ESoubor->setText(QString::fromStdString(work.Path() + "chybi.t"));
    shown.BOK->click();
    shown.RBTrasaNe->click();
    shown.BOK->click();
    EXPECT_FALSE(shown.Confirmed);
    shown.close();
  });
  const QString expected[] = {Text("Zvolte prosím mapu, do které váš výlet spadá."),
                              Text("Zvolte prosím trasu, které se váš výlet týká."),
                              Text("Zvolte prosím soubor trasy, který se vášeho výletu týká."),
                              Text("Vyplňte, prosím, název výletu.")};
  ASSERT_EQ(messages.size(), 4U);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(messages[i], expected[i]);
  EXPECT_FALSE(dialog.Confirmed);
  // The checks come before any storing, so four refused attempts have not even created the working
  // copy.
  EXPECT_FALSE(FileExists(diary->WorkingCopyPath));
}

TEST_F(TripDialogTest, FieldThatDoesNotConvertIsNamedAndNothingChanges) {
  TVylet* trip = NewTrip();
  // The trip has a stored route and the test chooses no route, so a dialog that deleted the member
  // before converting the fields would lose it here.
  trip->ArchiveMember = "0.t";
  AddMember("0.t");
  trip->Distance = 5;
  EXPECT_FALSE(Execute(trip, [](TFVylet& shown) {
    shown.ENazev->setText("x");
    shown.RBTrasaNe->click();
    // setText goes round the key filter, so the bad text reaches the conversion done on OK.
    shown.EDelka->setText("12a");  // pasted
    shown.BOK->click();
    EXPECT_TRUE(shown.isVisible() || !shown.Confirmed);
    shown.BStorno->click();
  }));
  ASSERT_EQ(messages.size(), 1U);
  // The message has to quote the text that failed, so that the user can find the field.
  EXPECT_TRUE(messages[0].contains("12a"));
  EXPECT_DOUBLE_EQ(trip->Distance, 5);
  EXPECT_EQ(trip->Name, "");
  EXPECT_EQ(trip->ArchiveMember, "0.t");
  EXPECT_TRUE(HasMember("0.t"));
  EXPECT_FALSE(dialog.RouteChanged);
}

TEST_F(TripDialogTest, NoteTakesAtMost256CharactersButALongerOneReadKeepsWhole) {
  TVylet* trip = NewTrip();
  // 300 is above the limit of 256 for typed text. The long note is shown whole, and a further
  // character is refused without cutting the text down to the limit.
  trip->Note = AnsiString(300, 'n');
  Execute(trip, [](TFVylet& shown) {
    EXPECT_EQ(shown.MPoznamka->toPlainText().size(), 300);
    shown.MPoznamka->moveCursor(QTextCursor::End);
    shown.MPoznamka->insertPlainText("x");
    EXPECT_EQ(shown.MPoznamka->toPlainText().size(), 300);
    shown.close();
  });
  Execute(NewTrip(), [](TFVylet& shown) {
    // Text too long for the limit is cut to what fits and not refused as a whole: of 400
    // characters the first 256 stay.
    shown.MPoznamka->insertPlainText(QString(400, 'p'));  // pasted
    EXPECT_EQ(shown.MPoznamka->toPlainText().size(), 256);
    shown.close();
  });
}

TEST_F(TripDialogTest, OpenFolderIsKeptInTheFormState) {
  TFormStateSteps steps;
  // The dialog adds its steps to the list, and the same list then writes and reads the store. The
  // folder is cleared in between, so its value at the end can only have come from the store.
  dialog.RegisterStateSteps(steps);
  TRegIniFile store("Software\\Snehostopy\\Test", work.Path() + "state.ini");
  dialog.OpenFolder = "/home/jana/trasy/";
  steps.WriteAll(store);
  EXPECT_EQ(store.ReadString("FVylet", "AdresarOtevreni", ""), "/home/jana/trasy/");
  dialog.OpenFolder.clear();
  steps.ReadAll(store);
  EXPECT_EQ(dialog.OpenFolder, "/home/jana/trasy/");
}

TEST_F(TripDialogTest, Screenshot) {
  TVylet* trip = NewTrip();
  trip->Name = "Okolo Brna";
  trip->Weather = 2;
  trip->Wind = 3;
  Execute(trip, [](TFVylet& shown) {
    // The layout has to settle before the sizes below mean anything.
    QApplication::processEvents();
    EXPECT_GE(shown.width(), shown.minimumSizeHint().width());
    EXPECT_GE(shown.height(), shown.minimumSizeHint().height());
    // The longest weather and wind names fit beside their icons.
    EXPECT_GE(shown.CPocasi->width(), shown.CPocasi->sizeHint().width());
    EXPECT_GE(shown.CVitr->width(), shown.CVitr->sizeHint().width());
    const QImage shot = shown.grab().toImage();
    const QString file = QDir::current().absoluteFilePath("trip_dialog.png");
    EXPECT_TRUE(shot.save(file, "PNG"));
    std::cout << "Screenshot: " << file.toStdString() << std::endl;
    shown.close();
  });
}

TEST_F(TripDialogTest, DamagedWorkingCopyIsReportedAndTheTripStaysAsItWas) {
  TVylet* trip = NewTrip();
  // The trip must name a member: choosing no route then has something to delete, which forces the
  // dialog to open the damaged archive.
  trip->ArchiveMember = "0.t";
  ASSERT_TRUE(SaveNameList(diary->WorkingCopyPath, [] {
    TStringList lines;
    lines.Add("not a zip");
    return lines;
  }()));
  bool stillOpen = false;
  EXPECT_FALSE(Execute(trip, [&](TFVylet& shown) {
    shown.ENazev->setText("x");
    shown.RBTrasaNe->click();
    shown.BOK->click();
    // Taken before Storno, because Execute returning false would not tell whether OK had left the
    // dialog open.
    stillOpen = !shown.Confirmed;
    shown.BStorno->click();
  }));
  EXPECT_TRUE(stillOpen);
  ASSERT_EQ(messages.size(), 1U);
  // Only the beginning is compared, as the rest of the message may tell the cause.
  EXPECT_TRUE(messages[0].startsWith(Text("Trasu výletu nelze uložit")));
  EXPECT_EQ(trip->ArchiveMember, "0.t");
  // The typed name was valid but is not on the trip, so the fields are written only after the
  // route has been stored.
  EXPECT_EQ(trip->Name, "");
  EXPECT_FALSE(dialog.RouteChanged);
}

}  // namespace
