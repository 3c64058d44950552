// The object editor through the modal hook: the vertex list built through the point-entry
// dialog and changed by its buttons, drag and drop and clicks into the preview, the imports,
// the kind and type with their name modes, and the journal line or the restore on cancel.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <iostream>

#include "editing/ui/object_dialog.h"
#include "editing/ui/point_entry_dialog.h"
#include "editing/ui/preview_map_view.h"
#include "mapview/map_view.h"
#include "model/map_object.h"
#include "model/map_object_list.h"
#include "model/ui/message_box.h"
#include "platform/graphics/qt_string.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_list_view.h"
#include "regions/region.h"
#include "tests/editing/ui/typing.h"
#include "tests/gps/gps_test_files.h"
#include "tests/support/region_builder.h"

namespace {

// A map of two places with objects 0 (an area, a square of four vertices), 1 and 7 (lines).
class ObjectDialogTest : public testing::Test {
 protected:
  // Members are destroyed in reverse order, so the dialog under test goes before the two helper
  // dialogs and the map declared above it.
  TOblast map;
  TFZprava messages;
  TFProfilTvar pointEntry;
  TFObjekt dialog;
  std::vector<std::string> shown;
  // Which button the hook presses in a message box: 0 takes B1, anything else B2. It can change
  // between two clicks inside one act.
  int answer = 0;
  AnsiString chosenFile;
  // A queue: each point-entry dialog takes the front pair and removes it. Once it is empty the
  // hook returns without filling in or pressing anything.
  std::vector<std::pair<const char*, const char*>> points;  // latitude, longitude per entry

  // The IDs 0, 1 and 7 leave a gap on purpose: the lowest free ID is 2 and the highest plus one is
  // 8, which the tests of mode 0 rely on.
  ObjectDialogTest() {
    AddTestPlace(map, 1, "Kozlov", 16.0, 49.0);
    AddTestPlace(map, 2, "Beroun", 16.1, 49.1);
    TEntita* area = AddObject(0, okArea, 5);
    // x is the longitude and y the latitude. The vertices run south-west, south-east, north-east,
    // north-west, so the closing edge from the last to the first is the western side at 16.02.
    for (const auto& [x, y] : {std::pair{16.02, 49.02}, {16.08, 49.02}, {16.08, 49.08}, {16.02, 49.08}})
      area->Vertices->Add(x, y);
    area->Name = "Les";
    AddObject(1, okLine, 2)->Vertices->Add(16.0, 49.0);
    AddObject(7, okLine, 3);
    map.ComputeBoundingBox();
    // The helper dialogs are reached through these global pointers, so they have to point at the
    // fixture's own before a test opens the editor; the destructor clears them because the members
    // die with the fixture.
    FZprava = &messages;
    FProfilTvar = &pointEntry;
  }
  ~ObjectDialogTest() override {
    FZprava = nullptr;
    FProfilTvar = nullptr;
  }

  TEntita* AddObject(int32_t id, int32_t kind, int32_t type) {
    auto* object = new TEntita;
    object->ID = id;
    object->Kind = kind;
    object->Type = type;
    map.Objects->Add(object);
    return object;
  }
  TEntita* Object(int32_t id) const { return map.Objects->FindById(id); }

  // The hook sees each modal dialog and acts by its class. For the editor it runs act, and a
  // button clicked there may open a message box, point entry or file dialog, which comes back into
  // the same hook while act is still running. The result is that of the editor. The tests use mode
  // 0 for a new object, 1 for an edit and 2 for the view.
  bool Execute(int mode, TEntita* object, const std::function<void(TFObjekt&)>& act) {
    TModalHookScope hook([&](QDialog& d) {
      if (auto* box = qobject_cast<TFZprava*>(&d)) {
        shown.push_back(FromQString(box->LText->text()));
        (answer == 0 ? box->B1 : box->B2)->click();
      } else if (auto* entry = qobject_cast<TFProfilTvar*>(&d)) {
        if (points.empty()) return;
        entry->E1->setText(points.front().first);
        entry->E2->setText(points.front().second);
        points.erase(points.begin());
        entry->BOK->click();
      } else if (auto* files = qobject_cast<QFileDialog*>(&d)) {
        files->selectFile(ToQString(chosenFile));
        // QFileDialog declares accept as protected, so the call goes through the public one of
        // QDialog; being virtual, it still runs the file dialog's own accept.
        static_cast<QDialog*>(files)->accept();
      } else if (auto* editor = qobject_cast<TFObjekt*>(&d)) {
        act(*editor);
      }
    });
    return dialog.Execute(mode, &map, nullptr, object, nullptr, nullptr);
  }

