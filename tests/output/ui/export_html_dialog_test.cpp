// The web-page export dialog: its stored choices, the section order list, what it shows for
// a route, a track and the diary, and the export button with its file dialog, its success
// message and its report of what could not be written.

#include "output/ui/export_html_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QDir>
#include <iostream>
#include <memory>

#include "gps/ui/export_gpx_dialog.h"
#include "output/ui/html_appearance_dialog.h"
#include "platform/files/file_system.h"
#include "platform/files/native_path.h"
#include "platform/graphics/qt_string.h"
#include "platform/settings/reg_ini_file.h"
#include "preferences/form_state_steps.h"
#include "regions/catalogue.h"
#include "tests/diary/installed_test_map.h"
#include "tests/output/route_page_fixture.h"
#include "tests/output/test_diary_source.h"
#include "tests/output/ui/dialog_answers.h"

namespace {

// The dialog finds its message box, appearance form and GPX options through global pointers, set
// to members here and cleared before those are destroyed. Tests queue an answer and then call
// Execute, which runs the answer while the dialog is open.
class ExportHtmlDialog : public RoutePageTest {
 protected:
  void SetUp() override {
    FZprava = &box;
    FHtml = &look;
    FExportGPX = &gpxOptions;
    dialog.Preferences = &settings;
  }
  void TearDown() override {
    FZprava = nullptr;
    FHtml = nullptr;
    FExportGPX = nullptr;
  }

  // The route's export as the main window starts it; answer works the dialog.
  void ExecuteForRoute(TDialogAnswers& answers, const std::function<void(TFExportHtml&)>& answer) {
    answers.Then([answer](QDialog& shown) { answer(static_cast<TFExportHtml&>(shown)); });
    dialog.Execute("Trasa 1/2", route.get(), nullptr, &map, nullptr, &itinerary, &icons, &statistics, &icons,
                   nullptr, &names, false, &settings.Rychlost);
  }

  static void ChooseFile(TDialogAnswers& answers, const AnsiString& path, QString* proposed = nullptr) {
    // Has to be queued before the export button is clicked, since the click opens the file dialog.
    // The proposed name is read before selectFile replaces it. The cast to a reference throws if
    // another kind of dialog appears.
    answers.Then([path, proposed](QDialog& shown) {
      auto& files = dynamic_cast<QFileDialog&>(shown);
      if (proposed != nullptr) *proposed = files.selectedFiles().value(0);
      files.selectFile(QString::fromStdString(NativePath(path)));
      shown.accept();
    });
  }

