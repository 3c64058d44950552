// The place editor in its three modes through the modal hook: the proposed IDs, the checks
// of OK with their messages, the one journal line that undo takes back, cancel restoring the
// place whole, the view that writes nothing, the notations, the preview's mouse, the imports
// of a file's first or last point and the height from the elevation service.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <iostream>
#include <memory>

#include "editing/ui/media_window.h"
#include "editing/ui/place_dialog.h"
#include "editing/ui/preview_map_view.h"
#include "gps/elevation_service.h"
#include "language/message_tables.h"
#include "mapview/map_view.h"
#include "model/media_list.h"
#include "model/place.h"
#include "model/seams.h"
#include "model/ui/message_box.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/jpeg.h"
#include "platform/graphics/qt_string.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_list_view.h"
#include "preferences/form_state_steps.h"
#include "regions/catalogue.h"
#include "regions/region_header.h"
#include "regions/region_header_list.h"
#include "regions/ui/seam_dialog.h"
#include "regions/ui/url_opener.h"
#include "tests/editing/media_test_map.h"
#include "tests/editing/ui/elevation_test_service.h"
#include "tests/editing/ui/typing.h"
#include "tests/gps/gps_test_files.h"
#include "tests/regions/journal_test_support.h"
#include "tests/support/https_test_server.h"
#include "tests/support/test_certificates.h"

namespace {

// Looks up the default text of a message by its key in the section of the place editor, so the
// tests compare against the table and a reworded message does not break them. Keys have to exist
// in that section.
const AnsiString& DefaultMessage(std::string_view key) {
  const TMessageSection* found = FindMessageSection("FMisto");
  return found->Keys.at(found->IndexOf(key).value()).Default;
}

// The media test map (places 1 Alpha and 2 Beta with photos, 3 Gama with an RTF text) with
// places 4 to 6 around it, and the editor with its message boxes, media chooser, seam
// dialog and open dialog answered from the test.
class PlaceDialogTest : public testing::Test {
 protected:
  // Has to stay above map, which is a reference into it: members are initialised in the order of
  // their declaration.
  TMediaTestMap test;
  TOblast& map = *test.map;
  TFZprava messages;
  TFMedia media;
  TFSev seam;
  TFMisto dialog;
  std::vector<std::string> shown;
  // Empty makes the hook reject the file dialog; otherwise it is the path selected there.
  AnsiString chosenFile;
  // The media chosen in the media window (file names); empty: cancelled.
  std::vector<std::string> chooseMedia;
  // The region and place number typed into the seam dialog whenever it opens, for a new seam as
  // well as an edited one.
  TSev seamEntered{12, 345};
  // The installed maps that name the seams' maps; none unless a test gives them.
  TStat* catalogue = nullptr;

  // With these the IDs 1 to 6 are all taken, so a new place is offered 7, and 0 as the lowest free
  // one. Places 5 and 6 get the kinds 39 and 81, while 4 is the plain one that most edits use.
  PlaceDialogTest() {
    AddTestPlace(map, 4, "Lhota", 16.4, 49.2);
    AddTestPlace(map, 5, "Vrch", 16.5, 49.3)->PlaceType = 39;
    AddTestPlace(map, 6, "Razitko", 16.6, 49.4)->PlaceType = 81;
    map.ComputeBoundingBox();
    // The editor's helper windows are found through global pointers; they have to be set before it
    // runs and are cleared when the fixture's members go.
    FZprava = &messages;
    FMedia = &media;
    FSev = &seam;
  }
  ~PlaceDialogTest() override {
    FZprava = nullptr;
    FMedia = nullptr;
    FSev = nullptr;
  }

  TUzel* Place(int32_t id) const { return test.Place(id); }

  // Opens the editor and answers each modal dialog by its class. The act runs inside the editor's
  // own modal run, so a button it clicks can open another dialog, which the same hook answers
  // before the click returns. The values that steer the answers are read at that moment and may
  // change between clicks.
  bool Execute(int mode, TUzel* place, const std::function<void(TFMisto&)>& act) {
    TModalHookScope hook([&](QDialog& d) {
      if (auto* box = qobject_cast<TFZprava*>(&d)) {
        shown.push_back(FromQString(box->LText->text()));
        // Message boxes are closed by their first button; their texts stay in shown for the test
        // to check.
        box->B1->click();
      } else if (auto* files = qobject_cast<QFileDialog*>(&d)) {
        if (chosenFile.empty()) {
          files->reject();
        } else {
          files->selectFile(ToQString(chosenFile));
          // The file dialog's own accept is protected, so it is reached through the public virtual
          // one of QDialog.
          static_cast<QDialog*>(files)->accept();
        }
      } else if (auto* window = qobject_cast<TFMedia*>(&d)) {
        // The page that is open in the media window decides which list is searched: photos or
        // texts.
        TQtListView& list = window->PCData->currentWidget() == window->TSObrazky ? *window->LVObrazky : *window->LVTexty;
        std::vector<int> rows;
        for (int i = 0; i < list.List().Count(); ++i)
          for (const std::string& name : chooseMedia)
            if (list.List().Item(i)->Caption == name) rows.push_back(i);
        list.List().SelectRows(rows);
        // Names that are not in the list select nothing, so a misspelt one acts like a cancelled
        // window.
        if (rows.empty()) window->BStorno->click(); else window->BOK->click();
      } else if (auto* seams = qobject_cast<TFSev*>(&d)) {
        seams->EIDOblasti->setText(QString::number(seamEntered.RegionId));
        seams->EIDUzlu->setText(QString::number(seamEntered.PlaceId));
        seams->BOK->click();
      } else if (auto* editor = qobject_cast<TFMisto*>(&d)) {
        act(*editor);
      }
    });
    return dialog.Execute(mode, &map, place, catalogue, nullptr);
  }

