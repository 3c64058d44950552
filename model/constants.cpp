/*
 * Supplies the built-in Czech wording for codes and captions, converting each list of literals
 * into a table of AnsiString. Each table is a function-local static, so the first caller pays for
 * the conversion, simultaneous first callers wait for it, and later calls return a reference to
 * the same table. An entry's position is its code, which makes the order of a list data: the
 * compiler checks the length, but two swapped entries would silently rename both codes.
 */
#include "model/constants.h"

#include <string_view>

#include "platform/text/encoding.h"

namespace {

// The texts are kept as UTF-8 here and converted once. The bound M is deduced from the list,
// so a table with a missing or extra entry does not compile.
template <std::size_t N, std::size_t M>
std::array<AnsiString, N> ToAnsiTable(const std::string_view (&utf8)[M]) {
  // N comes from the caller and M from the braced list. Without this check a list of 11 texts for
  // N = 12 would make the loop read utf8[11], past its end, and a list of 13 would lose its last
  // text.
  static_assert(N == M, "a default name table has the wrong number of entries");
  std::array<AnsiString, N> table;
  for (std::size_t i = 0; i < N; ++i) table[i] = Utf8ToAnsi(utf8[i]);
  return table;
}

}  // namespace

// NameAt returns a reference, so its answer for a bad code must outlive the call; this one object
// serves the tables of every size. NameAt(DefaultWindNames(), 6) ends here, as the wind codes stop
// at 5.
const AnsiString& EmptyName() {
  static const AnsiString empty;
  return empty;
}

const std::array<AnsiString, WayTypeCount>& DefaultWayTypeNames() {
  static const auto table = ToAnsiTable<WayTypeCount>({
      "(Neznámá)", "Pěšina", "Lesní/polní", "Vozová/chodník", "Silnice III.třídy/MK",
      "Silnice II. třídy", "Silnice I. třídy", "Víceproudá silnice", "Dálnice", "Lodní doprava",
      "Lanovka", "Schody"
  });
  return table;
}

// Codes 5 to 8 repeat the colours of 1 to 4 for local trails, so green is 3 and local green 7.
// Black came after these runs, at 10, and does not follow the pattern.
const std::array<AnsiString, HikingMarkingCount>& DefaultHikingMarkingNames() {
  static const auto table = ToAnsiTable<HikingMarkingCount>({
      "(Neznámé)", "Červená pěší", "Modrá pěší", "Zelená pěší", "Žlutá pěší", "Červená místní",
      "Modrá místní", "Zelená místní", "Žlutá místní", "Naučná stezka", "Černá pěší",
      "Exponovaný úsek", "Pěší jednosměrka"
  });
  return table;
}

// Colour codes agree with the hiking table only from 1 to 3: code 4 is white here but yellow
// there, and black is 9 instead of 10. A code therefore means nothing without its kind of marking.
const std::array<AnsiString, CycleMarkingCount>& DefaultCycleMarkingNames() {
  static const auto table = ToAnsiTable<CycleMarkingCount>({
      "(Neznámé)", "Červená cyklo", "Modrá cyklo", "Zelená cyklo", "Bílá cyklo", "Doporučená cyklo",
      "Trasa cyklo", "Stezka cyklo", "Zákaz vjezdu kol", "Černá cyklo", "Singletrack",
      "Cyklo jednosměrka", "In-line stezka"
  });
  return table;
}

const std::array<AnsiString, SkiMarkingCount>& DefaultSkiMarkingNames() {
  static const auto table = ToAnsiTable<SkiMarkingCount>({
      "(Neznámé)", "Červená běžecká", "Modrá běžecká", "Zelená běžecká", "Bílá běžecká",
      "Závodní běžecká", "Upravená běžecká", "Turistická běžecká", "Černá běžecká",
      "Doporučená skialp", "Tyčové značení"
  });
  return table;
}

// Code 0 is an ordinary way here, not an unknown one as in the way type table.
const std::array<AnsiString, SpecialWayCount>& DefaultSpecialWayNames() {
  static const auto table = ToAnsiTable<SpecialWayCount>({
      "(Normální)", "Most", "Tunel"
  });
  return table;
}

