// Replaying a journal file onto a map: matching by position and end places, renumbering,
// the three-way rule, joins, damaged files, and what the replay leaves in the journal.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/progress_bar.h"
#include "regions/journal_lines.h"
#include "regions/region.h"
#include "regions/region_files.h"
#include "tests/regions/journal_fixture.h"
#include "tests/regions/journal_test_support.h"

namespace {

// The tests build the fixture map, put a journal under the stem 9 in a scratch folder, replay it
// with ApplyEditJournalFile and look at the map and its own journal afterwards. A change line
// carries the record before and after the user's edit, so a test of a newer map takes the old
// record first, then alters the map, then replays. The call returns true when some line was
// applied, and false for a missing file, bare markers or lines that were all refused. Several
// tests finish by undoing or saving, because replayed lines enter the map's journal but must not
// be written to the file again.
AnsiString JournalFile(const TScratchFolder& folder) { return MapFilePath(folder.Path(), "9", JournalFileExtension); }

// Ends each line with CRLF, the last one too. Tests that need bare LF endings or a last line cut
// short call WriteNative themselves.
void WriteJournalFile(const TScratchFolder& folder, const std::vector<AnsiString>& lines) {
  std::string text;
  for (const AnsiString& line : lines) text += line + "\r\n";
  WriteNative(JournalFile(folder), text);
}

// The old record stands before the separator and the new one after it; the replay compares the old
// one with what the map holds now. Prefix and separator are literals here, while TJournalWriter
// takes them from the constants, so a change to the constants has to be matched here.
AnsiString ChangeLine(const AnsiString& before, const AnsiString& after) {
  return "UPRAVA " + before + "@@@" + after;
}

// The record of a place, way or object of the map after an edit, the map left as it was.
template <class Element, class Edit>
AnsiString EditedRecord(const Element& element, Edit edit) {
  auto copy = element.Clone();
  edit(*copy);
  return copy->ToText();
}

TEST(JournalReplay, AMissingFileChangesNothing) {
  TScratchFolder folder;
  std::unique_ptr<TOblast> map = JournalFixture(folder);
  EXPECT_FALSE(map->ApplyEditJournalFile(folder.Path(), nullptr, nullptr, 0));
  EXPECT_EQ(map->Journal.Count(), 0);
  // A group start followed at once by its end holds no edit. The replay then reports false and
  // leaves not even its own markers in the map's journal.
  WriteJournalFile(folder, {"ZACATEK", "KONEC"});
  EXPECT_FALSE(map->ApplyEditJournalFile(folder.Path(), nullptr, nullptr, 0));
  EXPECT_EQ(map->Journal.Count(), 0);
}

TEST(JournalReplay, AFieldTheMapHasChangedSinceIsKeptWhileTheOthersFollowTheJournal) {
  TScratchFolder folder;
  std::unique_ptr<TOblast> map = JournalFixture(folder);
  TUzel* beta = map->Places->FindById(2);
  // Taken before the map is altered below, so it holds the values the user's edit started from.
  const AnsiString before = beta->ToText();
  WriteJournalFile(folder, {ChangeLine(before, EditedRecord(*beta, [](TUzel& p) {
                              p.Name = "Zeta";
                              p.Altitude = 512;
                              p.Note = "nov\xE1";
                            }))});
  // Name and Note now differ from the journal's old record, so the map's values win over "Zeta"
  // and the journal's note. Altitude still equals the old value and therefore becomes 512.
  beta->Name = "Beta Nov\xE1";  // the newer map renamed it
  beta->Note = "od v\xFDrobce";
  ASSERT_TRUE(map->ApplyEditJournalFile(folder.Path(), nullptr, nullptr, 0));
  EXPECT_EQ(beta->Name, "Beta Nov\xE1");
  EXPECT_EQ(beta->Note, "od v\xFDrobce");
  EXPECT_EQ(beta->Altitude, 512);
}

TEST(JournalReplay, ACreatedObjectWhoseIdIsTakenIsRenumberedAndLaterLinesActOnIt) {
  TScratchFolder folder;
  std::unique_ptr<TOblast> map = JournalFixture(folder);
  const std::string original = SavedFiles(*map);
  TEntita park;
  // Number 1 belongs to Les and the fixture has two objects, so the park has to come in as object
  // 3.
  park.ID = 1;
  park.Name = "Park";
  park.Vertices->Add(16.3, 49.3);
  const AnsiString created = park.ToText();
  park.Name = "Park u z\xE1mku";
  // The second line still says number 1 but has to reach object 3. Going by the written number
  // would rename Les.
  WriteJournalFile(folder, {"VYTVORENI " + created, ChangeLine(created, park.ToText())});
  ASSERT_TRUE(map->ApplyEditJournalFile(folder.Path(), nullptr, nullptr, 0));
  ASSERT_NE(map->Objects->FindById(3), nullptr);
  EXPECT_EQ(map->Objects->FindById(3)->Name, "Park u z\xE1mku");
  EXPECT_EQ(map->Objects->FindById(1)->Name, "Les");

  // The replay is undone by the map's own IDs: the new object goes, object 1 stays.
  int32_t kind = 0;
  // One Undo takes back both the creation and the renaming, because the replay journals its lines
  // as one group; hence the group's kind below.
  map->Undo(nullptr, kind);
  EXPECT_EQ(kind, jcMediaRemovedOrGroup);
  EXPECT_EQ(SavedFiles(*map), original);

  TScratchFolder second;
  std::unique_ptr<TOblast> other = JournalFixture(second);
  // The two lines cancel out. Deleting by the written number would remove Les and keep the park,
  // which also leaves two objects, so the count alone proves nothing and object 1 is looked up as
  // well.
  WriteNative(MapFilePath(second.Path(), "9", JournalFileExtension), "VYTVORENI " + created + "\nODSTRANENI " + created + "\n");
  ASSERT_TRUE(other->ApplyEditJournalFile(second.Path(), nullptr, nullptr, 0));
  EXPECT_EQ(other->Objects->Count(), 2);
  EXPECT_NE(other->Objects->FindById(1), nullptr);
}

TEST(JournalReplay, ACreatedWayWhoseIdIsTakenIsRenumberedAndFoundByItsEndPlaces) {
  TScratchFolder folder;
  std::unique_ptr<TOblast> map = JournalFixture(folder);
  THrana way;
  way.ID = 2;
  // The ends are set without AddWay: this way lives on the stack and must not stay in the places'
  // lists. The check of place 5's ways below would find it there.
  way.SetPlace(1, map->Places->FindById(4));
  way.SetPlace(2, map->Places->FindById(5));
  const AnsiString created = way.ToText();
  WriteJournalFile(folder, {"VYTVORENI " + created});
  ASSERT_TRUE(map->ApplyEditJournalFile(folder.Path(), nullptr, nullptr, 0));
  THrana* added = map->Ways->FindById(4);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->Place1Id, 4);
  EXPECT_EQ(added->Place2Id, 5);
  // Place 5 had no way before, so its list must hold exactly the replayed one, as a pointer to the
  // map's own object.
  EXPECT_EQ(map->Places->FindById(5)->Ways, std::vector<THrana*>{added});

