/*
 * Checks how a record line is cut into numbered fields and how one is built field by field. Tokens
 * turns each callback of the splitter into a number and text, so one vector comparison covers
 * content, numbering and order.
 */
#include "model/one_line_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Tokens(std::string_view line, size_t skip, std::string_view valueSeparators) {
  std::vector<std::string> out;
  SplitOneLineRecord(line, skip, valueSeparators, [&](int field, std::string_view token) {
    out.push_back(std::to_string(field) + ":" + std::string(token));
  });
  return out;
}

TEST(OneLineRecord, FieldsEndAtBarsAndTextAfterTheLastIsDropped) {
  // The empty field 2 is reported because a bar closes it; the word after it has none.
  EXPECT_EQ(Tokens("UZEL|12|Brno||lost", PlaceRecordPrefix.size(), ""),
            (std::vector<std::string>{"0:12", "1:Brno", "2:"}));
  EXPECT_TRUE(Tokens("UZEL|", 5, "").empty());
  // Skipping 5 characters of a 2-character line has to give nothing rather than read past its end.
  EXPECT_TRUE(Tokens("UZ", 5, "").empty());
}

TEST(OneLineRecord, ValueSeparatorsSplitAFieldWithoutAdvancingTheNumber) {
  EXPECT_EQ(Tokens("ENTITA|3|16.5;49;16.6;49.1|x|", ObjectRecordPrefix.size(), ";"),
            (std::vector<std::string>{"0:3", "1:16.5", "1:49", "1:16.6", "1:49.1", "2:x"}));
  // A value separator in a text field splits it too: nothing is escaped.
  EXPECT_EQ(Tokens("HRANA|a\\b|", WayRecordPrefix.size(), "\\"), (std::vector<std::string>{"0:a", "0:b"}));
}

TEST(OneLineRecord, PrefixMustStandAtTheStart) {
  EXPECT_TRUE(HasRecordPrefix("UZEL|1|", PlaceRecordPrefix));
  EXPECT_FALSE(HasRecordPrefix(" UZEL|1|", PlaceRecordPrefix));
  // The bar is part of the prefix, so the bare word is not enough.
  EXPECT_FALSE(HasRecordPrefix("UZEL", PlaceRecordPrefix));
  EXPECT_FALSE(HasRecordPrefix("HRANA|", PlaceRecordPrefix));
}

TEST(OneLineRecord, AppendedFieldsReadBack) {
  std::string line(MediaRecordPrefix);
  AppendRecordField(line, "7");
  // An empty field still gets its bar, which keeps a.jpg at number 2.
  AppendRecordField(line, "");
  AppendRecordField(line, "a.jpg");
  EXPECT_EQ(line, "DATA|7||a.jpg|");
  EXPECT_EQ(Tokens(line, MediaRecordPrefix.size(), ""), (std::vector<std::string>{"0:7", "1:", "2:a.jpg"}));
}

}  // namespace
