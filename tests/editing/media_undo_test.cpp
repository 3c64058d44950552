// Undo and redo of the media window's removals and replacements: the item's bytes, its ID and
// the places that show it come back, and the saved map is the same byte for byte, for items
// read from the map file as for items attached since.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "editing/media_edits.h"
#include "model/media_list.h"
#include "tests/editing/media_test_map.h"
#include "tests/regions/journal_test_support.h"
#include "tests/regions/region_test_files.h"

namespace {

enum class TEdit { Remove, Replace };

struct TCase {
  const char* Name;
  TEdit Edit;
  bool AttachedFirst;  // the item is one attached in this run, else one read from the map file
};

void PrintTo(const TCase& c, std::ostream* out) { *out << c.Name; }

class MediaUndoTest : public testing::TestWithParam<TCase> {};

TEST_P(MediaUndoTest, UndoGivesBackTheMapAsItWasAndRedoAsTheEditLeftIt) {
  const TCase& c = GetParam();
  TMediaTestMap test;
  ASSERT_TRUE(test.map->Save(test.folder.Path()));
  const std::unique_ptr<TOblast> map = LoadedMap(test.folder.Path(), "8");
  map->KeepJournal = false;
  map->BackupMap = false;
  // The item is shown by two places and has items stored behind it.
  const char* name = c.AttachedFirst ? "e.jpg" : "a.jpg";
  int32_t id = 1;
  const auto always = [](const AnsiString&) { return TMediaReplaceAnswer::All; };
  if (c.AttachedFirst) {
    TStringList files;
    files.Add(test.File("e.jpg", "photo E"));
    files.Add(test.File("f.txt", "text F"));
    ASSERT_EQ(AttachMediaFiles(*map, files, always).Added, 2);
    id = map->Media->FindByName("e.jpg")->ID;
    TUzel* place = map->Places->FindById(2);
    const AnsiString before = place->ToText();
    place->Media->Add(map->Media->FindByName("e.jpg"));
    map->AddJournalEntry("UPRAVA " + before + "@@@" + place->ToText());
  }
  TData* item = map->Media->FindByName(name);
  ASSERT_NE(item, nullptr);
  const std::string bytes = TMediaTestMap::BytesOf(*map, *item);
  const std::string before = SavedFiles(*map);

  if (c.Edit == TEdit::Remove) {
    RemoveMediaFromMap(*map, item);
  } else {
    TStringList files;
    files.Add(test.File(name, "the new bytes"));
    ASSERT_EQ(AttachMediaFiles(*map, files, always).Replaced, 1);
  }
  const std::string after = SavedFiles(*map);
  ASSERT_NE(after, before);

  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    int32_t kind = 0;
    map->Undo(nullptr, kind);
    const TData* back = map->Media->FindByName(name);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->ID, id);
    EXPECT_EQ(TMediaTestMap::BytesOf(*map, *back), bytes);
    EXPECT_EQ(SavedFiles(*map), before);
    map->Redo(nullptr, kind);
    EXPECT_EQ(SavedFiles(*map), after);
  }
}

INSTANTIATE_TEST_SUITE_P(Edits, MediaUndoTest,
                         testing::Values(TCase{"RemovedFromTheMapFile", TEdit::Remove, false},
                                         TCase{"ReplacedFromTheMapFile", TEdit::Replace, false},
                                         TCase{"RemovedAttachedInThisRun", TEdit::Remove, true},
                                         TCase{"ReplacedAttachedInThisRun", TEdit::Replace, true}),
                         [](const testing::TestParamInfo<TCase>& param) { return std::string(param.param.Name); });

}  // namespace
