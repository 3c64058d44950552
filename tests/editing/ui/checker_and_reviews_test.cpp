// The region checker and the two height reviews through the modal hook: a run's rows, the
// editors opened on a finding or a row, sorting, the threshold boxes, marking, applying after
// Yes and nothing after No, the saved state, the language sections and screenshots.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <deque>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "editing/height_review.h"
#include "editing/ui/height_review_dialogs.h"
#include "editing/ui/input_box.h"
#include "editing/ui/media_window.h"
#include "editing/ui/place_dialog.h"
#include "editing/ui/region_checker_window.h"
#include "editing/ui/way_dialog.h"
#include "language/language_commands.h"
#include "language/language_file.h"
#include "language/language_loader.h"
#include "mapview/pictograms.h"
#include "model/name_tables.h"
#include "model/place.h"
#include "model/ui/message_box.h"
#include "model/way.h"
#include "platform/graphics/image_list.h"
#include "platform/graphics/qt_string.h"
#include "platform/settings/ini_file.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/text/numbers.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_list_view.h"
#include "preferences/form_state_steps.h"
#include "preferences/preference_values.h"
#include "tests/editing/list_texts.h"
#include "tests/editing/ui/elevation_test_service.h"
#include "tests/editing/ui/screenshot.h"
#include "tests/platform/files/scratch_folder.h"
#include "tests/support/region_builder.h"
#include "tools/region_generator.h"

namespace {

// The windows the checker and the reviews open, each answered from the test: the message
// box by the next answer (Yes when none is left), the input box by the next text (cancelled
// when none), the editors by the edit given.
class CheckerAndReviewsTest : public testing::Test {
 protected:
  TFZprava messages;
  TFMisto placeEditor;
  TFCesta wayEditor;
  TFMedia media;
  TNazvyKonstant names;
  std::deque<int> answers;  // 0 Yes, 1 No
  std::deque<std::string> inputs;
  // Holds the text of each message box, and for each input box its title and the text it was
  // preset with, joined by a slash, in the order they appeared.
  std::vector<std::string> shown;
  std::function<void(TFMisto&)> editPlace = [](TFMisto& d) { d.BOK->click(); };
  std::function<void(TFCesta&)> editWay = [](TFCesta& d) { d.BOK->click(); };
  int mediaOpened = 0;

  CheckerAndReviewsTest() {
    // The code under test reaches these windows through global pointers, so they are pointed at
    // the fixture's own members before a test body runs.
    names.FillFromFile("");
    FZprava = &messages;
    FMisto = &placeEditor;
    FCesta = &wayEditor;
    FMedia = &media;
  }
  // The windows are members and die with the fixture, so the globals are cleared here. Otherwise
  // the next test could follow a pointer to a destroyed window.
  ~CheckerAndReviewsTest() override {
    FZprava = nullptr;
    FMisto = nullptr;
    FCesta = nullptr;
    FMedia = nullptr;
  }

  // Answers everything the window opens; act is done in the window itself.
  template <class Window>
  TModalHookScope Answering(const std::function<void(Window&)>& act) {
    // The hook keeps its own copy of act, because it outlives this call. The caller holds the
    // returned scope in a variable while Execute runs. Boxes and editors are recognised by type
    // first, and the window under test comes last.
    return TModalHookScope([this, act](QDialog& d) {
      if (auto* box = qobject_cast<TFZprava*>(&d)) {
        shown.push_back(FromQString(box->LText->text()));
        // The answer is read before the queue is popped, and an empty queue means 0, so a test
        // that queues nothing says Yes to each question.
        const int answer = answers.empty() ? 0 : answers.front();
        if (!answers.empty()) answers.pop_front();
        (answer == 0 ? box->B1 : box->B2)->click();
      } else if (auto* input = qobject_cast<TInputBox*>(&d)) {
        shown.push_back(FromQString(input->windowTitle()) + " / " + FromQString(input->EText->text()));
        if (inputs.empty()) {
          // Running out of texts cancels the box, which differs from queuing an empty string: that
          // one is entered and confirmed with OK.
          input->BStorno->click();
        } else {
          input->EText->setText(ToQString(inputs.front()));
          inputs.pop_front();
          input->BOK->click();
        }
      } else if (auto* place = qobject_cast<TFMisto*>(&d)) {
        editPlace(*place);
      } else if (auto* way = qobject_cast<TFCesta*>(&d)) {
        editWay(*way);
      } else if (qobject_cast<TFMedia*>(&d) != nullptr) {
        ++mediaOpened;
        d.reject();
      } else if (auto* window = qobject_cast<Window*>(&d)) {
        act(*window);
      }
    });
  }
};

// A way too long between a low place and a crossing, a medium no place shows, a broken route.
class RegionCheckerTest : public CheckerAndReviewsTest {
 protected:
  TOblast map;
  TFKontrolor checker;
  TScratchFolder folder;

