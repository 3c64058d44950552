// The route XML export dialog: the export with its pictures and done text, a refused empty
// size, a failed write reported with the dialog left open, the stored folder and a screenshot.

#include "output/ui/export_xml_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "language/message_texts.h"
#include "platform/files/native_path.h"
#include "platform/graphics/jpeg.h"
#include "platform/graphics/qt_string.h"
#include "platform/settings/reg_ini_file.h"
#include "tests/output/route_page_fixture.h"
#include "tests/output/ui/dialog_answers.h"

namespace {

// Exports a route as XML through the real dialog and checks the written files and the messages.
// Execute queues the test's answer and shows the dialog; within that answer ChooseFile queues the
// reply to the file dialog, so it has to stand before the click on BExport. The path is captured
// by value because the reply runs later. FZprava points at the fixture's box only between SetUp
// and TearDown.
class ExportXmlDialog : public RoutePageTest {
 protected:
  void SetUp() override {
    FZprava = &box;
    dialog.Preferences = &settings;
  }
  void TearDown() override { FZprava = nullptr; }

  bool Execute(TDialogAnswers& answers, const std::function<void(TFExport&)>& answer) {
    answers.Then([answer](QDialog& shown) { answer(static_cast<TFExport&>(shown)); });
    return dialog.Execute("Trasa", route.get(), &map, nullptr, &icons, &statistics, &names);
  }
  static void ChooseFile(TDialogAnswers& answers, const AnsiString& path) {
    answers.Then([path](QDialog& shown) {
      dynamic_cast<QFileDialog&>(shown).selectFile(QString::fromStdString(NativePath(path)));
      shown.accept();
    });
  }

  TFZprava box;
  TFExport dialog;
};

TEST_F(ExportXmlDialog, TheDocumentAndItsPicturesAreWrittenAndTheDoneTextShown) {
  TDialogAnswers answers;
  EXPECT_TRUE(Execute(answers, [&](TFExport& d) {
    d.SESirkaMapy->setValue(400);
    ChooseFile(answers, dir / "Trasa.XML");
    d.BExport->click();
  }));
  ASSERT_EQ(answers.Messages.size(), 1u);
  EXPECT_EQ(answers.Messages[0], ToQString(dialog.Messages->Text("ExportUspesny")).toStdString());
  // The xmllint program must be installed; exit code 0 means the document is well formed.
  EXPECT_EQ(std::system(("xmllint --noout " + std::string(dir / "Trasa.XML")).c_str()), 0);
  TBitmap picture;
  // The pictures take the document's name without its ending. The map has the width set above,
  // while the profile keeps its default of 750.
  LoadJpegFile(dir / "Trasa-mapa.jpg", picture);
  EXPECT_EQ(picture.Width(), 400);
  LoadJpegFile(dir / "Trasa-profil.jpg", picture);
  EXPECT_EQ(picture.Width(), 750);
  EXPECT_EQ(dialog.SaveFolder, dir.Path());
}

TEST_F(ExportXmlDialog, AnEmptySizeIsRefusedByNameAndAFailedWriteReported) {
  TDialogAnswers answers;
  EXPECT_FALSE(Execute(answers, [&](TFExport& d) {
    // Emptied through the inner line edit, because setValue can only put in a number.
    d.SEVyskaMapy->findChild<QLineEdit*>()->clear();
    d.BExport->click();
    ASSERT_EQ(answers.Messages.size(), 1u);
    EXPECT_NE(answers.Messages[0].find("Mapa"), std::string::npos);
    // A valid height is needed to get past the size check to the file dialog.
    d.SEVyskaMapy->setValue(300);
    // The name has no ending and its folder does not exist; the message below shows that ".xml"
    // was added before the write was tried.
    ChooseFile(answers, dir / "chybi/Trasa");
    d.BExport->click();
    ASSERT_EQ(answers.Messages.size(), 2u);
    EXPECT_NE(answers.Messages[1].find("chybi/Trasa.xml"), std::string::npos);
    EXPECT_TRUE(d.isVisible());
    d.BStorno->click();
  }));
  EXPECT_EQ(answers.Messages.size(), 2u) << "no done text";
}

TEST_F(ExportXmlDialog, TheSaveFolderIsStored) {
  dialog.SaveFolder = "/xml/";
  {
    // The block closes this store before a second one opens the same file.
    TRegIniFile store("Test", dir / "s.ini");
    dialog.WriteState(store);
  }
  TFExport other;
  TRegIniFile store("Test", dir / "s.ini");
  other.ReadState(store);
  EXPECT_EQ(other.SaveFolder, "/xml/");
}

TEST_F(ExportXmlDialog, Screenshot) {
  TDialogAnswers answers;
  Execute(answers, [](TFExport& d) {
    // Lets the dialog finish painting before it is grabbed.
    QApplication::processEvents();
    const QImage image = d.grab().toImage();
    const QString file = QDir::current().absoluteFilePath("export_xml.png");
    EXPECT_TRUE(image.save(file, "PNG"));
    std::cout << "Screenshot: " << file.toStdString() << std::endl;
    d.BStorno->click();
  });
}

}  // namespace
