// The twelve weather and wind icons: all read, none blank, and a sheet of them at their size
// and enlarged beside the names the boxes show, saved for looking at.

#include "diary/ui/weather_icons.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <iostream>
#include <set>

#include "diary/ui/weather_boxes.h"
#include "platform/graphics/image_list.h"
#include "platform/graphics/qt_image_list.h"
#include "platform/graphics/qt_string.h"

namespace {

TEST(WeatherIcons, AllTwelveAreReadAndNoneIsBlank) {
  TImageList list(16, 16);
  ASSERT_TRUE(AddWeatherIcons(list, ProgramIconFolder()));
  ASSERT_EQ(list.Count(), 12);
  for (int i = 0; i < list.Count(); ++i) {
    const QImage image = ImageListPixmap(list, i).toImage();
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    EXPECT_GE(colours.size(), 3U) << WeatherIconFiles[static_cast<size_t>(i)];
  }
  // Every weather and wind file of the data is one of the twelve.
  const QStringList files = QDir(ToQString(ProgramIconFolder())).entryList({"weather_*.svg", "wind_*.svg"}, QDir::Files);
  EXPECT_EQ(files.size(), 12);
  for (const QString& file : files)
    EXPECT_NE(std::find(WeatherIconFiles.begin(), WeatherIconFiles.end(), file.toStdString()), WeatherIconFiles.end())
        << file.toStdString();
  EXPECT_EQ(&WeatherIcons(), &WeatherIcons());
  EXPECT_EQ(WeatherIcons().Count(), 12);
}

TEST(WeatherIcons, BoxesShowTheIconOfEachEntryButTheFirst) {
  QComboBox weather;
  QComboBox wind;
  FillWeatherBox(weather, nullptr, &WeatherIcons());
  FillWindBox(wind, nullptr, &WeatherIcons());
  ASSERT_EQ(weather.count(), 8);
  ASSERT_EQ(wind.count(), 6);
  EXPECT_TRUE(weather.itemIcon(0).isNull());
  EXPECT_TRUE(wind.itemIcon(0).isNull());
  for (int i = 1; i < 8; ++i) EXPECT_FALSE(weather.itemIcon(i).isNull()) << i;
  for (int j = 1; j < 6; ++j) EXPECT_FALSE(wind.itemIcon(j).isNull()) << j;
  EXPECT_EQ(weather.iconSize(), QSize(16, 16));

  // The sheet: each entry with its icon at 16 x 16 and at four times that.
  QImage sheet(360, 14 * 70, QImage::Format_ARGB32);
  sheet.fill(Qt::white);
  QPainter painter(&sheet);
  int y = 4;
  for (QComboBox* box : {&weather, &wind})
    for (int i = 0; i < box->count(); ++i, y += 70) {
      const QIcon icon = box->itemIcon(i);
      if (!icon.isNull()) {
        painter.drawPixmap(8, y + 24, icon.pixmap(16, 16));
        painter.drawPixmap(36, y, icon.pixmap(64, 64).scaled(64, 64));
      }
      painter.drawText(112, y + 36, box->itemText(i));
    }
  painter.end();
  const QString file = QDir::current().absoluteFilePath("weather_icons.png");
  EXPECT_TRUE(sheet.save(file, "PNG"));
  std::cout << "Screenshot: " << file.toStdString() << std::endl;
}

}  // namespace
