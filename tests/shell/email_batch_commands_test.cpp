// The route menu's "Odeslat e-mailem..." and "Převod tras do obrázků...": the e-mail dialog
// gets the planned route under its display name, the web-page export switched to its e-mail
// mode; the batch's done text only when the batch wrote pictures. And the hidden generator
// offering every saved route of every map to the XML export.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "language/message_texts.h"
#include "output/ui/batch_export_dialog.h"
#include "output/ui/email_dialog.h"
#include "output/ui/export_html_dialog.h"
#include "output/ui/export_image_dialog.h"
#include "output/ui/export_xml_dialog.h"
#include "platform/graphics/qt_string.h"
#include "regions/catalogue.h"
#include "regions/region.h"
#include "regions/region_header_list.h"
#include "routing/route.h"
#include "tests/diary/installed_test_map.h"
#include "tests/shell/planning_fixture.h"

namespace {

// Runs the route menu's e-mail and batch commands, and the generator of XML exports, with the
// dialogs they open answered by queued functions. The dialogs are globals that the commands reach
// by name, so each fixture creates them after the base set-up and deletes them after the base
// tear-down. The checks look at what a command put into a dialog before showing it and at what it
// did once the dialog closed.
class EmailAndBatchCommands : public PlanningTest {
 protected:
  void SetUp() override {
    PlanningTest::SetUp();
    FExportObr = new TFExportObr;
    FExportHtml = new TFExportHtml;
    FEmail = new TFEmail;
    FHromadnyExport = new TFHromadnyExport;
  }
  void TearDown() override {
    // The base is torn down first, while the dialogs still exist, and they are then deleted in the
    // reverse order of their creation.
    PlanningTest::TearDown();
    for (QWidget* form : std::initializer_list<QWidget*>{FHromadnyExport, FEmail, FExportHtml, FExportObr}) delete form;
    FHromadnyExport = nullptr;
    FEmail = nullptr;
    FExportHtml = nullptr;
    FExportObr = nullptr;
  }
};

TEST_F(EmailAndBatchCommands, TheEmailDialogGetsThePlannedRoute) {
  TForm1& form = Shown();
  EXPECT_FALSE(form.MOdeslatTrasu->isEnabled()) << "no route yet";
  EXPECT_TRUE(form.MHromadnyExport->isEnabled());
  for (TUzel* place : DrawnPlaces(2)) DoubleClick(form.PBMapa, PixelOf(place));
  ASSERT_NE(form.Route, nullptr);
  EXPECT_TRUE(form.MOdeslatTrasu->isEnabled());
  const QString title = ToQString(form.Route->DisplayName(form.RouteFileName));
  // An address is put in beforehand; otherwise an empty field in the dialog would not prove that
  // the command clears it.
  FEmail->MKomuHrom->setPlainText("a@example.org");
  // The checks run while the dialog is open, and Storno ends it, so nothing is sent.
  AnswerDialog([&](QDialog& dialog) {
    auto& shown = dynamic_cast<TFEmail&>(dialog);
    EXPECT_EQ(shown.EPredmet->text(), title);
    EXPECT_TRUE(shown.MKomuHrom->toPlainText().isEmpty()) << "the recipients are cleared";
    EXPECT_FALSE(shown.BOdeslat->isEnabled());
    shown.BStorno->click();
  });
  form.MOdeslatTrasu->trigger();
  EXPECT_TRUE(FExportHtml->EmailMode);
  // The export dialog is given the window's own route, not a copy, so the pointer is valid only as
  // long as that route is.
  EXPECT_EQ(FExportHtml->Route, form.Route.get());
  EXPECT_EQ(FExportHtml->ETitulek->text(), title);
  EXPECT_FALSE(FExportHtml->CBRychlostniProfil->isChecked());
}

TEST_F(EmailAndBatchCommands, TheBatchDoneTextFollowsOnlyABatchThatWrotePictures) {
  TForm1& form = Shown();
  for (const bool done : {true, false}) {
    asked.clear();
    AnswerDialog([done](QDialog& dialog) {
      auto& shown = dynamic_cast<TFHromadnyExport&>(dialog);
      // The flag is set by hand in place of a real batch. The dialog is accepted in both rounds,
      // so only the flag can decide about the message.
      shown.BatchDone = done;
      shown.accept();
    });
    // An answer is queued only when a message is due; in the other round the count of asked texts
    // must stay 0.
    if (done) AnswerButton(0);
    form.MHromadnyExport->trigger();
    EXPECT_EQ(asked.size(), done ? 1u : 0u);
    // The expectation above does not stop the test, and back() on an empty vector is undefined.
    if (done && !asked.empty()) {
      EXPECT_EQ(asked.back(), FExportObr->Messages->Text("ExportUspesny"));
    }
  }
  EXPECT_EQ(FExportObr->Icons, &form.ILItinerar);
}

}  // namespace

namespace {

// Needs only the export dialog besides the plain shell fixture, as no route is planned here: the
// generator takes its routes from the maps.
class XmlGenerator : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    FExport = new TFExport;
  }
  void TearDown() override {
    ShellTest::TearDown();
    delete FExport;
    FExport = nullptr;
  }
};

// Every map but the catalogue's first is opened alone, and each of its saved routes offered.
TEST_F(XmlGenerator, EverySavedRouteOfEveryMapButTheFirstIsOfferedForExport) {
  // Both maps hold routes of the same names, so the names alone cannot tell which map was opened;
  // the IDs 7 and 8 can.
  ASSERT_TRUE(InstallTestMap(maps, "Jedna", "Dve", 7));
  ASSERT_TRUE(InstallTestMap(maps, "Jedna", "Dve", 8));
  TForm1& form = Window();
  form.Catalogue->ScanMapFolder(maps);
  ASSERT_EQ(form.Catalogue->Headers->Count(), 2);
  // The ID is read from the catalogue instead of assuming that 8 comes second, because the order
  // of the headers decides which map is skipped.
  const int32_t second = form.Catalogue->Headers->Item(1)->ID;
  EXPECT_TRUE(form.VygenerujvechnaXML1->isVisible());
  std::vector<AnsiString> offered;
  // Two answers for the two routes of the second map. Cancelling the first dialog must not stop
  // the second from being offered.
  for (int i = 0; i < 2; ++i)
    AnswerDialog([&](QDialog& dialog) {
      auto& shown = dynamic_cast<TFExport&>(dialog);
      EXPECT_EQ(shown.Region, form.WorkingMap.get());
      EXPECT_EQ(form.WorkingMap->ID, second);
      offered.push_back(shown.Route->Name);
      shown.BStorno->click();
    });
  form.VygenerujvechnaXML1->trigger();
  EXPECT_EQ(offered, (std::vector<AnsiString>{"Jedna", "Dve"}));
  // The offered routes do not become the planned route of the window.
  EXPECT_EQ(form.Route, nullptr);
  ASSERT_NE(form.WorkingMap, nullptr);
  EXPECT_EQ(form.WorkingMap->ID, second) << "the last map stays open";
}

}  // namespace
