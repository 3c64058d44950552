// The workbench driven through its Execute with the editors, the message box and the way-split
// dialog answered by the modal hook: filters, sorting, create, edit and delete of each kind,
// refusals, the clipboard, the split, map joins, the media window's change flag, the saved
// state and the language section.

#include "editing/ui/workbench_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "editing/ui/height_review_dialogs.h"
#include "editing/ui/media_window.h"
#include "editing/ui/object_dialog.h"
#include "editing/ui/place_combo_model.h"
#include "editing/ui/place_dialog.h"
#include "editing/ui/region_checker_window.h"
#include "editing/ui/way_dialog.h"
#include "editing/ui/way_split_dialog.h"
#include "language/language_commands.h"
#include "language/language_file.h"
#include "language/message_texts.h"
#include "model/map_object.h"
#include "model/name_tables.h"
#include "model/place.h"
#include "model/ui/message_box.h"
#include "model/way.h"
#include "platform/graphics/qt_string.h"
#include "platform/settings/ini_file.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_list_view.h"
#include "preferences/form_state_steps.h"
#include "preferences/preference_values.h"
#include "regions/region_joins.h"
#include "regions/ui/join_dialog.h"
#include "routing/route.h"
#include "routing/route_list.h"
#include "tests/editing/memory_clipboard.h"
#include "tests/editing/ui/typing.h"
#include "tests/platform/files/scratch_folder.h"
#include "tests/regions/journal_test_support.h"
#include "tests/support/region_builder.h"

