// The sample region's media items (two small photos drawn from the terrain, a plain text and
// an RTF text) and its saved route along the red ridge trail.

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/jpeg.h"
#include "routing/route_list.h"
#include "tools/generated_elements.h"
#include "tools/sample_region_builder.h"

namespace {

constexpr int kPhotoWidth = 64;
constexpr int kPhotoHeight = 40;

TColor Mix(TColor a, TColor b, double t) {
  const auto channel = [&](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * std::clamp(t, 0.0, 1.0))); };
  return RGB(channel(GetRValue(a), GetRValue(b)), channel(GetGValue(a), GetGValue(b)), channel(GetBValue(a), GetBValue(b)));
}

// A winter view: sky down to the skyline of each column, snowy woods below it.
std::string WinterView(const int (&skyline)[kPhotoWidth]) {
  TBitmap photo(kPhotoWidth, kPhotoHeight);
  TCanvas& canvas = photo.Canvas();
  for (int x = 0; x < kPhotoWidth; ++x) {
    for (int y = 0; y < kPhotoHeight; ++y) {
      TColor colour;
      if (y < skyline[x]) {
        colour = Mix(RGB(110, 150, 215), RGB(225, 235, 245), static_cast<double>(y) / std::max(1, skyline[x]));
      } else {
        // Trees show dark through the snow, more of them nearer the camera.
        const bool tree = ((x * 7 + y * 13) % 11) < 2 + (y - skyline[x]) / 6;
        colour = tree ? RGB(55, 80, 65) : RGB(232, 236, 240);
      }
      canvas.SetPixel(x, y, colour);
    }
  }
  return EncodeJpeg(photo, 85);
}

}  // namespace

void TSampleRegionBuilder::AttachMedia() {
  int32_t nextId = 1;
  const auto attach = [&](int32_t site, const char* fileName, int32_t kind, const AnsiString& description,
                          const std::string& bytes) {
    if (site < 0) return;
    TData* item = AddMediaItem(*map_, nextId, fileName, kind, bytes);
    if (item == nullptr) return;
    item->Description = description;
    sites_[site].Place->MediaIds.push_back(nextId++);
  };

  // From the first lookout tower (or the highest peak) eastwards.
  int32_t viewpoint = towers_.empty() ? (peaks_.empty() ? -1 : peaks_.front()) : towers_.front();
  if (viewpoint >= 0) {
    const TPointKm from = sites_[viewpoint].At;
    const double eye = terrain_->HeightAt(from) + 24;
    int skyline[kPhotoWidth];
    for (int x = 0; x < kPhotoWidth; ++x) {
      const double azimuth = (-30.0 + 60.0 * x / (kPhotoWidth - 1)) * 3.14159265358979323846 / 180;
      double steepest = -1;
      for (double d = 0.3; d < 6; d += 0.15) {
        const TPointKm at{from.x + d * std::cos(azimuth), from.y + d * std::sin(azimuth)};
        steepest = std::max(steepest, (terrain_->HeightAt(at) - eye) / (d * 1000));
      }
      skyline[x] = std::clamp(static_cast<int>(std::lround(18 - steepest * 300)), 4, kPhotoHeight - 4);
    }
    attach(viewpoint, "rozhledna.jpg", mkWinterPhoto, Ansi("Výhled z ochozu k východu"), WinterView(skyline));
  }

  if (castle_ >= 0) {
    // The castle on its hill: a gentle rise with walls and a tower breaking the skyline.
    int skyline[kPhotoWidth];
    for (int x = 0; x < kPhotoWidth; ++x) {
      int row = static_cast<int>(std::lround(30 - 10 * std::sin(3.14159265358979323846 * x / (kPhotoWidth - 1))));
      if (x >= 22 && x < 44) row = std::min(row, 14);
      if (x >= 27 && x < 33) row = std::min(row, 6);
      skyline[x] = row;
    }
    attach(castle_, "hrad.jpg", mkWinterPhoto, Ansi("Hrad Skalec v zimě"), WinterView(skyline));
    attach(castle_, "hrad.txt", mkPlainText, Ansi("Z historie hradu"),
           Ansi("Hrad Skalec\r\n\r\nHrad nad údolím Jedlovky založil podle pověsti rytíř Bohuta ze Skalce. "
                "Za třicetileté války byl pobořen a od té doby chátral, dnes jej opravuje místní spolek.\r\n"
                "Prohlídky od dubna do října, v zimě jen nádvoří.\r\n"));
  }
  const int32_t trailStart = educationalTrail_.Sites.empty() ? castle_ : educationalTrail_.Sites.front();
  attach(trailStart, "naucna_stezka.rtf", mkRtfText, Ansi("Naučná stezka"),
         Ansi("{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0 Calibri;}}\\f0\\fs22 "
              "{\\b Naučná stezka Skalec}\\par "
              "Okruh vede od hradu ke skalám a zpět, jeden úsek se prochází jen jedním směrem.\\par }"));
}

void TSampleRegionBuilder::SaveRoute() {
  if (redTrail_.Sites.size() < 2) return;
  auto route = std::make_unique<TTrasa>();
  route->ID = 1;
  route->Name = Ansi("Hřebenem po červené");
  route->Note = Ansi("Celodenní túra po hřebeni Podhůří přes nejvyšší vrcholy.");
  route->Difficulty = 2;
  route->Start(sites_[redTrail_.Sites.front()].Place);
  for (size_t i = 0; i < redTrail_.Edges.size(); ++i) {
    TUzel* place = sites_[redTrail_.Sites[i + 1]].Place;
    route->AppendLeg(edges_[redTrail_.Edges[i]].Way, place);
    // A day's walk: stop at the first named place after 18 km.
    if (route->Length >= 18 && !place->Name.empty()) break;
  }
  map_->SavedRoutes = std::make_unique<TUkazateleNaTrasy>();
  map_->SavedRoutes->Add(route.release());
}
