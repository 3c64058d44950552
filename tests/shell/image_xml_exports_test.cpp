// The main window's "Obrázek..." and hidden "XML..." route commands: a route planned on the
// sample region saved as a picture and as an XML document through their dialogs.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <QTabWidget>
#include <cstdlib>
#include <type_traits>
#include <vector>

#include "language/message_texts.h"
#include "output/ui/export_image_dialog.h"
#include "output/ui/export_xml_dialog.h"
#include "platform/graphics/jpeg.h"
#include "platform/graphics/qt_string.h"
#include "tests/shell/planning_fixture.h"

namespace {

// Triggers the two export actions on a planned route and checks the files written or the folder
// offered. Each command opens a chain of dialogs (export dialog, save dialog, closing message),
// and their answers are queued in that order before the action is triggered. Both export dialogs
// are globals that the fixture creates after the base setup and deletes after the base teardown.
class ImageAndXmlExports : public PlanningTest {
 protected:
  void SetUp() override {
    PlanningTest::SetUp();
    FExportObr = new TFExportObr;
    FExport = new TFExport;
  }
  void TearDown() override {
    PlanningTest::TearDown();
    delete FExport;
    FExport = nullptr;
    delete FExportObr;
    FExportObr = nullptr;
  }
  // Double clicks on two drawn places make the route. A function that returns a value cannot use
  // ASSERT, so a missing route is only recorded here and each test asserts it again before going
  // on.
  TForm1& Planned() {
    TForm1& form = Shown();
    for (TUzel* place : DrawnPlaces(2)) DoubleClick(form.PBMapa, PixelOf(place));
    EXPECT_NE(form.Route, nullptr);
    return form;
  }
};

TEST_F(ImageAndXmlExports, TheRouteMenuSavesAPictureAndAnXmlDocument) {
  TForm1& form = Planned();
  ASSERT_NE(form.Route, nullptr);
  EXPECT_FALSE(form.MExportXml->isVisible());
  // Picks the second page of the dialog; the 600 by 600 picture checked below is what that page
  // gives with its settings untouched.
  AnswerDialog([](QDialog& dialog) {
    auto& shown = dynamic_cast<TFExportObr&>(dialog);
    shown.PC->setCurrentIndex(1);
    shown.BExport->click();
  });
  AnswerFile(dir_ / "mapa.jpg");
  AnswerButton(0);
  form.MExportObrazku->trigger();
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.back(), FExportObr->Messages->Text("ExportUspesny"));
  TBitmap picture;
  LoadJpegFile(dir_ / "mapa.jpg", picture);
  EXPECT_EQ(picture.Width(), 600);
  EXPECT_EQ(picture.Height(), 600);

  AnswerDialog([](QDialog& dialog) { dynamic_cast<TFExport&>(dialog).BExport->click(); });
  // Given without an extension: the export adds .xml and puts its map picture beside it as
  // trasa-mapa.jpg.
  AnswerFile(dir_ / "trasa");
  AnswerButton(0);
  form.MExportXml->trigger();
  EXPECT_EQ(asked.back(), FExport->Messages->Text("ExportUspesny"));
  // Exit status 0 means the document is well formed. A missing xmllint gives another status and
  // fails the test too.
  EXPECT_EQ(std::system(("xmllint --noout '" + std::string(dir_ / "trasa.xml") + "'").c_str()), 0);
  LoadJpegFile(dir_ / "trasa-mapa.jpg", picture);
  EXPECT_EQ(picture.Width(), 750);
}

TEST_F(ImageAndXmlExports, SaveDialogsStartInTheRememberedFolderWhileItExistsElseInTheMapsFolder) {
  TForm1& form = Planned();
  ASSERT_NE(form.Route, nullptr);
  struct TCase {
    const char* Remembered;
    bool InMaps;
  };
  const AnsiString kept = dir_ / "kept/";
  ASSERT_TRUE(QDir().mkpath(ToQString(kept)));
  // Nothing remembered and a folder that does not exist both fall back to the maps folder; only
  // the folder created above is used as it is.
  const TCase cases[] = {{"", true}, {"/nonexistent/folder/", true}, {kept.c_str(), false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Remembered);
    const QDir expected(ToQString(c.InMaps ? FNast->ProstrediSlozkaMap : kept));
    // Checks the folder and rejects the dialog, so no file is written. The ASSERT leaves just this
    // lambda, and the loop goes on.
    const auto started = [&](QDialog& dialog) {
      auto* files = dynamic_cast<QFileDialog*>(&dialog);
      ASSERT_NE(files, nullptr);
      EXPECT_EQ(QDir(files->directory()), expected) << files->directory().absolutePath().toStdString();
      dialog.reject();
    };
    // The export dialog of this kind forgets its folder, then opens its save dialog.
    const auto forgetting = [&c]([[maybe_unused]] auto* kind) {
      // The pointer passed in is null and serves only for its type, which names the dialog class
      // to cast to. Holding the case by reference works because the dialogs run inside trigger,
      // within the same turn of the loop.
      return [&c](QDialog& dialog) {
        auto& shown = dynamic_cast<std::remove_pointer_t<decltype(kind)>&>(dialog);
        shown.SaveFolder = c.Remembered;
        shown.BExport->click();
      };
    };
    AnswerDialog(forgetting(static_cast<TFExportObr*>(nullptr)));
    AnswerDialog(started);
    form.MExportObrazku->trigger();
    AnswerDialog(forgetting(static_cast<TFExport*>(nullptr)));
    AnswerDialog(started);
    form.MExportXml->trigger();
  }
}

}  // namespace