namespace {

// Drives the workbench as a user would, by clicks, keys and typed filters, and checks lists,
// messages, journal and map afterwards. Each test passes its steps to Run, which opens the
// workbench under a modal hook; windows opened by those steps come back to the same hook and go to
// the handler for their kind. The handlers cancel or close unless a test replaces them, and
// message boxes take their answers from a queue. Lists are compared by their row captions. The
// windows belong to the fixture and are reached through global pointers, which must be set before
// Run and cleared afterwards.
std::vector<std::string> Captions(TQtListView& view) {
  std::vector<std::string> captions;
  for (int i = 0; i < view.List().Count(); ++i) captions.push_back(view.List().Item(i)->Caption);
  return captions;
}

// With a start position of 0, rfind can match only at the beginning, so the rest of the text is
// not searched.
bool StartsWith(const AnsiString& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

// A small map: Adamov - Brno - Cheb in a line, brod - Adamov, and Blansko alone; four
// objects and one join.
class WorkbenchTest : public testing::Test {
 protected:
  TScratchFolder folder;
  TOblast map;
  TNazvyKonstant names;
  TNastaveni settings;
  TMemoryClipboard clipboard;
  TFZprava messages;
  TFMisto placeEditor;
  TFCesta wayEditor;
  TFObjekt objectEditor;
  TFSpojenaOblast joinEditor;
  TFRozdeleni splitDialog;
  TFMedia mediaWindow;
  TFAdmin admin;
  std::deque<int> answers;          // of the message boxes, in turn; none left: the first button
  std::vector<std::string> shown;   // their texts
  // The default handlers cancel or close their window, so a test replaces only those it needs and
  // an unexpected editor changes nothing.
  std::function<void(TFMisto&)> onPlace = [](TFMisto& d) { d.BStorno->click(); };
  std::function<void(TFCesta&)> onWay = [](TFCesta& d) { d.BStorno->click(); };
  std::function<void(TFObjekt&)> onObject = [](TFObjekt& d) { d.BStorno->click(); };
  std::function<void(TFSpojenaOblast&)> onJoin = [](TFSpojenaOblast& d) { d.BStorno->click(); };
  std::function<void(TFRozdeleni&)> onSplit = [](TFRozdeleni& d) { d.BStorno->click(); };
  std::function<void(TFMedia&)> onMedia = [](TFMedia& d) { d.BStorno->click(); };
  std::function<void(QDialog&)> onReview = [](QDialog& d) { d.close(); };

  WorkbenchTest() {
    names.FillFromFile("");
    map.SetFileName("5");
    map.ID = 5;
    map.Name = "Testovac\xED";
    AddTestPlace(map, 1, "Adamov", 16.60, 49.30);
    AddTestPlace(map, 2, "Brno", 16.61, 49.20);
    // The small first letter lets the tests see whether filters and sorting ignore case.
    AddTestPlace(map, 3, "brod", 16.62, 49.10);
    AddTestPlace(map, 4, "Cheb", 16.63, 49.00);
    AddTestPlace(map, 5, "Blansko", 16.64, 48.90);
    // The three lengths differ, so they give a definite order when sorted, and 11 + 22 = 33 is
    // recognisable when ways 1 and 2 are merged.
    AddTestWay(map, 1, 1, 2)->Length = 11;
    AddTestWay(map, 2, 2, 4)->Length = 22;
    AddTestWay(map, 3, 3, 1)->Length = 20;
    for (int32_t id : {1, 2, 3, 4}) {
      auto* object = new TEntita;
      object->ID = id;
      object->Name = "Les " + std::to_string(id);
      object->Vertices->Add(16.6, 49.0 + id * 0.01);
      map.Objects->Add(object);
    }
    auto join = std::make_unique<TSpojOblast>();
    join->MapId = 7;
    join->Side = jsEast;
    map.Joins->Add(std::move(join));
    map.ComputeBoundingBox();
    // Follows the places and ways because it links them to each other.
    map.LinkReferences(nullptr, 0);
    // No saved routes to ask about.
    map.SavedRoutes = std::make_unique<TUkazateleNaTrasy>();
    // The workbench reaches its editors and message box through these globals. Each one set here
    // is cleared in the destructor.
    FZprava = &messages;
    FMisto = &placeEditor;
    FCesta = &wayEditor;
    FObjekt = &objectEditor;
    FSpojenaOblast = &joinEditor;
    FRozdeleni = &splitDialog;
    FMedia = &mediaWindow;
    admin.Settings = &settings;
    admin.Clipboard = &clipboard;
    settings.ProstrediSlozkaMap = folder.Path();
  }
  ~WorkbenchTest() override {
    FZprava = nullptr;
    FMisto = nullptr;
    FCesta = nullptr;
    FObjekt = nullptr;
    FSpojenaOblast = nullptr;
    FRozdeleni = nullptr;
    FMedia = nullptr;
  }

  // Opens the workbench as the main window does and runs act inside it; its result.
  bool Run(const std::function<void(TFAdmin&)>& act, TTrasa* route = nullptr) {
    // A click inside act may open another window before it returns, so this hook can run nested
    // within itself.
    TModalHookScope hook([&](QDialog& d) {
      if (auto* box = qobject_cast<TFZprava*>(&d)) {
        shown.push_back(FromQString(box->LText->text()));
        // 0 presses the first button and any other number the second. An empty queue counts as 0,
        // and an answer is used up once given.
        const int answer = answers.empty() ? 0 : answers.front();
        if (!answers.empty()) answers.pop_front();
        (answer == 0 ? box->B1 : box->B2)->click();
      } else if (auto* place = qobject_cast<TFMisto*>(&d)) {
        // The handler is looked up when the window opens, so act can replace it between two clicks
        // of the same run.
        onPlace(*place);
      } else if (auto* way = qobject_cast<TFCesta*>(&d)) {
        onWay(*way);
      } else if (auto* object = qobject_cast<TFObjekt*>(&d)) {
        onObject(*object);
      } else if (auto* join = qobject_cast<TFSpojenaOblast*>(&d)) {
        onJoin(*join);
      } else if (auto* split = qobject_cast<TFRozdeleni*>(&d)) {
        onSplit(*split);
      } else if (auto* media = qobject_cast<TFMedia*>(&d)) {
        onMedia(*media);
      } else if (auto* workbench = qobject_cast<TFAdmin*>(&d)) {
        act(*workbench);
        // Closes the workbench once act has returned. Open then gives its result, which is true
        // when the map counts as changed.
        workbench->BZavrit->click();
      } else if (qobject_cast<THeightReview*>(&d) != nullptr || qobject_cast<TFKontrolor*>(&d) != nullptr) {
        onReview(d);
      }
    });
    return admin.Open(route, &map, nullptr, &names);
  }

  // Selects a row by its caption. When no row has it, the selection stays as it was.
  static void Select(TQtListView& view, const std::string& caption) {
    for (int i = 0; i < view.List().Count(); ++i) {
      if (view.List().Item(i)->Caption == caption) view.List().SelectRows({i});
    }
  }
  // Sends the key straight to the view, so the view does not need the focus, and the key has been
  // handled when the call returns.
  static void Press(QTreeView& view, Qt::Key key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&view, &event);
  }
};

TEST_F(WorkbenchTest, FiltersListByTheBeginningOfNamesInEitherCaseAndWaysEitherWayRound) {
  // With this off, a list stays empty until its filter has text.
  settings.ProstrediUplneSeznamy = false;
  std::vector<std::string> opened, byB, ways, waysCleared, waysOneFilter;
  int editors = 0;
  onPlace = [&editors](TFMisto& d) {
    ++editors;
    d.BStorno->click();
  };
  EXPECT_FALSE(Run([&](TFAdmin& a) {
    opened = Captions(*a.LVUzly);
    TypeText(*a.EUzel, "b");
    byB = Captions(*a.LVUzly);
    // Enter in a filter presses no button.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Had the key pressed a default button, a place editor could have opened; the counter in
    // onPlace must therefore stay at 0.
    QApplication::sendEvent(a.EUzel, &enter);
    EXPECT_TRUE(Captions(*a.LVHrany).empty());
    TypeText(*a.EUzel1, "a");
    waysOneFilter = Captions(*a.LVHrany);
    // The two filters need not match the ends in order: way 1 runs from Adamov to Brno and way 3
    // from brod to Adamov. Way 2, Brno to Cheb, has no end beginning with a.
    TypeText(*a.EUzel2, "b");
    ways = Captions(*a.LVHrany);
    a.EUzel1->clear();
    a.EUzel2->clear();
    waysCleared = Captions(*a.LVHrany);
  }));
  EXPECT_TRUE(opened.empty()) << "full lists off: nothing without a filter";
  EXPECT_EQ(editors, 0);
  EXPECT_EQ(byB, (std::vector<std::string>{"Blansko", "Brno", "brod"}));
  EXPECT_EQ(waysOneFilter, (std::vector<std::string>{"1", "3"}));  // Adamov at either end
  EXPECT_EQ(ways, (std::vector<std::string>{"1", "3"}));           // Adamov-Brno and brod-Adamov
  EXPECT_TRUE(waysCleared.empty());

  // A filter left from the last run is emptied when the workbench opens again.
  settings.ProstrediUplneSeznamy = true;
  std::vector<std::string> reopened;
  Run([&](TFAdmin& a) {
    EXPECT_TRUE(a.EUzel->text().isEmpty());
    reopened = Captions(*a.LVUzly);
    // Left in the field on purpose when the run ends, so that the next run can show it is emptied
    // and all five places are listed.
    a.EUzel->setText("c");
  });
  EXPECT_EQ(reopened.size(), 5u);
  Run([&](TFAdmin& a) {
    EXPECT_TRUE(a.EUzel->text().isEmpty());
    EXPECT_EQ(a.LVUzly->List().Count(), 5);
  });
}

// Typing keeps or drops the rows it can; what it shows is what a full fill of the same filter
// shows, also after the map changed between two keys.
TEST_F(WorkbenchTest, TypingInThePlaceFilterShowsWhatAFullFillShows) {
  settings.ProstrediUplneSeznamy = true;
  std::vector<std::vector<std::string>> typed, filled;
  Run([&](TFAdmin& a) {
    // The sequence narrows, widens, empties, changes the letter and ends at a filter without a
    // match before it is emptied again.
    for (const char* text : {"b", "br", "b", "", "c", "x", ""}) {
      a.EUzel->setText(QString::fromLatin1(text));  // each a key typed or taken back
      typed.push_back(Captions(*a.LVUzly));
    }
    // A journalled rename between two keys: the rows are made again, with the new name.
    TUzel* brod = map.Places->FindById(3);
    // Taken before the rename, because the journal line holds the old and the new text with @@@
    // between them.
    const AnsiString before = brod->ToText();
    brod->Name = "Bystrc";
    map.AddJournalEntry("UPRAVA " + before + "@@@" + brod->ToText());
    a.EUzel->setText("b");
    typed.push_back(Captions(*a.LVUzly));
  });
  // Puts the old name back, so that the full fills below see the same names as the first seven
  // typed filters did.
  map.Places->FindById(3)->Name = "brod";
  for (const char* text : {"b", "br", "b", "", "c", "x", ""}) {
    TListView fresh;
    // A new list filled in one go for each filter gives the rows to compare with.
    map.FillPlaceList(fresh, text, names, true, nullptr, 0);
    std::vector<std::string> rows;
    for (int i = 0; i < fresh.Count(); ++i) rows.push_back(fresh.Item(i)->Caption);
    // Both sides are sorted, so this test compares which rows are shown and not their order.
    std::sort(rows.begin(), rows.end());
    filled.push_back(rows);
  }
  // Seven filters and the one typed after the rename. The loop below compares the first seven; the
  // last is checked on its own.
  ASSERT_EQ(typed.size(), 8u);
  for (size_t i = 0; i < filled.size(); ++i) {
    std::vector<std::string> shown = typed[i];
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, filled[i]) << i;
  }
  std::vector<std::string> renamed = typed.back();
  std::sort(renamed.begin(), renamed.end());
  EXPECT_EQ(renamed, (std::vector<std::string>{"Blansko", "Brno", "Bystrc"}));
}

