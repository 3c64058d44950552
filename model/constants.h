#pragma once
// Program-wide constants: the Czech default names of every enumerated code and fixed caption,
// the drawing tables of map objects, the home countries' boxes, map-view scale limits, the
// speed model's slider scales and the product texts. Nothing here changes while the program runs.

#include <array>
#include <cstddef>

#include "platform/text/ansi_string.h"

// Sizes of the name tables; an enumerated code is an index below its table's size.
inline constexpr std::size_t WayTypeCount = 12;
inline constexpr std::size_t HikingMarkingCount = 13;
inline constexpr std::size_t CycleMarkingCount = 13;
inline constexpr std::size_t SkiMarkingCount = 11;
inline constexpr std::size_t SpecialWayCount = 3;
inline constexpr std::size_t PlaceTypeCount = 97;
inline constexpr std::size_t ObjectKindCount = 3;
inline constexpr std::size_t AreaTypeCount = 22;
inline constexpr std::size_t LineTypeCount = 15;
inline constexpr std::size_t DifficultyCount = 4;
inline constexpr std::size_t RouteTypeCount = 4;
inline constexpr std::size_t RouteStatisticsCount = 12;
inline constexpr std::size_t PrintColumnCount = 10;
inline constexpr std::size_t HtmlSectionCount = 6;
inline constexpr std::size_t ProfileKindCount = 2;
inline constexpr std::size_t MonthCount = 12;
inline constexpr std::size_t StatisticsChartCount = 10;
inline constexpr std::size_t WeatherCount = 8;
inline constexpr std::size_t WindCount = 6;
inline constexpr std::size_t CompassSideCount = 4;
inline constexpr std::size_t CoordinateNotationCount = 3;

// The Czech defaults, Windows-1250, built at the first call. Only the language loader reads
// them; everything else takes names from a TNazvyKonstant so the user's language applies.
const std::array<AnsiString, WayTypeCount>& DefaultWayTypeNames();
const std::array<AnsiString, HikingMarkingCount>& DefaultHikingMarkingNames();
const std::array<AnsiString, CycleMarkingCount>& DefaultCycleMarkingNames();
const std::array<AnsiString, SkiMarkingCount>& DefaultSkiMarkingNames();
const std::array<AnsiString, SpecialWayCount>& DefaultSpecialWayNames();
const std::array<AnsiString, PlaceTypeCount>& DefaultPlaceTypeNames();
const std::array<AnsiString, ObjectKindCount>& DefaultObjectKindNames();
const std::array<AnsiString, AreaTypeCount>& DefaultAreaTypeNames();
const std::array<AnsiString, LineTypeCount>& DefaultLineTypeNames();
const std::array<AnsiString, DifficultyCount>& DefaultDifficultyNames();
const std::array<AnsiString, RouteTypeCount>& DefaultRouteTypeNames();
const std::array<AnsiString, RouteStatisticsCount>& DefaultRouteStatisticsCaptions();
const std::array<AnsiString, PrintColumnCount>& DefaultPrintColumnCaptions();
const std::array<AnsiString, HtmlSectionCount>& DefaultHtmlSectionNames();
const std::array<AnsiString, ProfileKindCount>& DefaultProfileKindNames();
const std::array<AnsiString, MonthCount>& DefaultMonthNames();
const std::array<AnsiString, StatisticsChartCount>& DefaultStatisticsChartCaptions();
const std::array<AnsiString, WeatherCount>& DefaultWeatherNames();
const std::array<AnsiString, WindCount>& DefaultWindNames();
const std::array<AnsiString, CompassSideCount>& DefaultCompassSideNames();
const std::array<AnsiString, CoordinateNotationCount>& DefaultCoordinateNotationNames();

// The empty text that stands for a code outside its table.
const AnsiString& EmptyName();

// Codes come from files and are never checked against the sizes, so every lookup by code goes
// through here: an index outside the table gives the empty text.
template <std::size_t N>
const AnsiString& NameAt(const std::array<AnsiString, N>& table, long long index) {
  if (index < 0 || static_cast<unsigned long long>(index) >= N) return EmptyName();
  return table[static_cast<std::size_t>(index)];
}

// Name display mode of an object that has none, by type: 1 hidden, 2 horizontal in the
// middle, 3 along the object. Objects of any kind but area use the line table.
inline constexpr std::array<int, AreaTypeCount> DefaultAreaNameModes = {
    1, 1, 1, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 2, 2};
inline constexpr std::array<int, LineTypeCount> DefaultLineNameModes = {
    3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};

// Types in the order the map paints them (a later type covers an earlier one) and the legend
// lists them.
inline constexpr std::array<int, AreaTypeCount> AreaDrawOrder = {
    0, 5, 8, 9, 10, 1, 2, 16, 15, 6, 7, 3, 11, 17, 20, 4, 21, 18, 12, 13, 14, 19};
