// The image export dialog: rendering on changes and after the typing delay, the combined
// picture through the dialog, saving by the file's ending, a failed write, the speed page of
// a track, the batch's save operation, the stored settings and a screenshot of each page.

#include "output/ui/export_image_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "gps/gps_data.h"
#include "language/message_texts.h"
#include "platform/files/native_path.h"
#include "platform/graphics/jpeg.h"
#include "platform/graphics/qt_string.h"
#include "platform/settings/reg_ini_file.h"
#include "preferences/ui/form_geometry.h"
#include "tests/output/route_page_fixture.h"
#include "tests/output/ui/dialog_answers.h"

namespace {

// Works the image export dialog the way a user would and checks what it renders, saves and stores.
// A test first queues an answer in TDialogAnswers, then Execute shows the dialog and the answer
// sets its controls while it is open. A click that opens the file dialog uses up the next queued
// answer, so ChooseFile has to come before the click. Texts shown on the way are gathered in
// answers.Messages, and what outlives the run is read from the fixture's dialog. The batch and
// settings tests call the dialog's methods directly. The constants are the tab indices, in tab
// order.
enum { kProfile, kMap, kCombined, kStatistics, kSpeed };

class ExportImageDialog : public RoutePageTest {
 protected:
  void SetUp() override {
    // FZprava is a global pointer to a member of this fixture, so TearDown clears it before box is
    // destroyed.
    FZprava = &box;
    dialog.Preferences = &settings;
  }
  void TearDown() override { FZprava = nullptr; }

  // The main window's export; answer works the dialog while it is shown.
  void Execute(TDialogAnswers& answers, const std::function<void(TFExportObr&)>& answer, TTrack* track = nullptr) {
    // The answer is captured by value because it runs later, when the dialog comes up. The cast is
    // unchecked: the first dialog shown after this call has to be the export dialog.
    answers.Then([answer](QDialog& shown) { answer(static_cast<TFExportObr&>(shown)); });
    // The title holds ":" and "/" on purpose, as the test of the proposed file name depends on
    // them.
    dialog.Execute("Trasa: 1/2", route.get(), &map, nullptr, &icons, track, &statistics, &names);
  }
  static void ChooseFile(TDialogAnswers& answers, const AnsiString& path, QString* proposed = nullptr) {
    // The proposed pointer is written only when the file dialog is shown, so its target has to
    // live until Execute returns.
    answers.Then([path, proposed](QDialog& shown) {
      // A cast to a reference throws if some other dialog came up, so a wrong order of answers is
      // noticed here.
      auto& files = dynamic_cast<QFileDialog&>(shown);
      // Read before selectFile replaces the selection; value(0) gives an empty string when nothing
      // is selected.
      if (proposed != nullptr) *proposed = files.selectedFiles().value(0);
      files.selectFile(QString::fromStdString(NativePath(path)));
      shown.accept();
    });
  }
  static TColor PixelOf(TBitmap& bitmap, int x, int y) { return bitmap.Canvas().Pixel(x, y); }

