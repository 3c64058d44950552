// The way-split dialog answered through the modal hook: what it proposes, the distance field's
// keys, the refusals that keep it open, the values it answers from either end, the
// workbench's split with its answer undone in one step, its language section and its picture.

#include "editing/ui/way_split_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "editing/way_split_action.h"
#include "language/language_commands.h"
#include "language/language_file.h"
#include "language/language_loader.h"
#include "language/message_texts.h"
#include "model/name_tables.h"
#include "model/place.h"
#include "model/ui/message_box.h"
#include "model/way.h"
#include "platform/graphics/qt_string.h"
#include "platform/settings/ini_file.h"
#include "platform/ui/modal.h"
#include "preferences/preference_values.h"
#include "tests/editing/new_element_editor.h"
#include "tests/editing/ui/typing.h"
#include "tests/regions/journal_test_support.h"
#include "tests/support/region_builder.h"

namespace {

// A way of 4 km from "Horní Lhota" to "Dolní Lhota", 60 minutes there and 80 back.
class WaySplitDialogTest : public testing::Test {
 protected:
  // Members are built in the order they are declared. The places and the way take map as an
  // argument, and the way names the place IDs 1 and 2, so this order has to stay.
  TOblast map;
  TUzel* first = AddTestPlace(map, 1, "Horn\xED Lhota", 16.0, 49.0);
  TUzel* second = AddTestPlace(map, 2, "Doln\xED Lhota", 16.1, 49.0);
  THrana* way = AddTestWay(map, 1, 1, 2);
  TFZprava messages;
  // One dialog serves every Execute of a test, so Result, Distance and the times can still be read
  // after it has closed.
  TFRozdeleni dialog;
  std::vector<std::string> shown;  // the texts of the message boxes

  WaySplitDialogTest() {
    map.SetFileName("3");
    way->Length = 4;
    way->TimeThere = 60;
    way->TimeBack = 80;
    map.LinkReferences(nullptr, 0);
    // Message boxes go through this global pointer. It points at a member of the fixture, so the
    // destructor clears it before that member is gone.
    FZprava = &messages;
  }
  ~WaySplitDialogTest() override { FZprava = nullptr; }

  // Runs the dialog under a modal hook and returns what the dialog's own Execute returns: true
  // after an accepted OK, false after a cancel or a closed window. A null place stands for a split
  // whose place does not exist yet.
  bool Execute(TUzel* place, const std::function<void(TFRozdeleni&)>& act) {
    TModalHookScope hook([&](QDialog& d) {
      // A refusal opens its message box while act is still inside the click on OK, so the hook is
      // entered a second time. It notes the text and presses the first button, and act then goes
      // on.
      if (auto* box = qobject_cast<TFZprava*>(&d)) {
        shown.push_back(FromQString(box->LText->text()));
        box->B1->click();
      } else {
        // The dialog under test is the one other window expected here, so the cast is not checked.
        act(static_cast<TFRozdeleni&>(d));
      }
    });
    return dialog.Execute(way, place);
  }