  // Three findings hang on this data: altitude 0 is below the default minimum of 1, the crossing
  // has one way where three are expected, and medium 9 has no place. The way's length of 14.5
  // makes the fourth.
  RegionCheckerTest() {
    map.SetFileName("5");
    TUzel* low = AddTestPlace(map, 1, "Dolina", 16.0, 49.0);
    low->Altitude = 0;
    low->PlaceType = 39;
    TUzel* crossing = AddTestPlace(map, 2, "Krizovatka", 16.2, 49.0);
    crossing->Altitude = 400;
    crossing->PlaceType = 21;
    THrana* way = AddTestWay(map, 7, 1, 2);
    way->WayType = 3;
    way->Length = 14.5;
    AddTestMedia(map, 9, "lonely.jpg", mkWinterPhoto, "abc");
    map.LinkReferences(nullptr, 0);
    checker.MapsFolder = folder.Path();
  }

  // The check is run before act is called, so act always finds a filled list. The result is that
  // of Execute, which tells whether an editor opened from the list journalled a change.
  bool Run(const std::function<void(TFKontrolor&)>& act) {
    auto hook = Answering<TFKontrolor>([&](TFKontrolor& d) {
      d.BKontrola->click();
      act(d);
    });
    return checker.Execute(&map, nullptr, &names);
  }

  // Rows are looked up by label because their index changes with sorting. A missing label gives
  // nullptr, which the callers use without a test, so they ask just for findings the fixture is
  // known to produce.
  static TListItem* RowOf(TFKontrolor& d, const AnsiString& label) {
    TListView& rows = d.LVChyby->List();
    for (int i = 0; i < rows.Count(); ++i)
      if (rows.Item(i)->Caption == label) return rows.Item(i);
    return nullptr;
  }
};

TEST_F(RegionCheckerTest, ARunListsTheFindingsInTheOrderFound) {
  std::vector<std::vector<std::string>> rows;
  std::vector<int> images;
  int position = -1;
  EXPECT_FALSE(Run([&](TFKontrolor& d) {
    for (int i = 0; i < d.LVChyby->List().Count(); ++i) {
      rows.push_back(RowTexts(*d.LVChyby->List().Item(i)));
      images.push_back(d.LVChyby->List().Item(i)->ImageIndex);
    }
    position = d.ProgressBar.Position();
    d.BZavrit->click();
  }));
  const std::string way = "Dolina | Krizovatka";
  EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{
                      {"Cesta 7", way, "P\xF8\xEDli\x9A dlouh\xE1", "D\xE9lka = 14.5"},
                      {"M\xEDsto 1", "Dolina", "M\xEDsto p\xF8\xEDli\x9A n\xEDzko", "V\xFD\x9Aka = 0"},
                      {"M\xEDsto 2", "Krizovatka", "Z k\xF8i\x9Eovatky nevedou cesty", "Po\xE8" "et cest < 3"},
                      {"M\xE9" "dium 9", "lonely.jpg", "M\xE9" "dium nen\xED p\xF8i\xF8" "azeno", ""}}));
  // A way's picture is 133 plus its way type, here 3. A place shows its place type, 39 or 21, and
  // a medium has no picture, hence -1.
  EXPECT_EQ(images, (std::vector<int>{133 + 3, 39, 21, -1}));
  // The progress bar is back at 0 once the run has ended.
  EXPECT_EQ(position, 0);
}

