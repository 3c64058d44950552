// The main window at 1280 x 800 with the sample region, as a user first sees it: saved as a
// PNG beside the test program and checked to show a map.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <iostream>
#include <set>

#include "shell/bitmap_view.h"
#include "tests/shell/shell_fixture.h"
#include "tools/region_generator.h"

namespace {

using Screenshot = ShellTest;

TEST_F(Screenshot, TheMainWindowShowsTheSampleRegion) {
  InstallSampleRegion();
  TForm1& form = Window();
  form.resize(1280, 800);
  form.show();
  QApplication::processEvents();
  // The start-up timer's tick, without waiting for it.
  form.TUvodTimer();
  QApplication::processEvents();
  ASSERT_NE(form.WorkingMap, nullptr);
  ASSERT_EQ(form.WorkingMap->ID, SampleRegionNumber);

  const QImage shot = form.grab().toImage();
  const QString file = QDir::current().absoluteFilePath("main_window_sample_region.png");
  ASSERT_TRUE(shot.save(file, "PNG"));
  std::cout << "Screenshot: " << file.toStdString() << std::endl;
  EXPECT_EQ(shot.size(), QSize(1280, 800));

  // The map picture: most of the window, and more than the background colour.
  const QRect area(form.IMapa->mapTo(&form, QPoint(0, 0)), form.IMapa->size());
  EXPECT_GT(area.width(), 800);
  EXPECT_GT(area.height(), 600);
  const QRgb background = qRgb(255, 255, 255);
  std::set<QRgb> colours;
  long long drawn = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb pixel = shot.pixel(x, y) | 0xFF000000u;
      colours.insert(pixel);
      if (pixel != background) ++drawn;
    }
  }
  const long long pixels = static_cast<long long>(area.width()) * area.height();
  EXPECT_GT(drawn, pixels / 50) << "hardly anything of the map was drawn";
  EXPECT_GT(colours.size(), 50u) << "the map has too few colours to be a map";
}

}  // namespace