TEST_F(WorkbenchTest, HeaderClicksToggleEachListsOrderAndJoinsStartDescending) {
  AddTestPlace(map, 6, "Zlin", 17.0, 49.2);
  auto join = std::make_unique<TSpojOblast>();
  join->MapId = 8;
  map.Joins->Add(std::move(join));
  std::vector<std::string> joins, joinsClicked, places, placesAgain, ids;
  Run([&](TFAdmin& a) {
    // Taken before any click: the joins start in descending order, 8 before 7.
    joins = Captions(*a.LVOblasti);
    a.LVOblasti->List().ColumnClick(0);
    joinsClicked = Captions(*a.LVOblasti);
    a.LVUzly->List().ColumnClick(0);  // sorted ascending by name: now descending
    places = Captions(*a.LVUzly);
    a.LVUzly->List().ColumnClick(1);  // another column: ascending by ID
    // The caption is column 0, so the ID in column 1 is the first subitem.
    for (int i = 0; i < a.LVUzly->List().Count(); ++i) ids.push_back(a.LVUzly->List().Item(i)->SubItems[0]);
    // Ascending lengths are 11, 20 and 22, which are ways 1, 3 and 2. The second click on the same
    // column turns them round.
    a.LVHrany->List().ColumnClick(3);
    EXPECT_EQ(Captions(*a.LVHrany), (std::vector<std::string>{"1", "3", "2"}));  // by length
    a.LVHrany->List().ColumnClick(3);
    EXPECT_EQ(Captions(*a.LVHrany), (std::vector<std::string>{"2", "3", "1"}));
    a.LVUzly->List().ColumnClick(0);
    // After the sort by ID, the first click on names starts ascending again, so a second one is
    // needed for descending.
    a.LVUzly->List().ColumnClick(0);
    placesAgain = Captions(*a.LVUzly);
  });
  EXPECT_EQ(joins, (std::vector<std::string>{"8", "7"}));
  EXPECT_EQ(joinsClicked, (std::vector<std::string>{"7", "8"}));
  EXPECT_EQ(places, (std::vector<std::string>{"Zlin", "Cheb", "brod", "Brno", "Blansko", "Adamov"}));
  EXPECT_EQ(ids, (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
  EXPECT_EQ(placesAgain, (std::vector<std::string>{"Zlin", "Cheb", "brod", "Brno", "Blansko", "Adamov"}));
  // The join order lasts from one run to the next.
  EXPECT_EQ(admin.JoinSort.Column, 0);
  // The one click turned the initial descending order round, and closing the workbench did not
  // reset it.
  EXPECT_TRUE(admin.JoinSort.Ascending);
}

TEST_F(WorkbenchTest, PlacesAreCreatedEditedAndDeletedThroughTheEditorAndTheRegion) {
  onPlace = [](TFMisto& d) {
    d.ENazev->setText("Dubnany");
    d.ESirka->setText("49.15");
    d.EDelka->setText("16.65");
    d.BOK->click();
  };
  std::vector<std::string> created, edited, merged;
  bool buttonsAfterSelect = false;
  bool buttonsBefore = true;
  EXPECT_TRUE(Run([&](TFAdmin& a) {
    // Joined with or, so the later false means that none of the three buttons was enabled. The
    // check after the selection uses and, so its true means that all of them were.
    buttonsBefore = a.BUpravUzel->isEnabled() || a.BSmazUzel->isEnabled() || a.BKopirujUzel->isEnabled();
    a.BNovyUzel->click();
    created = Captions(*a.LVUzly);
    Select(*a.LVUzly, "Dubnany");
    buttonsAfterSelect = a.BUpravUzel->isEnabled() && a.BSmazUzel->isEnabled() && a.BKopirujUzel->isEnabled();
    // Replaces the handler within the run: the first one filled in a new place, this one renames
    // the selected place.
    onPlace = [](TFMisto& d) {
      d.ENazev->setText("Abrahamov");
      d.BOK->click();
    };
    // Return on a selected row opens the editor just as the edit button does.
    Press(*a.LVUzly, Qt::Key_Return);
    edited = Captions(*a.LVUzly);
    // Brno's two ways become one from Adamov to Cheb.
    Select(*a.LVUzly, "Brno");
    // The Delete key removes the place without a question, and the message check below relies on
    // that.
    Press(*a.LVUzly, Qt::Key_Delete);
    merged = Captions(*a.LVHrany);
  }));
  EXPECT_FALSE(buttonsBefore);
  EXPECT_TRUE(buttonsAfterSelect);
  // Cheb stands after Dubnany because Czech sorts ch as a letter of its own, after h. Brno and
  // brod stand together because case is ignored.
  EXPECT_EQ(created, (std::vector<std::string>{"Adamov", "Blansko", "Brno", "brod", "Dubnany", "Cheb"}));
  EXPECT_EQ(edited, (std::vector<std::string>{"Abrahamov", "Adamov", "Blansko", "Brno", "brod", "Cheb"}));
  EXPECT_EQ(map.Places->First()->Name, "Abrahamov") << "inserted again by name";
  EXPECT_EQ(merged, (std::vector<std::string>{"1", "3"}));
  THrana* way = map.Ways->FindById(1);
  ASSERT_NE(way, nullptr);
  // The merged way keeps ID 1 and has the length of both parts, 11 + 22 = 33. Way 2 is gone from
  // the list.
  EXPECT_EQ(way->Length, 33);
  EXPECT_TRUE(shown.empty()) << "the workbench asks nothing of its own";
  EXPECT_TRUE(StartsWith(map.Journal[0], "VYTVORENI UZEL|"));
  EXPECT_TRUE(StartsWith(map.Journal[1], "UPRAVA UZEL|"));
}

TEST_F(WorkbenchTest, CancelledEditorsAndRefusedDeletionsLeaveTheMapAndTheFlag) {
  const std::string saved = SavedFiles(map);
  TTrasa route;
  // The new route passes through Brno and uses way 3, so neither may be deleted while it is being
  // planned.
  route.Places->Add(map.Places->FindById(2));
  route.Ways->Add(map.Ways->FindById(3));
  EXPECT_FALSE(Run(
      [&](TFAdmin& a) {
        a.BNovyUzel->click();
        a.BNovaHrana->click();
        a.BNovaEntita->click();
        a.BNovaOblast->click();
        Select(*a.LVUzly, "Brno");
        a.BSmazUzel->click();
        Select(*a.LVHrany, "3");
        a.BSmazHranu->click();
        Select(*a.LVUzly, "Cheb");
        // Neither refused nor saved: the default handler cancels the editor, so this too must
        // leave the map as it was.
        a.BUpravUzel->click();
      },
      &route));
  // Only the two deletions speak. The literals are split after \x9E because the following e is a
  // hex digit and would become part of the escape.
  EXPECT_EQ(shown, (std::vector<std::string>{
                       "Odstra\xF2ovan\xE9 m\xEDsto se nach\xE1z\xED v nov\xE9 trase a nem\xF9\x9E" "e b\xFDt proto odstran\xECno.",
                       "Odstra\xF2ovan\xE1 cesta se nach\xE1z\xED v nov\xE9 trase a nem\xF9\x9E" "e b\xFDt proto odstran\xECna."}));
  EXPECT_EQ(SavedFiles(map), saved);
  EXPECT_EQ(map.Journal.Count(), 0);
}

TEST_F(WorkbenchTest, ObjectsAreDeletedTogetherAfterYesOnlyAndJournalled) {
  std::vector<std::string> afterNo, afterYes;
  EXPECT_TRUE(Run([&](TFAdmin& a) {
    TListView& rows = a.LVEntity->List();
    // Rows 0, 1 and 3 are Les 1, Les 2 and Les 4. The gap shows that exactly the selected rows go,
    // leaving Les 3.
    rows.SelectRows({0, 1, 3});
    // Several rows can be deleted together, but editing and copying need a single one.
    EXPECT_TRUE(a.BSmazEntitu->isEnabled());
    EXPECT_FALSE(a.BUpravEntitu->isEnabled());
    EXPECT_FALSE(a.BKopirujEntitu->isEnabled());
    // Presses the second button, No, which must leave all four rows.
    answers = {1};
    a.BSmazEntitu->click();
    afterNo = Captions(*a.LVEntity);
    answers = {0};
    a.BSmazEntitu->click();
    afterYes = Captions(*a.LVEntity);
  }));
  EXPECT_EQ(afterNo, (std::vector<std::string>{"Les 1", "Les 2", "Les 3", "Les 4"}));
  EXPECT_EQ(afterYes, (std::vector<std::string>{"Les 3"}));
  EXPECT_EQ(map.Objects->Count(), 1);
  // Three deletions between an opening and a closing line make 5.
  ASSERT_EQ(map.Journal.Count(), 5);
  EXPECT_EQ(map.Journal[0], "ZACATEK");
  int32_t kind = 0;
  // The lines form one group, so a single Undo brings all three objects back: 1 + 3 = 4.
  map.Undo(nullptr, kind);
  EXPECT_EQ(map.Objects->Count(), 4);
}

TEST_F(WorkbenchTest, ObjectsAndWaysAreCreatedAndEditedThroughTheirEditors) {
  onObject = [](TFObjekt& d) { d.BOK->click(); };
  onWay = [](TFCesta& d) {
    // The places are looked up by ID in each box's model, so the order of the names in the boxes
    // does not matter.
    for (auto [box, id] : {std::pair{d.CUzel1, 5}, std::pair{d.CUzel2, 4}}) {
      auto& model = *static_cast<TPlaceComboModel*>(box->model());
      for (int i = 0; i < model.Count(); ++i) {
        if (model.Place(i)->ID == id) box->setCurrentIndex(i);
      }
    }
    // setCurrentIndex does not emit Qt's activated signal as a user's choice does, so the steps
    // that follow a choice are called directly.
    d.CUzel1Select();
    d.CUzel2Select();
    d.BOK->click();
  };
  EXPECT_TRUE(Run([&](TFAdmin& a) {
    a.BNovaEntita->click();
    EXPECT_EQ(a.LVEntity->List().Count(), 5);
    Select(*a.LVEntity, "Les 2");
    a.BUpravEntitu->click();
    a.BNovaHrana->click();
    Select(*a.LVHrany, "1");
    a.BUpravHranu->click();
  }));
  // One line for each accepted editor, in the order of the clicks.
  ASSERT_EQ(map.Journal.Count(), 4);
  EXPECT_TRUE(StartsWith(map.Journal[0], "VYTVORENI ENTITA|"));
  EXPECT_TRUE(StartsWith(map.Journal[1], "UPRAVA ENTITA|"));
  EXPECT_TRUE(StartsWith(map.Journal[2], "VYTVORENI HRANA|"));
  EXPECT_TRUE(StartsWith(map.Journal[3], "UPRAVA HRANA|"));
  // The new way gets the next ID after 1 to 3.
  THrana* added = map.Ways->FindById(4);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->Place1Id, 5);
  EXPECT_EQ(added->Place2Id, 4);
}

TEST_F(WorkbenchTest, JoinsAreJournalledAsTheirWholeText) {
  onJoin = [](TFSpojenaOblast& d) {
    d.EIDOblasti->setText("12");
    d.CPoloha->setCurrentIndex(jsNorth);
    d.BOK->click();
  };
  EXPECT_TRUE(Run([&](TFAdmin& a) {
    a.BNovaOblast->click();
    // In a descending order of texts 7 stands before 12; as numbers they would stand the other way
    // round.
    EXPECT_EQ(Captions(*a.LVOblasti), (std::vector<std::string>{"7", "12"}));
    Select(*a.LVOblasti, "7");
    // From here the editor changes only the side of the join, for the edit of join 7.
    onJoin = [](TFSpojenaOblast& d) {
      d.CPoloha->setCurrentIndex(jsSouth);
      d.BOK->click();
    };
    Press(*a.LVOblasti, Qt::Key_Return);
    a.LVOblasti->List().SelectRows({0, 1});
    answers = {1};
    a.BSmazOblast->click();
    EXPECT_EQ(a.LVOblasti->List().Count(), 2) << "No deletes nothing";
    answers = {0};
    a.BSmazOblast->click();
    EXPECT_EQ(a.LVOblasti->List().Count(), 0);
  }));
  ASSERT_EQ(map.Journal.Count(), 3);
  // A line holds the whole list of joins before and after the change, with @@@ between them. East
  // is written as V, north as S and south as J.
  EXPECT_EQ(map.Journal[0], "UPRAVA SPOJ|7V0;@@@7V0;12S0;");
  EXPECT_EQ(map.Journal[1], "UPRAVA SPOJ|7V0;12S0;@@@7J0;12S0;");
  // Both joins were deleted at once and share one line. Nothing follows @@@ because no join is
  // left, and the answer No before it added no line.
  EXPECT_EQ(map.Journal[2], "UPRAVA SPOJ|7J0;12S0;@@@");
  int32_t kind = 0;
  map.Undo(nullptr, kind);
  EXPECT_EQ(map.Joins->ToText(), "7J0;12S0;");
}

TEST_F(WorkbenchTest, APastedPlaceGetsANewIdAndTheSplitIsOneGroup) {
  // Accepts the pasted place as the editor offers it.
  onPlace = [](TFMisto& d) { d.BOK->click(); };
  onSplit = [](TFRozdeleni& d) {
    d.EDelka->setText("4");
    d.BOK->click();
  };
  EXPECT_TRUE(Run([&](TFAdmin& a) {
    Select(*a.LVUzly, "Cheb");
    a.BKopirujUzel->click();
    // The paste opens the place editor, and its OK adds a sixth place beside the original Cheb.
    a.BVlozUzel->click();
    EXPECT_EQ(a.LVUzly->List().Count(), 6);
    // Split the 11 km way 1 with a copy of Blansko as the dividing place.
    onPlace = [](TFMisto& d) {
      d.ENazev->setText("Rozcesti");
      d.ESirka->setText("49.25");
      d.EDelka->setText("16.605");
      d.BOK->click();
    };
    Select(*a.LVHrany, "1");
    EXPECT_TRUE(a.BRozdelit->isEnabled());
    a.BRozdelit->click();
    EXPECT_EQ(Captions(*a.LVHrany), (std::vector<std::string>{"1", "2", "3", "4"}));
  }));
  EXPECT_TRUE(StartsWith(clipboard.Text, "UZEL|"));
  // The copy carries the name from the clipboard but takes the next ID after 5.
  TUzel* copy = map.Places->FindById(6);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Name, "Cheb");
  // Way 1 keeps the 4 km answered in the dialog, and the new way 4 gets the remaining 11 - 4 = 7
  // km.
  EXPECT_EQ(map.Ways->FindById(1)->Length, 4);
  EXPECT_EQ(map.Ways->FindById(4)->Length, 7);
  ASSERT_EQ(map.Journal.Count(), 6);
  EXPECT_EQ(map.Journal[1], "ZACATEK");
  EXPECT_EQ(map.Journal[5], "KONEC");
}

