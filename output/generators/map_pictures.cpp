/*
 * Draws one map twice through the same map object, first zoomed in on a square and then whole, and
 * saves both bitmaps as JPEGs. The whole picture's height depends on the region's box, which is
 * settled only once the region has been attached for the close-up.
 */
#include "output/generators/map_pictures.h"

#include <cmath>

#include "mapview/map_view.h"
#include "output/export_map.h"
#include "output/generators/output_files.h"
#include "platform/graphics/jpeg.h"
#include "preferences/preference_values.h"
#include "regions/region.h"
#include "routing/route_profile_setup.h"

int RegionPictureHeight(double north, double south, double east, double west) {
  const double width = east - west;
  // Written as a negated test so that a NaN width also ends here, before the division.
  if (!(width > 0)) return MapPictureSide;
  // A box 2 degrees wide and 1 high gives 1 x 1.5 / 2 x 630 = 472.5, so 472.
  const double height = std::trunc((north - south) * 1.5 / width * MapPictureSide);
  if (!(height >= 1)) return 1;
  // The limit is tested on the double, since casting a value beyond int's range is undefined.
  return height > MaxRegionPictureHeight ? MaxRegionPictureHeight : static_cast<int>(height);
}

namespace {

void AttachWhole(TMapa& map, const TMapPictureSources& sources, TBitmap& picture) {
  map.Attach(sources.Region, sources.Catalogue, &picture.Canvas(), sources.Icons, 0, 0, picture.Width(),
             picture.Height(), MapPictureMargin, sources.DpiFactor, nullptr, nullptr, nullptr, nullptr, nullptr,
             sources.Progress);
  map.ZoomToRegion();
}

}  // namespace

void DrawMapPictures(const TMapPictureSources& sources, TBitmap& closeUp, TBitmap& wholeMap) {
  // The map gets only a pointer to this font, so it must live until the second Draw.
  const TFont font = CanvasFontOf(sources.Settings->MapaFont);
  TMapa map;
  SetUpExportMap(map, *sources.Settings, &font);
  // SetUpExportMap turns the web address on, so this has to follow it.
  map.ShowWebAddress = false;
  closeUp.SetSize(MapPictureSide, MapPictureSide);
  AttachWhole(map, sources, closeUp);
  for (int step = 0; step < MapPictureZoomSteps; ++step) map.ZoomIn(MapPictureSide / 2, MapPictureSide / 2);
  map.Draw(nullptr, nullptr, true, 2);

  // Attaching recomputed the map's box.
  const TOblast& region = *sources.Region;
  wholeMap.SetSize(MapPictureSide, RegionPictureHeight(region.North, region.South, region.East, region.West));
  AttachWhole(map, sources, wholeMap);
  map.Draw(nullptr, nullptr, true, 2);
}

void WriteMapPictures(const TBitmap& closeUp, const AnsiString& closeUpFile, const TBitmap& wholeMap,
                      const AnsiString& wholeMapFile, std::vector<AnsiString>& failed) {
  for (const auto& [picture, file] : {std::pair{&closeUp, &closeUpFile}, std::pair{&wholeMap, &wholeMapFile}}) {
    if (!MakeFolderOf(*file) || !SaveJpegFile(*picture, *file, MapPictureQuality)) failed.push_back(*file);
  }
}
