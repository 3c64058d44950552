// The media window's edits: attaching new files and replacing items of the same name, an
// unreadable file, removing an item that places show, the saved and reloaded media file,
// renaming checks and the lists' order.

#include "editing/media_edits.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>

#include "editing/media_rows.h"
#include "model/media_list.h"
#include "platform/ui/list_view.h"
#include "regions/journal_lines.h"
#include "tests/editing/media_test_map.h"
#include "tests/regions/region_test_files.h"

namespace {

using testing::ElementsAre;
using testing::StartsWith;

// Runs the media window's edits against a small test map of five items and checks the result from
// three sides: the journal lines, the item records and the bytes in the map's media stream. Attach
// passes file paths on and answers the replace questions from the answers queue, noting the names
// in asked. Tests fill answers beforehand and bring test.Expected(), which maps an item's ID to
// its bytes, up to date before comparing it with test.Actual(). That comparison covers the
// untouched items too, so an offset left wrong by an edit shows up. Later tests check the naming
// rules and the order of the media list.
class MediaEditsTest : public testing::Test {
 protected:
  TMediaTestMap test;
  std::deque<TMediaReplaceAnswer> answers;
  std::vector<AnsiString> asked;

  TMediaAttachResult Attach(std::initializer_list<AnsiString> paths) {
    TStringList files;
    for (const AnsiString& path : paths) files.Add(path);
    return AttachMediaFiles(*test.map, files, [this](const AnsiString& name) {
      asked.push_back(name);
      // A question no test foresaw is reported as a failure and answered No; front() on an empty
      // deque would be undefined behaviour.
      if (answers.empty()) {
        ADD_FAILURE() << "unexpected question about " << name;
        return TMediaReplaceAnswer::No;
      }
      // Copied before the pop, because front() returns a reference into the queue.
      const TMediaReplaceAnswer answer = answers.front();
      answers.pop_front();
      return answer;
    });
  }
};

TEST_F(MediaEditsTest, TwoNewFilesAreOneGroupWithConsecutiveIds) {
  const AnsiString first = test.File("new.jpg", "new photo");
  const AnsiString second = test.File("new.txt", "new text");
  // The stream's end before attaching is where the first new file's bytes must begin.
  const int64_t end = test.map->MediaStream->Size();
  const TMediaAttachResult result = Attach({first, second});
  EXPECT_EQ(result.Added, 2);
  EXPECT_TRUE(result.UnreadableFile.empty());
  // The map holds IDs 1 to 5, so the new items get 6 and 7, and both lie between one start and one
  // end line.
  EXPECT_THAT(test.JournalLines(), ElementsAre("ZACATEK", StartsWith("VYTVORENI DATA|6|"),
                                               StartsWith("VYTVORENI DATA|7|"), "KONEC"));
  const TData* photo = test.Item(6);
  const TData* text = test.Item(7);
  ASSERT_NE(photo, nullptr);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(photo->FileName, "new.jpg");
  EXPECT_EQ(photo->Kind, mkWinterPhoto);
  EXPECT_EQ(photo->Offset, end);
  EXPECT_EQ(text->Kind, mkPlainText);
  EXPECT_EQ(test.JournalLines()[1], "VYTVORENI " + photo->ToText());
  test.Expected()[6] = "new photo";
  test.Expected()[7] = "new text";
  EXPECT_EQ(test.Actual(), test.Expected());
  // Neither name was in the map, so nothing had to be asked.
  EXPECT_TRUE(asked.empty());
}

TEST_F(MediaEditsTest, OneUndoTakesBackTheAttachedFilesAndRedoBringsThemBack) {
  Attach({test.File("new.jpg", "new photo"), test.File("new.txt", "new text")});
  int32_t kind = 0;
  test.map->Undo(nullptr, kind);
  EXPECT_EQ(test.map->Media->Count(), 5);
  // Expected() is still as the map was built, so this also shows that the old items' bytes are
  // whole after the undo.
  EXPECT_EQ(test.Actual(), test.Expected());
  test.map->Redo(nullptr, kind);
  test.Expected()[6] = "new photo";
  test.Expected()[7] = "new text";
  EXPECT_EQ(test.Actual(), test.Expected());
}

TEST_F(MediaEditsTest, ANameTheMapHasIsReplacedOnlyAsAnswered) {
  // a.jpg is item 1 and d.jpg item 5, attached in that order. With "A" the queue holds a single
  // answer, so a second question would fail inside Attach.
  struct TCase {
    const char* Answers;  // Y yes, N no, A all, one per question expected
    int Questions;
    bool AReplaced;
    bool DReplaced;
  } const cases[] = {
      {"NN", 2, false, false},
      {"YN", 2, true, false},
      {"NY", 2, false, true},
      {"A", 1, true, true},  // All answers the later file too
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Answers);
    TMediaTestMap fresh;
    // A new map for each case, put in the place of the old one; Attach reads test.map at each call
    // and so works on the new map. Expected() has to move along with it.
    std::swap(test.map, fresh.map);
    std::swap(test.Expected(), fresh.Expected());
    answers.clear();
    asked.clear();
    for (const char* a = c.Answers; *a != '\0'; ++a)
      answers.push_back(*a == 'Y' ? TMediaReplaceAnswer::Yes : (*a == 'N' ? TMediaReplaceAnswer::No : TMediaReplaceAnswer::All));
    // A copy, because replacing changes the item in place and the old record is needed for the
    // journal line.
    const TData before = *test.Item(1);
    const int64_t streamSize = test.map->MediaStream->Size();
    Attach({test.File("a.jpg", "replaced A, longer"), test.File("d.jpg", "new D")});
    EXPECT_EQ(static_cast<int>(asked.size()), c.Questions);
    if (!c.AReplaced && !c.DReplaced) {
      EXPECT_TRUE(test.JournalLines().empty());  // the group's start is dropped again
      // Refusing both must not leave bytes of the offered files at the stream's end.
      EXPECT_EQ(test.map->MediaStream->Size(), streamSize);
    } else {
      EXPECT_EQ(test.JournalLines().front(), "ZACATEK");
      EXPECT_EQ(test.JournalLines().back(), "KONEC");
    }
    if (c.AReplaced) {
      test.Expected()[1] = "replaced A, longer";
      const TData* a = test.Item(1);
      // The ID, name and description stay; the bytes are the last in the stream.
      EXPECT_EQ(a->FileName, before.FileName);
      EXPECT_EQ(a->Description, "first photo");
      // Replaced alone, item 1 ends the stream. If d.jpg is replaced after it, the new D is
      // appended behind, and item 1 ends where item 5 begins.
      EXPECT_EQ(a->Offset + a->Size, c.DReplaced ? test.Item(5)->Offset : test.map->MediaStream->Size());
      // A replacement is journalled as the removal of the old record followed by a creation, right
      // after the group's start.
      EXPECT_EQ(test.JournalLines()[1], "ODSTRANENI " + before.ToText());
      // Written before the later file moved it down again.
      if (!c.DReplaced) {
        EXPECT_EQ(test.JournalLines()[2], "VYTVORENI " + a->ToText());
      }
      // The items behind the old bytes moved down by the old size.
      EXPECT_EQ(test.Item(2)->Offset, 0);
    }
    if (c.DReplaced) test.Expected()[5] = "new D";
    EXPECT_EQ(test.Actual(), test.Expected());
    EXPECT_EQ(test.Place(1)->Media->Count(), 2);  // places still show the items they showed
  }
}

