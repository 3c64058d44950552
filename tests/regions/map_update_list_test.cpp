// The maker's list of maps: the letters, the records' keys and separators, bad records, and
// which maps are offered in which order.

#include "regions/map_update_list.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <ctime>
#include <memory>

#include "platform/text/date_time.h"
#include "regions/region_header.h"
#include "regions/region_header_list.h"
#include "tests/platform/files/scratch_folder.h"

namespace {

TEST(MapUpdateList, IsoLettersBecomeWindows1250OnceAndOtherBytesStay) {
  // The text holds 0xBE as well as 0xB5, so each source byte may be mapped just once: the 0xBE
  // read becomes 0x9E, while the one made from 0xB5 stays. 0xE1 has the same code in both sets.
  const std::vector<TMapUpdateRecord> records = ParseMapUpdateList("12;\xA9umava \xB5" "ubovna \xB9\xBE\xAE\xA6\xE1;1.3.2024;12.5|");
  ASSERT_EQ(records.size(), 1u);
  // 0xB5 becomes 0xBE (l with caron) and is not then taken for ISO's z with caron.
  EXPECT_EQ(records[0].Name, "\x8Aumava \xBE" "ubovna \x9A\x9E\x8E\x8C\xE1");
}

TEST(MapUpdateList, KeysAndBothSeparatorsReadAlike) {
  // A word before the number, as in "id=12", is a key and not a field. The third record adds a
  // line break and a blank before its key and a fifth field after the size, none of which may
  // reach the values.
  const std::vector<TMapUpdateRecord> records =
      ParseMapUpdateList("id=12=Brno;2.3.2024=12.5|12;Brno;2.3.2024;12.5|\r\n oblast=12;Brno=2.3.2024;12.5;navic|");
  ASSERT_EQ(records.size(), 3u);
  for (const TMapUpdateRecord& r : records) {
    EXPECT_EQ(r.Number, 12);
    EXPECT_EQ(r.NumberText, "12");
    EXPECT_EQ(r.Name, "Brno");
    EXPECT_EQ(r.PublishedText, "2.3.2024");
    // Dates run day, month, year: 2.3.2024 is 2 March, not 3 February.
    EXPECT_EQ(r.Published, EncodeDate(2024, 3, 2));
    EXPECT_DOUBLE_EQ(r.SizeMb, 12.5);
  }
}

TEST(MapUpdateList, ABadRecordIsSkippedAndTheOthersKept) {
  // 12345678901 is above 2147483647, the largest signed 32-bit number, so its record is dropped
  // too.
  const std::vector<TMapUpdateRecord> records = ParseMapUpdateList(
      "1;Prvni;1.1.2024;1|"
      "2;;1.1.2024;1|"           // no name: no map
      "3;Treti;31.2.2024;1|"     // no such day
      "4x;Ctvrta;1.1.2024;1|"    // not a number
      "5;Pata;1.1.2024;pet|"     // size not a number
      "12345678901;Velka;1.1.2024;1|"
      "6;Sesta;1.1.2024;2.5");  // the last record may end at the end
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].Number, 1);
  EXPECT_EQ(records[1].Number, 6);
  EXPECT_TRUE(ParseMapUpdateList("").empty());
  EXPECT_TRUE(ParseMapUpdateList("|||").empty());
}

class MapUpdateOffers : public ::testing::Test {
 protected:
  void SetUp() override {
    Install(12, "12");
    Install(13, "13");
  }
  // Puts a map both in the catalogue and in the folder. One letter is enough as the file's
  // content, because the installed date comes from its modification time.
  void Install(int32_t id, const AnsiString& stem) {
    auto header = std::make_unique<THlavickaOblasti>();
    header->ID = id;
    header->FileStem = stem;
    WriteNative(folder_ / (stem + ".obl"), "x");
    // Written on 1 March 2024 at 10:00, local time.
    std::tm when{};
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 mean March 2024.
    when.tm_year = 124;
    when.tm_mon = 2;
    when.tm_mday = 1;
    when.tm_hour = 10;
    // -1 leaves it to mktime to find out whether summer time holds, so the hour stays 10 in the
    // local zone.
    when.tm_isdst = -1;
    const utimbuf times{std::mktime(&when), std::mktime(&when)};
    ASSERT_EQ(utime((folder_ / (stem + ".obl")).c_str(), &times), 0);
    catalogue_.Add(std::move(header));
  }

  TScratchFolder folder_;
  THlavicky catalogue_;
};

TEST_F(MapUpdateOffers, AnInstalledMapIsOfferedOnlyWhenPublishedOnALaterDay) {
  // Whole days are compared: 12 was published on the day its file was written and is left out, 13
  // came a day later and is offered. 14 is not installed, so even a date in 2000 does not keep it
  // out.
  const auto offers = OfferedMapUpdates(ParseMapUpdateList("12;Brno;1.3.2024;1|13;Jihlava;2.3.2024;1|14;Nova;1.1.2000;1|"),
                                        catalogue_, folder_.Path());
  ASSERT_EQ(offers.size(), 2u);
  EXPECT_EQ(offers[0].Record.Number, 13);
  ASSERT_NE(offers[0].Header, nullptr);
  EXPECT_EQ(offers[0].InstalledText(), "1.3.2024");
  EXPECT_EQ(offers[1].Record.Number, 14);
  EXPECT_EQ(offers[1].Header, nullptr);
  EXPECT_EQ(offers[1].InstalledText(), NotInstalledText);
}

TEST_F(MapUpdateOffers, RowsSortByEachColumnWithMapsNotInstalledBeforeEveryDate) {
  const auto offers = OfferedMapUpdates(
      ParseMapUpdateList("14;Zlin;5.3.2024;1|13;Brno;2.3.2024;1|100;Adamov;3.3.2024;1|"), catalogue_, folder_.Path());
  ASSERT_EQ(offers.size(), 3u);
  const auto firstBy = [&](int column, bool ascending) {
    const TMapUpdateOffer* first = &offers[0];
    for (const TMapUpdateOffer& o : offers) {
      if (CompareMapUpdateOffers(o, *first, column, ascending) < 0) first = &o;
    }
    return first->Record.Number;
  };
  EXPECT_EQ(firstBy(0, true), 100);
  EXPECT_EQ(firstBy(0, false), 14);
  // Numbers compare by value: as text, 100 would come before 13.
  EXPECT_EQ(firstBy(1, true), 13);
  EXPECT_EQ(firstBy(1, false), 100);
  EXPECT_NE(firstBy(2, true), 13);  // 14 and 100 are not installed: both before 13's date
  EXPECT_EQ(firstBy(2, false), 13);
  EXPECT_EQ(CompareMapUpdateOffers(offers[0], offers[2], 2, true), 0);
  EXPECT_EQ(firstBy(3, true), 13);
  EXPECT_EQ(firstBy(3, false), 14);
}

TEST(MapUpdateList, PackageAddressIsBelowTheMapService) {
  EXPECT_EQ(MapPackageUrl("https://mapy.example.net", "101"), "https://mapy.example.net/aktualizace/101.zip");
}

}  // namespace