  // Types the distance into an emptied field, chooses the end and presses OK.
  static void Answer(TFRozdeleni& d, const char* distance, bool fromSecondEnd) {
    // The dialog opens with a proposed distance in the field, and typed digits would mix with it.
    d.EDelka->clear();
    // Typed key by key, so the text passes the field's key filter, which setText would go round.
    // An empty string leaves the field empty.
    TypeText(*d.EDelka, distance);
    (fromSecondEnd ? d.RBMisto2 : d.RBMisto1)->setChecked(true);
    d.BOK->click();
  }
};

// The place at 16.025 lies a quarter of the way from 16.0 to 16.1, so the proposals are 4 / 4 = 1
// km, 60 / 4 = 15 minutes there and 80 / 4 = 20 back.
TEST_F(WaySplitDialogTest, ItProposesThePlacesDistanceFromEndPlaceOneWithTheTimesHidden) {
  TUzel quarter;
  quarter.Longitude = 16.025;
  quarter.Latitude = 49.0;
  EXPECT_FALSE(Execute(&quarter, [](TFRozdeleni& d) {
    EXPECT_EQ(d.EDelka->text(), "1");
    EXPECT_EQ(d.RBMisto1->text(), QString::fromUtf8("Horní Lhota"));
    EXPECT_EQ(d.RBMisto2->text(), QString::fromUtf8("Dolní Lhota"));
    EXPECT_TRUE(d.RBMisto1->isChecked());
    EXPECT_FALSE(d.RBMisto2->isChecked());
    EXPECT_EQ(d.LDelkaCesty->text(), "4");
    EXPECT_EQ(d.LAktCasTam->text(), "1:00");
    EXPECT_EQ(d.LAktCasZpet->text(), "1:20");
    EXPECT_EQ(d.ECasTam->text(), "0:15");
    EXPECT_EQ(d.ECasZpet->text(), "0:20");
    // The time fields are filled although their panel is hidden. isVisibleTo asks about the panel
    // relative to the dialog, so the answer does not depend on the dialog being on screen.
    EXPECT_FALSE(d.PCas->isVisibleTo(&d));
    d.BStorno->click();
  }));
  EXPECT_FALSE(dialog.Result);
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Rozdělení cesty místem"));
  // The workbench asks before the place exists: half the way.
  EXPECT_FALSE(Execute(nullptr, [](TFRozdeleni& d) {
    EXPECT_EQ(d.EDelka->text(), "2");
    // Closing the window counts as a cancel: Execute answers false here too.
    d.close();
  }));
}

TEST_F(WaySplitDialogTest, TheDistanceFieldTakesDigitsAndOneDecimalPoint) {
  Execute(nullptr, [](TFRozdeleni& d) {
    d.EDelka->clear();
    // The comma arrives as a decimal point.
    TypeText(*d.EDelka, "1,5");
    EXPECT_EQ(d.EDelka->text(), "1.5");
    // The field already holds a point, so the second one is dropped, as are the minus, the letter
    // and the space. Only the 2 is added to 1.5.
    TypeText(*d.EDelka, ".-a 2");
    EXPECT_EQ(d.EDelka->text(), "1.52");
    // A point inside the selection that typing replaces does not count.
    d.EDelka->selectAll();
    TypeText(*d.EDelka, "0.7");
    EXPECT_EQ(d.EDelka->text(), "0.7");
    d.BStorno->click();
  });
}

TEST_F(WaySplitDialogTest, TheAnswerFollowsTheTypedDistanceFromTheCheckedEnd) {
  struct TCase {
    const char* typed;
    bool fromSecondEnd;
    double distance;
    int32_t there;
    int32_t back;
  };
  // Distance is counted from end place one whichever end is checked: 1 km from end two gives 4 - 1
  // = 3, hence 60 * 3 / 4 = 45 and 80 * 3 / 4 = 60 minutes. Minutes are cut, not rounded: 60 * 2.5
  // / 4 = 37.5 becomes 37. Zero is an accepted distance.
  const TCase cases[] = {
      {"1", false, 1, 15, 20},
      {"1", true, 3, 45, 60},
      {"0", false, 0, 0, 0},
      {"2.5", false, 2.5, 37, 50},
  };
  // The same dialog answers all cases, so each run has to replace the values left by the one
  // before.
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + (c.fromSecondEnd ? " from end 2" : " from end 1"));
    EXPECT_TRUE(Execute(nullptr, [&](TFRozdeleni& d) { Answer(d, c.typed, c.fromSecondEnd); }));
    EXPECT_TRUE(dialog.Result);
    EXPECT_DOUBLE_EQ(dialog.Distance, c.distance);
    EXPECT_EQ(dialog.TimeThere, c.there);
    EXPECT_EQ(dialog.TimeBack, c.back);
  }
  EXPECT_TRUE(shown.empty());
}

TEST_F(WaySplitDialogTest, ARefusedDistanceIsNamedAndKeepsTheDialogOpen) {
  struct TCase {
    const char* typed;
    const char* message;
  };
  // The full length of 4 km is refused just like 9.5, so the distance must stay below the length.
  // The literals are split after \xF8 and \xE8 because the following e is a hex digit and would
  // become part of the escape.
  const TCase cases[] = {
      {"", "Nezad\xE1na d\xE9lka cesty"},
      {"4", "P\xF8" "ekro\xE8" "ena d\xE9lka cesty"},
      {"9.5", "P\xF8" "ekro\xE8" "ena d\xE9lka cesty"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.typed);
    shown.clear();
    // True in the end, because the second answer inside act, 0 km, is accepted and closes the
    // dialog.
    EXPECT_TRUE(Execute(nullptr, [&](TFRozdeleni& d) {
      Answer(d, c.typed, false);
      EXPECT_FALSE(d.Result);
      // Zero is also the value before any answer, so together with Result it shows that the
      // refused OK did not finish the dialog. The typed text stays for correction.
      EXPECT_EQ(d.result(), 0);
      EXPECT_EQ(d.EDelka->text(), c.typed);
      Answer(d, "0", false);
    }));
    EXPECT_EQ(shown, std::vector<std::string>{c.message});
    EXPECT_EQ(dialog.Distance, 0);
  }
  // Text pasted into the field that is no number.
  shown.clear();
  EXPECT_FALSE(Execute(nullptr, [](TFRozdeleni& d) {
    // setText does not pass the key filter, so this text reaches the check made on OK.
    d.EDelka->setText("1e");
    d.BOK->click();
    // The refusal left the dialog open, so it has to be cancelled for Execute to return.
    d.BStorno->click();
  }));
  EXPECT_EQ(shown.size(), 1u);
}

