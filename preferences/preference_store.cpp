// Reading and writing the preferences. Each section is described once, by a function that
// hands every member with its key and default to a reader or a writer, so the two cannot
// drift apart.

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "model/text_functions.h"
#include "platform/files/path_names.h"
#include "platform/text/numbers.h"
#include "preferences/maps_folder_migration.h"
#include "preferences/preference_values.h"
#include "preferences/service_addresses.h"
#include "preferences/speed_model_store.h"
#include "preferences/whole_number.h"

namespace {

// The reader, the writer and ResetToDefaults take the section names from these constants. A name
// changed here leaves the values stored under the old one unread.
const AnsiString ProfilSection = "Profil";
const AnsiString MapaSection = "Mapa";
const AnsiString ItinerarSection = "Itinerar";
const AnsiString TrasaSection = "Trasa";
const AnsiString ProstrediSection = "Prostredi";

// Column 0 gives "SirkaSloupce0" and column 22 "SirkaSloupce22". ReadSettings and
// SaveItineraryColumnWidths both build their keys here, so a saved width is found again.
AnsiString ColumnWidthKey(std::size_t column) { return "SirkaSloupce" + std::to_string(column); }

// Ratios are written in the general format with '.', whatever the user's locale.
double ReadRatio(const AnsiString& text, double fallback) {
  // Text that is no number, an infinity, "0" and "-2" all give the fallback; "0.02" gives 0.02.
  double value = 0;
  // A ratio of zero or below would make the profile infinitely wide or tall.
  if (!TryStrToFloat(text, value, FileFormat) || !std::isfinite(value) || value <= 0) return fallback;
  return value;
}

// The reading half of the exchange. The Exchange templates call it and TSectionWriter alike, so
// both need the same method names and argument order. Here each call overwrites the member, taking
// the fallback where the store has no usable value.
class TSectionReader {
 public:
  TSectionReader(const TRegIniFile& store, const AnsiString& section) : store_(store), section_(section) {}

  void Bool(const char* key, bool& member, bool fallback) const { member = store_.ReadBool(section_, key, fallback); }
  void Int(const char* key, int& member, int fallback) const { member = store_.ReadInteger(section_, key, fallback); }
  void Text(const char* key, AnsiString& member, const AnsiString& fallback) const {
    member = store_.ReadString(section_, key, fallback);
  }
  // The store holds an integer, so the fallback passes through WholePart first, and the member,
  // though a double, receives a whole number.
  void WholeNumber(const char* key, double& member, double fallback) const {
    member = store_.ReadInteger(section_, key, WholePart(fallback));
  }
  // The fallback is used twice: as text when the key is missing, and as a number when the stored
  // text is refused by ReadRatio.
  void Ratio(const char* key, double& member, double fallback) const {
    member = ReadRatio(store_.ReadString(section_, key, FloatToStr(fallback, FileFormat)), fallback);
  }
  // The text is laid over the array as it stands. The 12 characters of DefaultTrasaTyp set
  // switches 0 to 11 and leave 12 to 29 as they were.
  void Switches(const char* key, std::span<bool> member, const AnsiString& fallback) const {
    TextToBools(store_.ReadString(section_, key, fallback), member);
  }
  // The key names are the same for the profile and the map font; only the section keeps the two
  // apart.
  void Font(TSettingsFont& member, const TSettingsFont& fallback) const {
    Int("FontVelikost", member.Size, fallback.Size);
    Text("FontNazev", member.Name, fallback.Name);
    Int("FontBarva", member.Color, fallback.Color);
  }
  // A value the program writes for others but never takes back.
  void WrittenOnly(const char*, bool& member) const { member = false; }

 private:
  // Held by reference, so the store must outlive the reader. ReadSettings makes each reader as a
  // temporary for a single call.
  const TRegIniFile& store_;
  AnsiString section_;
};

// The writing half. It accepts the fallbacks only so that its calls look like the reader's, and
// stores the member even when it equals its default, so a later change of a default does not reach
// a store already written.
class TSectionWriter {
 public:
  TSectionWriter(TRegIniFile& store, const AnsiString& section) : store_(store), section_(section) {}

