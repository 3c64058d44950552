// The edit menu's administrator exports of the working map's places, ways and objects.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <algorithm>
#include <string>

#include "gps/element_plt_export.h"
#include "model/map_object_list.h"
#include "platform/files/file_io.h"
#include "platform/files/file_system.h"
#include "platform/graphics/qt_string.h"
#include "regions/region.h"
#include "shell/main_window.h"
#include "tests/shell/shell_fixture.h"

namespace {

// Opens an installed map, runs the export commands with a queued file name and checks the result
// by counting lines, comparing header plus rows with what the map holds. Messages are collected in
// asked, which stays empty after a successful export and holds one text after a failed one.
class ElementExports : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    InstallSeamMaps();
  }
  static size_t Lines(const AnsiString& path) {
    // A file that does not exist reads as empty and counts 0 lines, so a missing export fails the
    // comparison instead of throwing.
    const std::string text = ReadFileBytes(path).value_or("");
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
  }
};

TEST_F(ElementExports, PlacesAndWaysWithoutAMessage) {
  OpenMaps({105});
  TForm1& form = Window();
  AnswerFile(dir_ / "places");
  form.MExportMistDoWPTClick();
  // Four header lines and one per place. The name was given without an extension, so the command
  // has to add .wpt.
  EXPECT_EQ(Lines(dir_ / "places.wpt"), 4u + static_cast<size_t>(form.WorkingMap->Places->Count()));
  AnswerFile(dir_ / "ways.PLT");
  form.MExportCestDoPLTClick();
  size_t rows = 6;
  // Six header lines, then each way gives its shape points and its two ends: three shape points
  // make five rows.
  for (const THrana* way : *form.WorkingMap->Ways) rows += static_cast<size_t>(way->Shape->Count()) + 2;
  EXPECT_EQ(Lines(dir_ / "ways.PLT"), rows);
  EXPECT_TRUE(asked.empty());
}

TEST_F(ElementExports, AFileThatCannotBeWrittenIsReported) {
  OpenMaps({105});
  TForm1& form = Window();
  for (void (TForm1::*command)() : {&TForm1::MExportMistDoWPTClick, &TForm1::MExportCestDoPLTClick}) {
    asked.clear();
    // The folder does not exist, so the file cannot be created.
    AnswerFile(dir_ / "no_such_folder/x");
    AnswerButton(0);
    (form.*command)();
    EXPECT_EQ(asked, std::vector<AnsiString>{Message("SouborNeulozen")});
  }
}

TEST_F(ElementExports, TheObjectSubmenuHoldsEveryTypeByItsTag) {
  OpenMaps({105});
  TForm1& form = Window();
  ASSERT_NE(form.MExportObjektuDoPLT, nullptr);
  form.MExportObjektuDoPLT->menuAction()->setVisible(true);  // as the administrator value shows it
  form.FillObjectExportMenu();
  const QList<QAction*> items = form.MExportObjektuDoPLT->actions();
  // Line types fill indexes 0 to 14, area types start at 15 and the label is last at 37. The tag
  // equals the index.
  ASSERT_EQ(items.size(), 38);
  EXPECT_EQ(items[0]->text(), ToQString(form.Names.LineTypeNames[0]));
  EXPECT_EQ(items[15]->text(), ToQString(form.Names.AreaTypeNames[0]));
  EXPECT_EQ(items[37]->text(), ToQString(form.Names.ObjectKindNames[okLabel]));
  for (int i = 0; i < items.size(); ++i) EXPECT_EQ(items[i]->property("Tag").toInt(), i);
  // One label is added so that the export has at least one row; the list takes the pointer and
  // nothing is deleted here.
  auto* label = new TEntita;
  label->ID = form.WorkingMap->Objects->MaxId() + 1;
  label->Kind = okLabel;
  label->Vertices->Add(16, 49);
  form.WorkingMap->Objects->Add(label);
  AnswerFile(dir_ / "labels");
  items[LabelObjectSelector]->trigger();
  // Rows are counted per vertex over all labels, since the map may hold others besides the one
  // added.
  int labels = 0;
  for (const TEntita* object : *form.WorkingMap->Objects)
    if (object->Kind == okLabel) labels += object->Vertices->Count();
  EXPECT_EQ(Lines(dir_ / "labels.plt"), 6u + static_cast<size_t>(labels));
  EXPECT_TRUE(asked.empty());
}

}  // namespace