  // The new way is deleted again by its end places. Going by number 2 would delete the fixture's
  // way and keep the new one, again three in all, so way 2 is looked up separately.
  WriteJournalFile(folder, {"VYTVORENI " + created, "ODSTRANENI " + created});
  TScratchFolder second;
  std::unique_ptr<TOblast> other = JournalFixture(second);
  ASSERT_TRUE(other->ApplyEditJournalFile(folder.Path(), nullptr, nullptr, 0));
  EXPECT_EQ(other->Ways->Count(), 3);
  EXPECT_NE(other->Ways->FindById(2), nullptr);
}

TEST(JournalReplay, AJoinChangeAppliesOnlyToTheJoinsTheUserChanged) {
  for (const char* current : {"12S1;", "12S1;13V0;"}) {
    TScratchFolder folder;
    std::unique_ptr<TOblast> map = JournalFixture(folder);
    map->Joins->Parse(current);
    // The join text is compared as a whole. A map with "12S1;" matches the old half and becomes
    // "12S1;7J0;"; the extra "13V0;" in the other map is enough to refuse the line, and the call
    // returns false.
    WriteJournalFile(folder, {"UPRAVA SPOJ|12S1;@@@12S1;7J0;"});
    const bool applies = std::string(current) == "12S1;";
    EXPECT_EQ(map->ApplyEditJournalFile(folder.Path(), nullptr, nullptr, 0), applies);
    EXPECT_EQ(map->Joins->ToText(), applies ? "12S1;7J0;" : current);
  }
}

