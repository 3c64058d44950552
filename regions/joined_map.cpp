// Building the working map from the open maps.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/text/numbers.h"
#include "regions/catalogue.h"
#include "regions/joined_map_parts.h"
#include "regions/region_files.h"

namespace {

// A map read from its files, unlinked. A file that cannot be read leaves the map as the
// reader left it, and building goes on with it; problems hears of it.
std::unique_ptr<TOblast> LoadSourceMap(const AnsiString& folder, const AnsiString& stem, TProgressBar* progress,
                                       int share, std::vector<TRegionFileProblem>* problems) {
  auto map = std::make_unique<TOblast>();
  map->SetFileName(stem);
  TRegionFileState state = TRegionFileState::Whole;
  try {
    map->Load(folder, false, true, "", progress, share, &state);
  } catch (const EConvertError&) {
    // The records before the damaged one are kept; the map is whole.
  }
  if (problems != nullptr && state != TRegionFileState::Whole)
    problems->push_back({MapFilePath(folder, stem, RegionFileExtension), state});
  return map;
}

bool HasJoinTo(const TOblast& map, int32_t mapId) {
  for (const TSpojOblast* join : *map.Joins) {
    if (join->MapId == mapId) return true;
  }
  return false;
}

// The joined map's stem and the neighbours that could still be joined to it: those named by
// the open maps' catalogue headers that are not open themselves, each once.
void DescribeJoinedMap(const TOpenHeaders& open, TOblast& joined) {
  AnsiString stem;
  for (int32_t i = 0; i < open.Count(); ++i) {
    const THlavickaOblasti* header = open.Item(i);
    if (i > 0) stem += ";";
    stem += header->FileStem;
    for (const TSpojOblast* join : *header->Joins) {
      if (HasJoinTo(joined, join->MapId) || open.FindById(join->MapId) != nullptr) continue;
      auto neighbour = std::make_unique<TSpojOblast>();
      neighbour->MapId = join->MapId;
      joined.Joins->Add(std::move(neighbour));
    }
  }
  joined.SetFileName(stem);
}

}  // namespace

std::unique_ptr<TOblast> TStat::BuildJoinedMap(const AnsiString& folder, std::unique_ptr<TOblast> previousMap,
                                               TProgressBar* progress, std::vector<TRegionFileProblem>* problems) {
  if (OpenHeaders->Count() == 1) {
    std::unique_ptr<TOblast> map = LoadSourceMap(folder, OpenHeaders->Item(0)->FileStem, progress, 50, problems);
    map->LinkReferences(progress, 50);
    return map;  // the previous map goes here
  }

  std::vector<TJoinSource> sources;
  for (const THlavickaOblasti* header : *OpenHeaders) {
    TJoinSource source;
    // The previous map is reused once: the same map opened twice is read again.
    if (previousMap != nullptr && previousMap->FileStem == header->FileStem) {
      previousMap->UnlinkReferences();
      source.Map = std::move(previousMap);
    } else {
      source.Map = LoadSourceMap(folder, header->FileStem, progress, 50 / OpenHeaders->Count(), problems);
    }
    source.StoredId = source.Map->ID;
    if (source.Map->ID == 0) source.Map->ID = 1;
    sources.push_back(std::move(source));
  }
  previousMap.reset();

  TrimAlongJoins(sources);
  StitchSeams(sources);
  auto joined = std::make_unique<TOblast>();
  MergeSources(sources, *joined);
  joined->LinkReferences(progress, 50);
  DescribeJoinedMap(*OpenHeaders, *joined);
  return joined;
}