  // In mode 0 the editor gets a place that already stands in the map's list, so it is added before
  // the dialog opens.
  TUzel* NewPlace() {
    auto* place = new TUzel;
    map.Places->Add(place);
    return place;
  }
};

// An empty journal gives an empty text instead of reading the index -1.
AnsiString LastJournalLine(TOblast& region) {
  return region.Journal.Count() > 0 ? region.Journal[region.Journal.Count() - 1] : "";
}

TEST_F(PlaceDialogTest, ANewPlaceGetsTheHighestIdPlusOneAndIsJournalledOnce) {
  TUzel* place = NewPlace();
  QString min;
  QString max;
  EXPECT_TRUE(Execute(0, place, [&](TFMisto& d) {
    // A new place may choose its ID, so the field is open and the buttons for the lowest and
    // highest ID show; the edit below has the opposite.
    EXPECT_FALSE(d.EID->isReadOnly());
    EXPECT_FALSE(d.BMinID->isHidden());
    EXPECT_EQ(d.EID->text(), "7");
    d.BMinID->click();
    min = d.EID->text();
    // Pressed after the lowest ID was tried, so the place is stored with 7 and not with 0.
    d.BMaxID->click();
    max = d.EID->text();
    d.ENazev->setText("Nova");
    d.ESirka->setText("49.25");
    d.EDelka->setText("16.25");
    d.EVyska->setText("420");
    d.BOK->click();
  }));
  EXPECT_EQ(min, "0");  // IDs 1 to 6 are taken, 0 is not
  EXPECT_EQ(max, "7");
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(place->ID, 7);
  EXPECT_EQ(place->Name, "Nova");
  EXPECT_EQ(place->Altitude, 420);
  ASSERT_EQ(map.Journal.Count(), 1);
  // The line is compared with the record as it stands after OK, so it must have been written once
  // all fields were taken over.
  EXPECT_EQ(LastJournalLine(map), "VYTVORENI " + place->ToText());
}

TEST_F(PlaceDialogTest, AnEditIsOneJournalLineThatUndoTakesBack) {
  TUzel* place = Place(4);
  // The saved form of the whole map is compared, not just the place, so a side effect on anything
  // else that is saved would show too.
  const std::string before = SavedFiles(map);
  const AnsiString old = place->ToText();
  EXPECT_TRUE(Execute(1, place, [](TFMisto& d) {
    EXPECT_TRUE(d.EID->isReadOnly());
    EXPECT_TRUE(d.BMinID->isHidden());
    d.ENazev->setText("Horni Lhota");
    d.SEDulezitost->setValue(2);
    d.BOK->click();
  }));
  ASSERT_EQ(map.Journal.Count(), 1);
  // The old record was read before the dialog opened and the new one after it closed, joined by
  // three at signs; undo and redo need both halves.
  EXPECT_EQ(LastJournalLine(map), "UPRAVA " + old + "@@@" + place->ToText());
  const std::string after = SavedFiles(map);
  EXPECT_NE(after, before);
  // Undo and redo report through this reference; the test leaves the value unread.
  int32_t kind = 0;
  map.Undo(nullptr, kind);
  EXPECT_EQ(SavedFiles(map), before);
  map.Redo(nullptr, kind);
  EXPECT_EQ(SavedFiles(map), after);
}

// Each case breaks one field and expects its message; the dialog stays open until Storno.
TEST_F(PlaceDialogTest, OkShowsTheFirstFailedCheckAndStaysOpen) {
  // An empty key means that OK must accept the change; otherwise the key names the one message
  // expected.
  struct TCase {
    const char* what;
    std::function<void(TFMisto&)> change;
    const char* key;
  };
  // Two cases break two fields at once to fix the order of the checks: latitude, then kind, then
  // longitude. The heights 10000 and 10000.1 mark the limit as inclusive, and an empty name passes
  // where a trailing blank does not.
  const TCase cases[] = {
      {"empty name accepted", [](TFMisto& d) { d.ENazev->setText(""); }, ""},
      {"trailing space", [](TFMisto& d) { d.ENazev->setText("Lhota "); }, "ChybnyNazev"},
      {"height 10000.1", [](TFMisto& d) { d.EVyska->setText("10000.1"); }, "ChybnaVyska"},
      {"height 10000", [](TFMisto& d) { d.EVyska->setText("10000"); }, ""},
      {"latitude 0 before the kind",
       [](TFMisto& d) {
         d.ESirka->setText("0");
         d.CTyp->setCurrentIndex(81);
         // Choosing an index in code is not a user's choice to Qt, so the change handler is called
         // by hand.
         d.CTypChange();
       },
       "ChybnaSirka"},
      {"kind before longitude 0",
       [](TFMisto& d) {
         d.EDelka->setText("0");
         d.CTyp->setCurrentIndex(83);
         d.CTypChange();
       },
       "ChybnyDruh"},
      {"longitude 0", [](TFMisto& d) { d.EDelka->setText("0"); }, "ChybnaDelka"},
  };
  for (const TCase& c : cases) {
    // All cases share one fixture, so messages and journal lines of the case before must go, or
    // the counts below would add up.
    shown.clear();
    map.Journal.Clear();
    const AnsiString record = Place(4)->ToText();
    bool open = false;
    const bool confirmed = Execute(1, Place(4), [&](TFMisto& d) {
      c.change(d);
      d.BOK->click();
      // A refused OK leaves the dialog visible, and then Storno has to end it, since the modal run
      // would not finish otherwise.
      open = d.isVisible();
      if (open) d.BStorno->click();
    });
    if (std::string_view(c.key).empty()) {
      EXPECT_TRUE(confirmed) << c.what;
      EXPECT_TRUE(shown.empty()) << c.what;
    } else {
      EXPECT_FALSE(confirmed) << c.what;
      EXPECT_TRUE(open) << c.what;
      ASSERT_EQ(shown.size(), 1u) << c.what;
      EXPECT_EQ(shown[0], DefaultMessage(c.key)) << c.what;
      EXPECT_EQ(Place(4)->ToText(), record) << c.what;
      EXPECT_EQ(map.Journal.Count(), 0) << c.what;
    }
    if (confirmed) {
      // Put the place back for the next case.
      TUzel* place = Place(4);
      // Of the accepted cases one emptied the name and the other raised the height to 10000; these
      // two fields are what has to be put back.
      place->Name = "Lhota";
      place->Altitude = 0;
    }
  }
}

TEST_F(PlaceDialogTest, AnIdTakenByAnotherPlaceIsRefusedInModeZero) {
  TUzel* place = NewPlace();
  Execute(0, place, [](TFMisto& d) {
    // The number 3 belongs to Gama. The coordinates are filled in so that a refusal can come from
    // the ID and not from a latitude or longitude of 0.
    d.EID->setText("3");
    d.ESirka->setText("49.1");
    d.EDelka->setText("16.1");
    d.BOK->click();
    // Reached because the first refusal left the dialog open; an empty ID has a message of its
    // own.
    d.EID->setText("");
    d.BOK->click();
    d.BStorno->click();
  });
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], DefaultMessage("IDExistuje"));
  EXPECT_EQ(shown[1], DefaultMessage("IDNevyplneno"));
  EXPECT_EQ(map.Journal.Count(), 0);
}

