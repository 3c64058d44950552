// The route list dialog over a small map's saved routes: the rows and their texts, sorting,
// the crossing-place filter, the name box's completion, renaming and deleting with the
// route-list file, save mode's ID and overwrite question, the modes' controls, the profile.

#include "routing/ui/route_list_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <deque>
#include <cstdlib>
#include <functional>
#include <vector>

#include "model/ui/message_box.h"
#include "platform/files/file_io.h"
#include "platform/files/file_system.h"
#include "platform/graphics/qt_bitmap.h"
#include "platform/graphics/qt_string.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/text/encoding.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_list_view.h"
#include "preferences/form_state_steps.h"
#include "preferences/preference_values.h"
#include "routing/route_files.h"
#include "routing/route_list.h"
#include "routing/route_list_rows.h"
#include "routing/ui/route_list_settings_dialog.h"
#include "tests/platform/files/scratch_folder.h"
#include "tests/routing/route_search_test_map.h"
#include "tests/support/https_test_server.h"
#include "tests/support/list_columns.h"

namespace {

// Each test gets a fresh map with three saved routes and a dialog wired to settings that the
// fixture owns. A test opens the dialog through Open or a hook of its own, and the callback plays
// the user while the dialog is modal. What the callback did is then checked on the dialog's
// fields, on the map's route list or in the scratch folder.
class RouteListDialogTest : public testing::Test {
 protected:
  // Declaration order matters here: the places are made in test's map and the ways join those
  // places, so test comes before both. The dialog holds pointers to settings, routeSettings and
  // notSaved. The first two are declared before it and so outlive it.
  TScratchFolder folder;
  TSearchTestMap test;
  // The last number is the height, and the climbs the tests expect follow from it: Alpha to Beta
  // 520 - 500 = 20 m, Beta to Gama 800 - 520 = 280 m, and 300 m for Okruh, which walks both.
  TUzel* a = test.Place("Alpha", 16.00, 49.00, 500);
  TUzel* b = test.Place("Beta", 16.05, 49.00, 520);
  TUzel* c = test.Place("Gama", 16.10, 49.00, 800);
  // About 0.9 km east of Alpha, on no route.
  TUzel* near = test.Place("Blizko", 16.012, 49.00, 500);
  // The third argument is the length in km, so Zkratka has 12.34, Hrebenovka 3.0 and Okruh 15.34.
  // No two are equal, which leaves one possible order when sorting by length.
  THrana* ab = test.Way(a, b, 12.34, 4);
  THrana* bc = test.Way(b, c, 3.0, 4);
  TNastaveni settings;
  TFNastTras routeSettings;
  TFZprava box;
  TFTrasa dialog;
  std::deque<int> answers;  // of the message boxes, in order: 0 yes, 1 no
  // Texts of the message boxes that came up, in order. A text is noted before the answer is looked
  // up, so an unexpected message is recorded too.
  std::vector<AnsiString> asked;
  AnsiString notSaved = "neulozeno";

  RouteListDialogTest() {
    test.map.SavedRoutes = std::make_unique<TUkazateleNaTrasy>();
    test.map.SetFileName("r1");
    test.map.BackupRoutes = false;
    test.map.Name = "Mapa";
    AddRoute(0, "Zkratka", {a, b}, {ab}, "pozn");
    AddRoute(1, "Hrebenovka", {b, c}, {bc}, "");
    AddRoute(2, "Okruh", {a, b, c}, {ab, bc}, "a");
    // The dialog writes the route list into this folder under the map's file name, so the tests
    // look for r1.snt there.
    settings.ProstrediSlozkaMap = folder.Path();
    dialog.Settings = &settings;
    dialog.RouteSettings = &routeSettings;
    dialog.NotSavedText = &notSaved;
    FZprava = &box;
  }
  // FZprava outlives the fixture while box does not, so the pointer is cleared before box is
  // destroyed.
  ~RouteListDialogTest() override { FZprava = nullptr; }

