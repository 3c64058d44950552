/*
 * Checks the table of pictogram files against the pictures rendered from it and against the icon
 * folder. AddPictograms fills an image list with one slot for each index, and the tests read the
 * slots back as images and judge them by their alpha values. Indexes are what the rest of the
 * program goes by, so a slot has to exist even where there is no picture; otherwise the later
 * pictures would move to wrong indexes.
 */
#include "mapview/pictograms.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <set>
#include <string>

#include "platform/files/file_system.h"
#include "platform/graphics/qt_bitmap.h"

namespace {

// The 14 indexes from 97 to 110 have neither a file name nor a visible pixel. A picture added
// there needs this range changed too.
bool IsEmptySlot(int index) { return index >= 97 && index <= 110; }

bool HasInk(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) > 0) return true;
  return false;
}

// One partly transparent pixel is enough to fail, such as a softened edge.
bool IsOpaque(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) != 255) return false;
  return true;
}

QImage Picture(const TImageList& list, int index) { return BitmapImage(list.Image(index)); }

}  // namespace

TEST(Pictograms, OnlyTheIndexesWithoutAPictureHaveNoFile) {
  const auto& files = PictogramFiles();
  std::set<std::string_view> names;
  for (int i = 0; i < PictogramCount; ++i) {
    const std::string_view file = files[static_cast<size_t>(i)];
    EXPECT_EQ(file.empty(), IsEmptySlot(i)) << i;
    if (!file.empty()) {
      // The second value of insert is false when the name is already in the set.
      EXPECT_TRUE(names.insert(file).second) << "file used twice: " << file;
    }
  }
}

TEST(Pictograms, EveryFileExistsAndRendersAtOneAndTwoTimesTheSize) {
  for (double scale : {1.0, 2.0}) {
    TImageList list(PictogramSize, PictogramSize, scale);
    EXPECT_TRUE(AddPictograms(list)) << "from " << ProgramIconFolder();
    ASSERT_EQ(list.Count(), PictogramCount);
    for (int i = 0; i < PictogramCount; ++i) {
      const std::string_view file = PictogramFiles()[static_cast<size_t>(i)];
      if (!file.empty()) {
        EXPECT_TRUE(FileExists(ProgramIconFolder() + AnsiString(file))) << file;
      }
      EXPECT_EQ(HasInk(Picture(list, i)), !IsEmptySlot(i)) << i << " at scale " << scale;
    }
  }
}

TEST(Pictograms, PlaceTypesAllLookDifferent) {
  TImageList list(PictogramSize, PictogramSize);
  AddPictograms(list);
  ASSERT_EQ(list.Count(), PictogramCount);
  // Compares each pair once. The range ends at 96 because the empty slots after it all look the
  // same.
  for (int a = 1; a <= 96; ++a)
    for (int b = a + 1; b <= 96; ++b) EXPECT_NE(Picture(list, a), Picture(list, b)) << a << " and " << b;
}

TEST(Pictograms, AreaTilesCoverTheirWholeTile) {
  TImageList list(PictogramSize, PictogramSize);
  AddPictograms(list);
  for (int i = AreaTileIconBase; i < PictogramCount; ++i) EXPECT_TRUE(IsOpaque(Picture(list, i))) << i;
}

TEST(Pictograms, AMissingFolderStillGivesEveryIndexItsSlot) {
  TImageList list(PictogramSize, PictogramSize);
  EXPECT_FALSE(AddPictograms(list, "/nonexistent-icon-folder/"));
  ASSERT_EQ(list.Count(), PictogramCount);
  // Index 1 has a picture when the folder is there, so a blank one shows that the slot was filled
  // without its file.
  EXPECT_FALSE(HasInk(Picture(list, 1)));
}

// A picture drawn but never listed, or listed under another name, would be lost silently.
TEST(Pictograms, EveryPictogramFileInTheDataIsListed) {
  std::set<std::string_view> listed(PictogramFiles().begin(), PictogramFiles().end());
  const QStringList files = QDir(SNEHOSTOPY_SOURCE_DATA "/icons").entryList({"*.svg"}, QDir::Files);
  // With a wrong path the loop would run over nothing and the test would pass.
  ASSERT_FALSE(files.isEmpty());
  for (const QString& file : files) {
    // The message box, the bubbles, the diary and the launcher load their own pictures by name.
    if (file.startsWith("message_") || file.startsWith("bubble_") || file.startsWith("weather_") ||
        file.startsWith("wind_") || file.startsWith("launcher_"))
      continue;
    const std::string name = file.toStdString();
    EXPECT_TRUE(listed.count(name)) << name;
  }
}
