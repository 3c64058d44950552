/*
 * Converts route files one after another, skipping those it cannot use instead of stopping. Run
 * finds each file's map list, has OpenMaps provide the joined map, loads the route through that
 * map and hands catalogue, map and route to the save callback for each chosen picture kind. The
 * three objects are members that change from file to file, so a callback must not keep references
 * to them after it returns.
 */
#include "output/route_batch.h"

#include "platform/files/file_system.h"
#include "platform/files/path_names.h"
#include "platform/text/numbers.h"
#include "platform/ui/progress_bar.h"
#include "regions/catalogue.h"
#include "regions/open_map_list.h"
#include "regions/region.h"
#include "regions/region_header_list.h"
#include "routing/route.h"

TRouteBatch::TRouteBatch(const AnsiString& mapsFolder, TProgressBar* progress)
    : Catalogue(std::make_unique<TStat>()), mapsFolder_(mapsFolder), progress_(progress) {
  Catalogue->ScanMapFolder(mapsFolder);
}

// Defined here because the header only declares the member types, and their unique pointers need
// the complete types to delete them. The members go in reverse order: route, map, catalogue.
TRouteBatch::~TRouteBatch() = default;

// The working map of the list, kept when the list is that of the map already built.
bool TRouteBatch::OpenMaps(const AnsiString& mapList) {
  // Files sorted by map list therefore build each map once. The comparison is textual, so the same
  // maps listed in another order are built anew.
  if (Map != nullptr && mapList == Map->FileStem) return true;
  Map.reset();
  Catalogue->OpenHeaders->Clear();
  for (const AnsiString& number : SplitMapList(mapList)) {
    int id = 0;
    // An empty or non-numeric part, or a map installed after the catalogue was scanned.
    THlavickaOblasti* header = TryStrToInt(number, id) ? Catalogue->Headers->FindById(id) : nullptr;
    if (header == nullptr) {
      // Drops the headers added so far. Map is already null here, so the next usable file builds
      // its map afresh.
      Catalogue->OpenHeaders->Clear();
      return false;
    }
    Catalogue->OpenHeaders->Add(header);
  }
  Map = Catalogue->BuildJoinedMap(mapsFolder_, nullptr, progress_);
  // Counts the attempt even when no map came back.
  ++MapBuilds;
  return Map != nullptr;
}

int TRouteBatch::Run(const std::vector<AnsiString>& files, const AnsiString& outputFolder, const AnsiString& extension,
                     const bool kinds[3], const TSavePicture& save) {
  int written = 0;
  for (const AnsiString& file : files) {
    if (!FileExists(file)) continue;
    const AnsiString mapList = MapListOf(file);
    // The missing-map test comes before OpenMaps, so a file naming an uninstalled map leaves the
    // working map open for the next file.
    if (mapList.empty() || !TStat::FirstMissingMap(mapsFolder_, mapList).empty() || !OpenMaps(mapList)) continue;
    Route.reset();
    try {
      Route = IsCurrentRouteFile(file) ? Map->Load(mapsFolder_, false, false, file, progress_, 1)
                                       : Map->LoadRoutes(file, mapsFolder_, progress_, 1);
    } catch (const EConvertError&) {
      Route.reset();  // a damaged file is skipped like one without a route
    }
    if (progress_ != nullptr) progress_->SetPosition(progress_->Min());
    if (Route == nullptr || Route->Places->Count() == 0) continue;
    const AnsiString stem = ChangeFileExt(ExtractFileName(file), "");
    // The kinds array runs parallel to BatchPictures and needs an entry for each. For "trasa.t"
    // with the second kind ticked and ".jpg", the name is the output folder followed by "trasa -
    // mapa.jpg".
    for (size_t kind = 0; kind < std::size(BatchPictures); ++kind) {
      if (!kinds[kind]) continue;
      if (save(*Catalogue, *Map, *Route, outputFolder + stem + BatchPictures[kind].Suffix + extension,
               BatchPictures[kind].Page))
        ++written;
    }
  }
  return written;
}