TEST_F(RegionCheckerTest, TheThresholdsAreReadFromTheBoxes) {
  std::vector<std::string> labels;
  Run([&](TFKontrolor& d) {
    // With a longest way of 20 the length 14.5 passes, and with a lowest height of -10 the
    // altitude 0 passes, leaving two of the four findings. Run has already filled the list once,
    // so exactly two labels also prove that a new check replaces the old rows.
    d.SEMaxDelka->setValue(20);
    d.SEMinVyska->setValue(-10);
    d.BKontrola->click();
    labels = Captions(d.LVChyby->List());
    d.BZavrit->click();
  });
  EXPECT_EQ(labels, (std::vector<std::string>{"M\xEDsto 2", "M\xE9" "dium 9"}));
}

TEST_F(RegionCheckerTest, OpeningFindingsTellsWhetherAnEditorJournalledAChange) {
  // The region-wide row and other rows without an editor open nothing.
  EXPECT_FALSE(Run([&](TFKontrolor& d) {
    d.AddFinding(nullptr, -1, "M\xEDsta", "", "x", "y");
    d.LVChyby->List().SetItemIndex(d.LVChyby->List().Count() - 1);
    d.LVChybyDblClick();
    d.AddFinding(nullptr, -1, "Trasa 3", "Okruh", "x", "y");
    d.LVChyby->List().SetItemIndex(d.LVChyby->List().Count() - 1);
    d.LVChybyDblClick();
    // With no row selected a double click has to be harmless too.
    d.LVChyby->List().SetItemIndex(-1);
    d.LVChybyDblClick();
    d.BZavrit->click();
  }));
  // Cancelling the editor, and closing the media window unchanged, change nothing.
  editPlace = [](TFMisto& d) { d.BStorno->click(); };
  EXPECT_FALSE(Run([&](TFKontrolor& d) {
    d.LVChyby->List().SetItemIndex(RowOf(d, "M\xEDsto 1")->Index());
    d.LVChybyDblClick();
    d.LVChyby->List().SetItemIndex(RowOf(d, "M\xE9" "dium 9")->Index());
    d.LVChybyDblClick();
    d.BZavrit->click();
  }));
  // Double-clicking medium 9 is what opened the media window. The route row tried earlier opened
  // nothing.
  EXPECT_EQ(mediaOpened, 1);
  // OK in the place editor journals the place: true, though the row stays as it was.
  editPlace = [](TFMisto& d) {
    d.EVyska->setText("350");
    d.BOK->click();
  };
  std::vector<std::string> row;
  EXPECT_TRUE(Run([&](TFKontrolor& d) {
    d.LVChyby->List().SetItemIndex(RowOf(d, "M\xEDsto 1")->Index());
    d.LVChybyDblClick();
    row = RowTexts(*RowOf(d, "M\xEDsto 1"));
    d.BZavrit->click();
  }));
  // The list is a record of the last run: the altitude is now 350, but the row keeps the 0 it was
  // found with until the check is run again.
  EXPECT_EQ(row[3], "V\xFD\x9Aka = 0");
  EXPECT_EQ(map.Places->FindById(1)->Altitude, 350);
  // After an undo the way's edit leaves the journal no longer than before, yet it counts.
  int32_t kind = 0;
  // The undone place edit stays in the journal until a new change takes its place. The way's edit
  // does that, so the line count is equal before and after, and comparing journal lengths alone
  // would miss the change.
  map.Undo(nullptr, kind);
  const int lines = map.Journal.Count();
  EXPECT_TRUE(Run([&](TFKontrolor& d) {
    d.LVChyby->List().SetItemIndex(RowOf(d, "Cesta 7")->Index());
    d.LVChybyDblClick();
    d.BZavrit->click();
  }));
  EXPECT_EQ(map.Journal.Count(), lines);
}