// The hiking list is tag 17 of the way record and the cycle list tag 19: each follows the
// journal only where the map still has the user's old list.
TEST(JournalReplay, TheHikingAndCycleListsAreMergedEachByItsOwnField) {
  TScratchFolder folder;
  std::unique_ptr<TOblast> map = JournalFixture(folder);
  THrana* way = map->Ways->FindById(3);
  const AnsiString before = way->ToText();
  WriteJournalFile(folder, {ChangeLine(before, EditedRecord(*way, [](THrana& w) {
                              w.HikingCodes->Add(5);
                              w.CycleCodes->Add(3);
                              w.CycleCode = 3;
                            }))});
  way->CycleCodes->Add(7);  // the newer map marked it for cycles itself
  way->CycleCode = 7;
  ASSERT_TRUE(map->ApplyEditJournalFile(folder.Path(), nullptr, nullptr, 0));
  // The map's hiking list was still "2;", as in the old record, so it becomes "2;5;". The cycle
  // list had gained 7 in the meantime, so the journal's 3 is left out entirely and not added
  // beside the 7.
  EXPECT_EQ(way->HikingCodes->ToText(), "2;5;");
  EXPECT_EQ(way->CycleCodes->ToText(), "7;");
  EXPECT_EQ(way->HikingCode, 2);
  EXPECT_EQ(way->CycleCode, 7);
}

// Where the map still has the user's old list, each code list takes the journal's new one,
// also when its main code (the first) stays as it was.
TEST(JournalReplay, EachCodeListFollowsTheJournalWhereTheMapStillHasTheOldList) {
  // Pointers to members let one loop body test three lists. The decltype takes the list type from
  // THrana, and the other two lists have to share it.
  struct Case {
    const char* name;
    decltype(THrana::HikingCodes) THrana::*list;
    int32_t THrana::*main;
  };
  for (const Case& c : {Case{"hiking", &THrana::HikingCodes, &THrana::HikingCode},
                        Case{"cycle", &THrana::CycleCodes, &THrana::CycleCode},
                        Case{"ski", &THrana::SkiCodes, &THrana::SkiCode}}) {
    TScratchFolder folder;
    std::unique_ptr<TOblast> map = JournalFixture(folder);
    // The tested list is reset to the single code 2, with 2 as its main code, before the old
    // record is taken. The expected "2;4;" then holds whatever way 3 carried in the fixture.
    THrana* way = map->Ways->FindById(3);
    (way->*c.list)->Clear();
    (way->*c.list)->Add(2);
    way->*c.main = 2;
    // Both records are read from the same unchanged way. The order in which C++ evaluates the two
    // arguments does not matter, since EditedRecord edits a clone.
    WriteJournalFile(
        folder, {ChangeLine(way->ToText(), EditedRecord(*way, [&](THrana& w) { (w.*c.list)->Add(4); }))});
    EXPECT_TRUE(map->ApplyEditJournalFile(folder.Path(), nullptr, nullptr, 0)) << c.name;
    EXPECT_EQ((way->*c.list)->ToText(), "2;4;") << c.name;
    EXPECT_EQ(way->*c.main, 2) << c.name;
  }
}