  void Bool(const char* key, bool member, bool) const { store_.WriteBool(section_, key, member); }
  void Int(const char* key, int member, int) const { store_.WriteInteger(section_, key, member); }
  void Text(const char* key, const AnsiString& member, const AnsiString&) const {
    store_.WriteString(section_, key, member);
  }
  // The member passes through WholePart on its way to an integer key, so a fraction set in memory
  // is not kept in the store.
  void WholeNumber(const char* key, double member, double) const {
    store_.WriteInteger(section_, key, WholePart(member));
  }
  // Uses the same FileFormat that ReadRatio parses with; a different format here could make the
  // stored text unreadable and bring back the default.
  void Ratio(const char* key, double member, double) const {
    store_.WriteString(section_, key, FloatToStr(member, FileFormat));
  }
  void Switches(const char* key, std::span<const bool> member, const AnsiString&) const {
    store_.WriteString(section_, key, BoolsToText(member));
  }
  // The fallback only fills the parameters of Int and Text, which ignore it.
  void Font(const TSettingsFont& member, const TSettingsFont& fallback) const {
    Int("FontVelikost", member.Size, fallback.Size);
    Text("FontNazev", member.Name, fallback.Name);
    Int("FontBarva", member.Color, fallback.Color);
  }
  // Stores the member's real value, although the reader's counterpart sets the member to false
  // without looking at the store.
  void WrittenOnly(const char* key, bool member) const { store_.WriteBool(section_, key, member); }