TEST_F(RegionCheckerTest, SortingByAColumnAndBack) {
  std::vector<std::vector<std::string>> orders;
  Run([&](TFKontrolor& d) {
    // The first click on a column sorts it upwards, a second click on the same column reverses it,
    // and moving to another column starts upwards again. Column 2 is the finding's text, column 0
    // the label.
    d.LVChybyColumnClick(2);
    orders.push_back(Captions(d.LVChyby->List()));
    d.LVChybyColumnClick(2);
    orders.push_back(Captions(d.LVChyby->List()));
    d.LVChybyColumnClick(0);
    orders.push_back(Captions(d.LVChyby->List()));
    d.BZavrit->click();
  });
  const std::string c = "Cesta 7", m1 = "M\xEDsto 1", m2 = "M\xEDsto 2", md = "M\xE9" "dium 9";
  EXPECT_EQ(orders, (std::vector<std::vector<std::string>>{{md, m1, c, m2}, {m2, c, m1, md}, {c, md, m1, m2}}));
  EXPECT_EQ(checker.SortColumn, 0);
  EXPECT_TRUE(checker.SortAscending);
}

// The protected parts of a threshold box, opened for the test.
struct TOpenSpinEdit : TThresholdSpinEdit {
  using TThresholdSpinEdit::fixup;
  using TThresholdSpinEdit::TThresholdSpinEdit;
  using TThresholdSpinEdit::validate;
};

TEST_F(RegionCheckerTest, ThresholdBoxesTakeDigitsAndPullTheirTextIntoTheRange) {
  // A digit or a backspace comes back unchanged, and any other key tried here comes back as 0,
  // which drops it. The minus sign is dropped as well, although a box may have a range reaching
  // below zero.
  const struct {
    char32_t key;
    char32_t taken;
  } keys[] = {{U'7', U'7'}, {U'\b', U'\b'}, {U'-', 0}, {U'a', 0}, {U',', 0}};
  for (const auto& k : keys) EXPECT_EQ(TFKontrolor::SEMaxSklonKeyPress(k.key), k.taken) << static_cast<int>(k.key);
  TOpenSpinEdit box(-1000, 10000, 1);
  const struct {
    const char* text;
    const char* fixed;
  } texts[] = {{"", "-1000"}, {"20000", "10000"}, {"-5000", "-1000"}, {"250", "250"}};
  // Text outside the range is pulled to the nearer end, 20000 to 10000 and -5000 to -1000. An
  // empty text becomes the lower end, and 250 is left as it is.
  for (const auto& t : texts) {
    QString text = QString::fromLatin1(t.text);
    box.fixup(text);
    EXPECT_EQ(text.toStdString(), t.fixed) << t.text;
  }
  QString typed = "12a";
  int at = 0;
  // Invalid is the answer that makes Qt refuse the input outright, so a letter never gets into the
  // box, whereas a number out of range is corrected afterwards by fixup.
  EXPECT_EQ(box.validate(typed, at), QValidator::Invalid);
}

TEST_F(RegionCheckerTest, TheThresholdsAndTheSortAreKeptBetweenRuns) {
  TFormStateSteps steps;
  checker.RegisterStateSteps(steps);
  const AnsiString path = folder / "state.ini";
  {
    // The file is written out by UpdateFile and its object gone before the store opens the same
    // path, so the store starts from these values.
    TIniFile file(path);
    file.WriteInteger("FKontrolor", "MaxSklon", 45);
    file.WriteInteger("FKontrolor", "MinVzdalenost", 800);  // beyond its range
    file.WriteInteger("FKontrolor", "ChybyRaditSloupec", 3);
    file.WriteBool("FKontrolor", "ChybyRaditVzestupne", false);
    ASSERT_TRUE(file.UpdateFile());
  }
  TRegIniFile store("Snehostopy", path);
  steps.ReadAll(store);
  EXPECT_EQ(checker.SEMaxSklon->value(), 45);
  // The stored 800 is cut to the box's upper limit of 500. The highest altitude below has no entry
  // in the file and so keeps its default of 2500.
  EXPECT_EQ(checker.SEMinVzdalenost->value(), 500);
  EXPECT_EQ(checker.SEMaxVyska->value(), 2500);
  EXPECT_EQ(checker.SortColumn, 3);
  EXPECT_FALSE(checker.SortAscending);
  checker.SEMaxDelka->setValue(12);
  steps.WriteAll(store);
  // The fallback of 0 is none of the expected values, so a key that was not written would show up.
  // The lowest height, never touched here, is written with its default of 1.
  EXPECT_EQ(store.ReadInteger("FKontrolor", "MaxDelka", 0), 12);
  EXPECT_EQ(store.ReadInteger("FKontrolor", "MinVyska", 0), 1);
  EXPECT_EQ(store.ReadInteger("FKontrolor", "ChybyRaditSloupec", 0), 3);
}

