#include "regions/catalogue.h"

#include <cfloat>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/files/find_files.h"
#include "platform/text/numbers.h"
#include "regions/region_files.h"

namespace {

// The header of one region file; null when it cannot be read or has no name.
std::unique_ptr<THlavickaOblasti> ReadCatalogueHeader(const AnsiString& folder, const AnsiString& stem) {
  auto header = std::make_unique<THlavickaOblasti>();
  try {
    header->ReadHeader(folder, stem);
  } catch (const EConvertError&) {
    return nullptr;  // a damaged header is no map
  }
  if (header->Name.empty()) return nullptr;
  return header;
}

}  // namespace

TStat::TStat()
    : Headers(std::make_unique<THlavicky>()),
      OpenHeaders(std::make_unique<TOpenHeaders>()),
      WorldOutline(std::make_unique<TBody>()),
      Tracks(std::make_unique<TTracks>()),
      Waypoints(std::make_unique<TWpts>()) {}

TStat::~TStat() {
  OpenHeaders->Clear();
  Headers->DeleteAll();
}

void TStat::ScanMapFolder(const AnsiString& folder) {
  // The open maps by file-name stem, so that the list can point at the new headers.
  std::vector<AnsiString> openStems;
  for (const THlavickaOblasti* header : *OpenHeaders) openStems.push_back(header->FileStem);
  OpenHeaders->Clear();
  Headers->DeleteAll();

  std::unordered_set<int32_t> ids;
  for (const AnsiString& name : FindFiles(folder, "*.obl")) {
    const AnsiString stem = name.substr(0, name.size() - RegionFileExtension.size());
    std::unique_ptr<THlavickaOblasti> header = ReadCatalogueHeader(folder, stem);
    // Two maps of one ID would give their elements the same joined IDs.
    if (header != nullptr && ids.insert(header->ID).second) Headers->Add(std::move(header));
  }
  ComputeBoundingBox();

  std::unordered_map<AnsiString, THlavickaOblasti*> byStem;
  for (int32_t i = 0; i < Headers->Count(); ++i) byStem.emplace(Headers->Item(i)->FileStem, Headers->Item(i));
  for (const AnsiString& stem : openStems) {
    if (const auto found = byStem.find(stem); found != byStem.end()) OpenHeaders->Add(found->second);
  }
}

void TStat::ComputeBoundingBox() {
  West = South = FLT_MAX;
  East = North = FLT_MIN;
  for (int32_t i = 0; i < Headers->Count(); ++i) {
    const THlavickaOblasti& header = *Headers->Item(i);
    // The first header is the box, so maps west of Greenwich or south of the equator count.
    if (i == 0) {
      West = header.West;
      East = header.East;
      North = header.North;
      South = header.South;
      continue;
    }
    if (header.West < West) West = header.West;
    if (header.East > East) East = header.East;
    if (header.North > North) North = header.North;
    if (header.South < South) South = header.South;
  }
}

bool TStat::AllOpenMapsIn171To199() const {
  for (const THlavickaOblasti* header : *OpenHeaders) {
    if (header->ID < 171 || header->ID > 199) return false;
  }
  return true;
}