TEST_F(PlaceDialogTest, CancelRestoresEveryChangeAndWritesNothing) {
  TUzel* place = Place(1);
  // An old seam gives the removal below something to take away, so cancelling has to bring it back
  // as well as drop the new one.
  place->Seams->Add(20, 7);
  const AnsiString record = place->ToText();
  // A copy, since the editor may change the place's own list before it closes.
  const std::vector<int32_t> mediaIds = place->MediaIds;
  chooseMedia = {"b.txt", "c.rtf"};
  int textsAfterAdding = 0;
  int seamRows = 0;
  EXPECT_FALSE(Execute(1, place, [&](TFMisto& d) {
    d.ENazev->setText("Jiny");
    d.CTyp->setCurrentIndex(2);
    d.CTypChange();
    d.SEDulezitost->setValue(1);
    d.BSmazFotku->click();
    d.BPridejText->click();
    // Read from the place and not from the dialog: added media reach the place at once, before any
    // OK, so cancelling really has something to undo.
    textsAfterAdding = place->Media->TextCount();
    d.BPridejSev->click();
    // Row 0 is the old seam 20-7; the one just entered as 12-345 is behind it and stays.
    d.LVSvy->List().Item(0)->SetSelected(true);
    d.BOdstranSev->click();
    seamRows = d.LVSvy->List().Count();
    d.CZapis->setCurrentIndex(3);
    // Free text with hemisphere letters. It changes both coordinates in one go, south and west of
    // where the place was.
    d.EVse->setText("48.1S, 15.2W");
    d.EVyska->setText("999");
    d.ECyklisteVitani->setText("12345678");
    d.BStorno->click();
  }));
  EXPECT_EQ(textsAfterAdding, 2);
  EXPECT_EQ(seamRows, 1);  // the new seam stays, the old one went
  EXPECT_EQ(place->ToText(), record);
  EXPECT_EQ(place->MediaIds, mediaIds);
  EXPECT_EQ(place->Seams->ToText(), "20-7;");
  EXPECT_EQ(map.Journal.Count(), 0);
}

TEST_F(PlaceDialogTest, OkRewritesSeamsAndMediaIdsFromTheDialog) {
  TUzel* place = Place(1);
  chooseMedia = {"c.rtf"};
  EXPECT_TRUE(Execute(1, place, [&](TFMisto& d) {
    d.BPridejText->click();
    EXPECT_EQ(d.PCData->tabText(d.PCData->indexOf(d.TSText)), "Texty (1)");
    d.BPridejSev->click();
    d.BOK->click();
  }));
  EXPECT_EQ(place->Seams->ToText(), "12-345;");
  // Two photos the place already had and the text added here; the new one comes last.
  EXPECT_EQ(place->MediaIds, (std::vector<int32_t>{1, 5, 4}));
  EXPECT_EQ(map.Journal.Count(), 1);
}