TEST_F(WorkbenchTest, TheMediaWindowSetsTheFlagOnlyWhenItJournalledSomething) {
  // The default handler cancels the media window and nothing is journalled, so the workbench
  // reports no change.
  EXPECT_FALSE(Run([&](TFAdmin& a) { a.BAdminMedii->click(); }));
  // With an undone line behind the position, an edit in the window replaces it: the journal
  // is as long as before, yet a line was added.
  map.AddJournalEntry("UPRAVA X");
  map.AddJournalEntry("UPRAVA Z");
  // Position 0 keeps X in force and makes Z the undone line. Y then takes the place of Z, so there
  // are two lines before and after, and comparing the counts alone would miss the edit.
  map.JournalPosition = 0;
  onMedia = [this](TFMedia& d) {
    map.AddJournalEntry("UPRAVA Y");
    d.BStorno->click();
  };
  EXPECT_TRUE(Run([&](TFAdmin& a) { a.BAdminMedii->click(); }));
  EXPECT_EQ(map.Journal.Count(), 2);
}

TEST_F(WorkbenchTest, TheSortKeysAndTheFolderAreKeptBetweenRuns) {
  TFormStateSteps steps;
  admin.RegisterStateSteps(steps);
  // The values are a column and whether it is ascending. They all differ from the starting state,
  // column 0 ascending, so a value that was not restored would show.
  admin.PlaceSort = {4, false};
  admin.WaySort = {3, true};
  admin.ObjectSort = {1, false};
  admin.OpenFolder = "/data/razitka/";
  {
    // The inner block destroys the store before the same file is opened for reading.
    TRegIniFile store("Snehostopy", folder / "stav.ini");
    steps.WriteAll(store);
  }
  TFAdmin other;
  TFormStateSteps otherSteps;
  other.RegisterStateSteps(otherSteps);
  otherSteps.ReadAll(TRegIniFile("Snehostopy", folder / "stav.ini"));
  EXPECT_EQ(other.PlaceSort.Column, 4);
  EXPECT_FALSE(other.PlaceSort.Ascending);
  EXPECT_EQ(other.WaySort.Column, 3);
  EXPECT_TRUE(other.WaySort.Ascending);
  EXPECT_EQ(other.ObjectSort.Column, 1);
  EXPECT_FALSE(other.ObjectSort.Ascending);
  EXPECT_EQ(other.OpenFolder, "/data/razitka/");
  // Without stored values: column 0 ascending.
  TFAdmin fresh;
  TFormStateSteps freshSteps;
  fresh.RegisterStateSteps(freshSteps);
  // No test step writes this file, so the defaults have to remain.
  freshSteps.ReadAll(TRegIniFile("Snehostopy", folder / "prazdny.ini"));
  EXPECT_EQ(fresh.PlaceSort.Column, 0);
  EXPECT_TRUE(fresh.PlaceSort.Ascending);
  EXPECT_EQ(fresh.JoinSort.Column, 0);
  // The joins are the exception among the defaults: column 0, but descending.
  EXPECT_FALSE(fresh.JoinSort.Ascending);
}