TEST_F(MediaEditsTest, AReplacedItemTakesTheKindOfTheNewFileAndItsPath) {
  answers = {TMediaReplaceAnswer::Yes};
  const AnsiString path = test.File("leto.jpg", "now a winter photo");
  Attach({path});
  const TData* replaced = test.Item(3);
  EXPECT_EQ(replaced->Kind, mkWinterPhoto);
  // The length of "now a winter photo", so the old size was not kept.
  EXPECT_EQ(replaced->Size, 18);
  // A replay of the journal reads the bytes from the new file.
  EXPECT_EQ(replaced->SourcePath, path);
  EXPECT_EQ(test.JournalLines()[2], "VYTVORENI " + replaced->ToText());
}

TEST_F(MediaEditsTest, AnUnreadableFileClosesTheGroupOverWhatWasAttachedAndIsNamed) {
  // A path in the folder with no file behind it.
  const AnsiString missing = test.folder / "missing.jpg";
  const TMediaAttachResult result =
      Attach({test.File("one.jpg", "one"), missing, test.File("two.jpg", "two")});
  EXPECT_EQ(result.UnreadableFile, missing);
  // Attaching stops at the first file it cannot read: one.jpg stays, and two.jpg is not tried
  // although it exists.
  EXPECT_EQ(result.Added, 1);
  EXPECT_THAT(test.JournalLines(), ElementsAre("ZACATEK", StartsWith("VYTVORENI DATA|6|"), "KONEC"));
  EXPECT_EQ(test.map->Media->FindByName("two.jpg"), nullptr);

  // A replacement that cannot be read leaves the item whole and writes nothing.
  TMediaTestMap other;
  std::swap(test.map, other.map);
  std::swap(test.Expected(), other.Expected());
  answers = {TMediaReplaceAnswer::Yes};
  // The map has an a.jpg item, but no such file was written to this folder; the Yes is given
  // before the reading fails.
  const AnsiString gone = test.folder / "a.jpg";
  EXPECT_EQ(Attach({gone}).UnreadableFile, gone);
  // Nothing was attached, so not even the group's start and end remain, unlike above where one
  // file had gone in.
  EXPECT_TRUE(test.JournalLines().empty());
  EXPECT_EQ(test.Actual(), test.Expected());
}

