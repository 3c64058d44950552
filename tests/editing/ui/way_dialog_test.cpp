// The way editor's three modes: the proposed ID, a new way becoming complete, the checks of
// OK with their messages, restoring on cancel, the view that writes nothing, the question
// about saved routes, and the one journal line that undo and redo take back and apply.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include "editing/ui/place_combo_model.h"
#include "mapview/map_view.h"
#include "model/way.h"
#include "platform/settings/reg_ini_file.h"
#include "preferences/form_state_steps.h"
#include "platform/graphics/qt_string.h"
#include "platform/ui/qt_list_view.h"
#include "routing/route.h"
#include "routing/route_list.h"
#include "tests/editing/ui/way_dialog_fixture.h"
#include "tests/regions/journal_test_support.h"

namespace {

using WayDialog = TWayDialogTest;

// An empty journal gives an empty text, so a comparison fails cleanly where indexing would go out
// of range.
AnsiString LastJournalLine(TOblast& map) { return map.Journal.Count() > 0 ? map.Journal[map.Journal.Count() - 1] : ""; }

TEST_F(WayDialog, ANewWayGetsTheHighestIdPlusOneAndTheMinAndMaxButtons) {
  THrana* way = NewWay();
  int32_t proposed = -1;
  QString afterMin;
  QString afterMax;
  Execute(0, way, [&](TFCesta& d) {
    // Read inside the dialog: the proposed ID is already in the way itself, not just in the box.
    // The map has ways 0 and 5, hence 5 + 1 = 6.
    proposed = way->ID;
    EXPECT_TRUE(d.BMinID->isVisible());
    EXPECT_FALSE(d.EID->isReadOnly());
    d.BMinID->click();
    afterMin = d.EID->text();
    d.BMaxID->click();
    afterMax = d.EID->text();
    d.BStorno->click();
  });
  EXPECT_EQ(proposed, 6);
  EXPECT_EQ(afterMin, "1");  // 0 is taken; three ways, so the search stops below 2
  EXPECT_EQ(afterMax, "6");
}

TEST_F(WayDialog, TheFirstWayOfAMapGetsIdZero) {
  // The places hold plain pointers to their ways, so the links have to go before the ways are
  // deleted.
  map.UnlinkReferences();
  map.Ways->DeleteAll();
  THrana* way = NewWay();
  QString min;
  QString max;
  Execute(0, way, [&](TFCesta& d) {
    d.BMinID->click();
    min = d.EID->text();
    d.BMaxID->click();
    max = d.EID->text();
    d.BStorno->click();
  });
  EXPECT_EQ(way->ID, 0);
  EXPECT_EQ(min, "0");
  EXPECT_EQ(max, "0");
}

TEST_F(WayDialog, ANewWayIsCompleteOnceTwoEndsAreChosenAndJournalsItsCreation) {
  // Taken before the new way joins the list, because undoing the creation must bring back a map
  // without it.
  const std::string before = SavedFiles(map);
  THrana* way = NewWay();
  bool previewBeforeEnds = true;
  bool previewAfterEnds = false;
  EXPECT_TRUE(Execute(0, way, [&](TFCesta& d) {
    // With no ends chosen there is nothing to draw; the preview map, route and profile appear only
    // after both choices.
    previewBeforeEnds = d.PreviewMap() != nullptr;
    ChooseEnd(d, 1, 3);
    ChooseEnd(d, 2, 5);
    previewAfterEnds = d.PreviewMap() != nullptr && d.WayRoute != nullptr && d.PreviewProfile != nullptr;
    d.BOK->click();
  }));
  EXPECT_FALSE(previewBeforeEnds);
  EXPECT_TRUE(previewAfterEnds);
  EXPECT_EQ(way->Length, 1.0);  // the model's default
  EXPECT_EQ(way->Place1, Place(3));
  EXPECT_EQ(way->Place2Id, 5);
  // A chosen end links the way into the place's own list at its tail, so back() finds it.
  EXPECT_EQ(Place(3)->Ways.back(), way);
  EXPECT_EQ(map.Journal.Count(), 1);
  EXPECT_EQ(LastJournalLine(map), "VYTVORENI " + way->ToText());
  EXPECT_TRUE(shown.empty());
  // From here on only the saved texts are compared: undo takes the way out of the map, so the
  // pointer must not be used after it.
  const std::string after = SavedFiles(map);
  int32_t kind = 0;
  map.Undo(nullptr, kind);
  EXPECT_EQ(SavedFiles(map), before);
  map.Redo(nullptr, kind);
  EXPECT_EQ(SavedFiles(map), after);
}

// Each case breaks the way in one way and expects the first failing check's message; the
// dialog stays open, so the hook then cancels.
TEST_F(WayDialog, OkChecksTheWayInOrderAndStaysOpen) {
  struct TCase {
    const char* name;
    std::function<void(TFCesta&, THrana&)> breakIt;
    const char* message;  // empty: accepted
  };
  // The order of the cases follows the order of the checks. The first two leave the ends unchosen
  // as well, yet expect the message about the ID, and each later case sets right what the earlier
  // checks look at. With neither end chosen both IDs are -1 and so equal, which must still count
  // as missing ends and not as the same place twice.
  const TCase cases[] = {
      {"empty ID", [](TFCesta& d, THrana&) { d.EID->clear(); }, "Je nutno vyplnit kolonku ID."},
      {"taken ID", [](TFCesta& d, THrana&) { d.EID->setText("5"); }, "Cesta s uvedeným ID je již v databázi."},
      {"no ends", [](TFCesta& d, THrana&) { ChooseEnd(d, 1, 4); }, "Cesta nemá zvolena krajní místa."},
      {"neither end, both -1", [](TFCesta&, THrana&) {}, "Cesta nemá zvolena krajní místa."},
      {"same ends",
       [](TFCesta& d, THrana&) {
         ChooseEnd(d, 1, 4);
         ChooseEnd(d, 2, 4);
       },
       "Cesta nemá správě zvolena krajní místa."},
      {"no length",
       [](TFCesta& d, THrana&) {
         ChooseEnd(d, 1, 4);
         ChooseEnd(d, 2, 5);
         d.EDelka->setText("0");
       },
       "Cesta má nepřípustnou délku."},
      {"profile beyond the length",
       [](TFCesta& d, THrana& w) {
         ChooseEnd(d, 1, 4);
         ChooseEnd(d, 2, 5);
         d.EDelka->setText("0.5");
         // The point at 0.6 km lies past the length of 0.5 km typed above.
         w.Profile->Add(0.6, 200);
       },
       "Cesta má chybně zadaný výškový profil. Body profilu musí být zadány vzestupně a žádná ze vzdáleností "
       "nesmí přesáhnout délku cesty."},
      {"profile at the length",
       [](TFCesta& d, THrana& w) {
         ChooseEnd(d, 1, 4);
         ChooseEnd(d, 2, 5);
         // The length is the default 1.0. Two points at the same 0.4 km and one exactly at the end
         // are accepted: distances may repeat but not fall, and may reach the length but not
         // exceed it.
         w.Profile->Add(0.4, 200);
         w.Profile->Add(0.4, 210);
         w.Profile->Add(1.0, 220);
       },
       ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    shown.clear();
    THrana* way = NewWay();
    const bool accepted = Execute(0, way, [&](TFCesta& d) {
      c.breakIt(d, *way);
      d.BOK->click();
      // An accepted way has already closed the dialog; a refused one needs the cancel, or Execute
      // would not return.
      if (d.isVisible()) d.BStorno->click();
    });
    EXPECT_EQ(accepted, *c.message == 0);
    if (*c.message != 0) {
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_EQ(ToQString(shown[0]), QString::fromUtf8(c.message));
    } else {
      EXPECT_TRUE(shown.empty());
    }
    if (!accepted) {
      // The caller takes a refused new way off the list again.
      for (int n : {1, 2}) EXPECT_TRUE(way->Place(n) == nullptr || way->Place(n)->Ways.empty() ||
                                       way->Place(n)->Ways.back() != way);
      // Removing the refused way also gives the next case the same start, two ways and the
      // proposed ID 6. Only the last case is accepted, so its way may stay.
      map.Ways->Delete(way);
    }
  }
}

TEST_F(WayDialog, CancellingAnEditRestoresTheWayAndItsOldEnds) {
  THrana* way = WayById(0);
  const AnsiString record = way->ToText();
  EXPECT_FALSE(Execute(1, way, [&](TFCesta& d) {
    EXPECT_TRUE(d.EID->isReadOnly());
    EXPECT_FALSE(d.BMinID->isVisible());
    ChooseEnd(d, 1, 4);
    d.ENazev->setText("Jinudy");
    EXPECT_EQ(way->Name, "Jinudy");  // the dialog edits the way itself
    // The choice moves the link at once, before OK, so cancel has to undo it in the places as well
    // as in the way.
    EXPECT_EQ(Place(4)->Ways.back(), way);
    d.BStorno->click();
  }));
  EXPECT_EQ(way->ToText(), record);
  EXPECT_EQ(way->Place1, Place(1));
  EXPECT_TRUE(Place(4)->Ways.empty());
  // Way 0 was the only way of place 1, so finding it there means that cancel linked it again.
  EXPECT_EQ(Place(1)->Ways.back(), way);
  EXPECT_EQ(map.Journal.Count(), 0);
}

TEST_F(WayDialog, OkOnAnUnchangedWayJournalsTwoEqualRecords) {
  THrana* way = WayById(0);
  const AnsiString record = way->ToText();
  EXPECT_TRUE(Execute(1, way, [](TFCesta& d) { d.BOK->click(); }));
  // An edit is journaled as the old record, the separator @@@ and the new record. OK writes the
  // line even if nothing was changed.
  EXPECT_EQ(LastJournalLine(map), "UPRAVA " + record + "@@@" + record);
}

TEST_F(WayDialog, AnEditIsUndoneAndRedoneToTheSavedBytes) {
  THrana* way = WayById(0);
  const std::string before = SavedFiles(map);
  EXPECT_TRUE(Execute(1, way, [](TFCesta& d) {
    d.ENazev->setText("Nová stezka");
    d.EDelka->setText("2.5");
    d.BOK->click();
  }));
  const std::string after = SavedFiles(map);
  // Guards the comparisons below: if the edit did not reach the saved files, undo and redo would
  // pass without doing anything.
  EXPECT_NE(after, before);
  int32_t kind = 0;
  map.Undo(nullptr, kind);
  EXPECT_EQ(SavedFiles(map), before);
  map.Redo(nullptr, kind);
  EXPECT_EQ(SavedFiles(map), after);
}

TEST_F(WayDialog, TheViewChangesNothingAndAnswersTrueOnOkAndEscape) {
  THrana* way = WayById(0);
  const AnsiString record = way->ToText();
  int markingRows = -1;
  bool checkboxes = true;
  EXPECT_TRUE(Execute(2, way, [&](TFCesta& d) {
    EXPECT_FALSE(d.BStorno->isVisible());
    EXPECT_FALSE(d.CUzel1->isEnabled());
    EXPECT_TRUE(d.ENazev->isReadOnly());
    // The view fills the box with the way's own end alone, not with the whole list of places.
    EXPECT_EQ(d.CUzel1->count(), 1);
    markingRows = d.LVZnaceniPesi->List().Count();
    checkboxes = d.LVZnaceniPesi->List().Checkboxes();
    // With cancel hidden, OK and Escape are the two ways out tried here, and both must answer
    // true, unlike Escape in an edit.
    d.BOK->click();
  }));
  EXPECT_EQ(markingRows, 1);  // only the way's own code
  EXPECT_FALSE(checkboxes);
  EXPECT_TRUE(Execute(2, way, [](TFCesta& d) {
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent delivers the key straight to the dialog and returns when it is handled, so the
    // test does not depend on which window has the focus.
    QCoreApplication::sendEvent(&d, &escape);
  }));
  EXPECT_EQ(way->ToText(), record);
  EXPECT_EQ(map.Journal.Count(), 0);
  EXPECT_TRUE(shown.empty());
}

// The captions of an end-place box and the ID of its chosen place (-1: none).
std::pair<std::vector<std::string>, int32_t> BoxContents(const QComboBox& box) {
  std::vector<std::string> captions;
  for (int i = 0; i < box.count(); ++i) captions.push_back(box.itemText(i).toStdString());
  // The ID comes from the model's place at the chosen index, so the check also covers that the
  // captions and the places behind them stay in step.
  const TUzel* chosen = static_cast<const TPlaceComboModel*>(box.model())->Place(box.currentIndex());
  return {captions, chosen != nullptr ? chosen->ID : -1};
}

TEST_F(WayDialog, EachOpeningShowsThePlacesAsTheyStandInTheEndPlaceBoxes) {
  // Changes go through the journal here, so that the boxes can also be checked after an undo.
  TJournalWriter writer(map);
  std::pair<std::vector<std::string>, int32_t> ends[2];
  // Opens the editor on a way, notes both boxes and cancels, so looking changes nothing. Both
  // boxes must offer the same places, which is why one list is enough as the answer.
  const auto open = [&](THrana* way) {
    Execute(1, way, [&](TFCesta& d) {
      ends[0] = BoxContents(*d.CUzel1);
      ends[1] = BoxContents(*d.CUzel2);
      d.BStorno->click();
    });
    EXPECT_EQ(ends[0].first, ends[1].first);
    return ends[0].first;
  };
  const std::vector<std::string> first = open(WayById(0));
  // The stamp and the cache, places 6 and 7, are missing: they cannot be the end of a way.
  EXPECT_EQ(first, (std::vector<std::string>{"Kozlov", "Kaplice", "Kamenice", "Lhota", "Beroun"}));
  EXPECT_EQ(ends[0].second, 1);
  EXPECT_EQ(ends[1].second, 2);

  // Unchanged, opened on another way: the same places, that way's ends chosen.
  EXPECT_EQ(open(WayById(5)), first);
  EXPECT_EQ(ends[0].second, 2);
  EXPECT_EQ(ends[1].second, 3);

  // Renamed, the place is placed by its new name again.
  writer.ChangePlace(*Place(3), [](TUzel& p) { p.Name = "Kamenna"; });
  EXPECT_EQ(open(WayById(5)), (std::vector<std::string>{"Kozlov", "Kaplice", "Lhota", "Beroun", "Kamenna"}));
  // The place has moved from third to last in the box, yet it is still the chosen one, so the
  // choice follows the place and not its row.
  EXPECT_EQ(ends[1].second, 3);
  // A change that keeps the list as it is: a place made a stamp is no longer offered.
  writer.ChangePlace(*Place(4), [](TUzel& p) { p.PlaceType = TouristStampPlaceType; });
  EXPECT_EQ(open(WayById(5)), (std::vector<std::string>{"Kozlov", "Kaplice", "Beroun", "Kamenna"}));
  int32_t kind = 0;
  map.Undo(nullptr, kind);
  // Undo takes back the latest change, the one to a stamp, so place 4 is offered again and the
  // count returns to five.
  EXPECT_EQ(open(WayById(5)).size(), 5u);
  writer.CreatePlace("Zlin", 16.9, 49.2);
  EXPECT_EQ(open(WayById(0)).back(), "Zlin");
  // The added place must not shift the choice of the first end.
  EXPECT_EQ(ends[0].second, 1);
}

TEST_F(WayDialog, EscapeAndTheCloseBoxCancelAnEdit) {
  THrana* way = WayById(0);
  EXPECT_FALSE(Execute(1, way, [](TFCesta& d) {
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&d, &escape);
  }));
  // The second way out on the same way: closing the window must answer false just as Escape does,
  // and neither may leave a journal line.
  EXPECT_FALSE(Execute(1, way, [](TFCesta& d) { d.close(); }));
  EXPECT_EQ(map.Journal.Count(), 0);
}

TEST_F(WayDialog, ChangedEndsAskAboutEachSavedRouteOnALineOfItsOwn) {
  THrana* way = WayById(0);
  map.SavedRoutes = std::make_unique<TUkazateleNaTrasy>();
  for (const char* name : {"Okruh", "Bez cesty", "Hřebenovka"}) {
    auto route = std::make_unique<TTrasa>();
    route->Name = FromQString(QString::fromUtf8(name));
    // Two of the three routes use the way; the one without it must not appear in the question.
    if (std::string_view(name) != "Bez cesty") route->Ways->Add(way);
    map.SavedRoutes->Add(route.release());
  }
  // The answer is read when the box is shown, so it can be switched between the two presses of OK
  // within one opening.
  answer = 1;  // No keeps the dialog open
  bool openAfterNo = false;
  EXPECT_TRUE(Execute(1, way, [&](TFCesta& d) {
    ChooseEnd(d, 2, 4);
    d.BOK->click();
    openAfterNo = d.isVisible() && !d.Confirmed;
    answer = 0;
    d.BOK->click();
  }));
  EXPECT_TRUE(openAfterNo);
  // No does not settle the matter: the second OK asks again, hence two boxes.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(ToQString(shown[0]), QString::fromUtf8("Varování: byla změněna krajní místa cesty. Přejete si "
                                                   "pokračovat, přestože se upravovaná cesta nachází v trase "
                                                   "\n • Okruh\n • Hřebenovka"));
  EXPECT_EQ(map.SavedRoutes, nullptr);  // read again when next needed
  EXPECT_EQ(way->Place2, Place(4));
}