 private:
  TRegIniFile& store_;
  AnsiString section_;
};

// v is a TNastaveni, const for writing; d holds the defaults.
template <class TIo, class TValues>
void ExchangeProfil(const TIo& io, TValues& v, const TNastaveni& d) {
  // The calls are independent of each other except for the sky and background colours further
  // down, so other keys can be added or moved freely. A new key needs a member with a default in
  // TNastaveni and one line here.
  io.Bool("AutoX", v.ProfilAutoX, d.ProfilAutoX);
  io.Bool("AutoY", v.ProfilAutoY, d.ProfilAutoY);
  io.Bool("MinY", v.ProfilMinY, d.ProfilMinY);
  io.Bool("MaxY", v.ProfilMaxY, d.ProfilMaxY);
  io.WholeNumber("HodnotaMinY", v.ProfilHodnotaMinY, d.ProfilHodnotaMinY);
  io.WholeNumber("HodnotaMaxY", v.ProfilHodnotaMaxY, d.ProfilHodnotaMaxY);
  io.Ratio("PomerX", v.ProfilPomerX, d.ProfilPomerX);
  io.Ratio("PomerY", v.ProfilPomerY, d.ProfilPomerY);
  io.Bool("MrizkaX", v.ProfilMrizkaX, d.ProfilMrizkaX);
  io.Bool("MrizkaY", v.ProfilMrizkaY, d.ProfilMrizkaY);
  io.Bool("PoznMist", v.ProfilPoznMist, d.ProfilPoznMist);
  io.Bool("PoznCest", v.ProfilPoznCest, d.ProfilPoznCest);
  io.Bool("PesiZnaceni", v.ProfilPesiZnaceni, d.ProfilPesiZnaceni);
  io.Bool("CykloZnaceni", v.ProfilCykloZnaceni, d.ProfilCykloZnaceni);
  // No default is passed, because reading sets the member to false whatever is stored. Writing
  // after a read therefore stores false unless the member was set in between.
  io.WrittenOnly("TypCesty", v.ProfilTypCesty);
  io.Bool("TypMista", v.ProfilTypMista, d.ProfilTypMista);
  io.Bool("Nazev", v.ProfilNazev, d.ProfilNazev);
  io.Bool("CyklisteVitani", v.ProfilCyklisteVitani, d.ProfilCyklisteVitani);
  io.Bool("Bublina", v.ProfilBublina, d.ProfilBublina);
  io.Bool("Media", v.ProfilMedia, d.ProfilMedia);
  io.Bool("Nebe", v.ProfilNebe, d.ProfilNebe);
  io.Bool("Zeme", v.ProfilZeme, d.ProfilZeme);
  io.Bool("Krivka", v.ProfilKrivka, d.ProfilKrivka);
  io.Bool("PodkladNazvu", v.ProfilPodkladNazvu, d.ProfilPodkladNazvu);
  io.Bool("BarevnyPrechodNebe", v.ProfilBarevnyPrechodNebe, d.ProfilBarevnyPrechodNebe);
  io.Bool("BarevnyPrechodZeme", v.ProfilBarevnyPrechodZeme, d.ProfilBarevnyPrechodZeme);
  io.Int("BarvaZeme1", v.ProfilBarvaZeme1, d.ProfilBarvaZeme1);
  io.Int("BarvaZeme2", v.ProfilBarvaZeme2, d.ProfilBarvaZeme2);
  // Must stay ahead of "BarvaPodkladu", whose fallback is the member filled here. With 255 stored
  // for this key and no background stored, the background becomes 255 too, not its own default.
  io.Int("BarvaNebe1", v.ProfilBarvaNebe1, d.ProfilBarvaNebe1);
  io.Int("BarvaNebe2", v.ProfilBarvaNebe2, d.ProfilBarvaNebe2);
  // The background follows the sky colour unless it was set itself.
  io.Int("BarvaPodkladu", v.ProfilBarvaPodkladu, v.ProfilBarvaNebe1);
  io.Int("BarvaMrizek", v.ProfilBarvaMrizek, d.ProfilBarvaMrizek);
  io.Int("BarvaOs", v.ProfilBarvaOs, d.ProfilBarvaOs);
  io.Int("BarvaKrivky", v.ProfilBarvaKrivky, d.ProfilBarvaKrivky);
  io.Int("BarvaPodkladuNazvu", v.ProfilBarvaPodkladuNazvu, d.ProfilBarvaPodkladuNazvu);
  io.Font(v.ProfilFont, d.ProfilFont);
}

// Several keys, such as "Media" and "PodkladNazvu", also occur in the profile's section. They are
// separate values, since the reader or writer passed in is bound to one section.
template <class TIo, class TValues>
void ExchangeMapa(const TIo& io, TValues& v, const TNastaveni& d) {
  io.Bool("PesiZnaceni", v.MapaPesiZnaceni, d.MapaPesiZnaceni);
  io.Bool("CykloZnaceni", v.MapaCykloZnaceni, d.MapaCykloZnaceni);
  io.Bool("CyklisteVitani", v.MapaCyklisteVitani, d.MapaCyklisteVitani);
  io.Bool("TuristickeZnamky", v.MapaTuristickeZnamky, d.MapaTuristickeZnamky);
  // Colours go through Int, whose reader takes an int&. That compiles only while TColor is the
  // same type as int.
  io.Int("BarvaTrasy", v.MapaBarvaTrasy, d.MapaBarvaTrasy);
  io.Int("SirkaTrasy", v.MapaSirkaTrasy, d.MapaSirkaTrasy);
  io.Int("BarvaStopy", v.MapaBarvaStopy, d.MapaBarvaStopy);
  io.Int("SirkaStopy", v.MapaSirkaStopy, d.MapaSirkaStopy);
  io.Int("BarvaBodu", v.MapaBarvaBodu, d.MapaBarvaBodu);
  io.Int("SirkaBodu", v.MapaSirkaBodu, d.MapaSirkaBodu);
  io.Int("BarvaMista", v.MapaBarvaMista, d.MapaBarvaMista);
  io.Int("BarvaPodkladuNazvu", v.MapaBarvaPodkladuNazvu, d.MapaBarvaPodkladuNazvu);
  io.Bool("PodkladNazvu", v.MapaPodkladNazvu, d.MapaPodkladNazvu);
  io.Bool("OznacovatNazvy", v.MapaOznacovatNazvy, d.MapaOznacovatNazvy);
  io.Font(v.MapaFont, d.MapaFont);
  io.Bool("Bublina", v.MapaBublina, d.MapaBublina);
  io.Bool("Meritko", v.MapaMeritko, d.MapaMeritko);
  io.Bool("CislaTras", v.MapaCislaTras, d.MapaCislaTras);
  io.Bool("StartTrasy", v.MapaStartTrasy, d.MapaStartTrasy);
  io.Bool("StartStopy", v.MapaStartStopy, d.MapaStartStopy);
  io.Int("StoupaniCest", v.MapaStoupaniCest, d.MapaStoupaniCest);
  io.Bool("Media", v.MapaMedia, d.MapaMedia);
  io.Bool("PosuvneListy", v.MapaPosuvneListy, d.MapaPosuvneListy);
  io.Int("Detail", v.MapaDetail, d.MapaDetail);
  io.Bool("Antialiasing", v.MapaAntialiasing, d.MapaAntialiasing);
}

// The column widths are kept apart: SaveItineraryColumnWidths writes them.
template <class TIo, class TValues>
void ExchangeItinerar(const TIo& io, TValues& v, const TNastaveni& d) {
  // The fallback is the default text and not d's array, because in a new TNastaveni the switches
  // are all off.
  io.Switches("Sloupec", v.ItinerarSloupec, DefaultItinerarSloupec);
  io.Bool("Nepojmenovane", v.ItinerarNepojmenovane, d.ItinerarNepojmenovane);
  io.Bool("AutoNazev", v.ItinerarAutoNazev, d.ItinerarAutoNazev);
}

// The two switch texts take their defaults from constants, as in ExchangeItinerar; the remaining
// keys take theirs from d.
template <class TIo, class TValues>
void ExchangeTrasa(const TIo& io, TValues& v, const TNastaveni& d) {
  io.Switches("Typ", v.TrasaTyp, DefaultTrasaTyp);
  io.Switches("Znaceni", v.TrasaZnaceni, DefaultTrasaZnaceni);
  io.Bool("Okamzite", v.TrasaOkamzite, d.TrasaOkamzite);
  io.Bool("PouzeZnaceneCesty", v.TrasaPouzeZnaceneCesty, d.TrasaPouzeZnaceneCesty);
  io.Int("Preference", v.TrasaPreference, d.TrasaPreference);
  io.Bool("Zakaz", v.TrasaZakaz, d.TrasaZakaz);
  io.Int("SilaPreference", v.TrasaSilaPreference, d.TrasaSilaPreference);
}

// Handles the texts exactly as stored. The work the maps folder needs after reading is done by
// ReadSettings, so a reader used on its own would leave that path unfinished.
template <class TIo, class TValues>
void ExchangeProstredi(const TIo& io, TValues& v, const TNastaveni& d) {
  io.Text("Jazyk", v.ProstrediJazyk, d.ProstrediJazyk);
  io.Bool("OtevreniOblasti", v.ProstrediOtevreniOblasti, d.ProstrediOtevreniOblasti);
  io.Bool("OtevreniDeniku", v.ProstrediOtevreniDeniku, d.ProstrediOtevreniDeniku);
  io.Bool("ZalohovatOblast", v.ProstrediZalohovatOblast, d.ProstrediZalohovatOblast);
  io.Bool("ZalohovatTrasy", v.ProstrediZalohovatTrasy, d.ProstrediZalohovatTrasy);
  io.Bool("UplneSeznamy", v.ProstrediUplneSeznamy, d.ProstrediUplneSeznamy);
  io.Bool("UkladatReport", v.ProstrediUkladatReport, d.ProstrediUkladatReport);
  io.Int("ZapisPolohy", v.ProstrediZapisPolohy, d.ProstrediZapisPolohy);
  io.Text("SlozkaMap", v.ProstrediSlozkaMap, d.ProstrediSlozkaMap);
  io.Text("ServerStranek", v.ProstrediServerStranek, d.ProstrediServerStranek);
  io.Text("ServerMap", v.ProstrediServerMap, d.ProstrediServerMap);
  io.Text("ServerGeocaching", v.ProstrediServerGeocaching, d.ProstrediServerGeocaching);
  io.Text("ServerDeniku", v.ProstrediServerDeniku, d.ProstrediServerDeniku);
  io.Text("ServerPartnera", v.ProstrediServerPartnera, d.ProstrediServerPartnera);
  io.Text(CaFileKey.c_str(), v.ProstrediSouborCA, d.ProstrediSouborCA);
}

}  // namespace

