/*
 * Fills in the map options for both kinds of output, exported pictures and printed pages, from one
 * shared list, so the two differ only in web address, detail and anti-aliasing. The margin cover
 * paints straight over the page, so it has to run after the map is drawn.
 */
#include "output/export_map.h"

#include <cmath>

#include "mapview/map_view.h"
#include "platform/graphics/canvas.h"
#include "preferences/preference_values.h"

namespace {

void SetUpMap(TMapa& map, const TNastaveni& p, const TFont* labelFont, bool webAddress, int detail,
              bool antialiased) {
  // The arguments go by position and many neighbours are bools, so a swapped pair would still
  // compile.
  map.SetOptions(p.MapaPesiZnaceni, p.MapaCykloZnaceni, false, p.MapaMeritko, p.MapaCyklisteVitani,
                 p.MapaTuristickeZnamky, labelFont, p.MapaPodkladNazvu, p.MapaCislaTras, p.MapaBarvaPodkladuNazvu,
                 p.MapaBarvaMista, p.MapaBarvaTrasy, p.MapaSirkaTrasy, p.MapaBarvaStopy, p.MapaSirkaStopy,
                 p.MapaBarvaBodu, p.MapaSirkaBodu, false, false, p.MapaStartTrasy, p.MapaStartStopy,
                 p.MapaStoupaniCest, false, webAddress, detail, antialiased);
}

}  // namespace

void SetUpExportMap(TMapa& map, const TNastaveni& p, const TFont* labelFont) {
  SetUpMap(map, p, labelFont, true, p.MapaDetail, true);
}

void SetUpPrintedMap(TMapa& map, const TNastaveni& p, const TFont* labelFont, bool antialiased) {
  SetUpMap(map, p, labelFont, false, 3, antialiased);
}

void CoverPrintedMapMargins(TCanvas& canvas, int w, int h) {
  // Rounds to the nearest pixel: 5 % of 3508 is 175.4, so 175.
  const auto at = [](int size, double percent) { return static_cast<int>(std::lround(size * percent / 100)); };
  canvas.Brush = TBrush{clWhite, bsSolid, nullptr};
  canvas.Pen = TPen{clWhite, 1, psSolid, pmCopy};
  canvas.FillRect(TRect{0, 0, w, at(h, 5)});
  canvas.FillRect(TRect{0, at(h, 95), w, h});
  canvas.FillRect(TRect{0, 0, at(w, 2.5), h});
  canvas.FillRect(TRect{at(w, 97.5), 0, w, h});
}