  // Mode 0 works on an object that is already in the map's list, so it is added here first, still
  // without an ID from the test.
  TEntita* NewObject() {
    auto* object = new TEntita;
    map.Objects->Add(object);
    return object;
  }

  // Writes latitude before longitude, the order of the entry dialog, with a blank after each
  // vertex including the last. The expected strings therefore end in a blank, and an object
  // without vertices gives an empty text.
  static std::string Vertices(const TEntita& object) {
    std::string text;
    for (int32_t i = 0; i < object.Vertices->Count(); ++i)
      text += FromQString(QString::number(object.Vertices->Item(i)->y)) + "/" +
              FromQString(QString::number(object.Vertices->Item(i)->x)) + " ";
    return text;
  }
  static void Select(TFObjekt& d, std::initializer_list<int> rows) {
    // Without clearing, rows picked by an earlier step would stay selected and the next button
    // would act on them as well.
    d.LVTvar->List().ClearSelection();
    d.LVTvar->List().SelectRows(std::vector<int>(rows));
  }
};

TEST_F(ObjectDialogTest, ANewObjectsVerticesThroughTheListOperations) {
  TEntita* object = NewObject();
  // Four entries feed the four additions; the fifth is left for the edit of row 1.
  points = {{"49.01", "16.01"}, {"49.02", "16.02"}, {"49.03", "16.03"}, {"49.04", "16.04"}, {"49.05", "16.05"}};
  std::string afterEdit, afterDelete, afterMoves, afterReverse;
  EXPECT_TRUE(Execute(0, object, [&](TFObjekt& d) {
    EXPECT_EQ(d.EID->text(), "8");
    d.BMinIDClick();
    EXPECT_EQ(d.EID->text(), "2");
    // Brings back the proposal of 8 after the lowest free ID was tried, and 8 is what OK stores.
    d.BMaxIDClick();
    for (int i = 0; i < 4; ++i) d.BTvarPridej->click();
    Select(d, {1});
    d.BTvarUprav->click();  // takes the fifth entry
    afterEdit = Vertices(*object);
    // Two rows that are not neighbours, removed by one click: 49.01 and 49.04 go, 49.05 and 49.03
    // stay in their order.
    Select(d, {0, 3});
    answer = 1;
    d.BTvarOdstran->click();  // No keeps them
    answer = 0;
    d.BTvarOdstran->click();
    afterDelete = Vertices(*object);
    // Row 1 is 49.03, which moves above 49.05. The selection has to follow the moved row, or the
    // second click would swap the two back.
    Select(d, {1});
    d.BTvarPred->click();
    d.BTvarPred->click();  // at the top: nothing
    afterMoves = Vertices(*object);
    // Moving down gives 49.05, 49.03 again and the reversal turns that into 49.03, 49.05. The
    // result equals the one after the moves, so a button that did nothing would show as a
    // different order only if the other one worked.
    d.BTvarZa->click();
    d.BTvarOtoc->click();
    afterReverse = Vertices(*object);
    d.BOK->click();
  }));
  EXPECT_EQ(afterEdit, "49.01/16.01 49.05/16.05 49.03/16.03 49.04/16.04 ");
  EXPECT_EQ(afterDelete, "49.05/16.05 49.03/16.03 ");
  // One question for each of the two clicks on delete, the refused and the confirmed.
  EXPECT_EQ(shown.size(), 2u);
  EXPECT_EQ(afterMoves, "49.03/16.03 49.05/16.05 ");
  EXPECT_EQ(afterReverse, "49.03/16.03 49.05/16.05 ");
  EXPECT_EQ(object->ID, 8);
  ASSERT_EQ(map.Journal.Count(), 1);
  EXPECT_EQ(map.Journal[0], "VYTVORENI " + object->ToText());
}

TEST_F(ObjectDialogTest, ReversingAnOddListKeepsTheMiddleAndAnEmptyOneIsNothing) {
  TEntita* area = Object(0);
  // A fifth vertex makes the count odd: the first and last swap, the second and fourth swap, and
  // 49.08/16.08 in the middle keeps its place.
  area->Vertices->Add(16.05, 49.05);
  Execute(1, area, [](TFObjekt& d) {
    d.BTvarOtoc->click();
    d.BOK->click();
  });
  EXPECT_EQ(Vertices(*area), "49.05/16.05 49.08/16.02 49.08/16.08 49.02/16.08 49.02/16.02 ");
  TEntita* empty = Object(7);
  Execute(1, empty, [](TFObjekt& d) {
    d.BTvarOtoc->click();
    d.BOK->click();
  });
  EXPECT_EQ(empty->Vertices->Count(), 0);
}

TEST_F(ObjectDialogTest, ADropFollowedByOkStoresTheNewOrder) {
  TEntita* area = Object(0);
  Execute(1, area, [](TFObjekt& d) {
    Select(d, {0});
    // Row 0 dropped on row 2 ends at index 2: the two rows between move up by one and the fourth
    // vertex is untouched.
    d.LVTvarDragDrop(2);
    d.BOK->click();
  });
  EXPECT_EQ(Vertices(*area), "49.02/16.08 49.08/16.08 49.02/16.02 49.08/16.02 ");
}

TEST_F(ObjectDialogTest, ADoubleClickInsertsIntoTheNearestEdgeOfAnAreaButNotALinesClosingOne) {
  // Both kinds are cancelled first, to show that a vertex inserted by a click is taken out again.
  // The kind is set before the editor opens, so cancelling keeps it.
  for (int32_t kind : {okArea, okLine}) {
    TEntita* object = Object(0);
    object->Kind = kind;
    Execute(1, object, [&](TFObjekt& d) {
      TMapa& m = *d.PreviewMap();
      int x = 0;
      int y = 0;
      // Near the middle of the edge from the last vertex back to the first.
      m.GeoToPixel(16.019, 49.05, x, y);
      // The double click comes first and the release after it carries the position; the two
      // handlers are called in the order in which the mouse would cause them.
      d.PBMapaDblClick();
      d.IMapaMouseUp(Qt::LeftButton, x, y);
      EXPECT_EQ(d.LVTvar->List().SelCount(), 1);
      d.BStorno->click();
    });
    EXPECT_EQ(object->Vertices->Count(), 4) << "cancel restores";
  }
  TEntita* area = Object(0);
  // The loop left the object as a line, so the kind is set back before the area is tried with OK.
  area->Kind = okArea;
  int inserted = -1;
  Execute(1, area, [&](TFObjekt& d) {
    int x = 0;
    int y = 0;
    d.PreviewMap()->GeoToPixel(16.019, 49.05, x, y);
    d.PBMapaDblClick();
    d.IMapaMouseUp(Qt::LeftButton, x, y);
    inserted = d.LVTvar->List().ItemIndex();
    d.BOK->click();
  });
  EXPECT_EQ(inserted, 4);  // the closing edge's index is the vertex count
  TEntita* line = Object(0);
  // The run before was confirmed and left a fifth vertex, so the square is built anew; otherwise
  // index 4 would no longer stand for the closing edge.
  line->Vertices->DeleteAll();
  for (const auto& [x0, y0] : {std::pair{16.02, 49.02}, {16.08, 49.02}, {16.08, 49.08}, {16.02, 49.08}})
    line->Vertices->Add(x0, y0);
  line->Kind = okLine;
  Execute(1, line, [&](TFObjekt& d) {
    int x = 0;
    int y = 0;
    d.PreviewMap()->GeoToPixel(16.019, 49.05, x, y);
    d.PBMapaDblClick();
    d.IMapaMouseUp(Qt::LeftButton, x, y);
    inserted = d.LVTvar->List().ItemIndex();
    d.BOK->click();
  });
  // The click lies halfway between the northern and southern edges, so either may count as the
  // nearest. The test fixes just that the missing western edge is not used.
  EXPECT_NE(inserted, 4);
  // An object without vertices takes the point as its first.
  TEntita* empty = Object(7);
  Execute(1, empty, [&](TFObjekt& d) {
    d.PBMapaDblClick();
    // Any point of the preview will do, as the count alone is checked: with no edge to search, the
    // vertex still has to be added.
    d.IMapaMouseUp(Qt::LeftButton, 20, 20);
    d.BOK->click();
  });
  EXPECT_EQ(empty->Vertices->Count(), 1);
}

TEST_F(ObjectDialogTest, ImportsReplaceTheVerticesOrLeaveThem) {
  TEntita* area = Object(0);
  const std::string before = Vertices(*area);
  // A KMZ whose document holds no track leaves the four vertices in the list, and OK stores them
  // as they were.
  chosenFile = WriteTestArchive("n.kmz", "doc.kml", "<kml><Document/></kml>");
  Execute(1, area, [](TFObjekt& d) {
    d.BTvarImport->click();
    EXPECT_EQ(d.LVTvar->List().Count(), 4);
    d.BOK->click();
  });
  EXPECT_EQ(Vertices(*area), before);
  // A text file without coordinate pairs behaves differently from the empty KMZ: it replaces the
  // list with an empty one, and OK then stores an object without vertices.
  chosenFile = WriteTestFile("e.gps", "no pairs here\n");
  Execute(1, area, [](TFObjekt& d) {
    d.BTvarImport->click();
    EXPECT_EQ(d.LVTvar->List().Count(), 0);
    d.BOK->click();
  });
  EXPECT_EQ(area->Vertices->Count(), 0);
  // The area is empty by now, so the three vertices expected below all come from this file.
  chosenFile = SNEHOSTOPY_TEST_DATA "/imports/babel.gpx";
  Execute(1, area, [](TFObjekt& d) {
    d.BTvarImport->click();
    d.BOK->click();
  });
  EXPECT_EQ(Vertices(*area), "49/16 49.01/16.01 49.02/16.02 ");
}

TEST_F(ObjectDialogTest, KindAndTypeBringTheirNameModes) {
  TEntita* area = Object(0);
  Execute(1, area, [](TFObjekt& d) {
    d.CDruh->setCurrentIndex(3);
    // Setting an index in code does not make Qt emit activated, the signal of a user's choice, so
    // the handler is called directly after it.
    d.CDruhSelect();
    EXPECT_TRUE(d.RBNazevVodorovne->isChecked());
    // The boxes read crosswise: CTyp holds the object's Kind, with the ok constants as indexes,
    // and CDruh its Type. Changing the kind refills CDruh, here with 15 items for a line.
    d.CTyp->setCurrentIndex(okLine);
    d.CTypSelect();
    EXPECT_EQ(d.CDruh->count(), 15);
    EXPECT_TRUE(d.RBNazevRotovane->isChecked());
    d.CTyp->setCurrentIndex(okLabel);
    d.CTypSelect();
    EXPECT_EQ(d.CDruh->count(), 0);
    EXPECT_TRUE(d.RBNazevRotovane->isChecked());  // a label keeps the mode
    d.BOK->click();
  });
  EXPECT_EQ(area->Kind, okLabel);
  // A combo box without items has the current index -1, and that is what OK stores as the type of
  // a label.
  EXPECT_EQ(area->Type, -1);
  EXPECT_EQ(area->NameDisplayMode, ndmAlong);
}

TEST_F(ObjectDialogTest, CancelRestoresEveryFieldAndAnUnchangedOkStillJournals) {
  TEntita* area = Object(0);
  area->Note = "poznamka";
  const AnsiString record = area->ToText();
  // One entry for the vertex added below. Since the first of the old vertices is deleted too,
  // cancelling has to undo both an addition and a removal.
  points = {{"49.5", "16.5"}};
  EXPECT_FALSE(Execute(1, area, [](TFObjekt& d) {
    d.ENazev->setText("Jiny");
    d.MPoznamka->setText("jina");
    d.CTyp->setCurrentIndex(okLine);
    d.CTypSelect();
    d.RBNazevNezobrazovat->click();
    d.BTvarPridej->click();
    Select(d, {0});
    d.BTvarOdstran->click();
    d.BStorno->click();
  }));
  // The text record is compared as a whole, so name, note, kind, name mode and vertices need no
  // checks of their own.
  EXPECT_EQ(area->ToText(), record);
  EXPECT_EQ(map.Journal.Count(), 0);
  EXPECT_TRUE(Execute(1, area, [](TFObjekt& d) { d.BOK->click(); }));
  ASSERT_EQ(map.Journal.Count(), 1);
  // An edit is written as the old record, three at signs and the new record; without a change both
  // halves are the same.
  EXPECT_EQ(map.Journal[0], "UPRAVA " + record + "@@@" + record);
}

TEST_F(ObjectDialogTest, TheViewWritesNothingAndOkChecksTheId) {
  TEntita* area = Object(0);
  const AnsiString record = area->ToText();
  EXPECT_TRUE(Execute(2, area, [](TFObjekt& d) {
    EXPECT_TRUE(d.PTvarOvladani->isHidden());
    EXPECT_TRUE(d.BStorno->isHidden());
    EXPECT_FALSE(d.LVTvar->isEnabled());
    EXPECT_TRUE(d.ENazev->isReadOnly());
    // The same clicks that insert a vertex in mode 1 must leave the object alone in the view.
    d.PBMapaDblClick();
    d.IMapaMouseUp(Qt::LeftButton, 30, 30);
    // Escape ends the view with true, unlike closing a new object's editor further down, which
    // gives false.
    PressKey(d, Qt::Key_Escape);
  }));
  EXPECT_EQ(area->ToText(), record);
  EXPECT_EQ(map.Journal.Count(), 0);
  TEntita* made = NewObject();
  EXPECT_FALSE(Execute(0, made, [](TFObjekt& d) {
    // ID 7 belongs to a line of the fixture and an empty field has no ID at all. Each is refused
    // with its own message and the editor stays open, so closing it is what ends the run.
    d.EID->setText("7");
    d.BOK->click();
    d.EID->setText("");
    d.BOK->click();
    d.close();
  }));
  ASSERT_EQ(shown.size(), 2u);
  // The expected bytes are Windows-1250. A hex escape in C++ runs on while hex digits follow; each
  // one here is followed by another character, so the literal needs no splitting.
  EXPECT_EQ(shown[0], "Objekt s uveden\xFDm ID je ji\x9E v datab\xE1zi.");
  EXPECT_EQ(shown[1], "Je nutno vyplnit kolonku ID.");
  EXPECT_EQ(map.Journal.Count(), 0);
}

TEST_F(ObjectDialogTest, ScreenshotOfAnArea) {
  TEntita* area = Object(0);
  area->Type = 3;
  area->NameDisplayMode = ndmMiddle;
  Execute(1, area, [](TFObjekt& d) {
    d.resize(900, 520);
    // The resize has to reach the layout before the preview is built, or it would be fitted to the
    // old size.
    QApplication::processEvents();
    // Fitted again at the new size, as a first show at this size fits it.
    d.CreatePreview();
    d.DrawPreview();
    QApplication::processEvents();
    const QString file = QDir::current().absoluteFilePath("object_dialog.png");
    // The picture goes to the working directory for a person to look at; the test itself checks
    // just that it could be saved.
    EXPECT_TRUE(d.grab().toImage().save(file, "PNG"));
    std::cout << "Screenshot: " << file.toStdString() << std::endl;
    d.BStorno->click();
  });
}

}  // namespace