// Three places with looked-up heights (differences 50, 100 and 150) and a fourth whose
// lookup failed, in the place review.
class PlaceReviewTest : public CheckerAndReviewsTest {
 protected:
  TOblast map;
  TFSrtm review;
  TElevationTestService service;

  PlaceReviewTest() {
    // Alfa would rise by 50, Beta fall by 100 and Cyril rise by 150. Dub's proposed 0 means
    // nothing, because no height was received for it.
    const struct {
      int32_t id;
      const char* name;
      double height, proposed;
      bool received;
    } places[] = {{1, "Alfa", 100, 150, true}, {2, "Beta", 300, 200, true}, {3, "Cyril", 500, 650, true},
                  {4, "Dub", 40, 0, false}};
    for (const auto& p : places) {
      TUzel* place = AddTestPlace(map, p.id, p.name, 16 + p.id * 0.1, 49);
      place->Altitude = p.height;
      place->PlaceType = 39;
      // Rows are written straight into the review's list, so these tests need no elevation service
      // except where one is started explicitly.
      WritePlaceRow(*review.LVUzly->List().Add(), *place, p.proposed, p.received);
    }
  }

  bool Run(const std::function<void(TFSrtm&)>& act) {
    auto hook = Answering<TFSrtm>(act);
    return review.Execute(nullptr, &map, &names);
  }

  // Can be called after the window has closed, since the list belongs to the review and keeps its
  // rows and marks from one Run to the next.
  std::vector<bool> Checks() const {
    std::vector<bool> checks;
    for (int i = 0; i < review.LVUzly->List().Count(); ++i) checks.push_back(review.LVUzly->List().Item(i)->Checked());
    return checks;
  }
};

TEST_F(PlaceReviewTest, MarkingByTheDifferenceAsked) {
  inputs = {"100"};
  Run([&](TFSrtm& d) {
    d.Button1->click();
    d.Button5->click();
    d.Button4->click();
  });
  // The limit is inclusive and the sign is ignored: Alfa with 50 and Beta with -100 are marked,
  // Cyril with 150 is not, and neither is Dub, which has no height to compare.
  EXPECT_EQ(Checks(), (std::vector<bool>{true, true, false, false}));
  EXPECT_EQ(shown, (std::vector<std::string>{"Filtr ozna\xE8" "en\xED / 100"}));
  // Cancelled, or given back empty: the marks stay.
  inputs = {""};
  Run([&](TFSrtm& d) {
    d.Button5->click();
    d.Button5->click();
    d.Button4->click();
  });
  EXPECT_EQ(Checks(), (std::vector<bool>{true, true, false, false}));
  inputs = {"abc"};
  Run([&](TFSrtm& d) {
    // The handler is called directly instead of through a click, because Qt does not support
    // exceptions passing through its signal delivery. The text abc is not a number, so the
    // conversion throws before any mark changes.
    EXPECT_THROW(d.Button5Click(), EConvertError);
    d.Button2->click();
    d.Button4->click();
  });
  EXPECT_EQ(Checks(), (std::vector<bool>{false, false, false, false}));
}

TEST_F(PlaceReviewTest, ApplyingAfterYesAndNothingAfterNo) {
  // The first question gets No and the second Yes, so one run of the window checks both that it
  // stays open with the heights untouched and that it then applies them.
  answers = {1, 0};
  int stillOpen = 0;
  EXPECT_TRUE(Run([&](TFSrtm& d) {
    d.Button1->click();
    // Dub is marked by hand although its lookup failed. Applying has to skip it, or its altitude
    // of 40 would be overwritten by the meaningless 0.
    d.LVUzly->List().Item(3)->SetChecked(true);
    d.Button3->click();  // No
    stillOpen = d.isVisible() ? 1 : 0;
    EXPECT_EQ(map.Places->FindById(1)->Altitude, 100);
    d.Button3->click();  // Yes
  }));
  EXPECT_EQ(stillOpen, 1);
  EXPECT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], "P\xF8" "ejete si v\xFD\x9Aky ozna\xE8" "en\xFD" "ch m\xEDst nahradit v\xFD\x9Akami ze SRTM?");
  EXPECT_EQ(map.Places->FindById(1)->Altitude, 150);
  EXPECT_EQ(map.Places->FindById(3)->Altitude, 650);
  EXPECT_EQ(map.Places->FindById(4)->Altitude, 40);
  // Five lines are the opening mark, the three changed places and the closing mark, which also
  // shows that Dub was left out of the journal.
  EXPECT_EQ(map.Journal.Count(), 5);
  // With nothing marked, Yes closes and still says true; closing says false.
  EXPECT_TRUE(Run([&](TFSrtm& d) {
    d.Button2->click();
    d.Button3->click();
  }));
  // Closing returns false here because this run neither applied nor edited anything. What an
  // earlier run did is not carried over.
  EXPECT_FALSE(Run([&](TFSrtm& d) { d.Button4->click(); }));
  EXPECT_EQ(map.Journal.Count(), 5);
}

