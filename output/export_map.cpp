#include "output/export_map.h"

#include "mapview/map_view.h"
#include "preferences/preference_values.h"

void SetUpExportMap(TMapa& map, const TNastaveni& p, const TFont* labelFont) {
  map.SetOptions(p.MapaPesiZnaceni, p.MapaCykloZnaceni, false, p.MapaMeritko, p.MapaCyklisteVitani,
                 p.MapaTuristickeZnamky, labelFont, p.MapaPodkladNazvu, p.MapaCislaTras, p.MapaBarvaPodkladuNazvu,
                 p.MapaBarvaMista, p.MapaBarvaTrasy, p.MapaSirkaTrasy, p.MapaBarvaStopy, p.MapaSirkaStopy,
                 p.MapaBarvaBodu, p.MapaSirkaBodu, false, false, p.MapaStartTrasy, p.MapaStartStopy,
                 p.MapaStoupaniCest, false, true, p.MapaDetail, true);
}
