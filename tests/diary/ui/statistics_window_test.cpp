// The diary statistics window answered through the modal hook: the chart of a diary in each
// view, white pictures for an empty diary, a long chart scrolling beside its axis, and the
// picture export by the name's ending, its folder kept in the store.

#include "diary/ui/statistics_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QDir>
#include <QFileDialog>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <cstdlib>
#include <functional>
#include <iostream>

#include "diary/diary.h"
#include "model/constants.h"
#include "platform/files/file_system.h"
#include "platform/files/native_path.h"
#include "platform/graphics/bitmap.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/text/date_time.h"
#include "platform/ui/modal.h"
#include "tests/preferences/settings_fixture.h"

namespace {

class StatisticsWindowTest : public SettingsTest {
 protected:
  // The trip is handed to the diary as a bare pointer and is not deleted by the test.
  void Add(int year, int month, int day, double km, double speed) {
    auto* trip = new TVylet;
    trip->Date = EncodeDate(year, month, day);
    trip->Distance = km;
    trip->AverageSpeed = speed;
    diary.Add(trip);
  }
  // One hook answers two dialogs: the statistics window, and the file dialog that an export opens
  // from within body. The file dialog gets the path in chosen and is accepted through QDialog,
  // since accept is protected in QFileDialog; the call is virtual, so the file dialog's own
  // version still runs.
  void Show(const std::function<void(TFStatistika&)>& body) {
    TModalHookScope hook([&](QDialog& dialog) {
      if (auto* files = dynamic_cast<QFileDialog*>(&dialog)) {
        files->selectFile(QString::fromStdString(NativePath(chosen)));
        static_cast<QDialog*>(files)->accept();
        return;
      }
      // The size is fixed and the layout settled before drawing, so the pictures are made for a
      // known window and not for whatever size it opened with.
      window.resize(640, 480);
      QApplication::processEvents();
      window.DrawChart();
      body(window);
    });
    window.Execute(&diary, nullptr);
  }
  static bool AllWhite(const TBitmap& bitmap) {
    // The argument is const, so the pixels are read through a canvas of a copy. A bitmap of no
    // width or no height also counts as white, because the loops then find nothing to compare.
    TBitmap copy = bitmap;
    for (int y = 0; y < copy.Height(); ++y)
      for (int x = 0; x < copy.Width(); ++x)
        if (copy.Canvas().Pixel(x, y) != clWhite) return false;
    return true;
  }

