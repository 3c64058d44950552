#pragma once
// The two pictures of a map for the maker's pages: a square close-up of the map's centre
// and the whole map at a fixed width, the height following the map's shape.

#include <vector>

#include "platform/graphics/bitmap.h"
#include "platform/text/ansi_string.h"

class TImageList;
class TNastaveni;
class TOblast;
class TProgressBar;
class TStat;

inline constexpr int MapPictureSide = 630;
inline constexpr int MapPictureMargin = 10;
inline constexpr int MapPictureZoomSteps = 12;
inline constexpr int MapPictureQuality = 70;
// A map only a sliver wide would ask for a picture of any height.
inline constexpr int MaxRegionPictureHeight = 20 * MapPictureSide;

// The whole-map picture's height at MapPictureSide wide: the whole number part of
// (north - south) x 1.5 / (east - west) x the width, at least 1 and at most
// MaxRegionPictureHeight. A box without width (one place, or places on one meridian) gets
// a square picture.
int RegionPictureHeight(double north, double south, double east, double west);

struct TMapPictureSources {
  TOblast* Region = nullptr;
  TStat* Catalogue = nullptr;
  TImageList* Icons = nullptr;
  const TNastaveni* Settings = nullptr;
  double DpiFactor = 1.0;
  TProgressBar* Progress = nullptr;
};

// The close-up (MapPictureZoomSteps steps in about the centre of the fitted map) and the
// whole map, each drawn without a route.
void DrawMapPictures(const TMapPictureSources& sources, TBitmap& closeUp, TBitmap& wholeMap);
// Both pictures as JPEGs; the files that could not be written are added to failed.
void WriteMapPictures(const TBitmap& closeUp, const AnsiString& closeUpFile, const TBitmap& wholeMap,
                      const AnsiString& wholeMapFile, std::vector<AnsiString>& failed);
