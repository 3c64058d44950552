// The main window's "Webová stránka...": a route planned on the sample region written as a
// page through the export dialog, in the default and in a dragged section order; the files
// beside it read back, the pictures kept inside the page's width.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <QSpinBox>
#include <string>
#include <vector>

#include "gps/ui/export_gpx_dialog.h"
#include "language/message_texts.h"
#include "output/ui/export_html_dialog.h"
#include "output/ui/html_appearance_dialog.h"
#include "platform/files/file_system.h"
#include "platform/files/native_path.h"
#include "platform/text/encoding.h"
#include "routing/route.h"
#include "tests/gps/peer_tools.h"
#include "tests/shell/planning_fixture.h"

namespace {

// Exports a planned route as a web page through the real menu command and dialogs, then reads the
// written files back. The dialogs are answered by handlers queued before the command is triggered,
// in the order in which the dialogs appear. The windows the export works with are created in SetUp
// and held in globals, so a setting made there, such as the page width, applies to the next
// export.
class WebPageExport : public PlanningTest {
 protected:
  void SetUp() override {
    PlanningTest::SetUp();
    FExportHtml = new TFExportHtml;
    FHtml = new TFHtml;
    FExportGPX = new TFExportGPX;
  }
  // The base class is torn down while the three windows still exist; they are then deleted in the
  // reverse of their creation order.
  void TearDown() override {
    PlanningTest::TearDown();
    delete FExportGPX;
    FExportGPX = nullptr;
    delete FHtml;
    FHtml = nullptr;
    delete FExportHtml;
    FExportHtml = nullptr;
  }

  // A route between two places drawn on the map.
  TForm1& Planned() {
    TForm1& form = Shown();
    const std::vector<TUzel*> places = DrawnPlaces(2);
    for (TUzel* place : places) DoubleClick(form.PBMapa, PixelOf(place));
    EXPECT_NE(form.Route, nullptr);
    return form;
  }

  // The command answered: prepare works the dialog, the page goes to path, success is said.
  void Export(const AnsiString& path, const std::function<void(TFExportHtml&)>& prepare) {
    // The answers must be queued before the trigger below: first the export dialog, then the file
    // name, then the closing message. The last text asked must be the one that reports success.
    AnswerDialog([prepare](QDialog& dialog) {
      auto* form = dynamic_cast<TFExportHtml*>(&dialog);
      ASSERT_NE(form, nullptr);
      prepare(*form);
      form->BExport->click();
    });
    AnswerFile(path);
    AnswerButton(0);
    Window().MExportHtml->trigger();
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back(), FExportHtml->Messages->Text("ExportUspesny"));
  }

  // Gives one position per heading, in the order of the argument, with npos for a heading that is
  // not on the page. The names are converted first because the page is not in UTF-8 like the
  // literals.
  std::vector<size_t> Headings(const std::string& page, std::initializer_list<const char*> utf8) {
    std::vector<size_t> at;
    for (const char* heading : utf8) at.push_back(page.find("<h2>" + Utf8ToAnsi(heading) + "</h2>"));
    return at;
  }
};

TEST_F(WebPageExport, TheSaveDialogStartsInTheMapsFolderUntilAFolderWasChosenThenThere) {
  Planned();
  const AnsiString folder = dir_ / "stranky/";
  ASSERT_TRUE(ForceDirectories(folder));
  QStringList started;
  for (const AnsiString& answer : {folder + "trasa.html", folder + "znovu.html"}) {
    // Each round meets two dialogs, the export dialog and then the file dialog, so two handlers
    // are queued for it.
    AnswerDialog([](QDialog& dialog) { dynamic_cast<TFExportHtml&>(dialog).BExport->click(); });
    AnswerDialog([&started, answer](QDialog& dialog) {
      auto& files = dynamic_cast<QFileDialog&>(dialog);
      // The folder is noted before a file is selected, as selecting one in another folder could
      // change it.
      started << files.directory().absolutePath();
      files.selectFile(QString::fromStdString(NativePath(answer)));
      // QFileDialog declares accept as protected, so it is called through QDialog, where it is
      // public; being virtual, it still runs the file dialog's own version.
      static_cast<QDialog&>(files).accept();
    });
    AnswerButton(0);
    Window().MExportHtml->trigger();
  }
  ASSERT_EQ(started.size(), 2);
  EXPECT_EQ(QDir(started[0]), QDir(QString::fromStdString(NativePath(FNast->ProstrediSlozkaMap))));
  EXPECT_EQ(QDir(started[1]), QDir(QString::fromStdString(NativePath(folder))));
}

TEST_F(WebPageExport, ARoutePlannedOnTheSampleRegionInTheDefaultAndADraggedOrder) {
  TForm1& form = Planned();
  ASSERT_NE(form.Route, nullptr);
  const AnsiString folder = dir_ / "web/";
  ASSERT_TRUE(ForceDirectories(folder));
  // The width the picture check below relies on: 600 minus 20 gives 580.
  FHtml->SESirkaPlochy->setValue(600);
  Export(folder + "trasa.html", [](TFExportHtml&) {});
  const std::string page = ReadNative(folder + "trasa.html");
  const std::vector<size_t> at = Headings(page, {"Výškový profil", "Itinerář", "Soubory", "Mapa", "Statistika"});
  // Presence is settled first, since npos is the largest value and a missing last heading would
  // otherwise pass as being in order.
  for (size_t i = 0; i < at.size(); ++i) ASSERT_NE(at[i], std::string::npos) << i;
  for (size_t i = 1; i < at.size(); ++i) EXPECT_LT(at[i - 1], at[i]) << i;
  EXPECT_EQ(page.find("Rychlostn"), std::string::npos);

  // Pictures at most the page width minus 20.
  int status = 0;
  // Runs only where the tool is installed. The decoded picture starts with the type P6 and then
  // the width, so the first seven characters show a width of 580 whatever the height is.
  if (HaveTool("djpeg")) {
    for (const char* picture : {"trasa-profil.jpg", "trasa-mapa.jpg"}) {
      const std::string header = RunCommand("djpeg -pnm '" + folder + "Obrazky/" + picture + "' | head -c 12", status);
      EXPECT_EQ(header.substr(0, 7), "P6\n580 ") << picture;
    }
  }
  if (HaveTool("gpsbabel")) {
    const std::string out =
        RunCommand("gpsbabel -t -i gpx -f '" + folder + "Obrazky/trasa.gpx' -o unicsv -F - 2>&1", status);
    EXPECT_EQ(status, 0) << out;
  }
  // The route file opens in the program as the same route.
  const double length = form.Route->Length;
  // Opening the file replaces form.Route, which is why the length was copied beforehand.
  form.OpenRouteFile(folder + "Obrazky/trasa.t", false);
  ASSERT_NE(form.Route, nullptr);
  EXPECT_NEAR(form.Route->Length, length, 1e-9);

  // Statistics first, the profile last.
  Export(folder + "druha.htm", [](TFExportHtml& dialog) {
    // Moving row 5 to the top pushes the profile from row 0 to row 1, which is where the second
    // move picks it up to put it last.
    dialog.LVPoradiDragDrop(5, 0);
    dialog.LVPoradiDragDrop(1, 5);
  });
  const std::string dragged = ReadNative(folder + "druha.htm");
  const std::vector<size_t> moved = Headings(dragged, {"Statistika", "Itinerář", "Soubory", "Mapa", "Výškový profil"});
  for (size_t i = 1; i < moved.size(); ++i) EXPECT_LT(moved[i - 1], moved[i]) << i;
}

}  // namespace
