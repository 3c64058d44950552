// A large region file is built in parts on several threads and the bytes of the parts taken
// over are given back while later parts are built: an error late in the file must keep exactly
// what a record-by-record read keeps, read from bytes that were still there.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/text/numbers.h"
#include "regions/list_walk.h"
#include "regions/region.h"
#include "tests/regions/region_test_files.h"
#include "tests/support/region_builder.h"

namespace {

using namespace std::string_literals;

TEST(RegionReadParts, ANumberThatDoesNotConvertLateInTheWaysKeepsEveryElementBeforeIt) {
  TScratchFolder folder;
  // Large enough that megabytes of bytes go back before the damaged way.
  std::unique_ptr<TOblast> built = BuildSyntheticRegion({.Places = 30000});
  const std::vector<THrana*> ways = ElementsOf(*built->Ways);
  const size_t damagedAt = ways.size() * 4 / 5;
  ways[damagedAt]->Name = "QQQQ";
  ASSERT_TRUE(built->Save(folder.Path()));
  // The way's name, then its walking time there, whose first digit becomes a letter.
  std::string bytes = ReadNative(folder / "7.obl");
  const std::string name = "\x15QQQQ\x02\x16"s;
  const size_t at = bytes.find(name);
  ASSERT_NE(at, std::string::npos);
  bytes[at + name.size()] = 'x';
  WriteNative(folder / "7.obl", bytes);

  TOblast map;
  map.SetFileName("7");
  TRegionFileState state{};
  EXPECT_THROW(map.Load(folder.Path(), true, true, "", nullptr, 100, &state), EConvertError);
  EXPECT_EQ(state, TRegionFileState::Damaged);
  EXPECT_EQ(map.Places->Count(), built->Places->Count());
  const std::vector<THrana*> read = ElementsOf(*map.Ways);
  ASSERT_EQ(read.size(), damagedAt);
  for (size_t i = 0; i < read.size(); ++i) ASSERT_EQ(read[i]->ToText(), ways[i]->ToText()) << i;
}

}  // namespace