TEST_F(PlaceDialogTest, TabCaptionsCountWithOneBlankBeforeTheBracket) {
  // Pages are looked up by their widget, so the test does not depend on the order of the tabs.
  const auto captions = [](TFMisto& d) {
    return d.PCData->tabText(d.PCData->indexOf(d.TSFotka)) + "|" + d.PCData->tabText(d.PCData->indexOf(d.TSText));
  };
  EXPECT_FALSE(Execute(1, Place(1), [&](TFMisto& d) {
    // A page with nothing on it shows its bare name instead of a zero in brackets.
    EXPECT_EQ(captions(d), "Fotografie (2)|Texty");
    chooseMedia = {"b.txt"};
    d.BPridejText->click();
    EXPECT_EQ(captions(d), "Fotografie (2)|Texty (1)");
    // Changed between two clicks, so the second opening of the media window picks another text and
    // the count goes from 1 to 2.
    chooseMedia = {"c.rtf"};
    d.BPridejText->click();
    EXPECT_EQ(captions(d), "Fotografie (2)|Texty (2)");
    d.BSmazFotku->click();
    EXPECT_EQ(captions(d), "Fotografie (1)|Texty (2)");
    d.BStorno->click();
  }));
  // The long-lived form opens again on captions that still carry the counts.
  EXPECT_FALSE(Execute(1, Place(3), [&](TFMisto& d) {
    EXPECT_EQ(captions(d), "Fotografie|Texty (1)");
    d.BStorno->click();
  }));
}

TEST_F(PlaceDialogTest, SeamRowsNameTheInstalledMapOrGiveItsNumber) {
  TStat installed;
  auto header = std::make_unique<THlavickaOblasti>();
  // One map is installed, number 20. The seam to 20 can be shown by name, while the one to 33 has
  // to fall back to its number.
  header->ID = 20;
  header->Name = "\x8Aumava";
  installed.Headers->Add(std::move(header));
  catalogue = &installed;
  TUzel* place = Place(1);
  place->Seams->Add(20, 7);
  place->Seams->Add(33, 8);
  // The answer to the seam dialog when row 1 is edited: 33-8 becomes 20-9, so the number in the
  // name column must turn into a name too.
  seamEntered = TSev{20, 9};
  EXPECT_TRUE(Execute(1, place, [&](TFMisto& d) {
    const auto row = [&d](int i) {
      const TListItem& item = *d.LVSvy->List().Item(i);
      // The caption of a row is empty; the map stands in the first sub-item and the place number
      // in the second.
      return item.Caption + "|" + item.SubItems[0] + "|" + item.SubItems[1];
    };
    ASSERT_EQ(d.LVSvy->List().Count(), 2);
    EXPECT_EQ(row(0), "|\x8Aumava|7");
    EXPECT_EQ(row(1), "|33|8");
    // An edited seam rewrites both cells of its row.
    d.LVSvy->List().Item(1)->SetSelected(true);
    d.BUpravSev->click();
    EXPECT_EQ(row(1), "|\x8Aumava|9");
    d.BOK->click();
  }));
  // OK writes the seams in the order of the rows, and the edited one keeps its position.
  EXPECT_EQ(place->Seams->ToText(), "20-7;20-9;");
}

TEST_F(PlaceDialogTest, TheViewWritesNothingAndAnswersTrueOnEscape) {
  TUzel* place = Place(6);  // a tourist stamp, refused by OK in the other modes
  place->Note = "Chata u lesa";
  place->Description = "Obchod";
  const AnsiString record = place->ToText();
  // The view has no cancel button, so both ways out, OK and Escape, have to answer true.
  for (bool escape : {false, true}) {
    EXPECT_TRUE(Execute(2, place, [&](TFMisto& d) {
      EXPECT_TRUE(d.ENazev->isReadOnly());
      EXPECT_FALSE(d.CTyp->isEnabled());
      EXPECT_TRUE(d.BStorno->isHidden());
      EXPECT_TRUE(d.BImportSRTM->isHidden());
      EXPECT_TRUE(d.BPridejFotku->isHidden());
      // The place has no photos, and the view hides that page instead of showing it empty.
      EXPECT_FALSE(d.PCData->isTabVisible(d.PCData->indexOf(d.TSFotka)));
      // A stamp without texts opens on its texts page, which shows the note.
      EXPECT_EQ(d.PCData->currentWidget(), d.TSText);
      // The text is a heading with the note below it; the description set above is not part of it.
      EXPECT_EQ(d.MText->toPlainText(), QString::fromUtf8("PRODEJNÍ MÍSTA:\nChata u lesa"));
      // Asks whether the label would show whenever the dialog does, so its own state is tested and
      // not that of the window.
      EXPECT_TRUE(d.LCislo->isVisibleTo(&d));
      EXPECT_EQ(d.SEDulezitost->maximum(), 6);
      if (escape)
        PressKey(d, Qt::Key_Escape);
      else
        d.BOK->click();
    }));
  }
  EXPECT_EQ(place->ToText(), record);
  EXPECT_EQ(map.Journal.Count(), 0);
  EXPECT_TRUE(shown.empty());
}

TEST_F(PlaceDialogTest, KindChangesSetTheHeightFlagAndTheImportanceLimit) {
  TUzel* place = Place(6);
  // Six is allowed for kind 81 alone among the kinds tried here; kind 4 stops at 5.
  place->Importance = 6;
  Execute(1, place, [](TFMisto& d) {
    d.CTyp->setCurrentIndex(4);
    d.CTypChange();
    // The value had to come down with the limit, from 6 to 5.
    EXPECT_EQ(d.SEDulezitost->value(), 5);
    EXPECT_FALSE(d.CBZobrazovatVysku->isChecked());
    d.CTyp->setCurrentIndex(39);
    d.CTypChange();
    EXPECT_TRUE(d.CBZobrazovatVysku->isChecked());
    d.CTyp->setCurrentIndex(81);
    d.CTypChange();
    // A raised maximum by itself would leave the 5 in the spin box, so the return to kind 81 has
    // to set the 6 again.
    EXPECT_EQ(d.SEDulezitost->value(), 6);
    // Type-ahead: "ro" picks the first kind whose name begins with it.
    TypeText(*d.CTyp, "ro");
    EXPECT_TRUE(d.CTyp->currentText().startsWith("Ro", Qt::CaseInsensitive));
    // Calls the timer's handler directly instead of waiting for it; it drops the letters typed so
    // far, so the next one begins a new search.
    d.THledaniTimer();
    EXPECT_TRUE(d.TypeAheadText.empty());
    d.BStorno->click();
  });
}

