/*
 * Checks a region map's header: the country name looked up from a code, single fields stored by
 * tag, and a whole header read from an .obl file. The file tests write raw bytes into a scratch
 * folder and hand ReadHeader the folder and the file's stem. In those bytes a tag byte comes
 * before the text of a field, byte 2 leads to the next field, and the expected values show which
 * tag fills which member.
 */
#include "regions/region_header.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text/numbers.h"
#include "tests/platform/files/scratch_folder.h"

namespace {

using namespace std::string_literals;

TEST(THlavickaOblasti, CountryNamesByCode) {
  THlavickaOblasti header;
  // Names are single-byte text. A literal is split after an escape when the next letter is a hex
  // digit: "\xC8esko" would take the e into the escape.
  const std::pair<int32_t, std::string> cases[] = {
      {0, ""}, {1, "\xC8" "esko"}, {2, "Slovensko"}, {5, "N\xEC" "mecko"}, {7, "\xD8" "ecko"}, {11, "Ukrajina"}, {12, ""},
      {-1, ""}};
  for (const auto& [code, name] : cases) {
    header.CountryCode = code;
    EXPECT_EQ(header.CountryName(), name) << code;
  }
}

TEST(THlavickaOblasti, ReadHeaderFieldStoresByTag) {
  THlavickaOblasti header;
  header.ReadHeaderField(rhId, "42");
  header.ReadHeaderField(rhName, "Jesen\xEDky");
  header.ReadHeaderField(rhAdminEmail, "a@b.cz");
  header.ReadHeaderField(rhWest, "50,1");  // a decimal comma
  header.ReadHeaderField(rhNorth, "51.25");
  header.ReadHeaderField(rhWinterPhotoCount, "17");
  header.ReadHeaderField(rhJoins, "12S1;");
  header.ReadHeaderField(99, "ignored");
  EXPECT_EQ(header.ID, 42);
  EXPECT_EQ(header.Name, "Jesen\xEDky");
  EXPECT_EQ(header.AdminEmail, "a@b.cz");
  EXPECT_DOUBLE_EQ(header.West, 50.1);
  EXPECT_DOUBLE_EQ(header.North, 51.25);
  EXPECT_EQ(header.PhotoCount(), 17);
  EXPECT_EQ(header.Joins->ToText(), "12S1;");
  // The whole text has to convert: "12x" raises instead of being read as 12.
  EXPECT_THROW(header.ReadHeaderField(rhPlaceCount, "12x"), EConvertError);
  EXPECT_THROW(header.ReadHeaderField(rhEast, ",5"), EConvertError);  // a comma first is no decimal comma
}

TEST(THlavickaOblasti, ReadHeaderStopsAtTheNextSectionByte) {
  TScratchFolder folder;
  // A header and then a media section holding a number that would not convert.
  WriteNative(folder / "12.obl", "\x00\x00" "12\x02\x02" "Krkono\x9A" "e\x02\x0A" "15,5\x02\x11" "3V1;\x00"
                                 "\x03\x00" "bad\x00"s);
  // "bad" stands under tag 0, the same tag that carried "12" into ID, so reading on past the
  // header would raise here.
  THlavickaOblasti header;
  header.ReadHeader(folder.Path(), "12");
  EXPECT_EQ(header.FileStem, "12");
  EXPECT_EQ(header.ID, 12);
  EXPECT_EQ(header.Name, "Krkono\x9A" "e");
  EXPECT_DOUBLE_EQ(header.West, 15.5);
  EXPECT_EQ(header.Joins->ToText(), "3V1;");
}

TEST(THlavickaOblasti, ReadHeaderReadsALongHeaderWhole) {
  TScratchFolder folder;
  const std::string note(200000, 'n');
  // The s suffix keeps the zero bytes; a plain literal would end at the first one. The ID after
  // the note shows that reading goes on beyond the long field.
  WriteNative(folder / "3.obl", "\x00\x05"s + note + "\x02\x00" "3\x02\x11\x00"s);
  THlavickaOblasti header;
  header.ReadHeader(folder.Path(), "3");
  EXPECT_EQ(header.Note, note);
  EXPECT_EQ(header.ID, 3);
}

TEST(THlavickaOblasti, ReadHeaderOfAMissingOrCutFile) {
  TScratchFolder folder;
  THlavickaOblasti header;
  header.FileStem = "kept";
  header.ReadHeader(folder.Path(), "404");
  EXPECT_EQ(header.FileStem, "kept");
  // Cut inside the name: the fields before it count, the cut one does not.
  WriteNative(folder / "8.obl", "\x00\x00" "8\x02\x02" "Hal"s);
  header.ReadHeader(folder.Path(), "8");
  EXPECT_EQ(header.FileStem, "8");
  EXPECT_EQ(header.ID, 8);
  EXPECT_EQ(header.Name, "");
}

}  // namespace
