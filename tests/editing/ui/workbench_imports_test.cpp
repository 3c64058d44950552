// The workbench's import buttons with the file and map dialogs answered by the modal hook: the
// stamp list read by the map's country, the seams copied from a neighbouring map file, and a
// neighbour that cannot be read whole changing nothing.

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <string>
#include <vector>

#include "editing/ui/workbench_window.h"
#include "model/name_tables.h"
#include "model/place.h"
#include "model/ui/message_box.h"
#include "platform/files/file_system.h"
#include "platform/graphics/qt_string.h"
#include "platform/ui/modal.h"
#include "preferences/preference_values.h"
#include "regions/catalogue.h"
#include "regions/region.h"
#include "regions/ui/open_map_dialog.h"
#include "tests/platform/files/scratch_folder.h"
#include "tests/regions/ui/test_catalogue.h"
#include "tests/support/region_builder.h"
#include "tests/support/seam_regions.h"

namespace {

// Runs the workbench's two imports from start to end on a small seam region and checks the
// message, the result and the journal. A test sets chosenFile or chosenMap first and then calls
// Run, whose modal hook answers each window as it opens: the workbench runs the test's clicks, and
// the file or map dialog opened by such a click picks the preset choice. Message texts gather in
// shown, which a test clears between runs. The global window pointers refer to members of the
// fixture and are reset when it ends.
class WorkbenchImportsTest : public testing::Test {
 protected:
  TScratchFolder folder;
  // Declared before map, whose initialiser reads it.
  TSeamRegionsLayout layout;
  std::unique_ptr<TOblast> map = BuildSeamRegion(layout, 0);  // ID 5, its east neighbour 6
  TStat catalogue;
  TNazvyKonstant names;
  TNastaveni settings;
  TFZprava messages;
  TFOblast maps;
  TFAdmin admin;
  std::vector<std::string> shown;
  AnsiString chosenFile;
  const char* chosenMap = "";

  WorkbenchImportsTest() {
    names.FillFromFile("");
    map->ComputeBoundingBox();
    // The neighbour's file is looked for in this folder, where the seam test writes its maps.
    settings.ProstrediSlozkaMap = folder.Path();
    admin.Settings = &settings;
    // Named as the seam maps are saved.
    AddTestHeader(*catalogue.Headers, {6, 1, "Vychod", 16.04, 16.08, 49.0, 49.03, ""})->FileStem = "6";
    // Listed in the catalogue, but no test writes a file for it, so choosing it makes the import
    // fail.
    AddTestHeader(*catalogue.Headers, {9, 1, "Chybi", 17.0, 17.1, 49.0, 49.1, ""});
    FZprava = &messages;
    FOblast = &maps;
  }
  ~WorkbenchImportsTest() override {
    FZprava = nullptr;
    FOblast = nullptr;
  }

  // Returns the workbench's answer to whether the map counts as changed. The hook is entered again
  // for each window that a click in act opens.
  bool Run(const std::function<void(TFAdmin&)>& act) {
    TModalHookScope hook([&](QDialog& d) {
      if (auto* box = qobject_cast<TFZprava*>(&d)) {
        shown.push_back(FromQString(box->LText->text()));
        box->B1->click();
      } else if (auto* files = qobject_cast<QFileDialog*>(&d)) {
        files->selectFile(ToQString(chosenFile));
        // QFileDialog declares accept as protected. Called through the base class it is public,
        // and the virtual call still reaches the file dialog's own version.
        static_cast<QDialog*>(files)->accept();
      } else if (auto* open = qobject_cast<TFOblast*>(&d)) {
        open->PCOblasti->setCurrentIndex(0);
        for (int i = 0; i < open->LVOblasti[0]->count(); ++i) {
          // The row is found by its text, so the order of the list does not matter.
          if (open->LVOblasti[0]->item(i)->text() == chosenMap) open->LVOblasti[0]->setCurrentRow(i);
        }
        open->BOtevrit->click();
      } else if (auto* workbench = qobject_cast<TFAdmin*>(&d)) {
        act(*workbench);
        // Closes the workbench after act, so the tests do not have to.
        workbench->BZavrit->click();
      }
    });
    return admin.Open(nullptr, map.get(), &catalogue, &names);
  }
};

TEST_F(WorkbenchImportsTest, StampsAreReadByTheMapsCountry) {
  chosenFile = folder / "znamky.csv";
  // The third line heads the eighth and ninth columns as the coordinates, and the row for 301 has
  // its values in those same columns. The four lines before that row are not counted as stamps:
  // the message reports one added.
  WriteNative(chosenFile, "a\nb\nc;;;;;;;GPS - lat;GPS - lng\nd\n"
                          "301;Vyhlidka;;;;;;49.015;16.015\n");
  map->CountryCode = 1;
  EXPECT_TRUE(Run([](TFAdmin& a) { a.BCVTZ->click(); }));
  EXPECT_EQ(shown, (std::vector<std::string>{
                       "P\xF8idan\xFD" "ch turistick\xFD" "ch zn\xE1mek: 1, upraven\xFD" "ch turistick\xFD" "ch zn\xE1mek: 0"}));
  // The folder of the chosen file is remembered in the workbench.
  EXPECT_EQ(admin.OpenFolder, folder.Path());
  // A country with neither list imports nothing, yet counts as a change.
  shown.clear();
  map->CountryCode = 3;
  // Taken after the first import, so that only lines added by the second run would show.
  const int32_t journal = map->Journal.Count();
  EXPECT_TRUE(Run([](TFAdmin& a) { a.BCVTZ->click(); }));
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(map->Journal.Count(), journal);
}

TEST_F(WorkbenchImportsTest, SeamsComeFromTheChosenMapFileAndAnUnreadableOneChangesNothing) {
  ASSERT_TRUE(WriteSeamRegions(folder.Path(), layout, 2));
  chosenMap = "Chybi";
  // The failed import leaves the workbench's result false and the journal empty. Its one message
  // names the file that could not be read.
  EXPECT_FALSE(Run([](TFAdmin& a) { a.BImportSvu->click(); }));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("9.obl"), std::string::npos) << shown[0];
  EXPECT_EQ(map->Journal.Count(), 0);

  shown.clear();
  chosenMap = "Vychod";
  EXPECT_TRUE(Run([](TFAdmin& a) { a.BImportSvu->click(); }));
  EXPECT_EQ(shown, (std::vector<std::string>{"Z oblasti 6 zkop\xEDrov\xE1no do oblasti 5 celkem " +
                                             std::to_string(layout.Rows) + " \x9Av\xF9."}));
  // One line for each copied seam and two more for the import as a whole.
  EXPECT_EQ(map->Journal.Count(), layout.Rows + 2);
}

}  // namespace