TEST_F(WayDialog, AnIdBeyondTheRangeOfAnIdIsRefusedInTheBox) {
  THrana* way = NewWay();
  QString text;
  Execute(0, way, [&](TFCesta& d) {
    // Eleven digits exceed the largest 32-bit ID, 2147483647. The box turns the text down and
    // keeps the proposed 6, so no wrapped number can reach the way.
    d.EID->setText("99999999999");
    text = d.EID->text();
    d.BStorno->click();
  });
  EXPECT_EQ(text, "6");
  EXPECT_EQ(way->ID, 6);
}

}  // namespace

namespace {

TEST_F(TWayDialogTest, TheLengthCoefficientAndTheOpenFolderAreKeptAcrossARestart) {
  TScratchFolder folder;
  TFormStateSteps steps;
  dialog.RegisterStateSteps(steps);
  dialog.SEKoeficientDelky->setValue(7);
  dialog.OpenFolder = "/data/gps/";
  {
    // The block ends the first store before the file is opened again, so the values read below
    // come from the file and not from memory.
    TRegIniFile store("Software\\Test", folder / "state.ini");
    steps.WriteAll(store);
    ASSERT_TRUE(store.Flush());
  }
  // A second dialog plays the restarted program. It registers steps of its own, since the first
  // set belongs to the first dialog and would read the values back into that one.
  TFCesta restarted;
  TFormStateSteps restartedSteps;
  restarted.RegisterStateSteps(restartedSteps);
  const TRegIniFile store("Software\\Test", folder / "state.ini");
  // Looks at the stored key itself, which a round trip alone would not check: writing and reading
  // under the same wrong name would still agree. The default 0 differs from 7, so a missing key
  // fails.
  EXPECT_EQ(store.ReadInteger("FCesta", "KoeficientDelky", 0), 7);
  restartedSteps.ReadAll(store);
  EXPECT_EQ(restarted.SEKoeficientDelky->value(), 7);
  EXPECT_EQ(restarted.OpenFolder, "/data/gps/");
}

}  // namespace