// Related types are not adjacent: the general viewpoint is 2, while the viewpoints by direction
// stand far down the list. Test for single codes, not ranges, and add a new type at the end
// together with PlaceTypeCount, so that the existing codes keep their names.
const std::array<AnsiString, PlaceTypeCount>& DefaultPlaceTypeNames() {
  static const auto table = ToAnsiTable<PlaceTypeCount>({
      "(Neznámý)", "Rozcestník", "Vyhlídka", "Obec", "Restaurace", "Hospoda", "Bufet", "Hotel",
      "Penzion/Chata", "Jiné ubytování", "Tábořiště", "Autokemp", "Hrad", "Zámek", "Zřícenina",
      "Vodní plocha", "Parkoviště", "Zastávka vlaku", "Zastávka", "Most", "Hraniční přechod",
      "Křižovatka/křížení", "Kulturní památka", "Přírodní zajímavost", "Pramen", "Koupání",
      "Přístaviště/přívoz", "Informační centrum", "Čerpací stanice", "Jeskyně", "Rozhledna",
      "Hájovna", "Mlýn", "Usedlost", "Pomník", "Kříž", "Kaple", "Kostel", "Pozoruhodné místo",
      "Vrchol", "Propast", "Skály", "Památný strom", "Věž", "Větrný rotor", "Památková rezervace",
      "Klášter", "Technická památka", "Muzeum", "Lidová architektura", "Zdravotnictví",
      "Horská služba", "Židovská památka", "Hradiště", "Archeologické naleziště", "Přístřešek",
      "Koupaliště", "Krytý bazén", "Letiště", "Cyklo rozcestník", "Servis", "Půjčovna kol",
      "Zákaz vjezdu kol", "Zastávka metra", "Pevnost/bunkr", "Šachta", "Štola", "Zoo", "Lázně",
      "Nebezpečné místo", "Nepřístupný hrad", "Nepřístupný zámek", "Zřícenina bez průvodce",
      "Nepřístupný klášter", "Nepřístupná žid. pam.", "Trasformátor", "Sedlo", "Vyhlídka sever",
      "Vyhlídka jih", "Vyhlídka západ", "Vyhlídka východ", "Turistická známka",
      "Běžecký rozcestník", "Cache", "Vodní sporty", "Paragliding", "Golf", "Jezdectví",
      "Chov koní", "Jez", "Minerální pramen", "Skiareál", "Komín", "Vysílač", "Lom",
      "Skokanský můstek", "Kruhový objezd"
  });
  return table;
}

const std::array<AnsiString, ObjectKindCount>& DefaultObjectKindNames() {
  static const auto table = ToAnsiTable<ObjectKindCount>({
      "Plocha", "Linie", "Nápis"
  });
  return table;
}

// There is no unknown entry, so code 0 is already a real type, forest. The same positions index
// DefaultAreaNameModes and are the values listed in AreaDrawOrder, so the three must change
// together. For example, water is 3 and island 11, and the draw order has 3 before 11, which keeps
// an island visible on its lake.
const std::array<AnsiString, AreaTypeCount>& DefaultAreaTypeNames() {
  static const auto table = ToAnsiTable<AreaTypeCount>({
      "Les", "Pole, louka", "Zástavba", "Vodní plocha", "Vojenský prostor", "Kleč", "Bažina",
      "Rašeliniště", "Sad", "Vinice", "Chmelnice", "Ostrov", "Modrá sjezdovka", "Červená sjezdovka",
      "Černá sjezdovka", "Park", "Průmyslová zóna", "Skála", "Lavinový svah", "Označení", "Ledovec",
      "Vojenský prostor s přístupem"
  });
  return table;
}

// These positions are also the values in LineDrawOrder. It runs 7, 3, 2, 1, 0, so the state
// border, code 0, is painted over the park and protected area borders it may share a course with.
const std::array<AnsiString, LineTypeCount>& DefaultLineTypeNames() {
  static const auto table = ToAnsiTable<LineTypeCount>({
      "Státní hranice", "Hranice NP", "Hranice CHKO", "Hranice přírodního parku", "Železnice",
      "Potok", "Řeka", "Chráněné území", "Vlek", "Plot/obora", "Úzkokolejka/bez os. přepravy",
      "Náhon", "Občasný vodní tok", "Podzemní vodní tok", "Trasa metra"
  });
  return table;
}

const std::array<AnsiString, DifficultyCount>& DefaultDifficultyNames() {
  static const auto table = ToAnsiTable<DifficultyCount>({
      "(Neznámá)", "Lehká", "Střední", "Obtížná"
  });
  return table;
}