TEST_F(WaySplitDialogTest, TheWorkbenchSplitWithTheDialogsAnswerIsUndoneInOneStep) {
  const std::string saved = SavedFiles(map);
  ASSERT_TRUE(Execute(nullptr, [](TFRozdeleni& d) { Answer(d, "1", true); }));
  TNewElementEditor<TUzel> placeEditor;
  // Stands in for the place dialog: Change fills the new place directly. The longitude 16.075 fits
  // the answer of 3 km from end place one.
  placeEditor.Change = [](TUzel& place) {
    place.Name = "Rozcest\xED";
    place.Longitude = 16.075;
    place.Latitude = 49.0;
  };
  // The old way keeps the part up to the answered distance, 3 km with 45 and 60 minutes. The new
  // way gets the rest: 4 - 3 = 1 km, 60 - 45 = 15 and 80 - 60 = 20 minutes.
  const TWaySplit split = SplitWayAtNewPlace(map, *way, {dialog.Distance, dialog.TimeThere, dialog.TimeBack},
                                             placeEditor.In(map, *map.Places));
  ASSERT_NE(split.NewWay, nullptr);
  EXPECT_EQ(way->Length, 3);
  EXPECT_EQ(way->TimeThere, 45);
  EXPECT_EQ(way->TimeBack, 60);
  EXPECT_EQ(split.NewWay->Length, 1);
  EXPECT_EQ(split.NewWay->TimeThere, 15);
  EXPECT_EQ(split.NewWay->TimeBack, 20);
  // The split takes five journal lines, yet the single Undo below brings back the whole saved
  // text.
  EXPECT_EQ(map.Journal.Count(), 5);
  int32_t kind = 0;
  map.Undo(nullptr, kind);
  EXPECT_EQ(SavedFiles(map), saved);
}

TEST_F(WaySplitDialogTest, ItsLanguageSectionIsWrittenAndReadBack) {
  TScratchFolder folder;
  TNazvyKonstant names;
  names.FillFromFile("");
  const std::vector<QWidget*> forms{&dialog};
  const AnsiString path = folder / "jazyk.ini";
  ASSERT_TRUE(WriteLanguageFile(path, forms, names));
  const TIniFile written(path);
  EXPECT_EQ(written.ReadString("FRozdeleni", "DelkaCesty", ""), "P\xF8" "ekro\xE8" "ena d\xE9lka cesty");
  EXPECT_EQ(written.ReadString("FRozdeleni", "LOdMista", ""), "Od m\xEDsta");
  // The default comes back, so the key is not in the file: this caption is the name of an end
  // place, set when the dialog runs.
  EXPECT_EQ(written.ReadString("FRozdeleni", "RBMisto1", "none"), "none");
  EXPECT_EQ(dialog.Messages->Section().Keys.size(), 4u);

  // Starts from the file just written and replaces two texts. It must be saved before
  // ApplyLanguage reads the path again.
  TLanguageFile english(path);
  english.WriteText("FRozdeleni", "NezadanaDelka", "No distance given");
  english.WriteText("FRozdeleni", "LDelka", "Distance of the dividing place [km]");
  ASSERT_TRUE(english.Save());
  TNastaveni preferences;
  ApplyLanguage(TLanguageFile(path), forms, true, names, preferences);
  EXPECT_EQ(dialog.LDelka->text(), "Distance of the dividing place [km]");
  // A message text is seen only when its box opens, so an empty distance is refused once to show
  // the translated one.
  Execute(nullptr, [](TFRozdeleni& d) {
    d.EDelka->clear();
    d.BOK->click();
    d.BStorno->click();
  });
  EXPECT_EQ(shown, std::vector<std::string>{"No distance given"});
}

TEST_F(WaySplitDialogTest, Screenshot) {
  TUzel third;
  third.Longitude = 16.03;
  third.Latitude = 49.001;
  Execute(&third, [](TFRozdeleni& d) {
    // Lets pending layout and paint events run before the window is grabbed.
    QApplication::processEvents();
    const QString file = QDir::current().absoluteFilePath("way_split_dialog.png");
    EXPECT_TRUE(d.grab().toImage().save(file, "PNG"));
    std::cout << "Screenshot: " << file.toStdString() << std::endl;
    d.BStorno->click();
  });
}

}  // namespace
