// The element parts kept small for maps of many elements: rarely set texts, code lists that
// keep a few codes inside, seams allocated only when there are any, and parts held in place.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/held_in_place.h"
#include "model/marking_codes.h"
#include "model/point_list.h"
#include "model/rare_text.h"
#include "model/seams.h"

namespace {

std::vector<int32_t> CodesOf(const TZnaceni& codes) { return {codes.begin(), codes.end()}; }

TEST(RareText, ReadsAndComparesAsTheTextItHolds) {
  TRareText text;
  EXPECT_TRUE(text.empty());
  EXPECT_EQ(text.str(), "");
  EXPECT_EQ(text.c_str()[0], '\0');
  text = AnsiString("Hreben");
  EXPECT_EQ(text.size(), 6U);
  EXPECT_EQ(text, "Hreben");
  EXPECT_EQ(AnsiString("Hreben"), text);
  EXPECT_EQ("<" + text + ">", "<Hreben>");
  EXPECT_EQ(text + AnsiString("!"), "Hreben!");
  const AnsiString& held = text;
  EXPECT_EQ(held, "Hreben");
  // Windows-1250 bytes, a zero byte among them, pass through unchanged.
  const std::string bytes("\x8a\xe8\0\xfd", 4);
  text = bytes;
  EXPECT_EQ(text.str(), bytes);
  text = "";
  EXPECT_TRUE(text.empty());
}

TEST(RareText, CopiesAreDeepAndAMoveEmptiesTheSource) {
  TRareText a = std::string_view("jedna");
  TRareText b = a;
  b = "dva";
  EXPECT_EQ(a, "jedna");
  EXPECT_EQ(b, "dva");
  a = b;
  b.clear();
  EXPECT_EQ(a, "dva");
  EXPECT_TRUE(b.empty());
  TRareText moved = std::move(a);
  EXPECT_EQ(moved, "dva");
  EXPECT_TRUE(a.empty());  // NOLINT(bugprone-use-after-move): a moved text is empty
  moved = moved;
  EXPECT_EQ(moved, "dva");
}

// Lists of every length around the codes kept inside, grown, copied, moved and emptied.
TEST(MarkingCodeList, KeepsEveryCodeInOrderAtEveryLength) {
  for (int32_t length = 0; length <= 9; ++length) {
    TZnaceni codes;
    std::vector<int32_t> expected;
    for (int32_t i = 0; i < length; ++i) {
      codes.Add(i * 7 - 3);
      expected.push_back(i * 7 - 3);
    }
    EXPECT_EQ(CodesOf(codes), expected) << length;
    EXPECT_EQ(codes.Count(), length);
    EXPECT_EQ(codes.FirstCode(), length == 0 ? 0 : -3);
    EXPECT_EQ(codes.Contains(length * 7 - 10), length > 0) << length;
    EXPECT_EQ(CodesOf(*codes.Clone()), expected) << length;
    TZnaceni moved(std::move(codes));
    EXPECT_EQ(CodesOf(moved), expected) << length;
    EXPECT_TRUE(codes.IsEmpty());  // NOLINT(bugprone-use-after-move): a moved list is empty
    codes.Add(5);
    EXPECT_EQ(CodesOf(codes), std::vector<int32_t>{5});
    codes = std::move(moved);
    EXPECT_EQ(CodesOf(codes), expected) << length;
    codes.Clear();
    EXPECT_TRUE(codes.IsEmpty());
    codes.FromText("1;2;3;4;");
    EXPECT_EQ(codes.ToText(), "1;2;3;4;");
  }
}

TEST(Seams, AListEmptiedSeamBySeamTakesNewSeams) {
  TSvy seams;
  EXPECT_EQ(seams.Count(), 0);
  EXPECT_EQ(seams.Item(0), nullptr);
  EXPECT_EQ(seams.ToText(), "");
  const TSev* first = seams.Add(12, 345);
  seams.Add(13, 7);
  EXPECT_EQ(seams.Clone()->ToText(), "12-345;13-7;");
  seams.Delete(first);
  seams.Delete(seams.Item(0));
  EXPECT_EQ(seams.Count(), 0);
  seams.Delete(nullptr);
  seams.Add(1, 2);
  EXPECT_EQ(seams.ToText(), "1-2;");
  seams.DeleteAll();
  EXPECT_EQ(seams.Item(0), nullptr);
}

// A part given a new object takes its contents and keeps its own address, so a pointer taken
// to it before stays good.
TEST(HeldInPlace, ANewObjectIsMovedIntoThePart) {
  THeldInPlace<TBody> part;
  EXPECT_FALSE(part == nullptr);
  TBody* before = part.get();
  auto replacement = std::make_unique<TBody>();
  replacement->Add(1, 2);
  part = std::move(replacement);
  EXPECT_EQ(part.get(), before);
  EXPECT_EQ(part->Count(), 1);
  EXPECT_DOUBLE_EQ((*part).Item(0)->y, 2);
  const THeldInPlace<TBody>& reading = part;
  EXPECT_EQ(reading->First(), part->Item(0));
}

}  // namespace