TEST_F(MediaEditsTest, RemovingAnItemTwoPlacesShowJournalsBothPlacesFirst) {
  TData* a = test.Item(1);
  // Size, offset and record are taken now, since the item must not be used once it has been
  // removed.
  const int64_t size = a->Size;
  const int64_t textOffset = test.Item(2)->Offset;
  const AnsiString record = a->ToText();
  RemoveMediaFromMap(*test.map, a);
  // Places 1 and 2 lose the item first, and their edits are journalled ahead of the removal within
  // the same group.
  EXPECT_THAT(test.JournalLines(), ElementsAre("ZACATEK", StartsWith("UPRAVA UZEL|"), StartsWith("UPRAVA UZEL|"),
                                               "ODSTRANENI " + record, "KONEC"));
  EXPECT_EQ(test.map->Media->Count(), 4);
  EXPECT_EQ(test.Place(1)->Media->Count(), 1);
  EXPECT_EQ(test.Place(2)->Media->Count(), 0);
  // The bytes behind the removed ones close the gap, so the next item moves down by the removed
  // size.
  EXPECT_EQ(test.Item(2)->Offset, textOffset - size);
  test.Expected().erase(1);
  EXPECT_EQ(test.Actual(), test.Expected());
}

TEST_F(MediaEditsTest, TheSavedAndReloadedMediaFileHoldsExactlyTheItemsLeft) {
  answers = {TMediaReplaceAnswer::Yes};
  // c.rtf is in the map as item 4 and uses up the one answer; e.txt is new and becomes item 6.
  Attach({test.File("c.rtf", "{\\rtf1 new rich text}"), test.File("e.txt", "added")});
  RemoveMediaFromMap(*test.map, test.Item(1));
  test.Expected().erase(1);
  test.Expected()[4] = "{\\rtf1 new rich text}";
  test.Expected()[6] = "added";
  ASSERT_TRUE(test.map->Save(test.folder.Path()));
  const std::unique_ptr<TOblast> loaded = LoadedMap(test.folder.Path(), "8");
  std::map<int32_t, std::string> reloaded;
  int64_t total = 0;
  for (int32_t i = 0; i < loaded->Media->Count(); ++i) {
    const TData& item = *loaded->Media->Item(i);
    reloaded[item.ID] = TMediaTestMap::BytesOf(*loaded, item);
    total += item.Size;
  }
  EXPECT_EQ(reloaded, test.Expected());
  // The file is exactly as long as its items together: no bytes of the removed or replaced ones
  // are left, and nothing lies between them.
  EXPECT_EQ(static_cast<int64_t>(ReadNative(test.folder / "8.dat").size()), total);
  // The places show what they showed, less the removed item.
  std::map<int32_t, std::string> shown;
  for (TUzel* place : *loaded->Places) shown[place->ID] = place->Media->NamesText();
  // Place 1 showed a.jpg and d.jpg, place 2 only a.jpg. Place 3 still shows c.rtf, since replacing
  // keeps the item.
  EXPECT_EQ(shown, (std::map<int32_t, std::string>{{1, "d.jpg;"}, {2, ""}, {3, "c.rtf;"}}));
}

