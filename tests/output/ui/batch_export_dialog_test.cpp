// The batch conversion dialog: when Start may be pressed, the list's buttons, a batch written
// through the image export with the done flag, a batch that writes nothing, the saved state
// and a screenshot.

#include "output/ui/batch_export_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <iostream>

#include "gps/ui/import_file_list.h"
#include "output/route_batch.h"
#include "output/ui/export_image_dialog.h"
#include "platform/files/file_io.h"
#include "platform/files/file_system.h"
#include "platform/graphics/image_list.h"
#include "platform/graphics/qt_string.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/text/string_list.h"
#include "platform/ui/qt_list_view.h"
#include "preferences/preference_values.h"
#include "tests/diary/installed_test_map.h"
#include "tests/output/test_icons.h"
#include "tests/output/ui/dialog_answers.h"
#include "tests/platform/files/scratch_folder.h"

namespace {

// The dialog reaches its message box and the image export form through global pointers, so SetUp
// points them at members of this fixture. TearDown clears them before those members are destroyed.
class BatchExportDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    FZprava = &box;
    FExportObr = &pictures;
    pictures.Preferences = &settings;
    FillTestIcons(icons, 150);
    // The map has to be installed before ScanMaps looks through the folder. The route file is
    // given the same number, 7, as the map.
    ASSERT_TRUE(InstallTestMap(dir.Path(), "Jedna", "Dve", 7));
    ASSERT_TRUE(WriteTestRouteFile(dir / "Okruh.t", 7));
    dialog.ScanMaps(dir.Path());
  }
  void TearDown() override {
    FZprava = nullptr;
    FExportObr = nullptr;
  }
  // Puts rows straight into the list without a file dialog. The files need not exist, and the
  // tests use that for rows such as "a.t".
  void AddFiles(TFHromadnyExport& d, std::initializer_list<AnsiString> files) {
    TStringList list;
    for (const AnsiString& file : files) list.Add(file);
    d.FileList->AddFiles(list);
  }

  TScratchFolder dir;
  TFZprava box;
  TNastaveni settings;
  TImageList icons{16, 16};
  TFExportObr pictures;
  TFHromadnyExport dialog;
};

TEST_F(BatchExportDialog, StartNeedsAKindAFolderAndRowsAndTheListButtonsFollowTheRows) {
  EXPECT_FALSE(dialog.BOK->isEnabled());
  EXPECT_TRUE(dialog.CBMapaAProfil->isChecked());
  EXPECT_FALSE(dialog.BOdstranit->isEnabled());
  EXPECT_FALSE(dialog.BOdstranitVse->isEnabled());
  AddFiles(dialog, {dir / "a.t", dir / "b.t"});
  EXPECT_TRUE(dialog.BOdstranitVse->isEnabled());
  EXPECT_FALSE(dialog.BOK->isEnabled()) << "no folder yet";
  dialog.EVystup->setText("/tmp/");
  // Setting the folder text leaves the button as it was; the next click on a kind makes the dialog
  // look at the folder again.
  EXPECT_FALSE(dialog.BOK->isEnabled()) << "typing does not re-evaluate";
  // This click unticks the kind that is ticked by default, so no kind is left although rows and
  // folder are present.
  dialog.CBMapaAProfil->click();
  EXPECT_FALSE(dialog.BOK->isEnabled()) << "no kind ticked";
  dialog.CBMapa->click();
  EXPECT_TRUE(dialog.BOK->isEnabled());
  dialog.LVSoubory->List().Item(0)->SetSelected(true);
  EXPECT_TRUE(dialog.BOdstranit->isEnabled());
  dialog.BOdstranit->click();
  EXPECT_TRUE(dialog.BOdstranitVse->isEnabled()) << "one row left";
  EXPECT_TRUE(dialog.BOK->isEnabled());
  dialog.BOdstranitVse->click();
  EXPECT_FALSE(dialog.BOdstranitVse->isEnabled());
  EXPECT_FALSE(dialog.BOK->isEnabled());
  // Adding rows updates both buttons by itself, with the folder and kind kept from before.
  AddFiles(dialog, {dir / "a.t"});
  EXPECT_TRUE(dialog.BOdstranitVse->isEnabled());
  EXPECT_TRUE(dialog.BOK->isEnabled());
}