TEST_F(PlaceDialogTest, AShortNoteOnlyWhenItDiffersFromTheNote) {
  TUzel* lower = Place(4);
  // The short note is the note with its first letter made a capital. For "u lesa" that gives a
  // different text, which is stored; "U lesa" below comes out equal, so the short note stays
  // empty.
  lower->Note = "u lesa";
  Execute(1, lower, [](TFMisto& d) { d.BOK->click(); });
  EXPECT_EQ(lower->BriefNote, "U lesa");
  TUzel* upper = Place(5);
  upper->Note = "U lesa";
  Execute(1, upper, [](TFMisto& d) { d.BOK->click(); });
  EXPECT_EQ(upper->BriefNote, "");
}

// ---- Notations.

TEST_F(PlaceDialogTest, NotationsShowTheDecimalValuesAndWriteThemBack) {
  TUzel* place = Place(4);
  Execute(1, place, [&](TFMisto& d) {
    d.ESirka->setText("49.5");
    d.EDelka->setText("18.25");
    // 49.5 degrees are 49 and 30 minutes, 18.25 are 18 and 15 minutes. The latitude's minutes
    // carry four decimals and the longitude's two.
    d.CZapis->setCurrentIndex(1);
    EXPECT_EQ(d.PZapis->currentWidget(), d.PMinuty);
    EXPECT_EQ(d.ESirka5->text(), "49");
    EXPECT_EQ(d.ESirka6->text(), "30.0000");
    EXPECT_EQ(d.EDelka5->text(), "18");
    EXPECT_EQ(d.EDelka6->text(), "15.00");
    d.CZapis->setCurrentIndex(2);
    EXPECT_EQ(d.ESirka1->text(), "49");
    EXPECT_EQ(d.ESirka2->text(), "30");
    EXPECT_EQ(d.ESirka3->text(), "0.00");
    d.ESirka1->setText("49");
    d.ESirka2->setText("30");
    d.ESirka3->setText("0");
    // A value worked out from the seconds panel is written with six decimals, while one read from
    // the single line further down keeps the digits as typed.
    EXPECT_EQ(d.ESirka->text(), "49.500000");
    // The second entry is the southern hemisphere: the degrees stay positive in their field and
    // the sign goes into the decimal value.
    d.CSirka4->setCurrentIndex(1);
    EXPECT_EQ(d.ESirka->text(), "-49.500000");
    // The place follows each change while the dialog is still open; it does not wait for OK.
    EXPECT_EQ(place->Latitude, -49.5);
    d.CZapis->setCurrentIndex(3);
    d.EVse->setText("49.5N, 18.25E");
    EXPECT_EQ(d.ESirka->text(), "49.5");
    EXPECT_EQ(d.EDelka->text(), "18.25");
    d.EVse->setText("49.5S, 18.25W");
    EXPECT_EQ(place->Latitude, -49.5);
    EXPECT_EQ(place->Longitude, -18.25);
    // What the line shows for the south and west reads back as it was.
    d.CZapis->setCurrentIndex(0);
    d.CZapis->setCurrentIndex(3);
    const QString shownAll = d.EVse->text();
    // A line edit given the text it already has sends no change signal, so it is emptied first and
    // the text then read anew.
    d.EVse->setText("");
    d.EVse->setText(shownAll);
    EXPECT_EQ(place->Latitude, -49.5);
    EXPECT_EQ(place->Longitude, -18.25);
    // A pasted non-number keeps the last value.
    d.ESirka->setText("abc");
    EXPECT_EQ(place->Latitude, -49.5);
    d.BStorno->click();
  });
}

TEST_F(PlaceDialogTest, RepeatedSwitchesDoNotDriftInAnyHemisphere) {
  // One position for each combination of signs, since degrees and minutes are taken from the size
  // of a value and the sign is kept apart.
  const char* positions[][2] = {{"49.195061", "16.608341"}, {"-33.868820", "151.209296"},
                                {"40.712776", "-74.005974"}, {"-22.906847", "-43.172897"}};
  for (const auto& position : positions) {
    Execute(1, Place(4), [&](TFMisto& d) {
      d.ESirka->setText(position[0]);
      d.EDelka->setText(position[1]);
      for (int round = 0; round < 5; ++round) {
        // Thirty switches in all. The decimal text must come out digit for digit, so showing a
        // notation may not write its rounded figures back.
        for (int item : {1, 2, 3, 0, 2, 1}) d.CZapis->setCurrentIndex(item);
      }
      EXPECT_EQ(d.ESirka->text(), position[0]);
      EXPECT_EQ(d.EDelka->text(), position[1]);
      // Written back from the seconds panel the value stays within the seconds' rounding.
      d.CZapis->setCurrentIndex(2);
      d.ESirka3->setText(d.ESirka3->text());
      // Setting an unchanged text sends no signal, so the handler that computes the decimal value
      // is called by hand.
      d.ESirka1Change();
      // Seconds are shown with two decimals, so they are off by at most 0.005 of a second, which
      // is 0.005 / 3600 degrees. The small addition covers the rounding of the decimal text.
      EXPECT_NEAR(d.ESirka->text().toDouble(), QString(position[0]).toDouble(), 0.005 / 3600 + 1e-9);
      d.BStorno->click();
    });
  }
}

