/*
 * Checks how TNastaveni is read from and written to a TRegIniFile store. Tables pair each section
 * and key with a pointer to its member, its default and a changed value; the same tables drive the
 * test of single keys, the test of the exact set of stored keys and the round trip through
 * Changed. The fixture's ReadFrom and Written each work on a new store file, so no value leaks
 * from one check into the next. The remaining tests cover what the tables cannot express: odd
 * input, limits, values that depend on others, reset, failed writes and service hosts.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/program_folders.h"
#include "model/text_functions.h"
#include "platform/text/encoding.h"
#include "preferences/preference_values.h"
#include "preferences/service_addresses.h"
#include "tests/preferences/settings_fixture.h"

namespace {

// A pointer to member lets one loop reach every switch as n.*k.member. A new switch needs just a
// row here to be covered by the default, key set and round trip tests.
struct TBoolKey {
  const char* section;
  const char* key;
  bool TNastaveni::*member;
  bool byDefault;
};

// The section is part of the identity: PodkladNazvu is off by default in Profil and on in Mapa.
const TBoolKey BoolKeys[] = {
    {"Profil", "AutoX", &TNastaveni::ProfilAutoX, false},
    {"Profil", "AutoY", &TNastaveni::ProfilAutoY, true},
    {"Profil", "MinY", &TNastaveni::ProfilMinY, false},
    {"Profil", "MaxY", &TNastaveni::ProfilMaxY, false},
    {"Profil", "MrizkaX", &TNastaveni::ProfilMrizkaX, true},
    {"Profil", "MrizkaY", &TNastaveni::ProfilMrizkaY, true},
    {"Profil", "PoznMist", &TNastaveni::ProfilPoznMist, true},
    {"Profil", "PoznCest", &TNastaveni::ProfilPoznCest, true},
    {"Profil", "PesiZnaceni", &TNastaveni::ProfilPesiZnaceni, true},
    {"Profil", "CykloZnaceni", &TNastaveni::ProfilCykloZnaceni, true},
    {"Profil", "TypMista", &TNastaveni::ProfilTypMista, false},
    {"Profil", "Nazev", &TNastaveni::ProfilNazev, true},
    {"Profil", "CyklisteVitani", &TNastaveni::ProfilCyklisteVitani, true},
    {"Profil", "Bublina", &TNastaveni::ProfilBublina, true},
    {"Profil", "Media", &TNastaveni::ProfilMedia, true},
    {"Profil", "Nebe", &TNastaveni::ProfilNebe, true},
    {"Profil", "Zeme", &TNastaveni::ProfilZeme, true},
    {"Profil", "Krivka", &TNastaveni::ProfilKrivka, false},
    {"Profil", "PodkladNazvu", &TNastaveni::ProfilPodkladNazvu, false},
    {"Profil", "BarevnyPrechodNebe", &TNastaveni::ProfilBarevnyPrechodNebe, true},
    {"Profil", "BarevnyPrechodZeme", &TNastaveni::ProfilBarevnyPrechodZeme, true},
    {"Mapa", "PesiZnaceni", &TNastaveni::MapaPesiZnaceni, true},
    {"Mapa", "CykloZnaceni", &TNastaveni::MapaCykloZnaceni, true},
    {"Mapa", "CyklisteVitani", &TNastaveni::MapaCyklisteVitani, true},
    {"Mapa", "TuristickeZnamky", &TNastaveni::MapaTuristickeZnamky, true},
    {"Mapa", "PodkladNazvu", &TNastaveni::MapaPodkladNazvu, true},
    {"Mapa", "OznacovatNazvy", &TNastaveni::MapaOznacovatNazvy, false},
    {"Mapa", "Bublina", &TNastaveni::MapaBublina, true},
    {"Mapa", "Meritko", &TNastaveni::MapaMeritko, true},
    {"Mapa", "CislaTras", &TNastaveni::MapaCislaTras, true},
    {"Mapa", "StartTrasy", &TNastaveni::MapaStartTrasy, true},
    {"Mapa", "StartStopy", &TNastaveni::MapaStartStopy, true},
    {"Mapa", "Media", &TNastaveni::MapaMedia, true},
    {"Mapa", "PosuvneListy", &TNastaveni::MapaPosuvneListy, false},
    {"Mapa", "Antialiasing", &TNastaveni::MapaAntialiasing, false},
    {"Itinerar", "Nepojmenovane", &TNastaveni::ItinerarNepojmenovane, true},
    {"Itinerar", "AutoNazev", &TNastaveni::ItinerarAutoNazev, true},
    {"Trasa", "Okamzite", &TNastaveni::TrasaOkamzite, true},
    {"Trasa", "PouzeZnaceneCesty", &TNastaveni::TrasaPouzeZnaceneCesty, true},
    {"Trasa", "Zakaz", &TNastaveni::TrasaZakaz, true},
    {"Prostredi", "OtevreniOblasti", &TNastaveni::ProstrediOtevreniOblasti, true},
    {"Prostredi", "OtevreniDeniku", &TNastaveni::ProstrediOtevreniDeniku, false},
    {"Prostredi", "ZalohovatOblast", &TNastaveni::ProstrediZalohovatOblast, true},
    {"Prostredi", "ZalohovatTrasy", &TNastaveni::ProstrediZalohovatTrasy, true},
    {"Prostredi", "UplneSeznamy", &TNastaveni::ProstrediUplneSeznamy, true},
    {"Prostredi", "UkladatReport", &TNastaveni::ProstrediUkladatReport, true},
};

// Integers and colours (0x00BBGGRR, stored as decimal text).
struct TIntKey {
  const char* section;
  const char* key;
  int TNastaveni::*member;
  int byDefault;
  // Must differ from byDefault, or the test could not tell a value that was read from one left
  // alone.
  int changed;
};

// The blue byte comes first, so 0x0080FF is an orange with red 255 and green 128, stored as the
// text 33023.
const TIntKey IntKeys[] = {
    {"Profil", "BarvaZeme1", &TNastaveni::ProfilBarvaZeme1, 0x9F6B00, 0x010203},
    {"Profil", "BarvaZeme2", &TNastaveni::ProfilBarvaZeme2, 0xFFFFFF, 0x040506},
    {"Profil", "BarvaNebe1", &TNastaveni::ProfilBarvaNebe1, 0x9F6B00, 0x070809},
    {"Profil", "BarvaNebe2", &TNastaveni::ProfilBarvaNebe2, 0x9FE2FF, 0x0A0B0C},
    {"Profil", "BarvaPodkladu", &TNastaveni::ProfilBarvaPodkladu, 0x9F6B00, 0x0D0E0F},
    {"Profil", "BarvaMrizek", &TNastaveni::ProfilBarvaMrizek, 0x9F9E6E, 0x101112},
    {"Profil", "BarvaOs", &TNastaveni::ProfilBarvaOs, 0x9FE2FF, 0x131415},
    {"Profil", "BarvaKrivky", &TNastaveni::ProfilBarvaKrivky, 0x000000, 0x161718},
    {"Profil", "BarvaPodkladuNazvu", &TNastaveni::ProfilBarvaPodkladuNazvu, 0xFFFFFF, 0x191A1B},
    {"Mapa", "BarvaTrasy", &TNastaveni::MapaBarvaTrasy, 0x0080FF, 0x1C1D1E},
    {"Mapa", "SirkaTrasy", &TNastaveni::MapaSirkaTrasy, 20, 7},
    {"Mapa", "BarvaStopy", &TNastaveni::MapaBarvaStopy, 0x719AF7, 0x1F2021},
    {"Mapa", "SirkaStopy", &TNastaveni::MapaSirkaStopy, 15, 8},
    {"Mapa", "BarvaBodu", &TNastaveni::MapaBarvaBodu, 0x00FFFF, 0x222324},
    {"Mapa", "SirkaBodu", &TNastaveni::MapaSirkaBodu, 15, 9},
    {"Mapa", "BarvaMista", &TNastaveni::MapaBarvaMista, 0xFF00FF, 0x252627},
    {"Mapa", "BarvaPodkladuNazvu", &TNastaveni::MapaBarvaPodkladuNazvu, 0xFFFFFF, 0x28292A},
    {"Mapa", "StoupaniCest", &TNastaveni::MapaStoupaniCest, 15, 0},
    {"Mapa", "Detail", &TNastaveni::MapaDetail, 3, 5},
    {"Trasa", "Preference", &TNastaveni::TrasaPreference, 0, 6},
    {"Trasa", "SilaPreference", &TNastaveni::TrasaSilaPreference, 5, 9},
    {"Prostredi", "ZapisPolohy", &TNastaveni::ProstrediZapisPolohy, 2, 0},
};

// Decimal members with their stored text.
struct TDoubleKey {
  const char* section;
  const char* key;
  double TNastaveni::*member;
  double byDefault;
  // Kept as text beside the number so that the written form is pinned too, for example 0.014
  // without further digits.
  const char* stored;
  double changed;
};

const TDoubleKey DoubleKeys[] = {
    {"Profil", "HodnotaMinY", &TNastaveni::ProfilHodnotaMinY, 0, "250", 250},
    {"Profil", "HodnotaMaxY", &TNastaveni::ProfilHodnotaMaxY, 1000, "-40", -40},
    {"Profil", "PomerX", &TNastaveni::ProfilPomerX, 0.02, "0.014", 0.014},
    {"Profil", "PomerY", &TNastaveni::ProfilPomerY, 2, "0.28", 0.28},
};

// Speed values are stored as whole hundredths: 12.5 becomes 1250.
struct TSpeedKey {
  const char* key;
  double TSpeedModel::*member;
  double byDefault;
  const char* stored;
  double changed;
};

// The values are chosen with rounding in mind: 2.3 * 100 in doubles lies just below 230, so
// cutting off the fraction on writing would store 229.
const TSpeedKey SpeedKeys[] = {
    {"PoRovine", &TSpeedModel::PoRovine, 10.0, "1250", 12.5},
    {"Zpomaleni", &TSpeedModel::Zpomaleni, 0.5, "70", 0.7},
    {"MinRychlost", &TSpeedModel::MinRychlost, 2.0, "230", 2.3},
    {"Zrychleni", &TSpeedModel::Zrychleni, 0.5, "30", 0.3},
    {"MaxRychlost", &TSpeedModel::MaxRychlost, 20.0, "2600", 26.0},
    {"VlivUnavy", &TSpeedModel::VlivUnavy, 0.0, "450", 4.5},
};

const char* const FontSections[] = {"Profil", "Mapa"};
// Returns a reference into n, so it must not outlive it. A section other than Profil gives the map
// font.
TSettingsFont& FontIn(TNastaveni& n, const std::string& section) {
  return section == "Profil" ? n.ProfilFont : n.MapaFont;
}

class PreferenceStore : public SettingsTest {
 protected:
  // The preferences read from a store that holds just the given values.
  struct TValue {
    std::string section, key, text;
  };
  // Keys not listed are absent from the store, so ReadFrom({}) yields the defaults as a first
  // start would see them.
  TNastaveni ReadFrom(const std::vector<TValue>& values) {
    TRegIniFile store(RegistryKeyPath, StoreFile("in" + std::to_string(files_++)));
    for (const TValue& v : values) store.WriteString(v.section, v.key, v.text);
    TNastaveni n;
    n.ReadSettings(store);
    return n;
  }
  // What WriteSettings stores for a key.
  AnsiString Written(const TNastaveni& n, const std::string& section, const std::string& key) {
    TRegIniFile store(RegistryKeyPath, StoreFile("out" + std::to_string(files_++)));
    EXPECT_TRUE(n.WriteSettings(store));
    // Without this check a missing key would look like a stored empty text, since that is the
    // fallback of the read below.
    EXPECT_TRUE(store.ValueExists(section, key)) << section << "/" << key;
    return store.ReadString(section, key, "");
  }

  // Counts up over both helpers, which gives every store in a test its own file name.
  int files_ = 0;
};

TEST_F(PreferenceStore, EveryKeyHasItsDefaultAndIsReadAndWrittenOnItsMember) {
  const TNastaveni defaults = ReadFrom({});
  for (const TBoolKey& k : BoolKeys) {
    SCOPED_TRACE(std::string(k.section) + "/" + k.key);
    EXPECT_EQ(defaults.*k.member, k.byDefault);
    // Each row is read from a store holding this one key, so a member bound to the wrong key keeps
    // its default and fails here.
    const TNastaveni changed = ReadFrom({{k.section, k.key, k.byDefault ? "0" : "1"}});
    EXPECT_EQ(changed.*k.member, !k.byDefault);
    EXPECT_EQ(Written(changed, k.section, k.key), k.byDefault ? "0" : "1");
  }
  for (const TIntKey& k : IntKeys) {
    SCOPED_TRACE(std::string(k.section) + "/" + k.key);
    EXPECT_EQ(defaults.*k.member, k.byDefault);
    const TNastaveni changed = ReadFrom({{k.section, k.key, std::to_string(k.changed)}});
    EXPECT_EQ(changed.*k.member, k.changed);
    EXPECT_EQ(Written(changed, k.section, k.key), std::to_string(k.changed));
  }
  for (const TDoubleKey& k : DoubleKeys) {
    SCOPED_TRACE(std::string(k.section) + "/" + k.key);
    EXPECT_EQ(defaults.*k.member, k.byDefault);
    const TNastaveni changed = ReadFrom({{k.section, k.key, k.stored}});
    EXPECT_EQ(changed.*k.member, k.changed);
    EXPECT_EQ(Written(changed, k.section, k.key), k.stored);
  }
  for (const TSpeedKey& k : SpeedKeys) {
    SCOPED_TRACE(std::string("Rychlost/") + k.key);
    EXPECT_EQ(defaults.Rychlost.*k.member, k.byDefault);
    // The cast is exact for these defaults, for instance 0.5 * 100 = 50; the changed values
    // compare with their literal text instead.
    EXPECT_EQ(Written(defaults, "Rychlost", k.key), std::to_string(static_cast<int>(k.byDefault * 100)));
    const TNastaveni changed = ReadFrom({{"Rychlost", k.key, k.stored}});
    EXPECT_EQ(changed.Rychlost.*k.member, k.changed);
    EXPECT_EQ(Written(changed, "Rychlost", k.key), k.stored);
  }
  for (const char* section : FontSections) {
    SCOPED_TRACE(section);
    TNastaveni n = defaults;
    EXPECT_EQ(FontIn(n, section), (TSettingsFont{10, "Calibri", 0}));
    // All three parts are given together because a font is compared as a whole: size, name,
    // colour.
    n = ReadFrom({{section, "FontVelikost", "12"}, {section, "FontNazev", "DejaVu Sans"}, {section, "FontBarva", "255"}});
    EXPECT_EQ(FontIn(n, section), (TSettingsFont{12, "DejaVu Sans", 255}));
    EXPECT_EQ(Written(n, section, "FontVelikost"), "12");
    EXPECT_EQ(Written(n, section, "FontNazev"), "DejaVu Sans");
    EXPECT_EQ(Written(n, section, "FontBarva"), "255");
  }
}

TEST_F(PreferenceStore, TextsSwitchesAndWidthsDefaults) {
  const TNastaveni n = ReadFrom({});
  EXPECT_EQ(n.ProstrediJazyk, Utf8ToAnsi("Česky"));
  EXPECT_EQ(n.ProstrediSlozkaMap, dir_ / "data/TOLBA Software/Snehostopy/Mapy/");
  // One character for each of the 23 columns: columns 4, 5 and 17 to 22, counted from 0, start
  // switched off. The two texts below have 30 characters.
  EXPECT_EQ(BoolsToText(n.ItinerarSloupec), "11110011111111111000000");
  EXPECT_EQ(BoolsToText(n.TrasaTyp), "111111100010000000000000000000");
  EXPECT_EQ(BoolsToText(n.TrasaZnaceni), "111111111110000000000000000000");
  for (int width : n.ItinerarSirkaSloupce) EXPECT_EQ(width, -1);
  // Has no row in BoolKeys, since it is written but not read back and would fail the common loop.
  EXPECT_FALSE(n.ProfilTypCesty);
  EXPECT_EQ(n.DefaultsQuestion,
            Utf8ToAnsi("Veškeré Vaše nastavení bude zapomenuto. Přejete si skutečně nastavit implicitní hodnoty?"));
}

// Compares whole sets in each expected section, so a key that was dropped fails as well as one
// that was added. A new preference therefore has to be entered in a table or in the lists below.
TEST_F(PreferenceStore, WritesExactlyTheStoredKeys) {
  std::map<std::string, std::set<std::string>> expected;
  for (const TBoolKey& k : BoolKeys) expected[k.section].insert(k.key);
  for (const TIntKey& k : IntKeys) expected[k.section].insert(k.key);
  for (const TDoubleKey& k : DoubleKeys) expected[k.section].insert(k.key);
  for (const TSpeedKey& k : SpeedKeys) expected["Rychlost"].insert(k.key);
  for (const char* section : FontSections) expected[section].insert({"FontVelikost", "FontNazev", "FontBarva"});
  // From here on come keys whose members do not fit the tables: the write-only switch, the switch
  // arrays kept as one text, and the plain texts.
  expected["Profil"].insert("TypCesty");
  expected["Itinerar"].insert("Sloupec");
  expected["Trasa"].insert({"Typ", "Znaceni"});
  expected["Prostredi"].insert({"Jazyk", "SlozkaMap", "ServerStranek", "ServerMap", "ServerGeocaching", "SouborCA", "ServerDeniku",
                                 "ServerPartnera"});

  TRegIniFile store(RegistryKeyPath, StoreFile());
  ASSERT_TRUE(ReadFrom({}).WriteSettings(store));
  for (const auto& [section, keys] : expected) {
    TStringList written;
    store.ReadSection(section, written);
    EXPECT_EQ(std::set<std::string>(written.begin(), written.end()), keys) << section;
  }
}

// Every member away from its default, as a user might leave them.
TNastaveni Changed() {
  TNastaveni n;
  for (const TBoolKey& k : BoolKeys) n.*k.member = !k.byDefault;
  for (const TIntKey& k : IntKeys) n.*k.member = k.changed;
  for (const TDoubleKey& k : DoubleKeys) n.*k.member = k.changed;
  for (const TSpeedKey& k : SpeedKeys) n.Rychlost.*k.member = k.changed;
  n.ProfilFont = {14, "Liberation Serif", 0x0000FF};
  n.MapaFont = {8, "DejaVu Sans", 0x00FF00};
  // Alternating patterns turn a shift by one place into a mismatch at nearly every position.
  TextToBools("01010101010101010101010", n.ItinerarSloupec);
  TextToBools("101010101010101010101010101010", n.TrasaTyp);
  TextToBools("011001100110011001100110011001", n.TrasaZnaceni);
  // Widths run from 0 to 22 * 9 = 198 and so stay under the limit of 200 that reading applies; a
  // larger factor would break the round trip.
  for (std::size_t i = 0; i < n.ItinerarSirkaSloupce.size(); ++i) n.ItinerarSirkaSloupce[i] = static_cast<int>(i * 9);
  n.ProstrediJazyk = "English";
  // Ends with a separator because reading adds a missing one, and the texts would then differ.
  n.ProstrediSlozkaMap = "/srv/mapy/";
  return n;
}

TEST_F(PreferenceStore, WhatIsWrittenReadsBackEqual) {
  const TNastaveni changed = Changed();
  {
    // The block ends the first store's life, so the values below come from the file through a
    // second store.
    TRegIniFile store(RegistryKeyPath, StoreFile());
    ASSERT_TRUE(changed.WriteSettings(store));
    // Widths are not part of WriteSettings; without this call they would read back as -1.
    ASSERT_TRUE(changed.SaveItineraryColumnWidths(store));
  }
  TRegIniFile reopened(RegistryKeyPath, StoreFile());
  TNastaveni back;
  back.ReadSettings(reopened);
  EXPECT_TRUE(back == changed);
  // These parts are compared again on their own, so that a failure names the part and does not
  // rest on operator== alone.
  EXPECT_EQ(BoolsToText(back.TrasaZnaceni), BoolsToText(changed.TrasaZnaceni));
  EXPECT_EQ(back.ProfilFont, changed.ProfilFont);
  EXPECT_EQ(back.Rychlost, changed.Rychlost);
}

// WriteSettings leaves the widths out, and SaveItineraryColumnWidths writes all 23 of them,
// numbered 0 to 22, including those still at -1.
TEST_F(PreferenceStore, ColumnWidthsAreWrittenOnlyOnTheirOwn) {
  TNastaveni n = ReadFrom({});
  n.ItinerarSirkaSloupce[0] = 120;
  n.ItinerarSirkaSloupce[22] = 35;
  TRegIniFile store(RegistryKeyPath, StoreFile());
  ASSERT_TRUE(n.WriteSettings(store));
  EXPECT_FALSE(store.ValueExists("Itinerar", "SirkaSloupce0"));
  ASSERT_TRUE(n.SaveItineraryColumnWidths(store));
  EXPECT_EQ(store.ReadString("Itinerar", "SirkaSloupce0", ""), "120");
  EXPECT_EQ(store.ReadString("Itinerar", "SirkaSloupce5", ""), "-1");
  EXPECT_EQ(store.ReadString("Itinerar", "SirkaSloupce22", ""), "35");
  EXPECT_FALSE(store.ValueExists("Itinerar", "SirkaSloupce23"));
}

// Reading caps a width at 200, so 350 becomes 200, while 200, 0 and -1 pass unchanged. Text that
// is no number gives the default of -1.
TEST_F(PreferenceStore, WideColumnsAreReadAsTheLimit) {
  const TNastaveni n = ReadFrom({{"Itinerar", "SirkaSloupce5", "350"},
                                 {"Itinerar", "SirkaSloupce6", "-1"},
                                 {"Itinerar", "SirkaSloupce7", "200"},
                                 {"Itinerar", "SirkaSloupce8", "0"},
                                 {"Itinerar", "SirkaSloupce9", "wide"}});
  EXPECT_EQ(n.ItinerarSirkaSloupce[5], 200);
  EXPECT_EQ(n.ItinerarSirkaSloupce[6], -1);
  EXPECT_EQ(n.ItinerarSirkaSloupce[7], 200);
  EXPECT_EQ(n.ItinerarSirkaSloupce[8], 0);
  EXPECT_EQ(n.ItinerarSirkaSloupce[9], -1);
}

// The default of BarvaPodkladu is the value just read for BarvaNebe1, so the sky has to be read
// first. 1193046 is 0x123456. A stored 42 wins over the sky, and unreadable text falls back to the
// sky, which here has its own default.
TEST_F(PreferenceStore, BackgroundFollowsTheSkyUnlessStored) {
  EXPECT_EQ(ReadFrom({{"Profil", "BarvaNebe1", "1193046"}}).ProfilBarvaPodkladu, 0x123456);
  EXPECT_EQ(ReadFrom({{"Profil", "BarvaNebe1", "1193046"}, {"Profil", "BarvaPodkladu", "42"}}).ProfilBarvaPodkladu, 42);
  EXPECT_EQ(ReadFrom({{"Profil", "BarvaPodkladu", "sky"}}).ProfilBarvaPodkladu, 0x9F6B00);
}

// The switch lasts for one run: the store receives "1", yet reading sets the member to false, even
// on an object where it was true.
TEST_F(PreferenceStore, ProfileByWayKindIsNeverReadBack) {
  TNastaveni n = ReadFrom({{"Profil", "TypCesty", "1"}});
  EXPECT_FALSE(n.ProfilTypCesty);
  n.ProfilTypCesty = true;
  EXPECT_EQ(Written(n, "Profil", "TypCesty"), "1");
  TRegIniFile store(RegistryKeyPath, StoreFile());
  ASSERT_TRUE(n.WriteSettings(store));
  n.ReadSettings(store);
  EXPECT_FALSE(n.ProfilTypCesty);
}

// A number counts only if the whole text is one, so "12px" is not 12. Switches are read as
// integers with nonzero as on, which makes "2" and "-7" true. Meritko is true for "yes" merely
// because that is its default; the "no" for Antialiasing at the end gives false for the same
// reason.
TEST_F(PreferenceStore, UnreadableNumbersTakeTheDefault) {
  const TNastaveni n = ReadFrom({{"Mapa", "Antialiasing", "2"},
                                 {"Mapa", "Bublina", "-7"},
                                 {"Mapa", "Meritko", "yes"},
                                 {"Mapa", "SirkaTrasy", "12px"},
                                 {"Mapa", "BarvaTrasy", ""},
                                 {"Mapa", "Detail", "99999999999"},
                                 {"Profil", "HodnotaMinY", "12.7"},
                                 {"Profil", "PomerX", "1:50.000"},
                                 {"Profil", "PomerY", "0,5"},
                                 {"Rychlost", "PoRovine", "fast"},
                                 {"Rychlost", "VlivUnavy", "10.5"}});
  EXPECT_TRUE(n.MapaAntialiasing);
  EXPECT_TRUE(n.MapaBublina);
  EXPECT_TRUE(n.MapaMeritko);
  EXPECT_EQ(n.MapaSirkaTrasy, 20);
  EXPECT_EQ(n.MapaBarvaTrasy, 0x0080FF);
  // 99999999999 does not fit a 32-bit int, so it counts as unreadable and is not cut down.
  EXPECT_EQ(n.MapaDetail, 3);
  // The height bounds are doubles in memory but whole numbers in the store, so 12.7 is refused on
  // reading.
  EXPECT_EQ(n.ProfilHodnotaMinY, 0);
  EXPECT_EQ(n.ProfilPomerX, 0.02);
  // A decimal comma is not accepted, so "0,5" gives the default 2 and not 0 or 0.5.
  EXPECT_EQ(n.ProfilPomerY, 2);
  EXPECT_EQ(n.Rychlost.PoRovine, 10.0);
  EXPECT_EQ(n.Rychlost.VlivUnavy, 0.0);
  EXPECT_FALSE(ReadFrom({{"Mapa", "Antialiasing", "no"}}).MapaAntialiasing);
}

// A ratio must be a finite number above zero. 1E400 overflows a double and is refused with nan and
// inf, while a tiny but positive 1E-5 is kept.
TEST_F(PreferenceStore, RatiosThatWouldBreakTheProfileTakeTheDefault) {
  for (const char* text : {"0", "-0.5", "1E400", "nan", "inf"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ReadFrom({{"Profil", "PomerX", text}}).ProfilPomerX, 0.02);
  }
  EXPECT_EQ(ReadFrom({{"Profil", "PomerY", "1E-5"}}).ProfilPomerY, 1e-5);
  TNastaveni n;
  // Writing uses 15 significant digits. That hides the binary rounding of a product such as 28 *
  // 0.0005, which is stored as 0.014, and cuts a third after fifteen threes.
  n.ProfilPomerX = 28 * 0.0005;
  n.ProfilPomerY = 1.0 / 3;
  EXPECT_EQ(Written(n, "Profil", "PomerX"), "0.014");
  EXPECT_EQ(Written(n, "Profil", "PomerY"), "0.333333333333333");
}

// The fraction is cut towards zero, so -3.9 becomes -3 and not -4. A value beyond int is held at
// 2147483647, because converting it directly would be undefined in C++.
TEST_F(PreferenceStore, HeightBoundsAreStoredAsTheirWholePart) {
  TNastaveni n;
  n.ProfilHodnotaMinY = 12.7;
  n.ProfilHodnotaMaxY = -3.9;
  EXPECT_EQ(Written(n, "Profil", "HodnotaMinY"), "12");
  EXPECT_EQ(Written(n, "Profil", "HodnotaMaxY"), "-3");
  n.ProfilHodnotaMaxY = 1e12;
  EXPECT_EQ(Written(n, "Profil", "HodnotaMaxY"), "2147483647");
}

TEST_F(PreferenceStore, SwitchTextsShorterOrLongerThanTheirArrays) {
  // After start-up the switches a short text does not reach are off.
  TNastaveni n = ReadFrom({{"Itinerar", "Sloupec", "1"}});
  EXPECT_EQ(BoolsToText(n.ItinerarSloupec), "10000000000000000000000");
  // Read again over switches that are on, they stay on.
  n.ItinerarSloupec.fill(true);
  TRegIniFile store(RegistryKeyPath, StoreFile());
  // Each character is one switch and anything but "1" is off: "0x1" sets off, off, on and leaves
  // the other 20 as they were.
  store.WriteString("Itinerar", "Sloupec", "0x1");
  // Forty characters for 30 switches. The "1" at index 29 is the last one used, and the ten after
  // it are dropped.
  store.WriteString("Trasa", "Typ", std::string(29, '0') + "1" + "1111111111");
  store.WriteString("Trasa", "Znaceni", "");
  n.TrasaZnaceni.fill(true);
  n.ReadSettings(store);
  EXPECT_EQ(BoolsToText(n.ItinerarSloupec), "00111111111111111111111");
  EXPECT_EQ(BoolsToText(n.TrasaTyp), std::string(29, '0') + "1");
  EXPECT_EQ(BoolsToText(n.TrasaZnaceni), std::string(30, '1'));

  // Writing gives the full length of the array, whatever the length of the text it was read from.
  EXPECT_EQ(Written(n, "Itinerar", "Sloupec").size(), 23u);
  EXPECT_EQ(Written(n, "Trasa", "Typ").size(), 30u);
  EXPECT_EQ(Written(n, "Trasa", "Znaceni").size(), 30u);
}

TEST_F(PreferenceStore, ResetForgetsThePreferencesButNotOtherSections) {
  {
    TRegIniFile store(RegistryKeyPath, StoreFile());
    TNastaveni changed = Changed();
    // With every switch stored as off, one that is on after the reset must have come from the
    // defaults.
    TextToBools(std::string(30, '0'), changed.TrasaTyp);
    TextToBools(std::string(30, '0'), changed.TrasaZnaceni);
    ASSERT_TRUE(changed.WriteSettings(store));
    ASSERT_TRUE(changed.SaveItineraryColumnWidths(store));
    // Stands for a section that belongs to other code and has to survive the reset.
    store.WriteString("FMain", "Left", "40");
  }
  TRegIniFile store(RegistryKeyPath, StoreFile());
  TNastaveni n;
  n.ReadSettings(store);
  // Makes sure there is something to reset, as the comparison below would otherwise prove nothing.
  ASSERT_FALSE(n == ReadFrom({}));
  n.RouteSettingsChanged = true;

  ASSERT_TRUE(n.ResetToDefaults(store));
  TNastaveni expected = ReadFrom({});
  // Set on both sides, so that the comparison is about the preferences and not about this flag.
  expected.RouteSettingsChanged = true;
  EXPECT_TRUE(n == expected);

  // A new store shows what is in the file, where the six sections must be gone whole and not just
  // hold default values.
  TRegIniFile reopened(RegistryKeyPath, StoreFile());
  for (const char* section : {"Profil", "Mapa", "Itinerar", "Trasa", "Rychlost", "Prostredi"})
    EXPECT_FALSE(reopened.SectionExists(section)) << section;
  EXPECT_EQ(reopened.ReadString("FMain", "Left", ""), "40");
}

TEST_F(PreferenceStore, AFailedWriteIsReported) {
  // A regular file in the place of the folder means settings.ini cannot be created, and both
  // writers must return false.
  WriteNative(dir_ / "blocker", "");
  TRegIniFile store(RegistryKeyPath, dir_ / "blocker/settings.ini");
  const TNastaveni n = ReadFrom({});
  EXPECT_FALSE(n.WriteSettings(store));
  EXPECT_FALSE(n.SaveItineraryColumnWidths(store));
}

}  // namespace

// Callers append file names straight to the folder, so without the separator a map would end up as
// /srv/mapya.obl.
TEST_F(PreferenceStore, MapsFolderWithoutItsSeparatorGetsOne) {
  {
    TRegIniFile store(RegistryKeyPath, StoreFile());
    store.WriteString("Prostredi", "SlozkaMap", "/srv/mapy");
  }
  TRegIniFile reopened(RegistryKeyPath, StoreFile());
  TNastaveni n;
  n.ReadSettings(reopened);
  EXPECT_EQ(n.ProstrediSlozkaMap, "/srv/mapy/");
}

// A setting supplies just the host, with an optional port; the https scheme and a path such as
// /snehostopy/ come from the code.
TEST(ServiceAddresses, HostsAreSettingsWithThePlaceholdersAsDefaults) {
  TNastaveni n;
  EXPECT_EQ(ProductHomePageOf(n), ProductHomePage);
  EXPECT_EQ(MapServiceAddressOf(n), "https://" + MapServiceHost);
  n.ProstrediServerStranek = "127.0.0.1:8443";
  n.ProstrediServerMap = "mapy.example.org";
  EXPECT_EQ(ProductHomePageOf(n), "https://127.0.0.1:8443/snehostopy/");
  EXPECT_EQ(MapServiceAddressOf(n), "https://mapy.example.org");
  // Anything but a host falls back to the default rather than leading elsewhere.
  for (const char* bad : {"", "evil.net/x", "evil.net?q", "user@evil.net", "evil.net:80:81", "evil.net:", ":443",
                          "evil.net#", "a b", "-x.net"}) {
    n.ProstrediServerMap = bad;
    EXPECT_EQ(MapServiceAddressOf(n), "https://" + MapServiceHost) << bad;
    n.ProstrediServerGeocaching = bad;
    EXPECT_EQ(GeocachingAddressOf(n), "https://" + GeocachingHost) << bad;
    n.ProstrediServerDeniku = bad;
    EXPECT_EQ(OnlineDiaryAddressOf(n), "https://" + OnlineDiaryHost) << bad;
    n.ProstrediServerPartnera = bad;
    // The partner page ends with a slash, unlike the three addresses above, for the default host
    // as well as for a set one.
    EXPECT_EQ(PartnerPageOf(n), "https://" + PartnerSiteHost + "/") << bad;
  }
  n.ProstrediServerPartnera = "mapy.partner.example.org";
  EXPECT_EQ(PartnerPageOf(n), "https://mapy.partner.example.org/");
  n.ProstrediServerDeniku = "127.0.0.1:8443";
  EXPECT_EQ(OnlineDiaryAddressOf(n), "https://127.0.0.1:8443");
  n.ProstrediServerGeocaching = "caches.example.org";
  EXPECT_EQ(GeocachingAddressOf(n), "https://caches.example.org");
}