  // Builds a route by starting at the first place and appending one leg for each way, which ends
  // at the next place. The places must therefore number one more than the ways: {a, b, c} goes
  // with {ab, bc}. With fewer places the iterator would run past the end.
  TTrasa* AddRoute(int32_t id, const char* name, std::initializer_list<TUzel*> places,
                   std::initializer_list<THrana*> ways, const char* note) {
    auto* route = new TTrasa;
    route->ID = id;
    route->Name = name;
    route->Note = note;
    auto place = places.begin();
    route->Start(*place);
    for (THrana* way : ways) route->AppendLeg(way, *++place);
    test.map.SavedRoutes->Add(route);
    return route;
  }

  // Message boxes take the next answer; the dialog itself is answered by answer.
  TModalHookScope Hook(const std::function<void(TFTrasa&)>& answer) {
    // The callback is captured by value, so the hook doesn't depend on the caller's function
    // object staying alive. The hook also sees message boxes opened from inside the dialog, hence
    // the cast that tells the two kinds apart.
    return TModalHookScope([this, answer](QDialog& shown) {
      if (auto* message = dynamic_cast<TFZprava*>(&shown)) {
        asked.push_back(FromQString(message->LText->text()));
        // A message with no answer queued fails the test. A test that leaves answers empty thus
        // also proves that no question or error came up.
        ASSERT_FALSE(answers.empty()) << "unexpected message " << asked.back();
        QPushButton* buttons[] = {message->B1, message->B2};  // yes, no
        // The queued number is an index into the two buttons, so 0 clicks B1 (yes) and 1 clicks B2
        // (no). Any other value would read outside the array.
        buttons[answers.front()]->click();
        answers.pop_front();
        return;
      }
      answer(static_cast<TFTrasa&>(shown));
    });
  }

  bool Open(int mode, const std::function<void(TFTrasa&)>& answer) {
    // The hook must be a named local: it has to stay installed until Execute returns, and it goes
    // away with this function, so a test can call Open several times in turn.
    auto hook = Hook(answer);
    return dialog.Execute(&test.map, test.map.SavedRoutes.get(), nullptr, TNazvyKonstant(), false, mode);
  }

  // Reads the captions from the top row down, so one comparison checks both which routes are
  // listed and their order.
  static QStringList Captions(TFTrasa& shown) {
    QStringList captions;
    TListView& rows = shown.LVTrasy->List();
    for (int i = 0; i < rows.Count(); ++i) captions << ToQString(rows.Item(i)->Caption);
    return captions;
  }
};

TEST_F(RouteListDialogTest, RowsShowLengthClimbAndDifficulty) {
  routeSettings.AutoNarocnost = false;
  Open(0, [&](TFTrasa& shown) {
    TListView& rows = shown.LVTrasy->List();
    ASSERT_EQ(rows.Count(), 3);
    // The list opens sorted by name, so Zkratka is the last row although it was added first.
    const TListItem* zkratka = rows.Item(2);
    EXPECT_EQ(zkratka->Caption, "Zkratka");
    EXPECT_EQ(zkratka->SubItems[0], "12.3 km");
    EXPECT_EQ(zkratka->SubItems[1], "20 m");
    EXPECT_EQ(zkratka->SubItems[3], "pozn");
    // No difficulty is stored and the computing is switched off, so the difficulty column has no
    // picture.
    EXPECT_EQ(zkratka->SubItemImage(2), -1);
    shown.BStorno->click();
  });
  routeSettings.AutoNarocnost = true;
  // First is the route added first, Zkratka. Its stored value must win over the computed one,
  // while Hrebenovka, with nothing stored, gets a computed one: 3.0 km and 280 m lie below the
  // default easy limits of 15 and 300.
  test.map.SavedRoutes->First()->Difficulty = 3;
  Open(0, [&](TFTrasa& shown) {
    TListView& rows = shown.LVTrasy->List();
    EXPECT_EQ(rows.Item(0)->SubItems[1], "280 m");  // Hrebenovka climbs 280 m
    EXPECT_EQ(rows.Item(0)->SubItemImage(2), 1);    // computed: easy
    EXPECT_EQ(rows.Item(2)->SubItemImage(2), 3);    // stored
  });
  // A route without climb.
  TTrasa* flat = AddRoute(3, "Rovina", {c, b}, {bc}, "");
  // The way is walked from Gama down to Beta, 800 to 520 m, so there is descent but no climb. The
  // row must still say 0 m and not stay blank.
  EXPECT_EQ(flat->Climb, 0);
  Open(0, [&](TFTrasa& shown) {
    const TListItem* row = shown.LVTrasy->List().FindData(flat);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->SubItems[1], "0 m");
  });
}