// Fills this object section by section, using a newly built TNastaveni for the fallbacks. Members
// that are not stored, such as LanguageChanged and DefaultsQuestion, keep their values. The maps
// folder comes last, because its steps need the text already read, and they may create a folder
// and copy files on disk.
void TNastaveni::ReadSettings(const TRegIniFile& store) {
  const TNastaveni defaults;
  ExchangeProfil(TSectionReader(store, ProfilSection), *this, defaults);
  ExchangeMapa(TSectionReader(store, MapaSection), *this, defaults);
  ExchangeItinerar(TSectionReader(store, ItinerarSection), *this, defaults);
  // Only the upper end is limited: a stored 350 is read as 200, while the default -1 passes
  // through and still means not set.
  for (std::size_t i = 0; i < ItinerarSirkaSloupce.size(); ++i)
    ItinerarSirkaSloupce[i] = std::min(MaxItineraryColumnWidth,
                                       store.ReadInteger(ItinerarSection, ColumnWidthKey(i), defaults.ItinerarSirkaSloupce[i]));
  ExchangeTrasa(TSectionReader(store, TrasaSection), *this, defaults);
  // The speed model has its own pair of functions for reading and writing instead of an Exchange
  // template.
  Rychlost = ReadSpeedModel(store, defaults.Rychlost);
  ExchangeProstredi(TSectionReader(store, ProstrediSection), *this, defaults);
  // A folder typed without its separator would break every path built on it.
  ProstrediSlozkaMap = IncludeTrailingPathDelimiter(ProstrediSlozkaMap);
  // Needs the separator added above, since it compares the whole text with the older folders and
  // joins file names straight onto it. The store is const here, so a new folder reaches it only
  // with the next WriteSettings. A read before that runs the copy again and passes over files with
  // equal contents.
  ProstrediSlozkaMap = MigrateMapsFolder(ProstrediSlozkaMap);
}