// ---- The preview.

TEST_F(PlaceDialogTest, APlaceWestOrSouthOpensZoomedToItself) {
  TUzel* place = Place(4);
  double regionScale = 0;
  Execute(0, NewPlace(), [&](TFMisto& d) {
    regionScale = d.PreviewMap()->ScaleX;
    d.BStorno->click();
  });
  map.Places->DeleteLast();
  // The map's own zoom, with a box that has not taken in a place at 0, 0: a place left
  // there opens on the whole map.
  place->Longitude = 0;
  place->Latitude = 0;
  Execute(2, place, [&](TFMisto& d) {
    regionScale = d.PreviewMap()->ScaleX;
    d.BStorno->click();
  });
  // One negative coordinate at a time: a test for values above zero would take the western and the
  // southern place for one without a position and show the whole map.
  for (const auto& [lon, lat] : {std::pair{16.4, 49.2}, std::pair{-16.4, 49.2}, std::pair{16.4, -49.2}}) {
    place->Longitude = lon;
    place->Latitude = lat;
    double scale = 0;
    Execute(2, place, [&](TFMisto& d) {
      scale = d.PreviewMap()->ScaleX;
      d.BOK->click();
    });
    EXPECT_GT(scale, regionScale) << lon << " " << lat;
  }
}

TEST_F(PlaceDialogTest, APressNearTheMarkerDragsThePlaceAndFartherPans) {
  TUzel* place = Place(4);
  place->PlaceType = 0;
  for (int mode : {1, 2}) {
    for (int offset : {4, 5}) {
      // Read anew in each round, because the drag in mode 1 is confirmed and moves the place for
      // the rounds after it.
      const double lon = place->Longitude;
      const double lat = place->Latitude;
      bool dragging = false;
      bool panning = false;
      Execute(mode, place, [&](TFMisto& d) {
        d.PCData->setCurrentWidget(d.TSMapa);
        TMapa& m = *d.PreviewMap();
        int x = 0;
        int y = 0;
        m.GeoToPixel(lon, lat, x, y);
        // The press lands a few pixels to the right of the marker: 4 still catches it, 5 is
        // already the map.
        d.PBMapaMouseDown(Qt::LeftButton, x + offset, y);
        dragging = d.DraggingMarker;
        panning = d.Panning;
        d.PBMapaMouseMove(x + 30, y + 20);
        d.PBMapaMouseUp(Qt::LeftButton, x + 30, y + 20);
        d.BOK->click();
      });
      // In the view even a press on the marker pans, so one of the four combinations drags.
      const bool drags = mode == 1 && offset == 4;
      EXPECT_EQ(dragging, drags) << mode << " " << offset;
      EXPECT_EQ(panning, !drags) << mode << " " << offset;
      if (drags) {
        EXPECT_NE(place->Longitude, lon);
        // The release is 20 pixels lower, and pixel rows grow downwards while latitudes grow
        // northwards, so the latitude must fall.
        EXPECT_LT(place->Latitude, lat);
        // Six decimals.
        EXPECT_DOUBLE_EQ(place->Longitude * 1e6, std::round(place->Longitude * 1e6));
        // Scaled by a million, a value with six decimals is a whole number, so rounding must not
        // change it.
        EXPECT_DOUBLE_EQ(place->Latitude * 1e6, std::round(place->Latitude * 1e6));
      } else {
        EXPECT_EQ(place->Longitude, lon);
        EXPECT_EQ(place->Latitude, lat);
      }
    }
  }
}

TEST_F(PlaceDialogTest, TheWheelZoomsOneStepPerStartedNotch) {
  Execute(2, Place(4), [](TFMisto& d) {
    d.PCData->setCurrentWidget(d.TSMapa);
    TMapa& m = *d.PreviewMap();
    EXPECT_FALSE(d.FormMouseWheel(240, 50, 50));  // the mouse was not over the map
    // The move tells the editor that the mouse is over the map; until then the wheel is refused,
    // as the line above shows.
    d.PBMapaMouseMove(50, 50);
    // The preview opens zoomed in on the place as far as it goes: out first.
    double scale = m.ScaleX;
    // A notch is 120 units, so -240 is two steps out and the scale falls by 1.2 twice, 1.44 in
    // all.
    EXPECT_TRUE(d.FormMouseWheel(-240, 50, 50));
    EXPECT_NEAR(scale / m.ScaleX, 1.2 * 1.2, 1e-6);
    scale = m.ScaleX;
    // Half a notch already counts as a whole step, a factor of 1.2.
    EXPECT_TRUE(d.FormMouseWheel(60, 50, 50));
    EXPECT_NEAR(m.ScaleX / scale, 1.2, 1e-6);
    d.BOK->click();
  });
}

// ---- Imports and the height.

struct TImportCase {
  const char* file;
  // Selects the button: the last point of the file if true, the first if false.
  bool last;
  double lon;
  double lat;
  double height;  // 111: the height stays
};