TEST_F(PlaceReviewTest, EditingARowRenamesResortsAndAsksTheServiceAgain) {
  service.Start();
  service.server->Serve("/maps/api/elevation/xml", {200, "", TElevationTestService::Reply({"777.2"}), true, false});
  review.Lookup = service.service.get();
  editPlace = [](TFMisto& d) {
    d.ENazev->setText("Zvon");
    d.EVyska->setText("120");
    d.BOK->click();
  };
  std::vector<std::string> row;
  std::vector<std::string> order;
  EXPECT_TRUE(Run([&](TFSrtm& d) {
    // Sorting first puts Alfa at index 0, so the double click opens the place with ID 1.
    d.SortList();
    d.LVUzly->List().SetItemIndex(0);
    d.LVUzlyDblClick();
    order = Captions(d.LVUzly->List());
    row = RowTexts(*d.LVUzly->List().Item(2));
    d.Button4->click();
  }));
  // The renamed row moves behind Cyril but stays ahead of Dub, as a row without a received height
  // goes last. The map's own places are ordered purely by name, so there Dub precedes Zvon.
  EXPECT_EQ(order, (std::vector<std::string>{"Beta", "Cyril", "Zvon", "Dub"}));
  // The service's 777.2 is shown as 777, and the difference is taken against the altitude just
  // typed: 777 - 120 = 657.
  EXPECT_EQ(row, (std::vector<std::string>{"Zvon", "1", "120", "777", "657"}));
  std::vector<std::string> placeOrder;
  for (const TUzel* p : *map.Places) placeOrder.push_back(p->Name);
  EXPECT_EQ(placeOrder, (std::vector<std::string>{"Beta", "Cyril", "Dub", "Zvon"}));
  // Just the edited place is asked for again, not the whole list, hence a single request.
  EXPECT_EQ(service.server->Requests().size(), 1u);

  // A cancelled edit changes nothing and asks nothing.
  editPlace = [](TFMisto& d) { d.BStorno->click(); };
  EXPECT_FALSE(Run([&](TFSrtm& d) {
    d.LVUzly->List().SetItemIndex(0);
    d.LVUzlyDblClick();
    d.Button4->click();
  }));
  EXPECT_EQ(service.server->Requests().size(), 1u);
}

// Two ways in the way review: one whose proposal differs in its profile only, one equal.
class WayReviewTest : public CheckerAndReviewsTest {
 protected:
  TOblast map;
  TFSrtmHran review;

  WayReviewTest() {
    AddTestPlace(map, 1, "Alfa", 16.0, 49.0)->PlaceType = 39;
    AddTestPlace(map, 2, "Beta", 16.0, 49.01)->PlaceType = 39;
    AddTestPlace(map, 3, "Cyril", 16.0, 49.02)->PlaceType = 39;
    // Way 5 is added before way 4, so the unsorted list does not start in the order of the labels
    // and a sort has something to change.
    for (const auto& [id, from, to] : {std::tuple{5, 2, 3}, std::tuple{4, 1, 2}}) {
      THrana* way = AddTestWay(map, id, from, to);
      way->WayType = 1;
      way->Length = 1.112;
      way->Profile->Add(0.5, 300);
    }
    map.LinkReferences(nullptr, 0);
    for (THrana* way : *map.Ways) {
      // Subitems 2 and 3 are the present and proposed length, 4 and 5 the present and proposed
      // profile. Copying the present value into the proposal makes it equal, so the profile of way
      // 5, 310 against 300, is the one difference.
      TListItem& row = *review.LVHrany->List().Add();
      RefreshWayRow(row, *way);
      row.SubItems[3] = row.SubItems[2];
      row.SubItems[5] = way->ID == 5 ? "0.5\\310" : row.SubItems[4];
    }
  }