TEST_F(RouteListDialogTest, ColumnsShowTheirCaptionsAndATypicalRowWhole) {
  Open(0, [&](TFTrasa& shown) {
    // The texts are about as long as real ones, with accents, and the difficulty text is empty
    // because that column shows a picture. Each cut column is reported as its own failure, so one
    // run names them all.
    const int row = AddTypicalRow(*shown.LVTrasy, {Utf8ToAnsi("Hostýnské vrchy, rozcestí"), "1 234.5 km",
                                                   "1234 m", "", Utf8ToAnsi("Přes hřeben k chatě")});
    for (const std::string& cut : CutColumns(*shown.LVTrasy, row)) ADD_FAILURE() << cut;
    shown.BStorno->click();
  });
}

TEST_F(RouteListDialogTest, ColumnsSortAndReverse) {
  Open(0, [&](TFTrasa& shown) {
    EXPECT_EQ(Captions(shown), (QStringList{"Hrebenovka", "Okruh", "Zkratka"}));
    // A click on a new column sorts ascending: 3.0, 12.34, 15.34 km. A second click on the same
    // column reverses it.
    shown.LVTrasyColumnClick(1);  // length
    EXPECT_EQ(Captions(shown), (QStringList{"Hrebenovka", "Zkratka", "Okruh"}));
    shown.LVTrasyColumnClick(1);
    EXPECT_EQ(Captions(shown), (QStringList{"Okruh", "Zkratka", "Hrebenovka"}));
    // The length column was left descending, yet the notes come ascending: empty, "a", "pozn". The
    // direction isn't carried over to another column.
    shown.LVTrasyColumnClick(4);  // note
    EXPECT_EQ(Captions(shown), (QStringList{"Hrebenovka", "Okruh", "Zkratka"}));
    // Two clicks are needed: the first moves the sort from the note column to ascending names, the
    // second reverses them.
    shown.LVTrasyColumnClick(0);
    shown.LVTrasyColumnClick(0);
    EXPECT_EQ(Captions(shown), (QStringList{"Zkratka", "Okruh", "Hrebenovka"}));
  });
}

TEST_F(RouteListDialogTest, CrossingPlaceFilterWithTolerance) {
  Open(0, [&](TFTrasa& shown) {
    EXPECT_EQ(ToQString(FromQString(shown.CUzel->itemText(0))), shown.CUzel->itemText(0));
    const int alpha = shown.CUzel->findText("Alpha");
    const int blizko = shown.CUzel->findText("Blizko");
    // Item 0 stands for no filter, as its choice below brings all three routes back, so a real
    // place must have an index above 0. This also catches the -1 of a failed search.
    ASSERT_GT(alpha, 0);
    ASSERT_GT(blizko, 0);
    shown.CUzel->setCurrentIndex(alpha);
    // The handler is called by hand after the index is set, in place of a user picking the item.
    shown.CUzelSelect();
    EXPECT_EQ(Captions(shown), (QStringList{"Okruh", "Zkratka"}));
    shown.CUzel->setCurrentIndex(blizko);
    shown.CUzelSelect();
    EXPECT_TRUE(Captions(shown).isEmpty());  // tolerance 0: only through the place
    // Alpha lies about 0.9 km from Blizko, so a tolerance of 1 lets in the two routes that start
    // there. Beta is 0.038 degrees of longitude away, about 2.8 km at this latitude, so Hrebenovka
    // stays out. Changing the value filters again without a further call.
    shown.SETolerance->setValue(1);
    EXPECT_EQ(Captions(shown), (QStringList{"Okruh", "Zkratka"}));
    shown.CUzel->setCurrentIndex(0);
    shown.CUzelSelect();
    EXPECT_EQ(Captions(shown).size(), 3);
  });
  // No button was clicked, so the tolerance is kept even when the dialog isn't confirmed.
  EXPECT_EQ(dialog.Tolerance, 1);
}