TEST_F(BatchExportDialog, ABatchWritesOnePicturePerFileAndOnlyThenClaimsSuccess) {
  ASSERT_TRUE(ForceDirectories(dir / "out/"));
  TDialogAnswers answers;
  // The answer has to be queued before Execute, which shows the dialog and runs the answer while
  // it is open.
  answers.Then([&](QDialog& shown) {
    auto& d = static_cast<TFHromadnyExport&>(shown);
    AddFiles(d, {dir / "Okruh.t"});
    d.EVystup->setText(ToQString(dir / "out/"));
    // Needed because setText alone does not enable the button, and a click on a disabled button
    // does nothing.
    d.UpdateStart();
    d.BOK->click();
  });
  EXPECT_TRUE(dialog.Execute(&icons));
  EXPECT_EQ(dialog.PicturesWritten, 1);
  const auto picture = ReadFileBytes(dir / "out/Okruh - mapa a profil.jpg");
  ASSERT_TRUE(picture.has_value());
  // FF D8 is the marker that starts a JPEG file.
  EXPECT_EQ(picture->substr(0, 2), "\xFF\xD8");
  EXPECT_EQ(pictures.Icons, &icons);

  // Every row skipped: the dialog closes, but says nothing was done.
  answers.Then([&](QDialog& shown) {
    auto& d = static_cast<TFHromadnyExport&>(shown);
    // The same dialog object runs a second time, so the row of the first batch is taken out before
    // the file that does not exist is added.
    d.FileList->RemoveAll();
    AddFiles(d, {dir / "Chybi.t"});
    d.UpdateStart();
    d.BOK->click();
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_FALSE(dialog.Execute(&icons));
}

TEST_F(BatchExportDialog, TheChoicesAreKeptBetweenRuns) {
  const AnsiString file = dir / "state.ini";
  dialog.EVystup->setText("/data/obrazky/");
  dialog.CBProfil->setChecked(true);
  dialog.CBMapaAProfil->setChecked(false);
  dialog.CPripona->setCurrentIndex(1);
  dialog.FileList->OpenFolder = "/data/trasy/";
  {
    TRegIniFile store("Software\\Test", file);
    dialog.WriteState(store);
    // The settings are flushed and the store closed before a second store reads the same file.
    ASSERT_TRUE(store.Flush());
  }
  TFHromadnyExport again;
  again.ReadState(TRegIniFile("Software\\Test", file));
  EXPECT_EQ(again.EVystup->text(), "/data/obrazky/");
  EXPECT_TRUE(again.CBProfil->isChecked());
  // This kind was never ticked, so its false comes from the state as saved, next to CBProfil,
  // which was ticked, and CBMapaAProfil, which was unticked.
  EXPECT_FALSE(again.CBMapa->isChecked());
  EXPECT_FALSE(again.CBMapaAProfil->isChecked());
  EXPECT_EQ(again.CPripona->currentIndex(), 1);
  EXPECT_EQ(again.FileList->OpenFolder, "/data/trasy/");
}

TEST_F(BatchExportDialog, Screenshot) {
  TDialogAnswers answers;
  answers.Then([&](QDialog& shown) {
    auto& d = static_cast<TFHromadnyExport&>(shown);
    AddFiles(d, {dir / "Okruh.t", dir / "Druhy.t"});
    d.EVystup->setText("/data/obrazky/");
    d.UpdateStart();
    // Lets pending layout and paint events run before the window is grabbed. Start is not pressed,
    // so no batch is written and the result of Execute is of no interest.
    QApplication::processEvents();
    const QString file = QDir::current().absoluteFilePath("batch_export.png");
    EXPECT_TRUE(d.grab().toImage().save(file, "PNG"));
    std::cout << "Screenshot: " << file.toStdString() << std::endl;
  });
  dialog.Execute(&icons);
}

}  // namespace