TEST_F(PlaceDialogTest, ImportsTakeTheFirstOrLastPointOfAFile) {
  const std::string data = SNEHOSTOPY_TEST_DATA "/imports/";
  // The KML file packed into an archive, so both forms must yield the same track.
  const AnsiString kmz = WriteTestArchive("t.kmz", "doc.kml", ReadTestFile(data + "babel.kml"));
  const TImportCase cases[] = {
      // The first track of two, its profile giving the height.
      {"babel.gpx", true, 16.02, 49.02, 540},
      {"babel.gpx", false, 16.0, 49.0, 500},
      {"babel.wpt", true, -16.2, 49.2, 612},
      {"babel.wpt", false, 16.1, 49.1, 500},
      {"place.gps", true, -16.25, 49.15, 111},
      {"place.gps", false, 16.1, 49.1, 111},
      {"babel.kml", true, 16.02, 49.02, 540},
      {"t.kmz", false, 16.0, 49.0, 500},
      {"babel.plt", true, 16.02, 49.02, 540},
      {"place.txt", true, -16.5, 49.75, 111},
      {"place.txt", false, 16.25, 49.5, 111},
  };
  for (const TImportCase& c : cases) {
    TUzel* place = Place(4);
    // Neither coordinate nor the height equals the result of a file with its own height, so an
    // import that did nothing would be noticed. Files without heights must leave the 111.
    place->Longitude = 1;
    place->Latitude = 2;
    place->Altitude = 111;
    chosenFile = std::string(c.file) == "t.kmz" ? kmz : data + c.file;
    Execute(1, place, [&](TFMisto& d) {
      // The minutes panel is open during the import, so the check below shows that its fields are
      // refreshed and not just the hidden decimal ones.
      d.CZapis->setCurrentIndex(1);
      (c.last ? d.BImportujPosledni : d.BImportujPrvni)->click();
      EXPECT_EQ(d.ESirka5->text().toInt(), static_cast<int>(std::abs(c.lat))) << c.file;
      d.BOK->click();
    });
    EXPECT_NEAR(place->Longitude, c.lon, 1e-9) << c.file << c.last;
    EXPECT_NEAR(place->Latitude, c.lat, 1e-9) << c.file << c.last;
    EXPECT_NEAR(place->Altitude, c.height, 0.5) << c.file << c.last;
  }
  // The folder of the last chosen file is remembered with its closing slash; the list ends with a
  // file from the data folder and not with the archive.
  EXPECT_EQ(dialog.OpenFolder, data);
}

TEST_F(PlaceDialogTest, FilesWithoutPointsAndOtherKindsChangeNothing) {
  const AnsiString emptyGpx = WriteTestFile("e.gpx", "<?xml version=\"1.0\"?><gpx><trk><trkseg/></trk></gpx>");
  const AnsiString emptyGps = WriteTestFile("e.gps", "nothing here\n");
  const AnsiString other = WriteTestFile("a.csv", "49.1,16.1\n");
  const AnsiString noTrack = WriteTestArchive("n.kmz", "doc.kml", "<kml><Document/></kml>");
  // Five ways to find no point: a track without points, a text without pairs, a file kind that is
  // not imported, an archive without a track and an empty waypoint file. Each leaves the fields
  // alone without a message.
  for (const AnsiString& file : {emptyGpx, emptyGps, other, noTrack,
                                 AnsiString(SNEHOSTOPY_TEST_DATA "/imports/empty.wpt")}) {
    const AnsiString record = Place(4)->ToText();
    chosenFile = file;
    Execute(1, Place(4), [](TFMisto& d) {
      const QString latitude = d.ESirka->text();
      d.BImportujPrvni->click();
      EXPECT_EQ(d.ESirka->text(), latitude);
      d.BStorno->click();
    });
    EXPECT_EQ(Place(4)->ToText(), record) << file;
  }
  EXPECT_TRUE(shown.empty());
}

class PlaceDialogHeights : public PlaceDialogTest {
 protected:
  TElevationTestService elevation;
  // A short name for the server inside the service; it is a reference, so elevation has to be
  // declared before it.
  std::unique_ptr<THttpsTestServer>& server = elevation.server;

  void SetUp() override {
    // The service has to be started before its pointer is handed to the dialog. SetUp runs after
    // the base fixture's constructor, so the dialog exists by then.
    elevation.Start();
    dialog.Elevation = elevation.service.get();
  }
  static std::string Reply(const char* value) { return TElevationTestService::Reply({value}); }
};

TEST_F(PlaceDialogHeights, TheServiceGivesTheHeight) {
  server->Serve("/maps/api/elevation/xml", {200, "", Reply("412.4"), true, false});
  Execute(1, Place(4), [](TFMisto& d) {
    d.BImportSRTM->click();
    // The reply of 412.4 is shown in whole metres, and the click returns with the answer already
    // in the field.
    EXPECT_EQ(d.EVyska->text(), "412");
    d.BOK->click();
  });
  EXPECT_EQ(Place(4)->Altitude, 412);
  EXPECT_TRUE(shown.empty());
}

TEST_F(PlaceDialogHeights, AFailedLookupKeepsTheHeightAndSaysSo) {
  // A server error instead of a reply: the old 321 must stay in the field, pass through OK and be
  // joined by exactly one message.
  server->Serve("/maps/api/elevation/xml", {500, "", "", true, false});
  Place(4)->Altitude = 321;
  Execute(1, Place(4), [](TFMisto& d) {
    d.BImportSRTM->click();
    EXPECT_EQ(d.EVyska->text(), "321");
    d.BOK->click();
  });
  EXPECT_EQ(Place(4)->Altitude, 321);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], DefaultMessage("VyskaNezjistena"));
}

