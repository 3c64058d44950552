// The element clipboard: records copied and pasted back as new elements through the editor,
// into the same map and into another one, and every text that must leave the map alone.

#include "editing/clipboard_records.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/map_object.h"
#include "model/one_line_record.h"
#include "model/place.h"
#include "model/way.h"
#include "tests/editing/memory_clipboard.h"
#include "tests/editing/new_element_editor.h"
#include "tests/regions/journal_fixture.h"
#include "tests/regions/journal_test_support.h"

namespace {

// Copies map records onto an in-memory clipboard and pastes them back through editors that note
// what they were shown. Paste picks the paste function by kind (0 place, 1 way, 2 object) and
// binds that kind's editor to the target map, which need not be the fixture's own. The tests
// photograph a map as text before acting and compare it afterwards: SavedFiles for the stored
// records, References for the links between elements, Journal.Count for undo steps. Where a paste
// succeeds, one Undo must bring back the earlier photograph, so it has to be taken after any
// set-up edits and before the paste.
class ClipboardRecordsTest : public testing::Test {
 protected:
  TScratchFolder folder;
  // Must stay below folder: members are built in order of declaration, and the map is made from
  // the folder.
  std::unique_ptr<TOblast> map = JournalFixture(folder);
  TMemoryClipboard clipboard;
  TNewElementEditor<TUzel> placeEditor;
  TNewElementEditor<THrana> wayEditor;
  TNewElementEditor<TEntita> objectEditor;

  // Pastes the clipboard with the kind's paste; whether an element came back.
  bool Paste(TOblast& into, int kind) {
    switch (kind) {
      case 0:
        return PastePlace(clipboard, into, placeEditor.In(into, *into.Places)) != nullptr;
      case 1:
        return PasteWay(clipboard, into, wayEditor.In(into, *into.Ways)) != nullptr;
      default:
        return PasteObject(clipboard, into, objectEditor.In(into, *into.Objects)) != nullptr;
    }
  }
  // Summed over the three editors and never reset, so a zero rules out an editor of the wrong kind
  // too, and calls add up within a test.
  int EditorCalls() const {
    return static_cast<int>(placeEditor.Shown.size() + wayEditor.Shown.size() + objectEditor.Shown.size());
  }
};

// The record with the ID field (the first) given as id.
AnsiString WithId(const AnsiString& record, std::string_view prefix, int32_t id) {
  // Searching from behind the prefix finds the bar that closes the ID. With prefix "DATA|" and
  // record "DATA|1|a.jpg|" the search starts at 5 and finds 6, so id 7 gives "DATA|7|a.jpg|". The
  // record must have that closing bar.
  const size_t end = record.find('|', prefix.size());
  return record.substr(0, prefix.size()) + std::to_string(id) + record.substr(end);
}

TEST_F(ClipboardRecordsTest, CopyingPutsTheRecordAloneOnTheClipboardAndChangesNothing) {
  const std::string saved = SavedFiles(*map);
  CopyPlace(clipboard, *map->Places->FindById(1));
  EXPECT_EQ(clipboard.Text, map->Places->FindById(1)->ToText());
  CopyWay(clipboard, *map->Ways->FindById(2));
  // Equality with the whole text also shows that the place copied before is gone, not added to.
  EXPECT_EQ(clipboard.Text, map->Ways->FindById(2)->ToText());
  CopyObject(clipboard, *map->Objects->FindById(1));
  EXPECT_EQ(clipboard.Text, map->Objects->FindById(1)->ToText());
  EXPECT_EQ(SavedFiles(*map), saved);
  EXPECT_EQ(map->Journal.Count(), 0);
}

TEST_F(ClipboardRecordsTest, APlacePastedIntoItsOwnMapIsASecondPlaceWithANewIdAndTheSameFields) {
  TUzel& alpha = *map->Places->FindById(1);
  // A bar, which also separates fields, a line break and bytes above 0x7F: all must come through
  // the record unharmed. The literal is split after \xED and \xE1 because a hex escape would
  // swallow the "d" or "de" that follows.
  alpha.Description = "Vyhl\xED" "dka | s lavi\xE8kou\r\ndruh\xFD \xF8\xE1" "dek";
  alpha.ShowHeight = true;
  const std::string saved = SavedFiles(*map);
  CopyPlace(clipboard, alpha);

  ASSERT_TRUE(Paste(*map, 0));
  // The editor sees the new element while its ID is still -1; the real one, 6, follows the
  // fixture's highest, 5.
  ASSERT_EQ(placeEditor.ShownIds, std::vector<int32_t>{-1});
  EXPECT_EQ(placeEditor.Shown[0], WithId(alpha.ToText(), PlaceRecordPrefix, -1));
  TUzel* copy = map->Places->FindById(6);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, &alpha);
  EXPECT_EQ(copy->ToText(), WithId(alpha.ToText(), PlaceRecordPrefix, 6));
  ASSERT_EQ(copy->Media->Count(), 1);
  // Compared as pointers: the copy shows the map's own media item, not a duplicate of it.
  EXPECT_EQ(copy->Media->Item(0), map->Media->Item(0));
  // In name order: beside the place it was copied from.
  std::vector<int32_t> order;
  for (TUzel* p = map->Places->First(); p != nullptr; p = map->Places->Next()) order.push_back(p->ID);
  // The names are equal, and the newcomer 6 stands ahead of the original 1.
  EXPECT_EQ(order, (std::vector<int32_t>{6, 1, 2, 4, 3, 5}));
  EXPECT_EQ(map->Journal.Count(), 1);

