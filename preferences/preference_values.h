#pragma once
// Every user preference, kept in the settings store under the program's key in the sections
// "Profil", "Mapa", "Itinerar", "Trasa", "Rychlost" and "Prostredi". The settings dialog TFNast
// derives from this class, and the rest of the program reads the members of its one instance
// directly; nothing is told when they change.
//
// A new object holds the defaults, except that the switch arrays are all off: reading the
// settings lays each stored (or default) switch text over them, and a text shorter than its
// array leaves the remaining switches as they were. ReadSettings on an empty store gives
// every default.

#include <array>
#include <cstddef>

#include "model/constants.h"
#include "platform/graphics/color.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/text/ansi_string.h"
#include "preferences/settings_font.h"
#include "preferences/speed_model.h"

inline constexpr std::size_t ItineraryColumnCount = 23;
inline constexpr std::size_t RouteSwitchCount = 30;
// Stored column widths above this are read as this.
inline constexpr int MaxItineraryColumnWidth = 200;

// The default switch texts: character i is switch i.
inline const AnsiString DefaultItinerarSloupec = "11110011111111111000000";
inline const AnsiString DefaultTrasaTyp = "111111100010";
inline const AnsiString DefaultTrasaZnaceni = "11111111111";

class TNastaveni {
 public:
  TNastaveni();

  // Every stored member from the store, a missing or unreadable value taking its default,
  // then the move of the maps folder out of an older default location (MigrateMapsFolder).
  void ReadSettings(const TRegIniFile& store);
  // Every stored member but the itinerary column widths into the store, then Flush; false
  // when the settings could not be written.
  bool WriteSettings(TRegIniFile& store) const;
  // The itinerary column widths alone ("SirkaSloupce0" to "SirkaSloupce22"), then Flush.
  bool SaveItineraryColumnWidths(TRegIniFile& store) const;
  // Removes the six preference sections (other sections stay) and reads the settings again,
  // so that every member takes its default; then Flush.
  bool ResetToDefaults(TRegIniFile& store);

  bool operator==(const TNastaveni&) const = default;

  // Section "Profil": the elevation profile.
  bool ProfilAutoX = false;
  bool ProfilAutoY = true;
  bool ProfilMinY = false;
  bool ProfilMaxY = false;
  // Metres; stored as whole numbers.
  double ProfilHodnotaMinY = 0;
  double ProfilHodnotaMaxY = 1000;
  // Kilometres per pixel, and metres per pixel, when the scale is not automatic.
  double ProfilPomerX = 0.02;
  double ProfilPomerY = 2;
  bool ProfilMrizkaX = true;
  bool ProfilMrizkaY = true;
  bool ProfilPoznMist = true;
  bool ProfilPoznCest = true;
  bool ProfilPesiZnaceni = true;
  bool ProfilCykloZnaceni = true;
  // Written but never read back: off after every ReadSettings.
  bool ProfilTypCesty = false;
  bool ProfilTypMista = false;
  bool ProfilNazev = true;
  bool ProfilCyklisteVitani = true;
  bool ProfilBublina = true;
  bool ProfilMedia = true;
  bool ProfilNebe = true;
  bool ProfilZeme = true;
  bool ProfilKrivka = false;
  bool ProfilPodkladNazvu = false;
  bool ProfilBarevnyPrechodNebe = true;
  bool ProfilBarevnyPrechodZeme = true;
  TColor ProfilBarvaZeme1 = 0x9F6B00;
  TColor ProfilBarvaZeme2 = 0xFFFFFF;
  TColor ProfilBarvaNebe1 = 0x9F6B00;
  TColor ProfilBarvaNebe2 = 0x9FE2FF;
  // Its default is the sky colour 1 just read.
  TColor ProfilBarvaPodkladu = 0x9F6B00;
  TColor ProfilBarvaMrizek = 0x9F9E6E;
  TColor ProfilBarvaOs = 0x9FE2FF;
  TColor ProfilBarvaKrivky = 0x000000;
  TColor ProfilBarvaPodkladuNazvu = 0xFFFFFF;
  TSettingsFont ProfilFont;

