// The PHP data file describing the installed maps.

#include "output/generators/region_info.h"

#include <gtest/gtest.h>

#include <utime.h>

#include <ctime>
#include <memory>

#include "regions/region_header.h"
#include "tests/platform/files/scratch_folder.h"

namespace {

// The file stem is the ID as text, which ties header 105 to the file 105.obl. The caller owns the
// header and must keep it alive while lists point to it.
std::unique_ptr<THlavickaOblasti> Header(int id, const AnsiString& name) {
  auto header = std::make_unique<THlavickaOblasti>();
  header->ID = id;
  header->Name = name;
  header->FileStem = std::to_string(id);
  return header;
}

TEST(RegionInfo, TakesTheThirdListFromItsSecondRow) {
  // The lists hold bare pointers, so this vector keeps the headers alive for the whole test.
  std::vector<std::unique_ptr<THlavickaOblasti>> owned;
  std::array<std::vector<const THlavickaOblasti*>, 3> lists;
  const int rows[3] = {2, 1, 3};
  for (std::size_t list = 0; list < 3; ++list) {
    for (int row = 0; row < rows[list]; ++row) {
      // The ID tells list and row: the third list holds 20, 21 and 22.
      owned.push_back(Header(static_cast<int>(list * 10 + row), "M"));
      lists[list].push_back(owned.back().get());
    }
  }
  const std::vector<const THlavickaOblasti*> order = RegionInfoOrder(lists);
  // Two rows, one row, and the third list's three less its first: 2 + 1 + 2 = 5.
  ASSERT_EQ(order.size(), 5u);
  EXPECT_EQ(order[3], lists[2][1]);
  EXPECT_EQ(order[4], lists[2][2]);
  TScratchFolder dir;
  const AnsiString text = RegionInfoText(order, dir.Path());
  EXPECT_EQ(text.substr(0, 23), "$pocet_oblasti = 5;\n\n$p");
  // The PHP arrays count from 1, so order[3], the header with ID 21, is written at index 4.
  EXPECT_NE(text.find("$id_oblasti[4] = 21;\n"), AnsiString::npos);
  EXPECT_NE(text.find("$id_oblasti[5] = 22;\n"), AnsiString::npos);
  EXPECT_EQ(text.find("[6]"), AnsiString::npos);
  // An empty third list, or one of a single row, adds nothing.
  lists[2].resize(1);
  EXPECT_EQ(RegionInfoOrder(lists).size(), 3u);
  lists[2].clear();
  EXPECT_EQ(RegionInfoOrder(lists).size(), 3u);
}

TEST(RegionInfo, WritesEveryFieldOfARegion) {
  TScratchFolder dir;
  auto header = Header(105, "Mapa \"Ráj\"");
  // In a double-quoted PHP string a bare dollar can start a variable, so the expected text has a
  // backslash before it.
  header->KeywordText = "hory $ les";
  header->CountryCode = 1;
  header->AdminEmail = "spravce@example.net";
  header->AdminName = "Jan\\Novák";
  header->PlaceCount = 10;
  header->WayCount = 12;
  header->ObjectCount = 3;
  // The two photo counts differ on purpose for the check below: the 2 in $fotek_oblasti is the
  // winter count.
  header->SummerPhotoCount = 7;
  header->WinterPhotoCount = 2;
  header->TextCount = 4;
  // Only the leading map numbers of the joins reach the file, as "106, 107".
  header->Joins->Parse("106V0;107J1;");
  WriteNative(dir / "105.obl", "x");
  // The file was written just now, so its date changes with the day of the run and is asked for
  // instead of spelled out.
  const AnsiString date = RegionFileDate(dir.Path(), "105");
  EXPECT_EQ(RegionInfoText({header.get()}, dir.Path()),
            "$pocet_oblasti = 1;\n\n"
            "$pole_oblasti[1] = \"Mapa \\\"Ráj\\\"\";\n"
            "$retezec_oblasti[1] = \"hory \\$ les\";\n"
            "$id_oblasti[1] = 105;\n"
            "$id_statu_oblasti[1] = 1;\n"
            "$email_oblasti[1] = \"spravce@example.net\";\n"
            "$spravce_oblasti[1] = \"Jan\\\\Novák\";\n"
            "$datum_oblasti[1] = \"" + date + "\";\n"
            "$mist_oblasti[1] = 10;\n"
            "$cest_oblasti[1] = 12;\n"
            "$objektu_oblasti[1] = 3;\n"
            "$fotek_oblasti[1] = 2;\n"
            "$textu_oblasti[1] = 4;\n"
            "$sousede_oblasti[1] = \"106, 107\";\n\n");
}

TEST(RegionInfo, FileDatesHaveNoLeadingZerosAndAMissingFileDayZero) {
  TScratchFolder dir;
  WriteNative(dir / "5.obl", "x");
  struct tm when = {};
  // tm_year counts from 1900 and tm_mon from 0, so month 2 is March.
  when.tm_year = 2009 - 1900;
  when.tm_mon = 2;
  when.tm_mday = 4;
  // Noon keeps the date the same even if daylight saving time shifts the hour.
  when.tm_hour = 12;
  const utimbuf times{mktime(&when), mktime(&when)};
  ASSERT_EQ(utime(std::string(dir / "5.obl").c_str(), &times), 0);
  EXPECT_EQ(RegionFileDate(dir.Path(), "5"), "4.3.2009");
  // The zero of TDateTime is 30 December 1899, which is what a missing file gets instead of an
  // error.
  EXPECT_EQ(RegionFileDate(dir.Path(), "6"), "30.12.1899");
}

}  // namespace