  int32_t kind = 0;
  map->Undo(nullptr, kind);
  EXPECT_EQ(SavedFiles(*map), saved);
}

TEST_F(ClipboardRecordsTest, AWayPastedIntoAnotherMapEndsAtThatMapsNearestPlaces) {
  CopyWay(clipboard, *map->Ways->FindById(1));  // Alpha 16.1/49.1 to Beta 16.2/49.1, one shape point
  TOblast other;
  other.SetFileName("7");
  // Places 10 and 12 lie a few thousandths of a degree from the copied way's ends, and 11 is a
  // decoy far to the north. The ends must be chosen by position, since the IDs in the record
  // belong to the other map.
  AddTestPlace(other, 10, "Blizko Alfy", 16.101, 49.099);
  AddTestPlace(other, 11, "Daleko", 16.15, 49.3);
  AddTestPlace(other, 12, "Blizko Bety", 16.199, 49.102);
  AddTestWay(other, 5, 10, 11);
  other.LinkReferences(nullptr, 0);
  const std::string saved = SavedFiles(other);
  const std::string references = References(other);

  ASSERT_TRUE(Paste(other, 1));
  // The map's highest way ID is 5, so the pasted way gets 6 and not the 1 its record carries.
  THrana* pasted = other.Ways->FindById(6);
  ASSERT_NE(pasted, nullptr);
  EXPECT_EQ(pasted->Place1, other.Places->FindById(10));
  EXPECT_EQ(pasted->Place2, other.Places->FindById(12));
  EXPECT_EQ(pasted->Place1Id, 10);
  EXPECT_EQ(pasted->Place2Id, 12);
  EXPECT_EQ(pasted->Shape->Count(), 1);
  EXPECT_EQ(other.Places->FindById(12)->WayCount(), 1);
  // The way 5 that was there before and the pasted one.
  EXPECT_EQ(other.Places->FindById(10)->WayCount(), 2);

  int32_t kind = 0;
  other.Undo(nullptr, kind);
  EXPECT_EQ(SavedFiles(other), saved);
  EXPECT_EQ(References(other), references);
}

TEST_F(ClipboardRecordsTest, AnObjectPastedGetsTheNextIdAndItsVertices) {
  CopyObject(clipboard, *map->Objects->FindById(2));
  const std::string saved = SavedFiles(*map);
  ASSERT_TRUE(Paste(*map, 2));
  TEntita* pasted = map->Objects->Last();
  EXPECT_EQ(pasted->ID, 3);
  // Apart from the ID the texts are equal, which covers the vertices as well.
  EXPECT_EQ(pasted->ToText(), WithId(map->Objects->FindById(2)->ToText(), ObjectRecordPrefix, 3));
  int32_t kind = 0;
  map->Undo(nullptr, kind);
  EXPECT_EQ(SavedFiles(*map), saved);
}