TEST_F(RouteListDialogTest, TypeAheadInTheCrossingPlaceCombo) {
  Open(0, [&](TFTrasa& shown) {
    // The letters add up to a prefix: "b" alone would also fit Beta, and "bl" leaves Blizko. Case
    // is ignored.
    shown.CUzelKeyPress("b");
    shown.CUzelKeyPress("l");
    EXPECT_EQ(shown.CUzel->currentText(), "Blizko");
    EXPECT_TRUE(shown.THledani->isActive());
    EXPECT_EQ(Captions(shown).size(), 3);  // the list waits for the timer
    // Calling the timer's handler directly spares the test the wait. The tick applies the filter
    // and clears the typed letters, so the next key starts a new prefix.
    shown.THledaniTimer();
    EXPECT_TRUE(Captions(shown).isEmpty());
    EXPECT_TRUE(shown.TypedText.empty());
  });
}

TEST_F(RouteListDialogTest, NameBoxCompletesAndBackspaceRemovesTheCompletion) {
  Open(0, [&](TFTrasa& shown) {
    // The typed "ok" finds Okruh without regard to case, and the box takes the route's own
    // spelling. The added "ruh" is selected, so further typing replaces it.
    shown.ENazev->setText("ok");
    EXPECT_EQ(shown.ENazev->text(), "Okruh");
    EXPECT_EQ(shown.ENazev->selectedText(), "ruh");
    EXPECT_EQ(shown.LVTrasy->List().Selected()->Caption, "Okruh");
    // True means the key was dealt with here. The selected ending is removed, leaving "Ok", and no
    // new completion follows; otherwise the user could never delete back past a match.
    EXPECT_TRUE(shown.ENazevKeyPress());
    EXPECT_EQ(shown.ENazev->text(), "Ok");
    // No name begins with x, so the row selection is dropped, and without a route there is nothing
    // to open.
    shown.ENazev->setText("x");
    EXPECT_EQ(shown.LVTrasy->List().Selected(), nullptr);
    EXPECT_FALSE(shown.BOK->isEnabled());
  });
}

TEST_F(RouteListDialogTest, RenamingWritesTheRouteList) {
  Open(0, [&](TFTrasa& shown) {
    TListItem* row = shown.LVTrasy->List().Item(0);
    // The route is taken from the row before the rename, because the list is sorted again
    // afterwards and the renamed route moves to the end.
    auto* route = static_cast<TTrasa*>(row->Data);
    shown.LVTrasyEdited(row, "Zzz");
    EXPECT_EQ(route->Name, "Zzz");
    EXPECT_EQ(Captions(shown).back(), "Zzz");
  });
  EXPECT_TRUE(FileExists(folder / "r1.snt"));
  EXPECT_TRUE(asked.empty());
  // In place, through the view's editor; only the map's saved routes in mode 0.
  Open(0, [&](TFTrasa& shown) {
    QAbstractItemModel* model = shown.LVTrasy->model();
    const QModelIndex first = model->index(0, 0);
    EXPECT_TRUE(model->flags(first) & Qt::ItemIsEditable);
    // Setting the edit role is what the view's own editor does on commit, so this goes the whole
    // way from the model to the route. The first row is now Okruh, since Hrebenovka became Zzz
    // above.
    EXPECT_TRUE(model->setData(first, "Aaa", Qt::EditRole));
    EXPECT_EQ(Captions(shown).front(), "Aaa");
    EXPECT_EQ(shown.ENazev->text(), "Aaa");
  });
  Open(2, [&](TFTrasa& shown) {
    EXPECT_FALSE(shown.LVTrasy->model()->flags(shown.LVTrasy->model()->index(0, 0)) & Qt::ItemIsEditable);
  });
}

