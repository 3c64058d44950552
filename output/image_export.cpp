/*
 * Draws pictures into bitmaps supplied by the caller and writes bitmaps to files. A renderer
 * combines its sources with its scales: scale indexes become denominators, where 0 means fit to
 * the available space, and enlargements become factors. The combined picture is built from the
 * same map and profile methods as the single ones, with the profile drawn into a separate strip
 * that is then copied or turned into place. Size and source checks come before an image is
 * resized.
 */
#include "output/image_export.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "mapview/map_view.h"
#include "output/export_map.h"
#include "platform/graphics/jpeg.h"
#include "platform/ui/list_view.h"
#include "platform/ui/progress_bar.h"
#include "preferences/preference_values.h"
#include "routing/profile.h"
#include "routing/route.h"
#include "routing/route_profile_setup.h"

namespace {

// The map draws the route alone or with the waypoints, or only the selected track with its
// waypoints.
constexpr int kRouteOnlyOutput = 0;
constexpr int kRouteOutput = 1;
constexpr int kSelectedTrackOutput = 4;
// Progress shares of the strip of a combined picture.
constexpr int kStripShareAlong = 50;
constexpr int kStripShareAcross = 20;

// A scale 1 : n on the ground as pixels of a 96-dpi screen: 0.28 mm each.
constexpr double kMetresPerPixelAtOne = 0.00028;

// Item 0 and an index outside the list both give 0, so a bad stored setting behaves like "auto"
// and never reads past the array.
template <size_t N>
int DenominatorAt(const std::array<int, N>& list, int index) {
  return index > 0 && index < static_cast<int>(N) ? list[static_cast<size_t>(index)] : 0;
}

}  // namespace

AnsiString ScaleItemText(int denominator) {
  if (denominator <= 0) return "auto";
  // Thousands separated by dots, as the lists show them.
  AnsiString digits = std::to_string(denominator);
  AnsiString grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A dot goes before a digit when the number of digits left is a multiple of three: for 100000
    // that is at i = 3, giving "100.000". The test i > 0 prevents a leading dot.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += '.';
    grouped += digits[i];
  }
  return "1 : " + grouped;
}

double ProfileKmPerPixel(int index) {
  // Item 5 is 100000, which gives 28 metres or 0.028 km per pixel.
  return DenominatorAt(ProfileXScaleDenominators, index) * kMetresPerPixelAtOne / 1000;
}

double ProfileMetresPerPixel(int index) {
  // The result stays in metres: item 5 is 10000, which gives 2.8 m per pixel.
  return DenominatorAt(ProfileYScaleDenominators, index) * kMetresPerPixelAtOne;
}

// The margin is 40 pixels at 100 per cent and 60 at 150.
int ProfileMargin(int enlargement) { return static_cast<int>(std::lround(40.0 * enlargement / 100)); }

bool TImageExportRenderer::RenderProfile(TBitmap& image, int width, int height, bool fit, int share,
                                         bool webAddress) const {
  return DrawProfile(image, sources_.Route, false, width, height, fit, share, webAddress);
}

bool TImageExportRenderer::RenderSpeedProfile(TBitmap& image, int width, int height, bool fit, int share,
                                              bool webAddress) const {
  return DrawProfile(image, sources_.SpeedRoute, true, width, height, fit, share, webAddress);
}