inline constexpr std::array<int, LineTypeCount> LineDrawOrder = {
    7, 3, 2, 1, 0, 5, 6, 11, 12, 13, 9, 10, 4, 8, 14};

// Box in decimal degrees that a region of a home country takes while it has no places.
struct TCountryBox {
  double East;
  double West;
  double North;
  double South;
};
// Row 0 is country code 1, row 1 country code 2.
inline constexpr std::array<TCountryBox, 2> DefaultCountryBoxes = {{
    {18.8, 12.2, 51.053763442, 48.56223118},
    {22.572222, 16.834444, 49.615, 47.731944},
}};
// The box of a home country; nullptr for any other country code.
inline constexpr const TCountryBox* FindDefaultCountryBox(int countryCode) {
  return countryCode == 1 || countryCode == 2 ? &DefaultCountryBoxes[countryCode - 1] : nullptr;
}

// Map view: the limit of pixels per degree of longitude, and pixels per degree of latitude
// over pixels per degree of longitude.
inline constexpr double MaxPixelsPerDegree = 200000.0;
inline constexpr double LatitudeScaleRatio = 1.5;

// The six values of the speed model, in the order of SpeedModelScales.
enum class TSpeedModelValue { PoRovine, Zrychleni, Zpomaleni, MaxRychlost, MinRychlost, VlivUnavy };

// A settings slider of one speed-model value: notches 0 to SpeedSliderMaxNotch, the default
// sitting on DefaultNotch, each notch away changing the value by Step.
struct TSpeedModelScale {
  double Default;
  double Step;
  int DefaultNotch;
};
inline constexpr int SpeedSliderMaxNotch = 10;
inline constexpr std::array<TSpeedModelScale, 6> SpeedModelScales = {{
    {10.0, 1.0, 5},  // PoRovine
    {0.5, 0.1, 5},   // Zrychleni
    {0.5, 0.1, 5},   // Zpomaleni
    {20.0, 2.0, 5},  // MaxRychlost
    {2.0, 0.3, 5},   // MinRychlost
    {0.0, 3.0, 0},   // VlivUnavy
}};

// The value a speed slider shows at a notch; notches outside the slider are clamped to it.
inline constexpr double SpeedModelValueAtNotch(TSpeedModelValue value, int notch) {
  const TSpeedModelScale& scale = SpeedModelScales[static_cast<std::size_t>(value)];
  const int clamped = notch < 0 ? 0 : (notch > SpeedSliderMaxNotch ? SpeedSliderMaxNotch : notch);
  return scale.Default + (clamped - scale.DefaultNotch) * scale.Step;
}

// Product texts. Window captions and printed titles are EditionTitle + " " + VersionText.
inline const AnsiString VersionText = "2.54";
inline const AnsiString EditionTitle = "Snehostopy";
// Key of all settings and window states (the settings layer maps it to its own file).
inline const AnsiString RegistryKeyPath = "Software\\TOLBA Software\\Snehostopy";
// Appended to the per-user or common data folder to form the program's data folders.
inline const AnsiString MakerFolderPath = "TOLBA Software/Snehostopy/";
// A region's route list: maps folder + region file-name stem + this.
inline const AnsiString RouteListExtension = ".snt";

// The one place that names the product site's host; the addresses below derive from it.
// The maker fills in the real host; until then the addresses lead nowhere rather than elsewhere.
inline const AnsiString ProductSiteHost = "snehostopy.example.net";
// Drawn on exported maps and written into exports and e-mails: no scheme.
inline const AnsiString ProductWebAddress = ProductSiteHost + "/snehostopy";
inline const AnsiString ProductHomePage = "https://" + ProductSiteHost + "/snehostopy/";
inline const AnsiString FaqPage = ProductHomePage + "index.php?stranka=faq";
inline const AnsiString ContactPage = ProductHomePage + "index.php?stranka=kontakt";
// The region's number is appended.
inline const AnsiString RegionPagePrefix = ProductHomePage + "index.php?stranka=oblast&id=";
// The map service's host (map search and map packages), a placeholder like the site's.
inline const AnsiString MapServiceHost = "mapy.snehostopy.example.net";
// The geocaching service whose cache pages the geocache files link to.
inline const AnsiString GeocachingHost = "geocaching.example.net";
// The on-line trip diary service, which publishes its users' routes.
inline const AnsiString OnlineDiaryHost = "denik.snehostopy.example.net";
// The main partner, a map publisher, whose home page the partner logo opens.
inline const AnsiString PartnerSiteHost = "partner.example.net";