TEST(JournalReplay, PlacesAreMatchedByPositionStampsIncludedAndNotFarAway) {
  TScratchFolder folder;
  std::unique_ptr<TOblast> map = JournalFixture(folder);
  const AnsiString stamp = map->Places->FindById(3)->ToText();
  const AnsiString way2 = map->Ways->FindById(2)->ToText();
  const AnsiString way3 = map->Ways->FindById(3)->ToText();
  TUzel gone;
  // The number is Samota's but the position is not. The line must delete nothing, which shows that
  // an equal number does not make up for a place too far away.
  gone.ID = 5;
  gone.Longitude = 16.41;  // some 700 m from Samota
  gone.Latitude = 49.4;
  // The ways come first because a place that still has ways is not deleted. With ways 2 and 3 gone
  // the stamp can go too, and way 1 is the one left.
  WriteJournalFile(folder, {"ODSTRANENI " + way2, "ODSTRANENI " + way3, "ODSTRANENI " + stamp,
                            "ODSTRANENI " + gone.ToText()});
  ASSERT_TRUE(map->ApplyEditJournalFile(folder.Path(), nullptr, nullptr, 0));
  EXPECT_EQ(map->Places->FindById(3), nullptr);
  EXPECT_NE(map->Places->FindById(2), nullptr);
  EXPECT_NE(map->Places->FindById(5), nullptr);
  EXPECT_EQ(map->Ways->Count(), 1);
}

TEST(JournalReplay, PlacesOfTheRouteAndPlacesWithWaysAreNotDeleted) {
  TScratchFolder folder;
  std::unique_ptr<TOblast> map = JournalFixture(folder);
  WriteJournalFile(folder, {"ODSTRANENI " + map->Places->FindById(5)->ToText(),
                            "ODSTRANENI " + map->Places->FindById(1)->ToText()});
  TTrasa route;
  // Place 5 has no ways, so only its being on the route keeps it from deletion; place 1 is kept by
  // its ways. With both lines refused the replay returns false.
  route.Start(map->Places->FindById(5));
  EXPECT_FALSE(map->ApplyEditJournalFile(folder.Path(), &route, nullptr, 0));
  EXPECT_EQ(map->Places->Count(), 5);
}

// A place with two ways is deleted with the ways merged: on a newer map too the merged way
// ends at the far place and the place goes.
TEST(JournalReplay, ADeletedPlaceOfTwoWaysLeavesTheMergedWayAtTheFarPlace) {
  TScratchFolder folder;
  std::unique_ptr<TOblast> map = JournalFixture(folder);
  ASSERT_TRUE(map->DeletePlace(map->Places->FindById(2), nullptr, folder.Path(), nullptr, "", "", {}));
  const std::string edited = SavedFiles(*map);
  const std::string references = References(*map);
  // SavedFiles saved into a folder of its own, so what is written here is the journal alone. The
  // fresh fixture map below then meets the user's edits without having them already.
  ASSERT_TRUE(map->SaveJournal(folder.Path()));

  std::unique_ptr<TOblast> fresh = JournalFixture(folder);
  ASSERT_TRUE(fresh->ApplyEditJournalFile(folder.Path(), nullptr, nullptr, 0));
  EXPECT_EQ(SavedFiles(*fresh), edited);
  // Equal files are not enough: a merged way could be saved with the right place numbers while its
  // pointers, or the places' way lists, are wrong.
  EXPECT_EQ(References(*fresh), references);
  EXPECT_EQ(fresh->Places->FindById(2), nullptr);
}

TEST(JournalReplay, SavingAfterAReplayWritesOnlyTheEditsMadeAfterIt) {
  TScratchFolder folder;
  std::unique_ptr<TOblast> map = JournalFixture(folder);
  const std::string line = "UPRAVA SPOJ|12S1;@@@13S1;\r\n";
  WriteNative(JournalFile(folder), line);
  ASSERT_TRUE(map->ApplyEditJournalFile(folder.Path(), nullptr, nullptr, 0));
  // The replayed lines stand between markers that keep them out of the file. The position rests on
  // the closing one, so the next edit is journalled after it and outside the pair.
  EXPECT_EQ(map->Journal[0], "ZACATEK NEZAPISOVAT");
  EXPECT_EQ(map->Journal[map->JournalPosition], "KONEC NEZAPISOVAT");
  ASSERT_TRUE(map->SaveJournal(folder.Path()));
  // The line must be in the file once. A second copy would be met again by the next replay.
  EXPECT_EQ(ReadNative(JournalFile(folder)), line);
  // The old half is read from the map, which the replay left at "13S1;", so the file's lines form
  // a chain: 12S1 to 13S1, then 13S1 to 14S1.
  TJournalWriter(*map).ChangeJoins("14S1;");
  ASSERT_TRUE(map->SaveJournal(folder.Path()));
  EXPECT_EQ(ReadNative(JournalFile(folder)), line + "UPRAVA SPOJ|13S1;@@@14S1;\r\n");
}