// Runs the same Exchange templates as ReadSettings, with TValues deduced as const. Column widths
// already in the store stay untouched, because ExchangeItinerar has no line for them.
bool TNastaveni::WriteSettings(TRegIniFile& store) const {
  // The writer has no use for the defaults.
  const TNastaveni& unused = *this;
  ExchangeProfil(TSectionWriter(store, ProfilSection), *this, unused);
  ExchangeMapa(TSectionWriter(store, MapaSection), *this, unused);
  ExchangeItinerar(TSectionWriter(store, ItinerarSection), *this, unused);
  ExchangeTrasa(TSectionWriter(store, TrasaSection), *this, unused);
  WriteSpeedModel(store, Rychlost);
  ExchangeProstredi(TSectionWriter(store, ProstrediSection), *this, unused);
  // The individual writes report nothing here; the result of Flush is the one sign of failure the
  // caller gets.
  return store.Flush();
}

// Writes the widths as they are held, without the limit applied on reading: 250 is stored as 250
// and comes back as 200.
bool TNastaveni::SaveItineraryColumnWidths(TRegIniFile& store) const {
  for (std::size_t i = 0; i < ItinerarSirkaSloupce.size(); ++i)
    store.WriteInteger(ItinerarSection, ColumnWidthKey(i), ItinerarSirkaSloupce[i]);
  return store.Flush();
}

// Erasing first makes ReadSettings find no stored values and fall back to the defaults. A new
// section must be added to this list, or its values survive the reset.
bool TNastaveni::ResetToDefaults(TRegIniFile& store) {
  for (const AnsiString* section :
       {&ProfilSection, &MapaSection, &ProstrediSection, &ItinerarSection, &SpeedModelSection, &TrasaSection})
    store.EraseSection(*section);
  // The members change before Flush runs, so they hold the newly read values even when the result
  // is false.
  ReadSettings(store);
  return store.Flush();
}
