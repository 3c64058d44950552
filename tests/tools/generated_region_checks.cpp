/*
 * Saves a generated map, loads it back and compares the two with test expectations. SavedFiles
 * captures the saved files' bytes, Reloaded reads a map into a new object, ExpectLoadedWhole
 * checks it against the generated one, and ReloadedRoutes then adds the saved routes to the loaded
 * map, whose places and ways it needs.
 */
#include "tests/tools/generated_region_checks.h"

#include <algorithm>
#include <filesystem>

#include "model/constants.h"
#include "routing/list_entries.h"
#include "routing/route_files.h"
#include "tools/region_generator.h"

// Lists whatever is in the folder, so it should start empty. The result is sorted by name, so two
// saves compare equal whatever order the directory is read in.
std::map<std::string, std::string> SavedFiles(TOblast& region, const TScratchFolder& folder) {
  EXPECT_TRUE(SaveGeneratedRegion(region, folder.Path()));
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    files[entry.path().filename().string()] = entry.is_regular_file() ? ReadNative(entry.path().string()) : "<folder>";
  }
  return files;
}

std::unique_ptr<TOblast> Reloaded(const AnsiString& folder, const AnsiString& stem) {
  auto map = std::make_unique<TOblast>();
  // Load is given only the folder, so the file name has to be set first.
  map->SetFileName(stem);
  map->Load(folder, true, true, "", nullptr, 100);
  return map;
}

void ExpectLoadedWhole(TOblast& generated, TOblast& loaded) {
  EXPECT_EQ(loaded.ID, generated.ID);
  EXPECT_EQ(loaded.Name, generated.Name);
  EXPECT_EQ(loaded.Places->Count(), generated.Places->Count());
  // Linking deletes a way whose end places it cannot find, so equal counts mean every way
  // found both.
  EXPECT_EQ(loaded.Ways->Count(), generated.Ways->Count());
  EXPECT_EQ(loaded.Objects->Count(), generated.Objects->Count());
  // Stops the check here when the counts differ, because the loop below uses one index for both
  // lists.
  ASSERT_EQ(loaded.Media->Count(), generated.Media->Count());
  int misplaced = 0;
  for (THrana* way : EntriesOf(*loaded.Ways)) {
    // The null tests come first to guard the ID comparisons. Each end must also list the way
    // exactly once, so a missing or doubled back reference counts as misplaced.
    const bool linked = way->Place1 != nullptr && way->Place2 != nullptr && way->Place1->ID == way->Place1Id &&
                        way->Place2->ID == way->Place2Id &&
                        std::count(way->Place1->Ways.begin(), way->Place1->Ways.end(), way) == 1 &&
                        std::count(way->Place2->Ways.begin(), way->Place2->Ways.end(), way) == 1;
    if (!linked) ++misplaced;
  }
  EXPECT_EQ(misplaced, 0);
  ASSERT_NE(loaded.MediaStream, nullptr);
  for (int32_t i = 0; i < loaded.Media->Count(); ++i) {
    const TData& item = *loaded.Media->Item(i);
    const TData& original = *generated.Media->Item(i);
    std::string bytes, expected;
    // Offsets are not compared: each item is read from its own map's stream, and only the bytes
    // must match.
    EXPECT_TRUE(loaded.MediaStream->ReadRange(item.Offset, item.Size, bytes));
    EXPECT_TRUE(generated.MediaStream->ReadRange(original.Offset, original.Size, expected));
    EXPECT_EQ(bytes, expected) << item.FileName;
  }
  // The places were written in the loader's order, so it kept the names in file order.
  std::vector<AnsiString> loadedNames, generatedNames;
  for (TUzel* place : EntriesOf(*loaded.Places)) loadedNames.push_back(place->DisplayName());
  for (TUzel* place : EntriesOf(*generated.Places)) generatedNames.push_back(place->DisplayName());
  EXPECT_TRUE(loadedNames == generatedNames);
}

TUkazateleNaTrasy& ReloadedRoutes(const AnsiString& folder, TOblast& loaded) {
  // Replaces any earlier list, so a reference from a previous call becomes invalid. The one
  // returned lives as long as loaded keeps this list.
  loaded.SavedRoutes = std::make_unique<TUkazateleNaTrasy>();
  TRouteElementLookup lookup(*loaded.Places, *loaded.Ways);
  TRouteDataState state{};
  EXPECT_TRUE(LoadRouteList(folder + loaded.FileStem + RouteListExtension, lookup, *loaded.SavedRoutes, &state));
  EXPECT_EQ(state, TRouteDataState::Whole);
  return *loaded.SavedRoutes;
}