// Shared by the elevation and the speed profile. Without fit the image keeps the size it came
// with, so the caller must have sized it; width and height then only set the space used by
// automatic scales.
bool TImageExportRenderer::DrawProfile(TBitmap& image, TTrasa* route, bool speed, int width, int height, bool fit,
                                       int share, bool webAddress) const {
  if (width < MinImageSide || height < MinImageSide || route == nullptr || sources_.Settings == nullptr) return false;
  const TNastaveni& p = *sources_.Settings;
  const double enlargement = scales_.ProfileEnlargement / 100.0;
  const int margin = ProfileMargin(scales_.ProfileEnlargement);
  const double kmPerPixel = ProfileKmPerPixel(scales_.ProfileScaleX);
  // The Y list holds ground scales for heights, which have no meaning for speeds, so a speed curve
  // is fitted to the height.
  const double metresPerPixel = speed ? 0 : ProfileMetresPerPixel(scales_.ProfileScaleY);
  const TFont font = CanvasFontOf(p.ProfilFont);
  TProfil profile;
  SetUpRouteProfile(profile, p, &font, false, &image.Canvas(), nullptr, {}, enlargement, sources_.Progress);
  const bool track = sources_.Track != nullptr;
  profile.ShowPlaceTypes = p.ProfilTypMista;
  // With a track set, way kinds are switched off and the coloured curve is switched on, whatever
  // the preferences say.
  profile.ShowWayKinds = p.ProfilTypCesty && !track;
  profile.ColourCurve = p.ProfilKrivka || track;
  profile.ShowMedia = false;
  profile.ShowWebAddress = webAddress;
  profile.Antialiased = true;
  profile.FitWidth = kmPerPixel == 0;
  profile.FitHeight = metresPerPixel == 0;
  if (speed) profile.FixedMin = profile.FixedMax = false;
  // The flags must be set before this call because they decide what the two arguments mean: pixels
  // available for the curve, or units per pixel. At width 1299 and 100 per cent enlargement, a
  // fitted curve gets 1299 - 40 = 1259 pixels.
  profile.Compute(route, profile.FitWidth ? width - margin : kmPerPixel,
                  profile.FitHeight ? height - margin : metresPerPixel, p.ProfilHodnotaMinY, p.ProfilHodnotaMaxY);
  // The curve's pixel size is known only after Compute, so the image can be resized no earlier
  // than here.
  if (fit) image.SetSize(margin + profile.PixelWidth(), margin + profile.PixelHeight());
  profile.Draw(sources_.Icons, image.Width(), image.Height(), 0, share);
  return true;
}

bool TImageExportRenderer::RenderMap(TBitmap& image, int left, int top, int width, int height) const {
  if (width < MinImageSide || height < MinImageSide || sources_.Settings == nullptr) return false;
  if (sources_.Track == nullptr && sources_.Route == nullptr) return false;
  image.SetSize(left + width, top + height);
  const TNastaveni& p = *sources_.Settings;
  const TFont font = CanvasFontOf(p.MapaFont);
  TMapa map;
  SetUpExportMap(map, p, &font);
  map.Attach(sources_.Region, sources_.Catalogue, &image.Canvas(), sources_.Icons, left, top, left + width,
             top + height, scales_.MapMargin, scales_.MapEnlargement / 100.0, nullptr, nullptr, nullptr, nullptr,
             nullptr, sources_.Progress);
  // A track takes precedence over the route. Zooming comes first, so that a fixed scale set
  // afterwards replaces the one found by fitting.
  if (sources_.Track != nullptr)
    map.ZoomToTrack(sources_.Track);
  else
    map.ZoomToRoute(sources_.Route);
  const int denominator = DenominatorAt(MapScaleDenominators, scales_.MapScale);
  if (denominator > 0) map.SetScale(denominator);
  if (sources_.Track != nullptr) {
    // The track reaches the map through SelectedTrack, not as an argument of Draw, so it has to be
    // set around the call.
    map.SelectedTrack = sources_.Track;
    map.Draw(nullptr, nullptr, true, kSelectedTrackOutput);
    map.SelectedTrack = nullptr;
  } else {
    map.Draw(sources_.Route, nullptr, true, sources_.RouteWaypoints ? kRouteOutput : kRouteOnlyOutput);
  }
  return true;
}