  // Section "Mapa": the map view.
  bool MapaPesiZnaceni = true;
  bool MapaCykloZnaceni = true;
  bool MapaCyklisteVitani = true;
  bool MapaTuristickeZnamky = true;
  TColor MapaBarvaTrasy = 0x0080FF;
  int MapaSirkaTrasy = 20;
  TColor MapaBarvaStopy = 0x719AF7;
  int MapaSirkaStopy = 15;
  TColor MapaBarvaBodu = 0x00FFFF;
  int MapaSirkaBodu = 15;
  TColor MapaBarvaMista = 0xFF00FF;
  TColor MapaBarvaPodkladuNazvu = 0xFFFFFF;
  bool MapaPodkladNazvu = true;
  bool MapaOznacovatNazvy = false;
  TSettingsFont MapaFont;
  bool MapaBublina = true;
  bool MapaMeritko = true;
  bool MapaCislaTras = true;
  bool MapaStartTrasy = true;
  bool MapaStartStopy = true;
  // Percent grade from which ways are marked steep; 0 marks none.
  int MapaStoupaniCest = 15;
  bool MapaMedia = true;
  bool MapaPosuvneListy = false;
  // 1 (few ways) to 5 (many).
  int MapaDetail = 3;
  bool MapaAntialiasing = false;

  // Section "Itinerar": the itinerary.
  std::array<bool, ItineraryColumnCount> ItinerarSloupec{};
  // Pixels at 96 dpi; below 1 means not set.
  std::array<int, ItineraryColumnCount> ItinerarSirkaSloupce;
  bool ItinerarNepojmenovane = true;
  bool ItinerarAutoNazev = true;

  // Section "Trasa": the route search. Switches by way type and by ski-trail marking code.
  std::array<bool, RouteSwitchCount> TrasaTyp{};
  std::array<bool, RouteSwitchCount> TrasaZnaceni{};
  bool TrasaOkamzite = true;
  bool TrasaPouzeZnaceneCesty = true;
  // Cost mode 0 to 6.
  int TrasaPreference = 0;
  bool TrasaZakaz = true;
  // 1 (weak) to 9 (strong).
  int TrasaSilaPreference = 5;

  // Section "Rychlost".
  TSpeedModel Rychlost;

  // Section "Prostredi": the environment.
  // The language file's name without ".ini".
  AnsiString ProstrediJazyk;
  bool ProstrediOtevreniOblasti = true;
  bool ProstrediOtevreniDeniku = false;
  bool ProstrediZalohovatOblast = true;
  bool ProstrediZalohovatTrasy = true;
  bool ProstrediUplneSeznamy = true;
  bool ProstrediUkladatReport = true;
  // 0 degrees, 1 degrees and minutes, 2 degrees, minutes and seconds.
  int ProstrediZapisPolohy = 2;
  // Ends with "/"; the default is MapsFolder().
  AnsiString ProstrediSlozkaMap;
  // Hosts (with an optional ":port") of the edition site, the services and the partner.
  AnsiString ProstrediServerStranek = ProductSiteHost;
  AnsiString ProstrediServerMap = MapServiceHost;
  AnsiString ProstrediServerGeocaching = GeocachingHost;
  AnsiString ProstrediServerDeniku = OnlineDiaryHost;
  AnsiString ProstrediServerPartnera = PartnerSiteHost;
  // A PEM file of trusted CAs that replaces the system's store for every HTTPS request (a test
  // server's CA); empty means the system's store.
  AnsiString ProstrediSouborCA;

  // Not stored.
  bool RouteSettingsChanged = false;
  bool LanguageChanged = false;
  // Asked before ResetToDefaults; the language loader replaces it.
  AnsiString DefaultsQuestion;
  bool Accepted = false;
};