  TDenik diary{""};
  TFStatistika window;
  // Set it before Show; the hook reads it only when the file dialog opens.
  AnsiString chosen;
};

TEST_F(StatisticsWindowTest, EmptyDiaryGivesWhitePictures) {
  Show([](TFStatistika& w) {
    EXPECT_TRUE(AllWhite(w.AxisImage));
    EXPECT_TRUE(AllWhite(w.ChartImage));
    EXPECT_EQ(w.LBarva2->text(), QString::fromUtf8("Průměrná rychlost [km/h]"));
    EXPECT_FALSE(w.CGraf->isVisible());
  });
}

TEST_F(StatisticsWindowTest, TwentyFiveYearsScrollWhileTheAxisStays) {
  // One trip each May from 2000 to 2024 gives 25 bars. At 1750 pixels that is 70 for a bar, far
  // wider than the 640 pixel window, so the chart has to scroll.
  for (int year = 2000; year < 2025; ++year) Add(year, 5, 1, 20 + year % 5, 18);
  Show([](TFStatistika& w) {
    EXPECT_EQ(w.BarCount, 25);
    EXPECT_EQ(w.ChartImage.Width(), 1750);
    EXPECT_GT(w.SB->horizontalScrollBar()->maximum(), 0);
    const int axisX = w.IOsa->x();
    w.SB->horizontalScrollBar()->setValue(w.SB->horizontalScrollBar()->maximum());
    EXPECT_EQ(w.IOsa->x(), axisX);
    EXPECT_FALSE(AllWhite(w.AxisImage));
    // DrawChart is not called after these two changes, so the new bar count also shows that the
    // controls redraw the chart themselves.
    w.RBRocni->setChecked(true);
    w.CSRok1->setValue(2010);
    EXPECT_EQ(w.BarCount, 1);  // May of 2010
  });
}

TEST_F(StatisticsWindowTest, PictureTypeFollowsTheEndOfItsName) {
  Add(2024, 5, 1, 30, 10);
  Add(2024, 6, 1, 10, 30);
  struct TCase {
    const char* Chosen;
    const char* Written;
    bool Jpeg;
  };
  // The ending is compared without regard to case, and a JPEG or bitmap name is kept as typed. Any
  // other name gets .bmp added behind it, so graf.jpg.png becomes graf.jpg.png.bmp and its old
  // ending stays.
  const TCase cases[] = {{"graf.JPG", "graf.JPG", true},
                         {"graf.bmp", "graf.bmp", false},
                         {"graf.jpg.png", "graf.jpg.png.bmp", false},
                         // Only the first ".jpg" counts, and it does not end this name.
                         {"graf.jpg.jpg", "graf.jpg.jpg.bmp", false}};
  for (const TCase& c : cases) {
    chosen = dir_ / c.Chosen;
    Show([](TFStatistika& w) { w.BExportDoObrazkuClick(); });
    const AnsiString written = dir_ / c.Written;
    ASSERT_TRUE(FileExists(written)) << c.Written;
    if (c.Jpeg) {
      // djpeg has to be on the path. It decodes the whole file and fails on anything that is not
      // JPEG, so a bitmap saved under a .JPG name would be caught; the decoded picture is thrown
      // away.
      const std::string command = "djpeg -pnm " + NativePath(written) + " > /dev/null";
      EXPECT_EQ(std::system(command.c_str()), 0) << c.Written;
    } else {
      TBitmap picture;
      ASSERT_TRUE(picture.LoadFromFile(written)) << c.Written;
      // The export sets the axis and the chart side by side: the widths add up and the height is
      // shared. The window keeps both pictures after it closes, so they can be compared here.
      EXPECT_EQ(picture.Width(), window.AxisImage.Width() + window.ChartImage.Width());
      EXPECT_EQ(picture.Height(), window.AxisImage.Height());
    }
  }
  EXPECT_EQ(TRegIniFile(RegistryKeyPath).ReadString("FStatisika", "AdresarUlozeni", ""), dir_.Path());
}

TEST_F(StatisticsWindowTest, Screenshots) {
  // The remainders make the years differ: March 2019 gets 35 + 3 * 10 = 65 km and March 2020 only
  // 35. The extra trip below gives July 2024 two rides, so the month view has more than one to
  // draw.
  for (int year = 2019; year < 2025; ++year) {
    Add(year, 3, 12, 35 + year % 4 * 10, 15 + year % 3);
    Add(year, 7, 4, 60 - year % 5 * 7, 22);
  }
  Add(2024, 7, 20, 41, 19);
  Show([](TFStatistika& w) {
    w.CSRok1->setValue(2024);
    w.CSRok2->setValue(2024);
    w.CMesic->setCurrentIndex(6);
    const std::pair<QRadioButton*, const char*> views[] = {
        {w.RBCelkova, "statistics_overall.png"}, {w.RBRocni, "statistics_year.png"},
        {w.RBMesicni, "statistics_month.png"}};
    for (const auto& [button, name] : views) {
      button->setChecked(true);
      // Drawn again for each view, then the events are processed so that the window shows the new
      // picture before it is grabbed.
      w.DrawChart();
      QApplication::processEvents();
      const QString file = QDir::current().absoluteFilePath(name);
      EXPECT_TRUE(w.grab().toImage().save(file, "PNG"));
      std::cout << "Screenshot: " << file.toStdString() << std::endl;
    }
  });
}

}  // namespace