TEST_F(WorkbenchTest, ItsLanguageSectionHoldsItsTextsAndCaptionsAndTheFormItsComponents) {
  const std::vector<QWidget*> forms{&admin};
  const AnsiString path = folder / "jazyk.ini";
  ASSERT_TRUE(WriteLanguageFile(path, forms, names));
  const TIniFile written(path);
  // Message texts and button captions share the form's one section, so both kinds are read from it
  // here.
  EXPECT_EQ(written.ReadString("FAdmin", "OdstranitObjekt", ""), "P\xF8" "ejete si skute\xE8n\xEC odstranit objekt(y)?");
  EXPECT_EQ(written.ReadString("FAdmin", "OdstranitMisto", ""), "P\xF8" "ejete si skute\xE8n\xEC odstranit m\xEDsto?");
  EXPECT_EQ(written.ReadString("FAdmin", "BImportSvu", ""), "Import \x9Av\xF9");
  EXPECT_EQ(written.ReadString("FAdmin", "BCVTZ", ""), "Import TZ");
  // Counts the message texts only; the captions come from the form's components.
  EXPECT_EQ(admin.Messages->Section().Keys.size(), 8u);
  EXPECT_EQ(admin.LVHrany->List().ColumnCount(), 12) << "the two time columns are gone";
  EXPECT_EQ(admin.windowTitle(), QString::fromUtf8("Úpravy mapy"));
  for (QWidget* maintenance : {static_cast<QWidget*>(admin.Button1), static_cast<QWidget*>(admin.Button13),
                               static_cast<QWidget*>(admin.EMaska)}) {
    // The controls exist but are hidden. isVisibleTo judges them relative to the form, so the
    // check works while the workbench is not open.
    EXPECT_FALSE(maintenance->isVisibleTo(&admin));
  }
  EXPECT_FALSE(admin.ESchranka->isVisibleTo(&admin));
}

}  // namespace

