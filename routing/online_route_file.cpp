/*
 * Downloads a route to a fixed temporary file and reads it up to twice: into the caller's map,
 * then into a fresh one if the first reading gave no complete route. The caller's result is
 * replaced only after a reading succeeded.
 */
#include "routing/online_route_file.h"

#include <algorithm>

#include "platform/files/folders.h"
#include "platform/ui/progress_bar.h"
#include "regions/region.h"

namespace {

std::unique_ptr<TTrasa> ReadRoute(TOblast& map, const AnsiString& mapsFolder, bool ownMap, const AnsiString& file) {
  TProgressBar progress;
  try {
    TRegionFileState state = TRegionFileState::Whole;
    std::unique_ptr<TTrasa> route = map.Load(mapsFolder, ownMap, ownMap, file, &progress, 1, &state);
    return state == TRegionFileState::Whole ? std::move(route) : nullptr;
  } catch (...) {
    // A damaged file from the network is no route.
    return nullptr;
  }
}

}  // namespace

AnsiString OnlineRouteFileName() { return PrivateTempFolder() + "trasa.t"; }

bool FetchOnlineRoute(const std::string& url, TNetOptions options, TOblast& map, const AnsiString& mapsFolder,
                      TOnlineRoute& result) {
  if (url.rfind("https://", 0) != 0) return false;
  // The cap only lowers the caller's limit; a smaller one stays in force.
  options.MaxBytes = std::min(options.MaxBytes, OnlineRouteMaxBytes);
  const AnsiString file = OnlineRouteFileName();
  if (!HttpDownload(url, file, options).Ok()) return false;
  TOnlineRoute read;
  read.Route = ReadRoute(map, mapsFolder, false, file);
  if (read.Route == nullptr || !read.Route->Complete) {
    read.OwnMap = std::make_unique<TOblast>();
    read.Route = ReadRoute(*read.OwnMap, mapsFolder, true, file);
  }
  // After the second reading only a null route fails; Complete is not asked again.
  if (read.Route == nullptr) return false;
  read.Route->WebAddress = url;
  read.Route->LocalCopy = file;
  result = std::move(read);
  return true;
}