TEST_F(MediaEditsTest, ARenamedItemIsFoundByItsNewNameByPlacesAndTheAttachCheck) {
  ChangeMediaDetail(*test.map, *test.Item(5), "zima.jpg", "");
  // The place was not edited; its record takes the names from the items and so follows the rename.
  EXPECT_THAT(test.Place(1)->ToText(), testing::HasSubstr("a.jpg;zima.jpg;"));
  // Drops the rename's line, so the journal starts empty for the attaching.
  test.map->Journal.Clear();
  answers = {TMediaReplaceAnswer::Yes};
  Attach({test.File("zima.jpg", "winter"), test.File("d.jpg", "a new d")});
  // d.jpg is a free name after the rename, so it comes in as item 6 without a question.
  EXPECT_THAT(asked, ElementsAre("zima.jpg"));
  test.Expected()[5] = "winter";
  test.Expected()[6] = "a new d";
  EXPECT_EQ(test.Actual(), test.Expected());
}

TEST(MediaNames, EmptyAndTakenNamesAreRefused) {
  TMediaTestMap test;
  // A photo named without an extension also answers to its name with ".jpg", which makes some
  // unequal names collide.
  test.Add(6, "foto", mkWinterPhoto, "x");
  test.Add(7, "poznamka", mkPlainText, "y");
  struct TCase {
    int32_t Id;
    const char* Name;
    TMediaNameCheck Expected;
  } const cases[] = {
      {1, "", TMediaNameCheck::Empty},
      {1, "a.jpg", TMediaNameCheck::Accepted},  // its own name
      {1, "b.txt", TMediaNameCheck::Taken},
      {1, "foto.jpg", TMediaNameCheck::Taken},  // a lookup of it finds the photo "foto"
      {6, "d", TMediaNameCheck::Taken},         // the photo "d" would answer to "d.jpg"
      {2, "poznamka.jpg", TMediaNameCheck::Accepted},
      {7, "b", TMediaNameCheck::Accepted},      // a text answers to its own name only
      {1, "A.JPG", TMediaNameCheck::Accepted},  // names compare exactly
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(CheckMediaName(*test.map->Media, *test.Item(c.Id), c.Name), c.Expected);
  }
}

TEST(MediaNames, AMapHoldingTwoItemsOfOneNameStillLoadsWhole) {
  TMediaTestMap test;
  // Added directly and not through the attach check, which would have asked about the name.
  test.Add(6, "a.jpg", mkWinterPhoto, "second a");
  ASSERT_TRUE(test.map->Save(test.folder.Path()));
  const std::unique_ptr<TOblast> loaded = LoadedMap(test.folder.Path(), "8");
  // Loading keeps both items; that names are unique is enforced when attaching and renaming, not
  // when reading a file.
  ASSERT_EQ(loaded->Media->Count(), 6);
  EXPECT_EQ(loaded->Media->Item(5)->FileName, "a.jpg");
  EXPECT_EQ(TMediaTestMap::BytesOf(*loaded, *loaded->Media->Item(5)), "second a");
}