namespace {

TEST_F(WorkbenchTest, TheReviewsGetARowPerElementAndTheCheckerOpensOnTheMap) {
  TFSrtm placeReview;
  TFSrtmHran wayReview;
  TFKontrolor checker;
  // These three windows belong to this test and not to the fixture, so the test sets their
  // pointers and clears them itself at the end.
  FSrtm = &placeReview;
  FSrtmHran = &wayReview;
  FKontrolor = &checker;
  // A count of -1 would mean that the window never opened, which 0 could not tell from an empty
  // list.
  int places = -1;
  int ways = -1;
  bool checked = false;
  onReview = [&](QDialog& d) {
    // All three windows share one handler, and their addresses tell which one has opened.
    if (&d == &placeReview) places = placeReview.LVUzly->List().Count();
    if (&d == &wayReview) ways = wayReview.LVHrany->List().Count();
    // The checker has to work on the very map the workbench was opened with, not on a copy.
    if (&d == &checker) checked = checker.Region == &map;
    d.close();
  };
  // Closed without applying anything or editing: no change.
  EXPECT_FALSE(Run([](TFAdmin& a) {
    a.Button11->click();
    a.Button12->click();
    a.BitBtn2->click();
  }));
  EXPECT_EQ(places, 5);
  EXPECT_EQ(ways, 3);
  EXPECT_TRUE(checked);
  // The windows are destroyed when the test returns, so the pointers must not outlive them.
  FSrtm = nullptr;
  FSrtmHran = nullptr;
  FKontrolor = nullptr;
}

}  // namespace