TEST(NextRouteIdTest, AfterADeletionNoIdOfTheListComesAgain) {
  struct TCase {
    std::vector<int32_t> Ids;
    int Deleted;  // index into Ids; -1: none
    int32_t Next;
  };
  // The next ID is one above the highest left, or 0 for an empty list. Counting the routes would
  // not do: {0, 1, 2} without 0 has two left, and 2 is still taken. Gaps are not filled, so
  // removing 1 gives 3, but removing the highest frees its number: {5, 3} without 5 gives 4.
  const TCase cases[] = {
      {{}, -1, 0},        {{0, 1, 2}, 0, 3}, {{0, 1, 2}, 1, 3},
      {{0, 1, 2}, 2, 2},  {{7, 2, 4}, 1, 8}, {{5, 3}, 0, 4},
  };
  for (const TCase& c : cases) {
    TUkazateleNaTrasy routes;
    std::vector<TTrasa*> added;
    for (int32_t id : c.Ids) {
      auto* route = new TTrasa;
      route->ID = id;
      routes.Add(route);
      added.push_back(route);
    }
    if (c.Deleted >= 0) DeleteRoute(routes, added[static_cast<size_t>(c.Deleted)]);
    const int32_t next = NextRouteId(routes);
    EXPECT_EQ(next, c.Next) << c.Ids.size() << " " << c.Deleted;
    EXPECT_EQ(routes.FindById(next), nullptr);
    routes.DeleteAll();
  }
}

TEST_F(RouteListDialogTest, DeletingAsksAndRemovesExactlyTheRowsRoute) {
  // A damaged list: two routes with the same ID.
  TTrasa* twin = AddRoute(0, "Dvojce", {a, b}, {ab}, "");
  // The first question is answered no and the second yes.
  answers = {1, 0};
  Open(0, [&](TFTrasa& shown) {
    TListView& rows = shown.LVTrasy->List();
    // The row is found by the route's address, as the ID would fit two routes.
    rows.SetItemIndex(rows.IndexOf(rows.FindData(twin)));
    shown.DeleteSelectedRoute();  // no
    EXPECT_EQ(rows.Count(), 4);
    shown.DeleteSelectedRoute();  // yes
    EXPECT_EQ(rows.Count(), 3);
    EXPECT_EQ(rows.FindData(twin), nullptr);
  });
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_EQ(test.map.SavedRoutes->Count(), 3);
  EXPECT_NE(test.map.SavedRoutes->FindById(0), nullptr);
  // Zkratka shares ID 0 and comes first in the list, so a deletion that searched by ID would have
  // removed it in place of the twin.
  EXPECT_EQ(test.map.SavedRoutes->FindById(0)->Name, "Zkratka");
  EXPECT_TRUE(FileExists(folder / "r1.snt"));
}

TEST_F(RouteListDialogTest, AListThatCannotBeWrittenIsReported) {
  // This folder is never created, so the route list has nowhere to go and writing fails.
  settings.ProstrediSlozkaMap = folder / "missing/";
  answers = {0};
  Open(0, [&](TFTrasa& shown) { shown.LVTrasyEdited(shown.LVTrasy->List().Item(0), "Nove"); });
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], notSaved);
  EXPECT_EQ(test.map.SavedRoutes->FindById(1)->Name, "Nove");  // memory keeps the change
}

TEST_F(RouteListDialogTest, SaveModeGivesTheNextIdAndAsksBeforeOverwriting) {
  TTrasa toSave;
  toSave.Start(a);
  answers = {1, 0};
  // ExecuteSave is a separate entry to the dialog, so the hook is installed here and not through
  // Open.
  auto hook = Hook([&](TFTrasa& shown) {
    EXPECT_FALSE(shown.CUzel->isEnabled());
    EXPECT_EQ(shown.LVTrasy->List().Selected(), nullptr);
    EXPECT_EQ(shown.ENazev->text(), "Nova");
    // A name that matches no route enables OK here, whereas in mode 0 it disables it.
    EXPECT_TRUE(shown.BOK->isEnabled());
    // Row 1 is Okruh. Selecting it puts its name in the box, so confirming would overwrite an
    // existing route and the question comes up.
    shown.LVTrasy->List().SetItemIndex(1);
    shown.Confirm();  // no: the dialog stays
    EXPECT_FALSE(shown.Confirmed);
    EXPECT_TRUE(shown.isVisible());
    shown.Confirm();
  });
  EXPECT_TRUE(dialog.ExecuteSave("Nova", &test.map, test.map.SavedRoutes.get(), &toSave, nullptr, TNazvyKonstant()));
  // The ID is the next free one, 3, and not the 2 of the overwritten Okruh; the name does come
  // from the chosen row.
  EXPECT_EQ(toSave.ID, 3);
  EXPECT_EQ(toSave.Name, "Okruh");
  EXPECT_EQ(dialog.ChosenRoute->Name, "Okruh");
  EXPECT_EQ(asked.size(), 2u);
}

