// The media and photo files of a map, and the media script.

#include "output/generators/media_exports.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "model/media_item.h"
#include "model/place.h"
#include "platform/files/file_system.h"
#include "regions/region.h"
#include "tests/platform/files/scratch_folder.h"
#include "tests/support/region_builder.h"

namespace {

// Exports start from one map, ID 105, with one place, ID 12. The expected file names begin with
// the map ID times 100000 plus the place ID: 105 * 100000 + 12 = 10500012.
class MediaExports : public ::testing::Test {
 protected:
  MediaExports() {
    map.ID = 105;
    place = AddTestPlace(map, 12, "Hrad", 16, 49);
  }
  // Adds the item with its bytes to the map and links it to the place. The returned pointer lets a
  // test change Description, Offset or Size before the export runs.
  TData* Attach(int id, const AnsiString& name, int kind, std::string_view bytes) {
    TData* item = AddTestMedia(map, id, name, kind, bytes);
    place->Media->Add(item);
    return item;
  }
  std::vector<AnsiString> Files(const AnsiString& folder) {
    std::vector<AnsiString> names;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(folder)))
      names.push_back(entry.path().filename().string());
    // directory_iterator gives its entries in no fixed order, so the names are sorted before they
    // are compared.
    std::sort(names.begin(), names.end());
    return names;
  }

  TScratchFolder dir;
  TOblast map;
  TUzel* place;
  TMediaScript script;
  std::vector<AnsiString> failed;
  std::vector<AnsiString> skipped;
};

TEST_F(MediaExports, NumbersEachPlacesItemsAndListsThemInTheScript) {
  Attach(1, "a.jpg", mkSummerPhoto, "first")->Description = "Jan's \\ view";
  Attach(2, "b.jpg", mkSummerPhoto, "second");
  // The winter photo gets no file here and uses up no number: the text after it becomes item 3.
  Attach(3, "zima.jpg", mkWinterPhoto, "winter");
  Attach(4, "popis.txt", mkPlainText, "text");
  // The byte 0xED lies outside ASCII. The item is missing from the files and the script, yet it is
  // not reported as failed.
  Attach(5, "Kriv\xEDn.txt", mkPlainText, "passed over by name");
  Attach(6, "stary.rtf", mkRtfText, "none")->Offset = -1;
  // The folder has to exist before the call; with a missing one the files end up in the failed
  // list.
  ForceDirectories(dir / "m/");
  WriteRegionMedia(map, dir / "m/", script, failed);
  EXPECT_TRUE(failed.empty());
  EXPECT_EQ(Files(dir / "m/"), (std::vector<AnsiString>{"10500012-1.jpg", "10500012-2.jpg", "10500012-3.txt"}));
  EXPECT_EQ(ReadNative(dir / "m/10500012-2.jpg"), "second");
  EXPECT_EQ(script.RowCount(), 3);
  EXPECT_EQ(script.Text(),
            "INSERT INTO media (id_mista, soubor, typ, poznamka) VALUES\n"
            "(10500012, '10500012-1.jpg', 'jpg', 'Jan''s \\\\ view'),\n"
            "(10500012, '10500012-2.jpg', 'jpg', ''),\n"
            "(10500012, '10500012-3.txt', 'txt', '')\n");
}

TEST_F(MediaExports, AnItemWithoutBytesInTheStreamTakesNoNumber) {
  // An item that claims more bytes than the stream holds is dropped without a report, and the RTF
  // text behind it becomes number 1.
  Attach(1, "a.jpg", mkSummerPhoto, "first")->Size = 1000;  // beyond the stream's end
  Attach(2, "b.rtf", mkRtfText, "rtf");
  ForceDirectories(dir / "m/");
  WriteRegionMedia(map, dir / "m/", script, failed);
  EXPECT_TRUE(failed.empty());
  EXPECT_EQ(Files(dir / "m/"), std::vector<AnsiString>{"10500012-1.rtf"});
  // A folder that is not there: the files are reported.
  WriteRegionMedia(map, dir / "missing/", script, failed);
  EXPECT_EQ(failed, std::vector<AnsiString>{dir / "missing/10500012-1.rtf"});
}

TEST_F(MediaExports, PhotosKeepTheirNamesInTheMapsFolder) {
  Attach(1, "Hrad.JPG", mkSummerPhoto, "summer");
  Attach(2, "zima.png", mkWinterPhoto, "winter");
  Attach(3, "popis.txt", mkPlainText, "text");
  Attach(4, "../venku.jpg", mkWinterPhoto, "out");
  Attach(5, "..", mkWinterPhoto, "up");
  Attach(6, "C:\\Fotky\\x.jpg", mkSummerPhoto, "windows folder");
  // The literal is split because the e after \xE8 would otherwise be read as one more hex digit.
  // The item shows up neither among the files nor in the skipped list.
  Attach(7, "V\xE8" "el\xE1r.txt", mkSummerPhoto, "passed over by name");
  // The test does not create f/105/, so the export has to. Hrad.JPG keeps its name, while zima.png
  // gets .jpg added.
  WriteRegionPhotos(map, 105, dir / "f/", skipped, failed);
  EXPECT_TRUE(failed.empty());
  EXPECT_EQ(Files(dir / "f/105/"), (std::vector<AnsiString>{"Hrad.JPG", "zima.png.jpg"}));
  EXPECT_EQ(ReadNative(dir / "f/105/zima.png.jpg"), "winter");
  EXPECT_EQ(skipped, (std::vector<AnsiString>{"../venku.jpg", "..", "C:\\Fotky\\x.jpg"}));
  // Joined to f/105/, the name ../venku.jpg would land one folder up, in f/.
  EXPECT_FALSE(FileExists(dir / "f/venku.jpg"));
}

TEST_F(MediaExports, AMapWithoutPlacesGetsNoPhotoFolder) {
  TOblast empty;
  WriteRegionPhotos(empty, 106, dir / "f/", skipped, failed);
  EXPECT_FALSE(DirectoryExists(dir / "f/106/"));
}

}  // namespace