const std::array<AnsiString, RouteTypeCount>& DefaultRouteTypeNames() {
  static const auto table = ToAnsiTable<RouteTypeCount>({
      "(Neznámé)", "Silniční", "Trekingové", "Horské"
  });
  return table;
}

const std::array<AnsiString, RouteStatisticsCount>& DefaultRouteStatisticsCaptions() {
  static const auto table = ToAnsiTable<RouteStatisticsCount>({
      "Délka trasy", "Úseky cesty typu", "Stoupání v úsecích", "Klesání v úsecích",
      "Maximální výška", "Minimální výška", "Převýšení", "Celkem nastoupáno výškových metrů",
      "Celkem sjeto výškových metrů", "Maximální sklon do kopce", "Maximální sklon z kopce",
      "Celkový čas"
  });
  return table;
}

const std::array<AnsiString, PrintColumnCount>& DefaultPrintColumnCaptions() {
  static const auto table = ToAnsiTable<PrintColumnCount>({
      "Název", "Výška [m n.m.]", "Šířka [°]", "Délka [°]", "Poznámka k místu", "Délka úseku [km]",
      "Druh", "Pěší značení", "Běžecké značení", "Poznámka k cestě"
  });
  return table;
}

// The height profile is 0 and the speed profile 5 here, but they are 0 and 1 in
// DefaultProfileKindNames, so the two numberings cannot be exchanged.
const std::array<AnsiString, HtmlSectionCount>& DefaultHtmlSectionNames() {
  static const auto table = ToAnsiTable<HtmlSectionCount>({
      "Výškový profil", "Itinerář", "Soubory", "Mapa", "Statistika", "Rychlostní profil"
  });
  return table;
}

const std::array<AnsiString, ProfileKindCount>& DefaultProfileKindNames() {
  static const auto table = ToAnsiTable<ProfileKindCount>({
      "Výškový", "Rychlostní"
  });
  return table;
}

// Positions start at 0, so a calendar month needs 1 subtracted: March, month 3, is entry 2.
// Unshifted, month 12 would get the empty text from NameAt.
const std::array<AnsiString, MonthCount>& DefaultMonthNames() {
  static const auto table = ToAnsiTable<MonthCount>({
      "Leden", "Únor", "Březen", "Duben", "Květen", "Červen", "Červenec", "Srpen", "Září", "Říjen",
      "Listopad", "Prosinec"
  });
  return table;
}

const std::array<AnsiString, StatisticsChartCount>& DefaultStatisticsChartCaptions() {
  static const auto table = ToAnsiTable<StatisticsChartCount>({
      "Průměrná rychlost [km/h]", "Čas jízdy [h]", "Nastoupaná výška [m]", "Sjetá výška [m]",
      "Energie [kJ]", "Kadence šlapání [*/min]", "Průměrný tep [*/min]", "Doba nízkého tepu [h]",
      "Doba středního tepu [h]", "Doba vysokého tepu [h]"
  });
  return table;
}

const std::array<AnsiString, WeatherCount>& DefaultWeatherNames() {
  static const auto table = ToAnsiTable<WeatherCount>({
      "(Neznámé)", "Jasno", "Polojasno", "Zataženo", "Déšť", "Bouřka", "Sněžení", "Přeháňky"
  });
  return table;
}

// Calm is 1; 0 means the wind is not known. From 1 on, the strength rises with the code.
const std::array<AnsiString, WindCount>& DefaultWindNames() {
  static const auto table = ToAnsiTable<WindCount>({
      "(Neznámý)", "Bezvětří", "Vánek", "Slabý vítr", "Silný vítr", "Velmi silný vítr"
  });
  return table;
}

// The order is north, south, west, east, not clockwise, so a side cannot be found by dividing a
// bearing by 90: east, at 90 degrees, is 3, not 1.
const std::array<AnsiString, CompassSideCount>& DefaultCompassSideNames() {
  static const auto table = ToAnsiTable<CompassSideCount>({
      "Sever", "Jih", "Západ", "Východ"
  });
  return table;
}

const std::array<AnsiString, CoordinateNotationCount>& DefaultCoordinateNotationNames() {
  static const auto table = ToAnsiTable<CoordinateNotationCount>({
      "Stupně (ss.ssssss°)", "Minuty (ss°mm.mmmm')", "Vteřiny (ss°mm'vv.vv'')"
  });
  return table;
}
