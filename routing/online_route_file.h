#pragma once
// An on-line diary route's file: fetched over https only, size-capped, into "trasa.t" in the
// run's private temporary folder, and read by the route-file reader into the working map, or
// into a map of its own when the working map lacks the route's places or ways.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/net/http_request.h"
#include "platform/text/ansi_string.h"
#include "routing/route.h"

class TOblast;

inline constexpr std::uint64_t OnlineRouteMaxBytes = 8ull << 20;

struct TOnlineRoute {
  std::unique_ptr<TTrasa> Route;
  // The route's own map when the working map did not hold it; the route points into it.
  std::unique_ptr<TOblast> OwnMap;
};

// PrivateTempFolder() + "trasa.t".
AnsiString OnlineRouteFileName();

// False, with result untouched, for an address that is not https, a failed download, or a
// file that holds no route. The route gets the address and, as its local copy, the file.
bool FetchOnlineRoute(const std::string& url, TNetOptions options, TOblast& map, const AnsiString& mapsFolder,
                      TOnlineRoute& result);