TEST_F(RouteListDialogTest, ModesShowTheirControls) {
  Open(1, [&](TFTrasa& shown) {
    // The check is made relative to the dialog, so it tells whether the control itself was hidden,
    // whatever the state of the window.
    EXPECT_FALSE(shown.CUzel->isVisibleTo(&shown));
    EXPECT_FALSE(shown.SETolerance->isVisibleTo(&shown));
    EXPECT_TRUE(shown.windowTitle().startsWith(QString::fromUtf8("On-line trasy mapy")));
  });
  // A list that is not the map's own: no deleting and no details.
  TUkazateleNaTrasy marked;
  {
    // The block ends this hook before Open installs the next. The same dialog object serves all
    // three modes, so a control hidden by one mode must be shown again by the next.
    auto hook = Hook([&](TFTrasa& shown) {
      EXPECT_FALSE(shown.BOdstranit->isVisibleTo(&shown));
      EXPECT_FALSE(shown.BDetaily->isVisibleTo(&shown));
      EXPECT_TRUE(shown.CUzel->isVisibleTo(&shown));
      EXPECT_TRUE(shown.windowTitle().startsWith(QString::fromUtf8("Značené trasy mapy")));
    });
    dialog.Execute(&test.map, &marked, nullptr, TNazvyKonstant(), false, 2);
  }
  Open(0, [&](TFTrasa& shown) {
    EXPECT_TRUE(shown.BOdstranit->isVisibleTo(&shown));
    EXPECT_EQ(shown.windowTitle(), QString::fromUtf8("Otevřít trasu mapy Mapa"));
  });
}

TEST_F(RouteListDialogTest, TheSelectedRoutesProfileIsDrawnAndOkConfirms) {
  EXPECT_TRUE(Open(0, [&](TFTrasa& shown) {
    // Nothing was clicked yet: opening selects the first row, Hrebenovka, and draws its profile.
    ASSERT_NE(shown.ChosenRoute, nullptr);
    const QImage image = BitmapImage(shown.ProfileImage());
    int coloured = 0;
    // Every second pixel in both directions is enough to tell a drawn profile from a blank white
    // image.
    for (int y = 0; y < image.height(); y += 2)
      for (int x = 0; x < image.width(); x += 2) coloured += image.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(coloured, 100);
    shown.adjustSize();
    shown.grab().toImage().save(QDir::current().absoluteFilePath("route_list_dialog.png"), "PNG");
    shown.BOK->click();
  }));
  EXPECT_EQ(dialog.ChosenRoute->Name, "Hrebenovka");
}