  TFZprava box;
  TFHtml look;
  TFExportGPX gpxOptions;
  TFExportHtml dialog;
};

// Writes the order as digits, one per row, each the number of a section.
std::string Order(const TFExportHtml& d) { return SectionOrderText(d.SectionOrder()); }

TEST_F(ExportHtmlDialog, AnEmptyStoreGivesTheDesignChoicesAndTheDefaultOrder) {
  // The file does not exist, so every value read below is a default.
  TRegIniFile store("Test", dir / "empty.ini");
  dialog.ReadSizes(store);
  dialog.ReadPartsAndFolder(store);
  dialog.ReadColumnsAndOrder(store, names);
  const TRoutePageOptions o = dialog.Options();
  EXPECT_EQ(std::tuple(o.ProfileWidth, o.ProfileHeight, o.MapWidth, o.MapHeight, o.MapMargin),
            std::tuple(750, 250, 750, 500, 15));
  EXPECT_TRUE(o.RouteLine && o.Itinerary && o.Statistics && o.Profile && o.Map && o.Gpx && o.Kml && o.RouteFile &&
              o.Plt);
  // The second digit is 5, so the second row has to show the caption of section 5.
  EXPECT_EQ(Order(dialog), "051234");
  EXPECT_EQ(FromQString(dialog.LVPoradi->item(1)->text()), names.HtmlSectionNames[5]);
  // Turns the ticks into a text of ones and zeros, the form in which the defaults are kept.
  std::string ticks;
  for (bool tick : o.ItineraryColumns) ticks += tick ? '1' : '0';
  EXPECT_EQ(ticks.substr(0, 14), DefaultItineraryColumnTicks);
  EXPECT_TRUE(dialog.CBRocniVzdalenost->isChecked() && dialog.CBRocniNahoru->isChecked() &&
              dialog.CBRocniDolu->isChecked());
  EXPECT_TRUE(dialog.CBRocniCas->isHidden());
}

TEST_F(ExportHtmlDialog, EveryKeyIsSavedAndReadBackAndABadOrderFallsBack) {
  // The five sizes all differ from the defaults, so reading them back cannot succeed by accident.
  dialog.SESirkaProfilu->setValue(640);
  dialog.SEVyskaProfilu->setValue(200);
  dialog.SESirkaMapy->setValue(500);
  dialog.SEVyskaMapy->setValue(300);
  dialog.SEOkrajMapy->setValue(40);
  for (QCheckBox* box : {dialog.CBTrasa, dialog.CBMapa, dialog.CBProfil, dialog.CBItinerar, dialog.CBGpx, dialog.CBT,
                         dialog.CBKml, dialog.CBPlt, dialog.CBStatistika, dialog.CBRocniVzdalenost,
                         dialog.CBRocniNahoru, dialog.CBRocniDolu, dialog.CBRocniCas})
    box->setChecked(false);
  dialog.SaveFolder = dir.Path();
  dialog.CLBItinerar->item(2)->setCheckState(Qt::Checked);
  dialog.SetSectionOrder(SectionOrderFromText("432105"));
  // Registering collects the dialog's reading and writing steps; nothing is stored until WriteAll
  // runs them.
  TFormStateSteps steps;
  dialog.RegisterStateSteps(steps, names);
  TRegIniFile store("Test", dir / "s.ini");
  steps.WriteAll(store);
  EXPECT_EQ(store.ReadString("FExportHtml", "PoradiOddilu", ""), "432105");
  EXPECT_EQ(store.ReadString("FExportHtml", "SloupceItinerare", "").substr(0, 14), "11110000011111");

  // A fresh dialog reads the store, so nothing can be left over from the one that wrote it.
  TFExportHtml read;
  TFormStateSteps reads;
  read.RegisterStateSteps(reads, names);
  reads.ReadAll(store);
  EXPECT_EQ(std::tuple(read.SESirkaProfilu->value(), read.SEVyskaProfilu->value(), read.SESirkaMapy->value(),
                       read.SEVyskaMapy->value(), read.SEOkrajMapy->value()),
            std::tuple(640, 200, 500, 300, 40));
  for (QCheckBox* box : {read.CBTrasa, read.CBMapa, read.CBProfil, read.CBItinerar, read.CBGpx, read.CBT, read.CBKml,
                         read.CBPlt, read.CBStatistika, read.CBRocniVzdalenost, read.CBRocniNahoru, read.CBRocniDolu,
                         read.CBRocniCas})
    EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
  EXPECT_EQ(read.SaveFolder, dir.Path());
  EXPECT_EQ(read.CLBItinerar->item(2)->checkState(), Qt::Checked);
  EXPECT_EQ(Order(read), "432105");

  // A valid order has the digits 0 to 5 once each. These fail by repeating a digit, by having five
  // or seven of them, and by containing a letter. The whole order then falls back, not just the
  // bad part.
  for (const char* bad : {"000000", "05123", "0123456", "x51234"}) {
    store.WriteString("FExportHtml", "PoradiOddilu", bad);
    read.ReadColumnsAndOrder(store, names);
    EXPECT_EQ(Order(read), "051234") << bad;
  }
}

TEST_F(ExportHtmlDialog, ADraggedSectionTakesTheTargetsPlace) {
  struct TCase {
    int dragged, target;
    // From "051234", dragging row 0 onto row 3 takes out the 0, leaving "51234", and puts it back
    // at index 3: "512034". Row 4 onto row 1 moves the 3 and gives "035124". Dropping a row on
    // itself or on no row (-1) changes nothing.
    const char* order;
  } cases[] = {{0, 3, "512034"}, {4, 1, "035124"}, {2, 2, "051234"}, {1, -1, "051234"}};
  for (const TCase& c : cases) {
    // Each case starts from the default order, so the cases do not build on one another.
    dialog.SetSectionOrder(DefaultSectionOrder);
    dialog.LVPoradiDragDrop(c.dragged, c.target);
    EXPECT_EQ(Order(dialog), c.order) << c.dragged << " onto " << c.target;
    // The moved section stays selected at its new row.
    if (c.target >= 0) {
      EXPECT_EQ(dialog.LVPoradi->currentRow(), c.target);
    }
  }
  // Only a drag that starts in the order list itself is accepted.
  EXPECT_TRUE(dialog.LVPoradiDragOver(dialog.LVPoradi));
  EXPECT_FALSE(dialog.LVPoradiDragOver(dialog.CLBItinerar));
}

TEST_F(ExportHtmlDialog, SizeBoxesTakeDigitsOnly) {
  QLineEdit* edit = dialog.SEOkrajMapy->findChild<QLineEdit*>();
  // With the old value selected, the first accepted digit replaces it. The letter and the full
  // stop are refused, so 2 and 5 leave "25".
  edit->selectAll();
  for (const auto& [key, text] :
       {std::pair{Qt::Key_X, QString("x")}, {Qt::Key_2, QString("2")}, {Qt::Key_Period, QString(".")},
        {Qt::Key_5, QString("5")}}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(edit, &press);
  }
  EXPECT_EQ(edit->text(), "25");
}

TEST_F(ExportHtmlDialog, TheListsShowTheCaptionsOfTheLoadedLanguage) {
  names.HtmlSectionNames[4] = "Statistics";
  itinerary.SetColumnCaption(1, "Distance");
  TDialogAnswers answers;
  ExecuteForRoute(answers, [](TFExportHtml& d) {
    // Section 4 is the last digit of the default order "051234", which puts it in row 5.
    EXPECT_EQ(d.LVPoradi->item(5)->text(), "Statistics");
    EXPECT_EQ(d.CLBItinerar->item(1)->text(), "Distance");
    d.BStorno->click();
  });
}

TEST_F(ExportHtmlDialog, ATrackHidesTheItineraryAndTheRouteLineAndGetsThemBackAfterwards) {
  TDialogAnswers answers;
  answers.Then([](QDialog& shown) {
    auto& d = static_cast<TFExportHtml&>(shown);
    EXPECT_TRUE(d.CBItinerar->isHidden());
    EXPECT_TRUE(d.CBTrasa->isHidden());
    // The itinerary is unticked as well as hidden, so it cannot be exported unseen.
    EXPECT_FALSE(d.CBItinerar->isChecked());
    EXPECT_FALSE(d.CBRychlostniProfil->isHidden());
    EXPECT_FALSE(d.CBMapa->isEnabled());  // no map
    EXPECT_FALSE(d.CBMapa->isChecked());
    // The call passes no diary source, so the diary's group is hidden.
    EXPECT_TRUE(d.GBDenik->isHidden());
    d.BStorno->click();
  });
  dialog.Execute("Stopa", route.get(), route.get(), nullptr, nullptr, nullptr, &icons, &statistics, &icons, nullptr,
                 &names, false, &settings.Rychlost);
  // What was hidden and unticked for the track is restored after the dialog closes, so a later
  // route export has its own choices again.
  EXPECT_FALSE(dialog.CBItinerar->isHidden());
  EXPECT_TRUE(dialog.CBItinerar->isChecked());
  EXPECT_TRUE(dialog.CBTrasa->isChecked());
  EXPECT_FALSE(dialog.Exported);
}

TEST_F(ExportHtmlDialog, ARoutesPageThroughTheExportButton) {
  TDialogAnswers answers;
  QString proposed;
  ExecuteForRoute(answers, [&](TFExportHtml& d) {
    EXPECT_TRUE(d.CBRychlostniProfil->isHidden());  // a route has no speeds
    EXPECT_TRUE(d.CBMapa->isEnabled());
    d.SESirkaMapy->setValue(800);
    // No extension is given here; the page is expected as "trasa.htm".
    ChooseFile(answers, dir / "trasa", &proposed);
    d.BExport->click();
  });
  // The slash of "Trasa 1/2" is left out of the proposed file name, but the page title further
  // down keeps it.
  EXPECT_TRUE(proposed.endsWith("Trasa 12")) << proposed.toStdString();
  // The success message had no answer queued, so it was recorded and closed with OK.
  ASSERT_EQ(answers.Messages.size(), 1u);
  EXPECT_EQ(answers.Messages[0], "Export do HTML proběhl úpěšně.");
  EXPECT_TRUE(dialog.Exported);
  // The 800 set above did not fit and was reduced.
  EXPECT_EQ(dialog.SESirkaMapy->value(), 750);  // kept 20 pixels inside the page
  const std::string page = ReadNative(dir / "trasa.htm");
  EXPECT_NE(page.find("<title>Trasa 1/2</title>"), std::string::npos);
  EXPECT_TRUE(FileExists(dir / "Obrazky/trasa-mapa.jpg"));
  // The speed profile box, hidden for the route, is shown again afterwards.
  EXPECT_FALSE(dialog.CBRychlostniProfil->isHidden());
}

TEST_F(ExportHtmlDialog, ACancelledFileDialogWritesNothingAndAFailureIsReportedNotPraised) {
  TDialogAnswers answers;
  ExecuteForRoute(answers, [&](TFExportHtml& d) {
    // Rejecting the file dialog ends the attempt quietly: the single message counted below comes
    // from the second attempt.
    answers.Then([](QDialog& shown) { shown.reject(); });
    d.BExport->click();
    EXPECT_TRUE(d.isVisible());
    // A plain file with the name of the picture folder keeps that folder from being created, which
    // makes the export fail.
    WriteNative(dir / "Obrazky", "no folder here");
    ChooseFile(answers, dir / "trasa");
    d.BExport->click();
    EXPECT_TRUE(d.isVisible()) << "the dialog stays open";
    d.BStorno->click();
  });
  EXPECT_FALSE(dialog.Exported);
  ASSERT_EQ(answers.Messages.size(), 1u);
  EXPECT_NE(answers.Messages[0].find("nelze vytvořit složku"), std::string::npos) << answers.Messages[0];
  EXPECT_NE(answers.Messages[0].find(dir / "Obrazky/"), std::string::npos) << answers.Messages[0];
  // The page itself is not written when its picture folder cannot be made.
  EXPECT_FALSE(FileExists(dir / "trasa.htm"));
}

TEST_F(ExportHtmlDialog, TheDiaryUsesTheNamedFolderAndListsTheTripsWhosePagesFailed) {
  TScratchFolder maps;
  ASSERT_TRUE(InstallTestMap(maps.Path(), "trasa 1", "trasa 2"));
  TStat catalogue;
  catalogue.ScanMapFolder(maps.Path());
  TDenik diary(dir / "temp.dnz");
  auto* trip = new TVylet;
  trip->Date = EncodeDate(2023, 5, 6);
  trip->Name = "Mlha";
  trip->MapId = 7;
  trip->RouteId = 2;
  diary.Add(trip);
  TTestDiarySource source(diary, catalogue, maps.Path());
  // A folder stands where the page of the trip of 6 May 2023 should go, so that page cannot be
  // written while the rest of the diary can.
  ASSERT_TRUE(ForceDirectories(dir / "denik/2023/2023-05-06.htm/"));
  // Ticked beforehand to show that the diary switches this choice off while its dialog is open and
  // gives it back at the end, as the last two checks confirm.
  look.RBStejnyNazev->setChecked(true);
  TDialogAnswers answers;
  answers.Then([&](QDialog& shown) {
    auto& d = static_cast<TFExportHtml&>(shown);
    EXPECT_FALSE(look.RBStejnyNazev->isEnabled());
    EXPECT_TRUE(look.RBDefinovanyNazev->isChecked());
    EXPECT_FALSE(d.GBDenik->isHidden());
    EXPECT_FALSE(look.PNazvyVyletu->isHidden());
    EXPECT_TRUE(d.CBMapa->isEnabled());
    ChooseFile(answers, dir / "denik.htm");
    d.BExport->click();
    // The export reported a failure and left the dialog open, so it has to be closed here.
    d.BStorno->click();
  });
  dialog.Execute("denik", nullptr, nullptr, nullptr, &catalogue, &source.Itinerary, &source.Pictograms,
                 &source.Statistics, &source.Pictograms, &source, &names, false, &settings.Rychlost);
  EXPECT_FALSE(dialog.Exported);
  ASSERT_EQ(answers.Messages.size(), 1u);
  // A failed trip is named by its date without leading zeros and its name.
  EXPECT_NE(answers.Messages[0].find("Stránky těchto výletů se nepodařilo zapsat:\n6.5.2023 Mlha"), std::string::npos)
      << answers.Messages[0];
  // One trip's failure does not stop the diary's main page from being written.
  EXPECT_TRUE(FileExists(dir / "denik.htm"));
  EXPECT_TRUE(look.RBStejnyNazev->isEnabled());
  EXPECT_TRUE(look.RBStejnyNazev->isChecked());
}

TEST_F(ExportHtmlDialog, TheGpxOptionsHideTheStartOnlyForTheDiary) {
  TDialogAnswers answers;
  answers.Then([](QDialog& shown) {
    auto& gpx = static_cast<TFExportGPX&>(shown);
    // The dialog has not been run for a diary here, so the date stays visible.
    EXPECT_FALSE(gpx.DatePicker->isHidden());
    gpx.BStorno->click();
  });
  dialog.BGpxClick();
}

TEST_F(ExportHtmlDialog, ScreenshotsOfTheRouteAndDiaryModesAndOfTheAppearanceDialog) {
  const auto shot = [](QWidget& shown, const char* name) {
    QApplication::processEvents();
    const QImage image = shown.grab().toImage();
    const QString file = QDir::current().absoluteFilePath(name);
    EXPECT_TRUE(image.save(file, "PNG"));
    std::cout << "Screenshot: " << file.toStdString() << std::endl;
    // The size is returned so that callers can tell a real window from an empty or collapsed one.
    return image.size();
  };
  TDialogAnswers answers;
  ExecuteForRoute(answers, [&](TFExportHtml& d) {
    EXPECT_GT(shot(d, "export_html_route.png").width(), 400);
    d.BStorno->click();
  });
  // A diary without trips and a catalogue that was never scanned are enough to show the dialog's
  // diary mode.
  TDenik diary(dir / "temp.dnz");
  TStat catalogue;
  TTestDiarySource source(diary, catalogue, dir.Path());
  answers.Then([&](QDialog& shown) {
    EXPECT_GT(shot(shown, "export_html_diary.png").width(), 400);
    static_cast<TFExportHtml&>(shown).BStorno->click();
  });
  dialog.Execute("denik", nullptr, nullptr, nullptr, &catalogue, &source.Itinerary, &source.Pictograms,
                 &source.Statistics, &source.Pictograms, &source, &names, false, &settings.Rychlost);
  // The appearance dialog is opened by its button's handler, outside Execute, and takes the answer
  // queued here.
  answers.Then([&](QDialog& shown) {
    EXPECT_GT(shot(shown, "html_appearance.png").width(), 400);
    static_cast<TFHtml&>(shown).BOK->click();
  });
  dialog.BVzhledClick();
}

}  // namespace