// The map is drawn first, and the profile only when that succeeded. A strip so thick that less
// than MinImageSide remains for the map makes RenderMap refuse, and the result is false.
bool TImageExportRenderer::RenderMapAndProfile(TBitmap& image, TBitmap& strip, int width, int height, int thickness,
                                               TStripSide side) const {
  if (width < MinCombinedSide || height < MinCombinedSide || thickness < MinImageSide) return false;
  const int mapWidth = width - thickness;
  const int mapHeight = height - thickness;
  bool drawn = false;
  switch (side) {
    // The map is drawn at its own height, then the image grows to make room below it; this relies
    // on SetSize keeping the pixels already drawn. At 800 x 600 with thickness 150 the map takes
    // 800 x 450 and the strip starts at y = 450.
    case ssBottom:
      drawn = RenderMap(image, 0, 0, width, mapHeight) &&
              RenderProfile(strip, width, thickness, true, kStripShareAlong, false);
      if (!drawn) break;
      image.SetSize(width, height);
      image.CopyPart(0, mapHeight, strip, width, thickness);
      break;
    // The offset already makes the image full size, so no resize is needed before the strip is
    // copied.
    case ssTop:
      drawn = RenderMap(image, 0, thickness, width, mapHeight) &&
              RenderProfile(strip, width, thickness, true, kStripShareAlong, false);
      if (drawn) image.CopyPart(0, 0, strip, width, thickness);
      break;
    case ssRight:
      // The profile is drawn lying down, with the picture's height as its width, and is turned
      // afterwards.
      drawn = RenderMap(image, 0, 0, mapWidth, height) &&
              RenderProfile(strip, height, thickness, true, kStripShareAcross, false);
      if (!drawn) break;
      image.SetSize(width, height);
      TurnStrip(image, strip, width, thickness, height);
      break;
    case ssLeft:
      drawn = RenderMap(image, thickness, 0, mapWidth, height) &&
              RenderProfile(strip, height, thickness, true, kStripShareAcross, false);
      // The right edge of the strip's place is thickness here, so it fills columns 0 to thickness
      // - 1.
      if (drawn) TurnStrip(image, strip, thickness, thickness, height);
      break;
    case ssNone:
      break;
  }
  if (sources_.Progress != nullptr) sources_.Progress->SetPosition(sources_.Progress->Min());
  return drawn;
}

void TImageExportRenderer::TurnStrip(TBitmap& image, const TBitmap& strip, int right, int thickness,
                                     int length) const {
  TProgressBar* progress = sources_.Progress;
  const int start = progress != nullptr ? progress->Position() : 0;
  // Limits the work to the strip's place, which cuts off the excess rows of a profile drawn at a
  // fixed scale.
  const int rows = std::min(strip.Height(), thickness);
  // Bands of rows: a row at a time would write the target a column at a time.
  constexpr int kBand = 64;
  for (int row = 0; row < rows; row += kBand) {
    const int end = std::min(rows, row + kBand);
    image.CopyRowsTurned(right, strip, row, end, length);
    // Progress runs from its position on entry to the maximum. Starting at 20 of 100, with 64 of
    // 150 rows done, it shows 20 + 80 * 64 / 150 = 54. The long long factor keeps the product from
    // overflowing int.
    if (progress != nullptr)
      progress->SetPosition(start + static_cast<int>((progress->Max() - start) * static_cast<long long>(end) / rows));
  }
}

bool TImageExportRenderer::RenderStatistics(TBitmap& image, const TListView& statisticsView, int width,
                                            int rowHeight, const TFont& font, TColor background) {
  const int rows = statisticsView.Count();
  if (width < MinImageSide || rowHeight <= 0 || rows == 0) return false;
  // The height follows from the rows: 12 rows of 20 pixels make a picture 240 high.
  image = TBitmap(width, rowHeight * rows);
  TTrasa::DrawStatistics(statisticsView, image.Canvas(), width, rowHeight, font, background);
  return true;
}

TImageFile ImageFileFor(const AnsiString& chosenName) {
  const AnsiString lower = LowerCase(chosenName);
  const auto endsWith = [&](const char* ending) {
    const size_t n = std::char_traits<char>::length(ending);
    // The length test must come first, since size() - n would wrap around for a name shorter than
    // the ending.
    return lower.size() >= n && lower.compare(lower.size() - n, n, ending) == 0;
  };
  if (endsWith(".jpg")) return {chosenName, true};
  if (endsWith(".bmp")) return {chosenName, false};
  // An unknown extension is kept and extended: "trip.png" becomes "trip.png.bmp".
  return {chosenName + ".bmp", false};
}

bool WriteImageFile(const TImageFile& file, const TBitmap& picture, int jpegQuality) {
  // An empty picture is refused before a file is opened. The quality matters for JPEG only.
  if (picture.Empty()) return false;
  return file.Jpeg ? SaveJpegFile(picture, file.FileName, jpegQuality) : picture.SaveToFile(file.FileName);
}
