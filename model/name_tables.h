#pragma once
// The localised names of every enumerated code and fixed caption, read from the language file
// over the Czech defaults. Everything the user sees or an export writes takes its names from
// a TNazvyKonstant.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "model/constants.h"
#include "platform/settings/ini_file.h"
#include "platform/text/ansi_string.h"

// A plain copyable value; default-constructed, every entry is empty. Index a member with
// NameAt (model/constants.h) when the code comes from a file.
struct TNazvyKonstant {
  std::array<AnsiString, RouteStatisticsCount> RouteStatisticsCaptions;
  std::array<AnsiString, PrintColumnCount> PrintColumnCaptions;
  std::array<AnsiString, WayTypeCount> WayTypeNames;
  std::array<AnsiString, HikingMarkingCount> HikingMarkingNames;
  std::array<AnsiString, CycleMarkingCount> CycleMarkingNames;
  std::array<AnsiString, SkiMarkingCount> SkiMarkingNames;
  std::array<AnsiString, DifficultyCount> DifficultyNames;
  std::array<AnsiString, RouteTypeCount> RouteTypeNames;
  std::array<AnsiString, PlaceTypeCount> PlaceTypeNames;
  std::array<AnsiString, ObjectKindCount> ObjectKindNames;
  std::array<AnsiString, AreaTypeCount> AreaTypeNames;
  std::array<AnsiString, LineTypeCount> LineTypeNames;
  std::array<AnsiString, WeatherCount> WeatherNames;
  std::array<AnsiString, WindCount> WindNames;
  std::array<AnsiString, SpecialWayCount> SpecialWayNames;
  std::array<AnsiString, CompassSideCount> CompassSideNames;
  std::array<AnsiString, HtmlSectionCount> HtmlSectionNames;
  std::array<AnsiString, MonthCount> MonthNames;
  std::array<AnsiString, StatisticsChartCount> StatisticsChartCaptions;
  std::array<AnsiString, CoordinateNotationCount> CoordinateNotationNames;
  std::array<AnsiString, ProfileKindCount> ProfileKindNames;

  // Rewrites every entry: entry i of a member is key "i" (decimal, no leading zeros) of the
  // member's section, or its Czech default when the key is missing. A key with an empty value
  // gives an empty name.
  void Fill(const TIniFile& language);
  // As Fill, from a language file; a missing or unreadable file gives all the defaults.
  void FillFromFile(const AnsiString& languageFileName);
  // For the language-file generator: writes each entry whose key is missing in file under its
  // member's section; keys already there are left as they are. The caller saves the file.
  void WriteMissing(TIniFile& file) const;
};

// One member of TNazvyKonstant as the language file sees it.
struct TNameTableMember {
  std::string_view Section;  // language-file section
  std::size_t Size;
  std::span<AnsiString> (*Entries)(TNazvyKonstant& names);
  std::span<const AnsiString> (*ConstEntries)(const TNazvyKonstant& names);
  std::span<const AnsiString> (*Defaults)();
};

inline constexpr std::size_t NameTableMemberCount = 21;
// The members in declaration order.
const std::array<TNameTableMember, NameTableMemberCount>& NameTableMembers();