TEST(MediaNames, AChangeIsOneLineAlsoWhenNothingChanged) {
  TMediaTestMap test;
  TData& item = *test.Item(2);
  const AnsiString record = item.ToText();
  // Same name and same description: a line is still written, with equal records on both sides of
  // the mark.
  ChangeMediaDetail(*test.map, item, item.FileName, item.Description);
  ChangeMediaDetail(*test.map, item, "renamed.txt", "note");
  // A lone change stands without the start and end lines of a group.
  EXPECT_THAT(test.JournalLines(), ElementsAre("UPRAVA " + record + "@@@" + record,
                                               "UPRAVA " + record + "@@@" + item.ToText()));
  EXPECT_EQ(test.map->Media->FindByName("renamed.txt"), &item);
  EXPECT_EQ(item.Description, "note");
}

TEST(MediaRows, EachColumnHasItsKey) {
  TData a;
  a.FileName = "chata.jpg";
  a.ID = 12;
  a.Offset = 900;
  a.Size = 30;
  a.Kind = mkRtfText;
  a.Description = "Zima";
  TData b;
  b.FileName = "Chata.jpg";
  b.ID = 3;
  b.Offset = 1000;
  b.Size = 30;
  b.Kind = mkWinterPhoto;
  b.Description = "zima";
  // IDs compare as numbers: 12 against 3 gives 1, where text would give -1. Column 3 is the size,
  // equal here. Column 5 ignores case, so "Zima" equals "zima", while column 0 puts "chata.jpg"
  // before "Chata.jpg".
  struct TCase {
    int Column;
    int Expected;
  } const cases[] = {{0, -1}, {1, 1}, {2, -1}, {3, 0}, {4, -1}, {5, 0}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Column);
    EXPECT_EQ(CompareMediaItems(a, b, c.Column), c.Expected);
    // Swapping the items must turn the sign, or the sort would have no consistent order; 0 stays
    // 0.
    EXPECT_EQ(CompareMediaItems(b, a, c.Column), -c.Expected);
  }
  // Czech order: "ch" after "h".
  TData h;
  h.FileName = "hrad.jpg";
  EXPECT_EQ(CompareMediaItems(a, h, 0), 1);
}

TEST(MediaRows, DescendingReversesAndEqualRowsKeepTheirOrder) {
  TMediaTestMap test;
  TListView rows;
  for (int32_t i = 0; i < test.map->Media->Count(); ++i) test.map->Media->Item(i)->FillListItem(*rows.Add());
  test.Item(4)->Size = test.Item(1)->Size;  // two sizes equal
  const auto ids = [&rows] {
    // Read through the item behind each row, so the order is checked apart from the texts shown.
    std::vector<int32_t> order;
    for (int i = 0; i < rows.Count(); ++i) order.push_back(static_cast<const TData*>(rows.Item(i)->Data)->ID);
    return order;
  };
  SortMediaRows(rows, 0, true);
  // By name: a.jpg, b.txt, c.rtf, d.jpg, leto.jpg.
  EXPECT_THAT(ids(), ElementsAre(1, 2, 4, 5, 3));
  SortMediaRows(rows, 0, false);
  EXPECT_THAT(ids(), ElementsAre(3, 5, 4, 2, 1));
  SortMediaRows(rows, 3, true);
  // Items 4 and 1 are equal in size and keep the order of the sort before, where 4 stood ahead of
  // 1.
  EXPECT_THAT(ids(), ElementsAre(3, 5, 2, 4, 1));
  SortMediaRows(rows, 3, false);
  // Not a plain reversal, which would give 1, 4, 2, 5, 3: the equal rows 4 and 1 keep their order
  // when descending too.
  EXPECT_THAT(ids(), ElementsAre(4, 1, 2, 5, 3));
}

}  // namespace
