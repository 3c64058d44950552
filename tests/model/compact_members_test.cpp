// The element parts kept small for maps of many elements: rarely set texts, code lists that
// keep a few codes inside, seams allocated only when there are any, and parts held in place.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "model/held_in_place.h"
#include "model/marking_codes.h"
#include "model/media_id_list.h"
#include "model/place.h"
#include "model/point_list.h"
#include "model/rare_text.h"
#include "model/seams.h"
#include "model/way.h"
#include "platform/text/numbers.h"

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

// Appending and ordering mean what they mean on the AnsiString the text reads as.
TEST(RareText, AppendsAndOrdersAsAnAnsiString) {
  TRareText text;
  text += "";
  EXPECT_TRUE(text.empty());
  text += AnsiString("Pod");
  text += ' ';
  text += std::string_view("Lysou");
  EXPECT_EQ(text, "Pod Lysou");
  text += text;
  EXPECT_EQ(text, "Pod LysouPod Lysou");
  TRareText other;
  other += TRareText(std::string_view("x"));
  other += "\n";
  EXPECT_EQ(other.str(), "x\n");

  const std::vector<std::string> texts = {"", "a", "ab", "b", "B", std::string("\x8a", 1), std::string("a\0b", 3)};
  for (const std::string& a : texts) {
    for (const std::string& b : texts) {
      const TRareText rare = std::string_view(a);
      EXPECT_EQ(rare < b, a < b) << a << " " << b;
      EXPECT_EQ(rare > TRareText(std::string_view(b)), a > b) << a << " " << b;
      EXPECT_EQ(b <= rare, b <= a) << a << " " << b;
      EXPECT_EQ(rare != b, a != b) << a << " " << b;
      EXPECT_EQ(b.c_str() == rare, b.c_str() == a) << a << " " << b;
    }
  }
}

TEST(RareText, PrintsItsBytes) {
  std::ostringstream out;
  out << TRareText(std::string_view("Sn\x9A" "enka")) << "|" << TRareText();
  EXPECT_EQ(out.str(), "Sn\x9A" "enka|");
}

TEST(MediaIdList, TakesAndReadsAsAVector) {
  TMediaIdList ids;
  EXPECT_TRUE(ids.empty());
  EXPECT_EQ(ids.size(), 0U);
  EXPECT_EQ(ids.begin(), ids.end());
  EXPECT_EQ(ids, std::vector<int32_t>{});
  ids.push_back(4);
  ids.push_back(9);
  ids.back() = 8;
  EXPECT_EQ(ids, (std::vector<int32_t>{4, 8}));
  EXPECT_EQ(ids.size(), 2U);
  const std::vector<int32_t> read = ids;
  EXPECT_EQ(read, (std::vector<int32_t>{4, 8}));

  TMediaIdList copy = ids;
  copy.push_back(1);
  EXPECT_EQ(ids, (std::vector<int32_t>{4, 8}));
  EXPECT_EQ(copy, (std::vector<int32_t>{4, 8, 1}));
  ids = copy;
  EXPECT_EQ(ids, copy);
  TMediaIdList moved = std::move(copy);
  EXPECT_TRUE(copy.empty());  // NOLINT(bugprone-use-after-move): a moved list is empty
  EXPECT_EQ(moved, ids);

  ids = {};
  EXPECT_TRUE(ids.empty());
  ids = {3};
  EXPECT_EQ(std::vector<int32_t>(ids.begin(), ids.end()), std::vector<int32_t>{3});
  ids = std::vector<int32_t>{7, 7};
  EXPECT_EQ(ids, (std::vector<int32_t>{7, 7}));
  ids.clear();
  EXPECT_TRUE(ids.empty());
  ids.push_back(2);
  EXPECT_EQ(ids, std::vector<int32_t>{2});
}