  bool Run(const std::function<void(TFSrtmHran&)>& act) {
    auto hook = Answering<TFSrtmHran>(act);
    return review.Execute(nullptr, &map, &names);
  }
};

TEST_F(WayReviewTest, MarkingWhatDiffersSortingAndApplying) {
  std::vector<std::vector<std::string>> orders;
  std::vector<bool> checks;
  EXPECT_TRUE(Run([&](TFSrtmHran& d) {
    d.Button5->click();
    for (int i = 0; i < d.LVHrany->List().Count(); ++i) checks.push_back(d.LVHrany->List().Item(i)->Checked());
    // Column 2 is the place where a way ends, so way 4 ending in Beta comes before way 5 ending in
    // Cyril. Column 1 is the starting place, and column 0 the way's number, reversed by its second
    // click.
    d.LVHranyColumnClick(2);
    orders.push_back(Captions(d.LVHrany->List()));
    d.LVHranyColumnClick(0);
    orders.push_back(Captions(d.LVHrany->List()));
    d.LVHranyColumnClick(0);
    orders.push_back(Captions(d.LVHrany->List()));
    d.LVHranyColumnClick(1);
    orders.push_back(Captions(d.LVHrany->List()));
    d.Button3->click();
  }));
  EXPECT_EQ(checks, (std::vector<bool>{true, false}));
  EXPECT_EQ(orders, (std::vector<std::vector<std::string>>{{"4", "5"}, {"4", "5"}, {"5", "4"}, {"4", "5"}}));
  EXPECT_EQ(shown.back(), "P\xF8" "ejete si d\xE9lky a profily ozna\xE8" "en\xFD" "ch cest nahradit daty ze SRTM?");
  // The mark set before the four sorts still belongs to way 5 afterwards, so marks move with their
  // rows. The journal holds the opening mark, this one way and the closing mark.
  EXPECT_EQ(map.Ways->FindById(5)->Profile->ToText(), "0.5\\310");
  EXPECT_EQ(map.Ways->FindById(4)->Profile->ToText(), "0.5\\300");
  EXPECT_EQ(map.Journal.Count(), 3);
}

TEST_F(WayReviewTest, EditingARowKeepsItsProposal) {
  editWay = [](TFCesta& d) {
    d.EDelka->setText("2.5");
    d.BOK->click();
  };
  std::vector<std::string> row;
  EXPECT_TRUE(Run([&](TFSrtmHran& d) {
    d.LVHrany->List().SetItemIndex(0);
    d.LVHranyDblClick();
    // The row is found by the way it stands for and not by index, so the test holds even if an
    // edit moves rows. The present length becomes 2.5, while the proposed 1.112 and the proposed
    // profile stay.
    row = RowTexts(*d.LVHrany->List().FindData(map.Ways->FindById(5)));
    d.Button4->click();
  }));
  EXPECT_EQ(row, (std::vector<std::string>{"5", "Beta", "Cyril", "2.5", "1.112", "0.5\\300", "0.5\\310"}));
}