TEST(JournalReplay, ADamagedFileReplaysWhatIsSoundAndSkipsTheRest) {
  TScratchFolder folder;
  std::unique_ptr<TOblast> map = JournalFixture(folder);
  TUzel added;
  added.ID = 6;
  added.Name = "Nov\xE9";
  added.Longitude = 16.5;
  added.Latitude = 49.5;
  const AnsiString record = added.ToText();
  const AnsiString beta = map->Places->FindById(2)->ToText();
  const AnsiString way = map->Ways->FindById(1)->ToText();
  const AnsiString object = map->Objects->FindById(1)->ToText();
  // Two lines are sound: the creation of place 6 and the join change to "13S1;". Others have an
  // unknown keyword, a record cut short, no position, no separator, nothing after the separator or
  // a word where a number belongs. The second join line does match the map by then, so it is its
  // new text "x" that has to be refused. The groups are never closed, yet the sound lines after
  // the first "ZACATEK" still count, and the last line breaks off without an ending.
  WriteNative(JournalFile(folder),
              "\r\n"
              "NEZNAMY RADEK\r\n"
              "ZACATEK\r\n"
              "VYTVORENI " + record + "\n"
              "VYTVORENI " + record.substr(0, 20) + "\r\n"
              "VYTVORENI UZEL|7|Bez pozice|\r\n"
              "UPRAVA UZEL|2|bez oddelovace\r\n"
              "UPRAVA " + beta + "@@@\r\n"
              "UPRAVA " + beta + "@@@UZEL|2|Beta|nula|\r\n"
              "VYTVORENI ENTITA|x|Les|0|0|16;49;|\r\n"
              "ODSTRANENI HRANA|1|16,1;49,1|16.2;49.1|1|\r\n"
              "ODSTRANENI " + way.substr(0, 10) + "\r\n"
              "UPRAVA SPOJ|12S1;@@@13S1;\r\n"
              "UPRAVA SPOJ|13S1;@@@x\r\n"
              "ODSTRANENI " + object + "\x01\r\n"
              "VYTVORENI DATA|9|0|0|1|chybi.jpg||" + folder.Path() + "chybi.jpg|\r\n"
              "UPRAVA ENTITA|1|Les|\r\n"
              "ZACATEK\r\n"
              "ODSTRANENI UZEL");
  TProgressBar bar;
  // The last argument, 80, is the replay's share of the bar, so it has to end at 10 + 80 = 90 even
  // though lines were skipped.
  bar.SetPosition(10);
  ASSERT_TRUE(map->ApplyEditJournalFile(folder.Path(), nullptr, &bar, 80));
  EXPECT_EQ(bar.Position(), 90);
  EXPECT_EQ(map->Places->Count(), 6);
  EXPECT_NE(map->Places->FindById(6), nullptr);
  EXPECT_EQ(map->Places->FindById(2)->Name, "Beta");
  EXPECT_EQ(map->Ways->Count(), 3);
  // Object 1 stays: its record with a stray control character at the end is not accepted for the
  // deletion.
  EXPECT_EQ(map->Objects->Count(), 2);
  EXPECT_EQ(map->Media->Count(), 2);
  EXPECT_EQ(map->Joins->ToText(), "13S1;");
  // Exactly the two sound lines are journalled, between the markers.
  EXPECT_EQ(map->Journal.Count(), 4);
}

}  // namespace
