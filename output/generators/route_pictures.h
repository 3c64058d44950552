#pragma once
// The profile and map pictures of the prepared route files of one folder, for the maker's
// pages: every "name.t" gets "name - profil.jpg" and "name - mapa.jpg" beside it.

#include <vector>

#include "output/image_export.h"
#include "platform/text/ansi_string.h"

class TNastaveni;

inline constexpr int RouteProfilePictureWidth = 1299;
inline constexpr int RouteProfilePictureHeight = 352;
inline constexpr int RouteMapPictureWidth = 1382;
inline constexpr int RouteMapPictureHeight = 709;
inline constexpr int RoutePictureQuality = 100;

// The names of the folder's "*.t" files without their ".t", in byte order.
std::vector<AnsiString> RouteFileNames(const AnsiString& folder);
// 250 around the maps of routes "1" and "2", 50 around the others.
int RouteMapMargin(const AnsiString& name);
// The preferences with the markings of profile and map and the map's scale bar off.
TNastaveni PlainPictureSettings(const TNastaveni& preferences);
// Both pictures of the route in sources, drawn with its settings; the files that could not
// be drawn or written are added to failed.
void WriteRoutePictures(const TImageExportSources& sources, const AnsiString& folder, const AnsiString& name,
                        std::vector<AnsiString>& failed);