TEST(CheckerAndReviewsLanguage, TheirSectionsAreWrittenAndReadBack) {
  TScratchFolder folder;
  TFKontrolor checker;
  TFSrtm places;
  TFSrtmHran ways;
  TNazvyKonstant names;
  names.FillFromFile("");
  // The same list serves writing and applying. Each form has a section of its own, so Button5 can
  // carry different texts in the two reviews.
  const std::vector<QWidget*> forms{&checker, &places, &ways};
  const AnsiString path = folder / "jazyk.ini";
  ASSERT_TRUE(WriteLanguageFile(path, forms, names));
  const TIniFile written(path);
  EXPECT_EQ(written.ReadString("FKontrolor", "LMaxSklon", ""), "Maxim\xE1ln\xED skon");
  EXPECT_EQ(written.ReadString("FKontrolor", "BKontrola", ""), "&Kontrola");
  EXPECT_EQ(written.ReadString("FSrtm", "Button5", ""), "Ozna\xE8it dle rozd\xEDlu");
  EXPECT_EQ(written.ReadString("FSrtmHran", "Button5", ""), "Ozna\xE8it rozd\xEDln\xE9");

  TLanguageFile english(path);
  english.WriteText("FKontrolor", "BKontrola", "&Check");
  english.WriteText("FSrtmHran", "Button3", "Apply");
  // The changed texts must be on disk before the next step, which opens the file afresh and
  // applies what it reads there.
  ASSERT_TRUE(english.Save());
  TNastaveni preferences;
  ApplyLanguage(TLanguageFile(path), forms, true, names, preferences);
  EXPECT_EQ(checker.BKontrola->text().toStdString(), "&Check");
  EXPECT_EQ(ways.Button3->text().toStdString(), "Apply");
}

TEST(CheckerAndReviewsScreenshots, TheCheckerWithFindingsAndBothReviewsOnTheSampleRegion) {
  std::unique_ptr<TOblast> region = GenerateSampleRegion(SampleRegionSeed);
  // The windows are given a pointer to this list, so it is declared before them: locals are
  // destroyed in reverse order and the pictures outlive their users.
  TImageList icons(PictogramSize, PictogramSize);
  AddPictograms(icons);
  TNazvyKonstant names;
  names.FillFromFile("");
  TScratchFolder folder;
  TFKontrolor checker;
  checker.SetListImages(&icons);
  checker.MapsFolder = folder.Path();
  checker.SEMaxSklon->setValue(12);
  int findings = 0;
  {
    TModalHookScope hook([&](QDialog& d) {
      // Nothing but the checker opens while this hook is in place, so the cast needs no test. An
      // action that opened an editor or a message box here would break that.
      auto& shown = static_cast<TFKontrolor&>(d);
      shown.BKontrola->click();
      findings = shown.LVChyby->List().Count();
      Shot(shown, "region_checker.png");
      shown.BZavrit->click();
    });
    checker.Execute(region.get(), nullptr, &names);
  }
  // Guards the screenshot: without a finding it would show an empty list and say little about the
  // rows.
  EXPECT_GT(findings, 0);

  // Heights that differ from the map's by a few metres, one place whose lookup failed.
  struct TOffsetLookup : TElevationLookup {
    void QueryElevations(TVyskySrtm& points, TProgressBar*) override {
      // Stands in for the service with repeatable heights from 400 to 559: point 1 gets 437, point
      // 4 gets 548 and point 5 wraps round to 425. The point at index 3 is skipped and its
      // Received flag not set, which is how a failed lookup appears to the review.
      for (int i = 0; i < points.Count(); ++i) {
        if (i == 3) continue;
        *points.Item(i).Height = 400 + (i * 37) % 160;
        points.Item(i).Received = true;
      }
    }
  } lookup;
  TFSrtm places;
  places.SetListImages(&icons);
  // The rows are filled, sorted and marked before Execute, which shows the list as it stands, so
  // the picture has marked and unmarked rows without any clicking.
  FillPlaceHeightRows(places.LVUzly->List(), *region, &lookup, nullptr);
  places.SortList();
  MarkByDifference(places.LVUzly->List(), 100);
  {
    TModalHookScope hook([&](QDialog& d) {
      Shot(d, "place_height_review.png");
      d.reject();
    });
    EXPECT_FALSE(places.Execute(nullptr, region.get(), &names));
  }
  TFSrtmHran ways;
  FillWayProfileRows(ways.LVHrany->List(), *region, 0, &lookup, nullptr);
  ways.SortList();
  MarkDiffering(ways.LVHrany->List());
  {
    // Each hook lives in its own block and has ended before the next one starts, so a window is
    // answered by the hook meant for it. Rejecting the window changes nothing, and Execute returns
    // false.
    TModalHookScope hook([&](QDialog& d) {
      Shot(d, "way_profile_review.png");
      d.reject();
    });
    EXPECT_FALSE(ways.Execute(nullptr, region.get(), &names));
  }
}

}  // namespace