// A photo of a hut: a roof over a wall and a door, on a sky.
std::string HutPhoto() {
  TBitmap picture(800, 600);
  TCanvas& canvas = picture.Canvas();
  // Later shapes cover earlier ones, so the order counts: the sky fills the picture, then the
  // wall, then the roof, whose lower edge at 340 overlaps the wall's top at 300, and the door
  // last.
  canvas.Brush = TBrush{0xE0C080, bsSolid, nullptr};
  canvas.FillRect(TRect{0, 0, 800, 600});
  canvas.Brush = TBrush{0x3060A0, bsSolid, nullptr};
  canvas.FillRect(TRect{200, 300, 600, 560});
  canvas.Brush = TBrush{0x202080, bsSolid, nullptr};
  canvas.Ellipse(150, 150, 650, 340);
  canvas.Brush = TBrush{0x103050, bsSolid, nullptr};
  canvas.FillRect(TRect{360, 420, 440, 560});
  return EncodeJpeg(picture, 90);
}

TEST_F(PlaceDialogTest, ScreenshotsOfEachTab) {
  // The place gets one photo and one text of its own, so each of the three pages has something to
  // show.
  test.Add(6, "chata.jpg", mkWinterPhoto, HutPhoto());
  test.Item(6)->Description = "Chata pod horou";
  test.Add(7, "popis.rtf", mkRtfText,
           "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 {\\b Chata pod horou}\\par "
           "Otev\\'f8eno denn\\'ec od 9 do 17 hodin.\\par}");
  TUzel* place = Place(4);
  place->Media->Add(test.Item(6));
  place->Media->Add(test.Item(7));
  place->Altitude = 812;
  place->Note = "chata u sjezdovky";
  Execute(1, place, [](TFMisto& d) {
    d.resize(980, 600);
    QApplication::processEvents();
    for (auto [tab, name] : {std::pair{d.TSFotka, "place_dialog_photo.png"}, std::pair{d.TSText, "place_dialog_text.png"},
                             std::pair{d.TSMapa, "place_dialog_map.png"}}) {
      d.PCData->setCurrentWidget(tab);
      // The page has just been shown at the new size, so the photo is drawn again to fit it.
      if (tab == d.TSFotka) d.ShowPhoto();
      QApplication::processEvents();
      const QString file = QDir::current().absoluteFilePath(name);
      // Saving is all that is checked; the look of the pages is left to whoever opens the files.
      EXPECT_TRUE(d.grab().toImage().save(file, "PNG"));
      std::cout << "Screenshot: " << file.toStdString() << std::endl;
    }
    d.BStorno->click();
  });
}

TEST_F(PlaceDialogTest, TheNotationWithItsPanelAndTheFolderAreKeptAcrossARestart) {
  TScratchFolder folder;
  TFormStateSteps steps;
  // The dialog adds its own steps for reading and writing; the store is touched later, when all
  // steps are run.
  dialog.RegisterStateSteps(steps);
  dialog.CZapis->setCurrentIndex(2);
  dialog.OpenFolder = "/data/gps/";
  {
    TRegIniFile store("Software\\Test", folder / "state.ini");
    steps.WriteAll(store);
    // Written out before the block ends, because the second store below reads the same file from
    // disk.
    ASSERT_TRUE(store.Flush());
  }
  // A second dialog with its own steps stands for the program after a restart, so nothing can
  // carry over but the file.
  TFMisto restarted;
  TFormStateSteps restartedSteps;
  restarted.RegisterStateSteps(restartedSteps);
  const TRegIniFile store("Software\\Test", folder / "state.ini");
  // Looks at the stored number itself first, which tells a value that was not written from one
  // that was not read.
  EXPECT_EQ(store.ReadInteger("FMisto", "Zapis", 0), 2);
  restartedSteps.ReadAll(store);
  EXPECT_EQ(restarted.CZapis->currentIndex(), 2);
  // Restoring the index is not enough: the seconds panel has to come up with it, or the box and
  // the fields would disagree.
  EXPECT_EQ(restarted.PZapis->currentWidget(), restarted.PVteriny);
  EXPECT_EQ(restarted.OpenFolder, "/data/gps/");
}

TEST_F(PlaceDialogTest, TheHiddenCertificationLinkOpensTheEncodedPage) {
  std::vector<std::string> opened;
  // The opener collects addresses instead of starting a browser. It refers to a local list, so it
  // is taken out again before the test ends.
  SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
  dialog.CertificationHost = "cert.test";
  // An ampersand would begin another parameter in a query, so the page address must carry it as
  // %26.
  Place(4)->CertificationId = "a&b";
  Execute(1, Place(4), [](TFMisto& d) {
    EXPECT_TRUE(d.ECyklisteVitani->isHidden());
    EXPECT_TRUE(d.LCyklisteVitani->isHidden());
    // The label is hidden and cannot be clicked, so its handler is called directly.
    d.LCyklisteVitaniClick();
    d.BOK->click();
  });
  SetUrlOpener(nullptr);
  EXPECT_EQ(opened, std::vector<std::string>{"https://cert.test/cyklistevitani/cykliste-vitani-detail.php3?id=a%26b"});
  // OK must keep the number as it was, neither encoded nor lost, although its field is hidden.
  EXPECT_EQ(Place(4)->CertificationId, "a&b");
}

}  // namespace