// What the clipboard may hold that no paste of the kind takes: the map, its references and
// the journal stay as they were, and no editor opens.
TEST_F(ClipboardRecordsTest, TextsThatAreNoRecordOfTheKindAreIgnored) {
  const AnsiString place = map->Places->FindById(2)->ToText();
  const AnsiString way = map->Ways->FindById(1)->ToText();
  const AnsiString object = map->Objects->FindById(1)->ToText();
  // The first number field spoilt.
  const auto damaged = [](const AnsiString& record, std::string_view prefix) {
    // Writing ID 0 first makes the field one character long whatever the ID was, so replacing one
    // character spoils all of it: "DATA|12|" becomes "DATA|0|" and then "DATA|x|".
    return WithId(record, prefix, 0).replace(prefix.size(), 1, "x");
  };
  struct TCase {
    const char* what;
    AnsiString text;
    int kind;
  };
  // The damaged last field is cut by searching backwards from size - 2, which skips the closing
  // bar: in "A|b|c|" the bar at 3 is found, "A|b|" is kept and "x|" added.
  const TCase cases[] = {
      {"empty clipboard", "", 0},
      {"way record to the place paste", way, 0},
      {"object record to the place paste", object, 0},
      {"place record to the way paste", place, 1},
      {"place record to the object paste", place, 2},
      {"media record", "DATA|1|a.jpg|", 0},
      {"foreign text", "Dobry den, posilam souradnice 49.1 16.2", 0},
      {"prefix not at the start", " " + place, 0},
      {"lower-case prefix", "uzel|" + place.substr(5), 0},
      {"damaged place", damaged(place, PlaceRecordPrefix), 0},
      {"damaged way", damaged(way, WayRecordPrefix), 1},
      {"way with a damaged end", AnsiString(WayRecordPrefix) + "7|16.1;x|", 1},
      // Read past both ends, which must not stay linked.
      {"way with a damaged last field", way.substr(0, way.rfind('|', way.size() - 2) + 1) + "x|", 1},
      {"damaged object", damaged(object, ObjectRecordPrefix), 2},
  };
  // Taken once for all cases, so harm done by one case also shows in those after it.
  const std::string saved = SavedFiles(*map);
  const std::string references = References(*map);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    clipboard.Text = c.text;
    EXPECT_FALSE(Paste(*map, c.kind));
    EXPECT_EQ(EditorCalls(), 0);
    EXPECT_EQ(SavedFiles(*map), saved);
    EXPECT_EQ(References(*map), references);
    EXPECT_EQ(map->Journal.Count(), 0);
  }
}

TEST_F(ClipboardRecordsTest, CancellingTheEditorLeavesTheMapAsItWas) {
  placeEditor.Ok = wayEditor.Ok = objectEditor.Ok = false;
  const std::string saved = SavedFiles(*map);
  const std::string references = References(*map);
  // Taken before the first paste, so the later records do not depend on how the earlier pastes
  // ended.
  const AnsiString records[] = {map->Places->FindById(1)->ToText(), map->Ways->FindById(1)->ToText(),
                                map->Objects->FindById(1)->ToText()};
  for (int kind = 0; kind < 3; ++kind) {
    SCOPED_TRACE(kind);
    clipboard.Text = records[kind];
    EXPECT_FALSE(Paste(*map, kind));
    // The count runs on through the loop: 1, 2, 3. It shows that the record was accepted and the
    // editor opened, so the refusal came from the cancelling and not from the text.
    EXPECT_EQ(EditorCalls(), kind + 1);
    EXPECT_EQ(SavedFiles(*map), saved);
    // Also the ends of the cancelled way hold no pointer to it.
    EXPECT_EQ(References(*map), references);
    EXPECT_EQ(map->Journal.Count(), 0);
  }
}

}  // namespace