TEST_F(RouteListDialogTest, SortOrderAndToleranceAreKept) {
  TFormStateSteps steps;
  // The steps are registered before the dialog is used and written after it has closed, so they
  // save the values the fields hold by then.
  dialog.RegisterState(steps);
  Open(0, [&](TFTrasa& shown) {
    // Two clicks on the climb column give descending order: 300, 280 and 20 m.
    shown.LVTrasyColumnClick(2);
    shown.LVTrasyColumnClick(2);
    shown.SETolerance->setValue(3);
  });
  {
    TRegIniFile store("Software\\Test", folder / "state.ini");
    steps.WriteAll(store);
    ASSERT_TRUE(store.Flush());
  }
  // A second dialog with nothing set on it, so the values checked below can have come from the
  // file alone.
  TFTrasa other;
  TFormStateSteps otherSteps;
  other.RegisterState(otherSteps);
  otherSteps.ReadAll(TRegIniFile("Software\\Test", folder / "state.ini"));
  EXPECT_EQ(other.SortColumn, 2);
  EXPECT_FALSE(other.SortAscending);
  EXPECT_EQ(other.Tolerance, 3);
  // The rows come sorted as kept: climb descending.
  other.Settings = &settings;
  TModalHookScope hook([&](QDialog& shown) {
    EXPECT_EQ(Captions(static_cast<TFTrasa&>(shown)), (QStringList{"Okruh", "Hrebenovka", "Zkratka"}));
    EXPECT_EQ(static_cast<TFTrasa&>(shown).SETolerance->value(), 3);
  });
  other.Execute(&test.map, test.map.SavedRoutes.get(), nullptr, TNazvyKonstant(), false, 0);
}

TEST_F(RouteListDialogTest, AnOnlineRouteIsFetchedWhenSelected) {
  // Keeps a proxy configured in the environment from catching the requests to the local server.
  setenv("no_proxy", "127.0.0.1", 1);
  TTestCertificates certificates;
  ASSERT_TRUE(MakeTestCertificates(folder.Path(), "", certificates));
  THttpsTestServer server(certificates);
  ASSERT_TRUE(server.Start());
  const AnsiString source = folder / "source.t";
  ASSERT_TRUE(WriteRouteFile(source, "r1", *test.map.SavedRoutes->FindById(2)));
  server.Serve("/okruh.t", {200, "", *ReadFileBytes(source), true, false});
  // The server's certificate comes from the test's own authority, which the dialog has to be told
  // about for the connection to be accepted.
  dialog.NetOptions.CaFile = certificates.CaFile;
  dialog.NetOptions.ConnectTimeoutSeconds = 5;

  // The listing gives headers only.
  TUkazateleNaTrasy online;
  auto* listed = new TTrasa;
  listed->Name = "Okruh on-line";
  listed->Length = 15.3;
  listed->WebAddress = server.Url("/okruh.t");
  online.Add(listed);
  auto* unreachable = new TTrasa;
  unreachable->Name = "Pryc";
  unreachable->WebAddress = server.Url("/missing.t");
  online.Add(unreachable);
  auto hook = Hook([&](TFTrasa& shown) {
    TListView& rows = shown.LVTrasy->List();
    ASSERT_EQ(rows.Count(), 2);
    // The first row is selected on opening, so its route has already been fetched when the
    // callback runs.
    TTrasa* chosen = shown.ChosenRoute;
    ASSERT_NE(chosen, nullptr);
    // The fetched route is a new object that takes the place of the listed one, in the row as
    // well. From here on listed is compared by address and not read.
    EXPECT_NE(chosen, listed);  // replaced by the fetched route
    EXPECT_EQ(rows.Item(0)->Data, chosen);
    EXPECT_EQ(chosen->WebAddress, server.Url("/okruh.t"));
    EXPECT_TRUE(FileExists(chosen->LocalCopy));
    EXPECT_EQ(chosen->Places->Count(), 0);  // only the header stays
    const QImage image = BitmapImage(shown.ProfileImage());
    // The profile reaches the middle of the image although the route in the list holds no places.
    EXPECT_NE(image.pixel(image.width() / 2, image.height() / 2), qRgb(255, 255, 255));
    // A failed download leaves the row as it was.
    rows.SetItemIndex(1);
    // No answer is queued, so the failed download must also pass without a message box.
    EXPECT_EQ(rows.Item(1)->Data, unreachable);
    EXPECT_EQ(shown.ChosenRoute, unreachable);
    rows.SetItemIndex(0);
    shown.BOK->click();
  });
  EXPECT_TRUE(dialog.Execute(&test.map, &online, nullptr, TNazvyKonstant(), false, 1));
  // The fetched route replaced the listed one and was not added beside it.
  EXPECT_EQ(online.Count(), 2);
  online.DeleteAll();
}

}  // namespace