// Lists on both sides of the codes kept in the list's own word: one byte a code, up to seven.
TEST(MarkingCodeList, KeepsEveryKindOfListInOrderWithItsDuplicates) {
  std::vector<int32_t> twenty;
  for (int32_t i = 1; i <= 20; ++i) twenty.push_back(i % 6 + 1);
  const std::vector<std::vector<int32_t>> lists = {
      {},
      {1},
      {99, 1, 99},
      {5, 5, 5, 5},
      {1, 2, 3, 4, 5, 6, 7},     // as many as fit
      {1, 2, 3, 4, 5, 6, 7, 8},  // one more
      {127, -128},
      {128},                     // no longer one byte
      {3, -129, 4},
      {12345},                   // a main code is taken as it comes
      twenty,
  };
  for (const std::vector<int32_t>& list : lists) {
    TZnaceni codes;
    for (int32_t code : list) codes.Add(code);
    EXPECT_EQ(CodesOf(codes), list);
    EXPECT_EQ(codes.Count(), static_cast<int32_t>(list.size()));
    EXPECT_EQ(codes.IsEmpty(), list.empty());
    EXPECT_EQ(codes.FirstCode(), list.empty() ? 0 : list[0]);
    AnsiString text;
    for (int32_t code : list) {
      EXPECT_TRUE(codes.Contains(code)) << code;
      text += std::to_string(code) + ";";
    }
    for (int32_t absent : {0, 2, 100, 128, -1, 1000}) {
      EXPECT_EQ(codes.Contains(absent), std::find(list.begin(), list.end(), absent) != list.end()) << absent;
    }
    EXPECT_EQ(codes.ToText(), text);
    EXPECT_EQ(CodesOf(*codes.Clone()), list);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), list.empty() ? 0 : list[0]),
              std::count(list.begin(), list.end(), list.empty() ? 0 : list[0]));

    // Moves into an empty list, a list kept inside and one in a block of its own.
    for (const std::vector<int32_t>& target : {std::vector<int32_t>{}, std::vector<int32_t>{9, 9}, twenty}) {
      TZnaceni source = std::move(*codes.Clone());
      TZnaceni other;
      for (int32_t code : target) other.Add(code);
      other = std::move(source);
      EXPECT_EQ(CodesOf(other), list);
      EXPECT_TRUE(source.IsEmpty());  // NOLINT(bugprone-use-after-move): a moved list is empty
      source.Add(2);
      EXPECT_EQ(CodesOf(source), std::vector<int32_t>{2});
    }

    codes.Clear();
    EXPECT_TRUE(codes.IsEmpty());
    EXPECT_EQ(codes.begin(), codes.end());
    EXPECT_EQ(codes.ToText(), "");
    for (int32_t code : list) codes.Add(code);
    EXPECT_EQ(CodesOf(codes), list);
  }
}

TEST(MarkingCodeList, ReadsItsTextAndKeepsTheListOnAFaultyOne) {
  struct TCase {
    const char* Text;
    std::vector<int32_t> Codes;
  };
  const TCase read[] = {
      {"", {}},
      {"0;", {}},
      {"1;0;2;", {1, 2}},
      {"99;100;250;", {99}},
      {"-5;7;", {-5, 7}},
      {"1;1;2;3;4;5;6;7;8;", {1, 1, 2, 3, 4, 5, 6, 7, 8}},
  };
  for (const TCase& c : read) {
    TZnaceni codes;
    codes.Add(42);
    codes.FromText(c.Text);
    EXPECT_EQ(CodesOf(codes), c.Codes) << c.Text;
  }
  for (const std::vector<int32_t>& before : {std::vector<int32_t>{}, std::vector<int32_t>{4, 4}, std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}}) {
    for (const char* faulty : {"1;x;", "1;2", "3;;", "1;2;3;4;5;6;7;8;9;a;"}) {
      TZnaceni codes;
      for (int32_t code : before) codes.Add(code);
      EXPECT_THROW(codes.FromText(faulty), EConvertError) << faulty;
      EXPECT_EQ(CodesOf(codes), before) << faulty;
    }
  }
}

// A map of many elements: its ways and places carry no string or vector object for the texts
// and lists that nearly all of them leave empty.
TEST(CompactMembers, WaysAndPlacesStayWithinTheirSizes) {
  EXPECT_EQ(sizeof(TZnaceni), 8U);
  EXPECT_EQ(sizeof(TRareText), sizeof(void*));
  EXPECT_EQ(sizeof(TMediaIdList), sizeof(void*));
  EXPECT_LE(sizeof(THrana), 264U);
  EXPECT_LE(sizeof(TUzel), 200U);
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
