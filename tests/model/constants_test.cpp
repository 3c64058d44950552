/*
 * Pins the model's built-in data: name tables, draw orders, name modes, country boxes, the speed
 * slider scale and the product texts. The name tables hold Windows-1250 bytes while the readable
 * expectations are UTF-8, so a test converts one side before it compares, or spells the bytes out
 * as hex escapes. Names are read by index, which makes position as important as wording, and both
 * sizes and sampled indices are checked to catch a shifted table. The tests share no state and can
 * run in any order.
 */
#include "model/constants.h"

#include <algorithm>
#include <numeric>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/text/encoding.h"

namespace {

// One table with the size it must have. The span only refers to the strings and does not own them,
// so the table behind it has to outlive the case.
struct TableCase {
  const char* name;
  std::span<const AnsiString> entries;
  std::size_t size;
};

// The sizes are written out instead of being taken from the tables, so an entry added or dropped
// fails until the number here is changed as well.
std::vector<TableCase> AllTables() {
  return {
      {"WayType", DefaultWayTypeNames(), 12},
      {"HikingMarking", DefaultHikingMarkingNames(), 13},
      {"CycleMarking", DefaultCycleMarkingNames(), 13},
      {"SkiMarking", DefaultSkiMarkingNames(), 11},
      {"SpecialWay", DefaultSpecialWayNames(), 3},
      {"PlaceType", DefaultPlaceTypeNames(), 97},
      {"ObjectKind", DefaultObjectKindNames(), 3},
      {"AreaType", DefaultAreaTypeNames(), 22},
      {"LineType", DefaultLineTypeNames(), 15},
      {"Difficulty", DefaultDifficultyNames(), 4},
      {"RouteType", DefaultRouteTypeNames(), 4},
      {"RouteStatistics", DefaultRouteStatisticsCaptions(), 12},
      {"PrintColumn", DefaultPrintColumnCaptions(), 10},
      {"HtmlSection", DefaultHtmlSectionNames(), 6},
      {"ProfileKind", DefaultProfileKindNames(), 2},
      {"Month", DefaultMonthNames(), 12},
      {"StatisticsChart", DefaultStatisticsChartCaptions(), 10},
      {"Weather", DefaultWeatherNames(), 8},
      {"Wind", DefaultWindNames(), 6},
      {"CompassSide", DefaultCompassSideNames(), 4},
      {"CoordinateNotation", DefaultCoordinateNotationNames(), 3},
  };
}

TEST(DefaultNameTables, SizesAndEveryEntryConvertedCleanly) {
  for (const TableCase& t : AllTables()) {
    EXPECT_EQ(t.entries.size(), t.size) << t.name;
    for (std::size_t i = 0; i < t.entries.size(); ++i) {
      EXPECT_FALSE(t.entries[i].empty()) << t.name << " " << i;
      // A character the code page lacks would have become '?'.
      EXPECT_EQ(t.entries[i].find('?'), AnsiString::npos) << t.name << " " << i;
    }
  }
}

// Index 0 stands for "not specified". The wording differs by table, (Neznámá), (Neznámé) or
// (Neznámý), and special ways say (Normální), so no single shared text could replace these
// entries.
TEST(DefaultNameTables, CodeZeroIsTheUnspecifiedPlaceholder) {
  struct Case {
    std::span<const AnsiString> table;
    const char* utf8;
  };
  const Case cases[] = {
      {DefaultWayTypeNames(), "(Neznámá)"},      {DefaultHikingMarkingNames(), "(Neznámé)"},
      {DefaultCycleMarkingNames(), "(Neznámé)"}, {DefaultSkiMarkingNames(), "(Neznámé)"},
      {DefaultPlaceTypeNames(), "(Neznámý)"},    {DefaultDifficultyNames(), "(Neznámá)"},
      {DefaultRouteTypeNames(), "(Neznámé)"},    {DefaultWeatherNames(), "(Neznámé)"},
      {DefaultWindNames(), "(Neznámý)"},         {DefaultSpecialWayNames(), "(Normální)"},
  };
  // Indexing a span is unchecked, so this relies on the tables not being empty, which the size
  // test covers.
  for (const Case& c : cases) EXPECT_EQ(c.table[0], Utf8ToAnsi(c.utf8)) << c.utf8;
}

TEST(DefaultNameTables, EntriesAreWindows1250Bytes) {
  // "Trasformátor" is the place type's name as the files and translations know it.
  EXPECT_EQ(DefaultPlaceTypeNames()[75], "Trasform\xE1tor");
  // A hex escape takes in every hex digit that follows it, so the next character must not be 0-9
  // or a-f. Here k, t, i and m end the escapes; a letter such as e would need a split literal.
  EXPECT_EQ(DefaultPrintColumnCaptions()[2], "\x8A\xED\xF8ka [\xB0]");
  EXPECT_EQ(DefaultCoordinateNotationNames()[2], "Vte\xF8iny (ss\xB0mm'vv.vv'')");
}

TEST(DefaultNameTables, SampleEntries) {
  struct Case {
    std::span<const AnsiString> table;
    std::size_t index;
    const char* utf8;
  };
  // Each table in this list is sampled at its last index, such as 96 for the 97 place types. An
  // entry slipped in or lost further up moves that text to another index and fails here, even if
  // the wording of every entry is still right.
  const Case cases[] = {
      {DefaultWayTypeNames(), 4, "Silnice III.třídy/MK"},
      {DefaultWayTypeNames(), 11, "Schody"},
      {DefaultHikingMarkingNames(), 12, "Pěší jednosměrka"},
      {DefaultCycleMarkingNames(), 8, "Zákaz vjezdu kol"},
      {DefaultCycleMarkingNames(), 12, "In-line stezka"},
      {DefaultSkiMarkingNames(), 10, "Tyčové značení"},
      {DefaultSpecialWayNames(), 2, "Tunel"},
      {DefaultPlaceTypeNames(), 19, "Most"},
      {DefaultPlaceTypeNames(), 62, "Zákaz vjezdu kol"},
      {DefaultPlaceTypeNames(), 74, "Nepřístupná žid. pam."},
      {DefaultPlaceTypeNames(), 96, "Kruhový objezd"},
      {DefaultObjectKindNames(), 2, "Nápis"},
      {DefaultAreaTypeNames(), 3, "Vodní plocha"},
      {DefaultAreaTypeNames(), 21, "Vojenský prostor s přístupem"},
      {DefaultLineTypeNames(), 10, "Úzkokolejka/bez os. přepravy"},
      {DefaultLineTypeNames(), 14, "Trasa metra"},
      {DefaultDifficultyNames(), 3, "Obtížná"},
      {DefaultRouteTypeNames(), 3, "Horské"},
      {DefaultRouteStatisticsCaptions(), 7, "Celkem nastoupáno výškových metrů"},
      {DefaultRouteStatisticsCaptions(), 11, "Celkový čas"},
      {DefaultPrintColumnCaptions(), 9, "Poznámka k cestě"},
      {DefaultHtmlSectionNames(), 5, "Rychlostní profil"},
      {DefaultProfileKindNames(), 1, "Rychlostní"},
      {DefaultMonthNames(), 7, "Srpen"},
      {DefaultMonthNames(), 11, "Prosinec"},
      {DefaultStatisticsChartCaptions(), 5, "Kadence šlapání [*/min]"},
      {DefaultStatisticsChartCaptions(), 9, "Doba vysokého tepu [h]"},
      {DefaultWeatherNames(), 7, "Přeháňky"},
      {DefaultWindNames(), 5, "Velmi silný vítr"},
      {DefaultCompassSideNames(), 3, "Východ"},
  };
  // Converts the table's side to UTF-8, the reverse of the placeholder test, so both directions of
  // the conversion are used and a failure prints readable text.
  for (const Case& c : cases) EXPECT_EQ(AnsiToUtf8(c.table[c.index]), c.utf8) << c.index;
}

TEST(DefaultNameTables, LookupOutsideATableIsEmpty) {
  EXPECT_EQ(NameAt(DefaultMonthNames(), 0), DefaultMonthNames()[0]);
  EXPECT_EQ(NameAt(DefaultMonthNames(), 11), DefaultMonthNames()[11]);
  // 12 is one past December and -1 one before January. Both must give an empty text instead of
  // reading outside the table.
  EXPECT_EQ(NameAt(DefaultMonthNames(), 12), "");
  EXPECT_EQ(NameAt(DefaultMonthNames(), -1), "");
  EXPECT_EQ(NameAt(DefaultPlaceTypeNames(), 1000000), "");
}

// True when order holds each of 0 to N-1 exactly once. With N = 3, {2, 0, 1} passes, while {0, 1,
// 1} fails because 2 is missing. Both arrays have length N, which the three-iterator form of
// std::is_permutation needs, as it never checks the second range's end.
template <std::size_t N>
bool IsPermutation(const std::array<int, N>& order) {
  std::array<int, N> identity;
  std::iota(identity.begin(), identity.end(), 0);
  return std::is_permutation(order.begin(), order.end(), identity.begin());
}

TEST(ObjectTables, DrawOrdersDrawEveryTypeOnce) {
  EXPECT_TRUE(IsPermutation(AreaDrawOrder));
  EXPECT_TRUE(IsPermutation(LineDrawOrder));
  // Being a permutation says nothing about position, so the codes that must come first or last are
  // pinned separately.
  EXPECT_EQ(AreaDrawOrder.front(), 0);   // forest first
  EXPECT_EQ(AreaDrawOrder.back(), 19);   // the marking area last
  EXPECT_EQ(LineDrawOrder.back(), 14);   // the metro line last
}

TEST(ObjectTables, NameModesAreKnownModes) {
  // Areas use modes 1 and 2 and lines use 3, so the two families share no mode.
  for (int mode : DefaultAreaNameModes) EXPECT_TRUE(mode == 1 || mode == 2) << mode;
  for (int mode : DefaultLineNameModes) EXPECT_EQ(mode, 3);
  EXPECT_EQ(DefaultAreaNameModes[3], 2);   // water
  EXPECT_EQ(DefaultAreaNameModes[16], 2);  // industrial zone
  EXPECT_EQ(DefaultAreaNameModes[0], 1);   // forest
}

TEST(CountryBoxes, OnlyTheHomeCountriesHaveOne) {
  // ASSERT rather than EXPECT: a null box has to end the test before the next line dereferences
  // it.
  ASSERT_NE(FindDefaultCountryBox(1), nullptr);
  EXPECT_DOUBLE_EQ(FindDefaultCountryBox(1)->East, 18.8);
  EXPECT_DOUBLE_EQ(FindDefaultCountryBox(1)->South, 48.56223118);
  ASSERT_NE(FindDefaultCountryBox(2), nullptr);
  EXPECT_DOUBLE_EQ(FindDefaultCountryBox(2)->West, 16.834444);
  EXPECT_DOUBLE_EQ(FindDefaultCountryBox(2)->North, 49.615);
  EXPECT_EQ(FindDefaultCountryBox(0), nullptr);
  EXPECT_EQ(FindDefaultCountryBox(3), nullptr);
  // Catches swapped edges and boxes without extent.
  for (const TCountryBox& box : DefaultCountryBoxes) {
    EXPECT_LT(box.West, box.East);
    EXPECT_LT(box.South, box.North);
  }
}

TEST(SpeedSliders, NotchesGiveTheModelValues) {
  struct Case {
    TSpeedModelValue value;
    double atZero, atFive, atTen;
  };
  // The values rise evenly from notch 0 to notch 10. MinRychlost, for example, goes from 0.5 to
  // 3.5, which is 0.3 a notch, so notch 5 gives 0.5 + 5 * 0.3 = 2. Steps like 0.3 and 0.1 have no
  // exact binary form, hence the tolerance below.
  const Case cases[] = {
      {TSpeedModelValue::PoRovine, 5, 10, 15},      {TSpeedModelValue::Zrychleni, 0, 0.5, 1},
      {TSpeedModelValue::Zpomaleni, 0, 0.5, 1},     {TSpeedModelValue::MaxRychlost, 10, 20, 30},
      {TSpeedModelValue::MinRychlost, 0.5, 2, 3.5}, {TSpeedModelValue::VlivUnavy, 0, 15, 30},
  };
  for (const Case& c : cases) {
    const int v = static_cast<int>(c.value);
    EXPECT_NEAR(SpeedModelValueAtNotch(c.value, 0), c.atZero, 1e-12) << v;
    EXPECT_NEAR(SpeedModelValueAtNotch(c.value, 5), c.atFive, 1e-12) << v;
    EXPECT_NEAR(SpeedModelValueAtNotch(c.value, 10), c.atTen, 1e-12) << v;
  }
  // A notch between the three sampled ones: 30 / 10 = 3 for each step.
  EXPECT_DOUBLE_EQ(SpeedModelValueAtNotch(TSpeedModelValue::VlivUnavy, 1), 3);
}

TEST(SpeedSliders, NotchesOutsideTheSliderAreClamped) {
  // -3 counts as notch 0 and 99 as notch 10, so the results are the slider's end values, not 5 - 3
  // or 5 + 99.
  EXPECT_DOUBLE_EQ(SpeedModelValueAtNotch(TSpeedModelValue::PoRovine, -3), 5);
  EXPECT_DOUBLE_EQ(SpeedModelValueAtNotch(TSpeedModelValue::PoRovine, 99), 15);
}

TEST(ProductTexts, Values) {
  EXPECT_EQ(VersionText, "2.54");
  EXPECT_EQ(EditionTitle, "Snehostopy");
  EXPECT_EQ(RegistryKeyPath, "Software\\TOLBA Software\\Snehostopy");
  // Forward slashes and a closing one, unlike the registry path above, so a file or folder name
  // can be appended directly.
  EXPECT_EQ(MakerFolderPath, "TOLBA Software/Snehostopy/");
  EXPECT_EQ(RouteListExtension, ".snt");
}

TEST(ProductTexts, WebAddressesDeriveFromTheOneHost) {
  // The host's own value is left open. It must be non-empty and free of slashes, because the
  // scheme and the path are added around it below.
  EXPECT_FALSE(ProductSiteHost.empty());
  EXPECT_EQ(ProductSiteHost.find('/'), AnsiString::npos);
  EXPECT_EQ(ProductWebAddress, ProductSiteHost + "/snehostopy");
  EXPECT_EQ(ProductHomePage, "https://" + ProductWebAddress + "/");
  EXPECT_EQ(FaqPage, ProductHomePage + "index.php?stranka=faq");
  EXPECT_EQ(ContactPage, ProductHomePage + "index.php?stranka=kontakt");
  // Ends in "id=", so a region's id has to be appended to make a complete address.
  EXPECT_EQ(RegionPagePrefix, ProductHomePage + "index.php?stranka=oblast&id=");
}

}  // namespace