  TFZprava box;
  TFExportObr dialog;
};

TEST_F(ExportImageDialog, TypingRendersOnceAfterTheDelayAtTheTypedWidth) {
  TDialogAnswers answers;
  Execute(answers, [](TFExportObr& d) {
    ASSERT_EQ(d.PC->currentIndex(), kProfile);
    EXPECT_EQ(d.Picture.Width(), 600);
    const int before = d.RenderCount;
    // The text goes into the spin box's inner line edit, so the widths 1, 12 and 120 pass through
    // as they would during typing, which one setValue(1200) would not show.
    QLineEdit* edit = d.SESirkaProfilu->findChild<QLineEdit*>();
    for (const char* typed : {"1", "12", "120", "1200"}) {
      edit->setText(typed);
      EXPECT_TRUE(d.Timer->isActive()) << typed;
      EXPECT_EQ(d.RenderCount, before) << typed;
    }
    // Calls the timer's handler directly instead of waiting for the delay. The four edits together
    // must cost one rendering, and the timer must be stopped afterwards so that no second one
    // follows.
    d.TimerTimer();
    EXPECT_EQ(d.RenderCount, before + 1);
    EXPECT_EQ(d.Picture.Width(), 1200);
    EXPECT_FALSE(d.Timer->isActive());
    d.BStorno->click();
  });
  EXPECT_TRUE(answers.Messages.empty());
}

TEST_F(ExportImageDialog, TheCombinedPictureOnTheRightIsTurnedIntoTheLastColumns) {
  TDialogAnswers answers;
  Execute(answers, [](TFExportObr& d) {
    d.PC->setCurrentIndex(kCombined);
    d.SESirkaMapyProfilu->setValue(800);
    d.SEVyskaMapyProfilu->setValue(600);
    d.SETloustkaMapyProfilu->setValue(200);
    d.RBVpravo->setChecked(true);
    // Renders at once with all the values set above, without waiting for the typing delay.
    d.TimerTimer();
    ASSERT_EQ(d.Picture.Width(), 800);
    ASSERT_EQ(d.Picture.Height(), 600);
    // The profile is drawn lying down: its width is the picture's height, 600, and its height is
    // the chosen thickness, 200.
    ASSERT_EQ(d.PictureTemp.Width(), 600);
    ASSERT_EQ(d.PictureTemp.Height(), 200);
    // A clockwise turn puts row y of the profile into column 799 - y: row 0 lands in the last
    // column, 799, and row 199 in column 600. Every 37th pixel along the strip is compared.
    for (int col = 0; col < 600; col += 37) {
      EXPECT_EQ(PixelOf(d.Picture, 799, col), PixelOf(d.PictureTemp, col, 0)) << col;
      EXPECT_EQ(PixelOf(d.Picture, 600, col), PixelOf(d.PictureTemp, col, 199)) << col;
    }
    d.BStorno->click();
  });
}

TEST_F(ExportImageDialog, TheEndingChoosesJpegOrBitmapAndTheDoneTextFollows) {
  TDialogAnswers answers;
  QString proposed;
  Execute(answers, [&](TFExportObr& d) {
    d.PC->setCurrentIndex(kMap);
    // Queued from inside the running answer, since the click on the next line opens the file
    // dialog. The upper-case ending must still count as JPEG.
    ChooseFile(answers, dir / "mapa.JPG", &proposed);
    d.BExport->click();
  });
  EXPECT_TRUE(proposed.endsWith("/Trasa 12.jpg")) << proposed.toStdString();  // without ":" and "/"
  ASSERT_EQ(answers.Messages.size(), 1u);
  EXPECT_EQ(answers.Messages[0], ToQString(dialog.Messages->Text("ExportUspesny")).toStdString());
  EXPECT_EQ(dialog.FormatIndex, 1);
  EXPECT_EQ(dialog.SaveFolder, dir.Path());
  // An independent decoder reads the file, and exit code 0 means it accepted it. The djpeg program
  // has to be on the path.
  const std::string check = "djpeg -outfile /dev/null " + std::string(dir / "mapa.JPG");
  EXPECT_EQ(std::system(check.c_str()), 0);
  TBitmap decoded;
  LoadJpegFile(dir / "mapa.JPG", decoded);
  EXPECT_EQ(decoded.Width(), 600);

  Execute(answers, [&](TFExportObr& d) {
    d.PC->setCurrentIndex(kProfile);
    ChooseFile(answers, dir / "profil.png");
    d.BExport->click();
  });
  // The ending .png is not one of the offered formats: the picture is stored as a bitmap, ".bmp"
  // is added to the whole name, and nothing is written under the name as chosen.
  EXPECT_EQ(dialog.FormatIndex, 2);
  TBitmap loaded;
  ASSERT_TRUE(loaded.LoadFromFile(dir / "profil.png.bmp"));
  EXPECT_EQ(loaded.Width(), 600);
  EXPECT_EQ(loaded.Height(), 200);
  EXPECT_FALSE(std::filesystem::exists(std::string(dir / "profil.png")));
}

TEST_F(ExportImageDialog, AFailedWriteIsReportedAndTheDialogStays) {
  TDialogAnswers answers;
  Execute(answers, [&](TFExportObr& d) {
    // The folder chybi is never created, so the file cannot be written.
    ChooseFile(answers, dir / "chybi/profil.jpg");
    d.BExport->click();
    EXPECT_FALSE(d.Saved);
    // The message is already recorded when click returns, so it can be checked while the dialog is
    // still open.
    ASSERT_EQ(answers.Messages.size(), 1u);
    EXPECT_NE(answers.Messages[0].find("chybi/profil.jpg"), std::string::npos);
    d.BStorno->click();
  });
  EXPECT_EQ(answers.Messages.size(), 1u) << "no done text";
}

TEST_F(ExportImageDialog, TheSpeedPageIsOfferedOnlyWithATrack) {
  TDialogAnswers answers;
  Execute(answers, [](TFExportObr& d) {
    EXPECT_FALSE(d.PC->isTabVisible(kSpeed));
    d.BStorno->click();
  });
  TTrack track;
  // Twenty points one minute apart (1/1440 of a day), each a little further east, so that there is
  // both distance and time to get a speed from.
  for (int i = 0; i < 20; ++i) {
    auto* point = new TPlt;
    point->Longitude = 14.5 + i * 0.005;
    point->Latitude = 50.1;
    point->Altitude = 300 + i;
    point->Date = 45000;
    point->Time = i / 1440.0;
    track.Add(point);
  }
  Execute(
      answers,
      [](TFExportObr& d) {
        EXPECT_TRUE(d.PC->isTabVisible(kSpeed));
        ASSERT_NE(d.SpeedRoute, nullptr);
        d.PC->setCurrentIndex(kSpeed);
        EXPECT_EQ(d.Picture.Width(), 600);
        EXPECT_EQ(d.Picture.Height(), 200);
        // Changing the page renders at once: the height goes from 200 to 600 with no call of the
        // timer's handler.
        d.PC->setCurrentIndex(kMap);
        EXPECT_EQ(d.Picture.Height(), 600);
        d.BStorno->click();
      },
      &track);
  // The track is a local of this test, so the dialog must not keep a pointer to it, or the route
  // made from it, once Execute has returned.
  EXPECT_EQ(dialog.SpeedRoute, nullptr);
  EXPECT_EQ(dialog.Track, nullptr);
}

TEST_F(ExportImageDialog, TheBatchSavesPagesWithoutDialogsOrRenderingOtherwise) {
  // The batch never calls Execute, so the fields that Execute fills from its parameters are set by
  // hand.
  dialog.Route = route.get();
  dialog.Region = &map;
  dialog.Icons = &icons;
  dialog.StatisticsView = &statistics;
  dialog.Names = &names;
  const int before = dialog.RenderCount;
  dialog.SEVyskaMapy->setValue(400);
  dialog.TimerTimer();
  EXPECT_EQ(dialog.RenderCount, before) << "busy";
  ASSERT_TRUE(dialog.SaveImage(dir / "statistika.jpg", kStatistics));
  TBitmap picture;
  LoadJpegFile(dir / "statistika.jpg", picture);
  // The statistics page takes 20 pixels for each row, so its height follows the number of rows and
  // not a size setting.
  EXPECT_EQ(picture.Height(), 20 * statistics.Count());
  // A name without an ending becomes a bitmap with ".bmp" added. The height of 400 set earlier is
  // used now, although changing it rendered nothing.
  ASSERT_TRUE(dialog.SaveImage(dir / "mapa", kMap));
  ASSERT_TRUE(picture.LoadFromFile(dir / "mapa.bmp"));
  EXPECT_EQ(picture.Height(), 400);
  EXPECT_EQ(dialog.FormatIndex, 1) << "the remembered format stays";
  // Page 7 lies outside the tabs 0 to 4. The call fails and leaves the page of the last successful
  // save selected.
  EXPECT_FALSE(dialog.SaveImage(dir / "chybi/mapa.jpg", 7));
  EXPECT_EQ(dialog.PC->currentIndex(), kMap);
}

TEST_F(ExportImageDialog, TheSettingsAreStoredAndTheStatisticsPageReopensAsTheProfile) {
  dialog.PC->setCurrentIndex(kStatistics);
  dialog.SESirkaMapy->setValue(1234);
  dialog.CBMeritkoMapy->setCurrentIndex(8);
  dialog.CBMeritkoProfiluX->setCurrentIndex(5);
  dialog.RBVlevo->setChecked(true);
  dialog.SERozsireniProfilu->setValue(150);
  dialog.StatisticsBackground = RGB(1, 2, 3);
  dialog.StatisticsFont.Name = "Verdana";
  dialog.SaveFolder = "/obrazky/";
  dialog.FormatIndex = 2;
  {
    TRegIniFile store("Test", dir / "s.ini");
    dialog.WriteState(store);
    // The stored page counts from 1, so this 1 comes back as index 0, the profile, although the
    // statistics page was open. The default of 0 could not pass for a stored value here or below.
    EXPECT_EQ(store.ReadInteger("FExportObr", "Stranka", 0), 1);
    EXPECT_EQ(store.ReadInteger("FExportObr", "Poloha", 0), 3);
  }
  // A second dialog starts with its own defaults, so the values checked below can only have come
  // from the file.
  TFExportObr other;
  TRegIniFile store("Test", dir / "s.ini");
  other.ReadState(store);
  EXPECT_EQ(other.PC->currentIndex(), kProfile);
  EXPECT_EQ(other.SESirkaMapy->value(), 1234);
  EXPECT_EQ(other.CBMeritkoMapy->currentIndex(), 8);
  EXPECT_EQ(other.CBMeritkoProfiluX->currentIndex(), 5);
  EXPECT_TRUE(other.RBVlevo->isChecked());
  EXPECT_EQ(other.SERozsireniProfilu->value(), 150);
  EXPECT_EQ(other.StatisticsBackground, RGB(1, 2, 3));
  EXPECT_EQ(other.StatisticsFont.Name, "Verdana");
  EXPECT_EQ(other.SaveFolder, "/obrazky/");
  EXPECT_EQ(other.FormatIndex, 2);
  // Pins which scale index 8 stands for; the index alone would still match if the list were
  // reordered.
  EXPECT_EQ(other.CBMeritkoMapy->itemText(8).toStdString(), "1 : 100.000");
}

TEST_F(ExportImageDialog, ScreenshotsOfEveryPage) {
  // The speed tab is hidden without a track, so one is needed to photograph all five pages.
  TTrack track;
  for (int i = 0; i < 20; ++i) {
    auto* point = new TPlt;
    point->Longitude = 14.5 + i * 0.005;
    point->Latitude = 50.1 + i * 0.002;
    point->Altitude = 300 + 5 * i;
    point->Date = 45000;
    point->Time = i / 1440.0;
    track.Add(point);
  }
  TDialogAnswers answers;
  Execute(
      answers,
      [](TFExportObr& d) {
        // Indexed by page, so the names must stay in the order of the tab constants.
        const char* names[] = {"export_image_profile.png", "export_image_map.png", "export_image_combined.png",
                               "export_image_statistics.png", "export_image_speed.png"};
        d.resize(1000, 800);
        for (int page = kProfile; page <= kSpeed; ++page) {
          d.PC->setCurrentIndex(page);
          // Lets the layout and painting of the new page finish before it is grabbed.
          QApplication::processEvents();
          const QImage image = d.grab().toImage();
          const QString file = QDir::current().absoluteFilePath(names[page]);
          EXPECT_TRUE(image.save(file, "PNG"));
          std::cout << "Screenshot: " << file.toStdString() << std::endl;
        }
        d.BStorno->click();
      },
      &track);
}

// The settings alone for the batch: no picture, and the window's own size and its stored
// geometry back afterwards.
TEST_F(ExportImageDialog, TheSettingsModeRendersNothingAndTheSizeIsKept) {
  dialog.resize(1000, 750);
  const QSize chosen = dialog.size();  // at least the layout's minimum
  const int before = dialog.RenderCount;
  TDialogAnswers answers;
  answers.Then([&](QDialog& shown) {
    auto& d = static_cast<TFExportObr&>(shown);
    EXPECT_FALSE(d.BExport->isVisible());
    EXPECT_FALSE(d.ProgressWidget->isVisible());
  });
  dialog.ExecuteSettings();
  EXPECT_EQ(dialog.RenderCount, before) << "nothing is rendered";
  EXPECT_EQ(dialog.size(), chosen);
  // The dialog is closed by now, so isVisible would be false for any child; isVisibleTo tells
  // whether the button itself was shown again.
  EXPECT_TRUE(dialog.BExport->isVisibleTo(&dialog));

  const AnsiString file = dir / "geometry.ini";
  {
    TRegIniFile store("Software\\Test", file);
    SaveFormGeometry(store, dialog);
    // The store has to reach the file before the second dialog reads its geometry from there.
    ASSERT_TRUE(store.Flush());
  }
  TFExportObr again;
  LoadFormGeometry(TRegIniFile("Software\\Test", file), again);
  EXPECT_EQ(again.size(), chosen);
}

}  // namespace
