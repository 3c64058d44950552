/*
 * Links each array of names to its language-file section and its default table, and loops over
 * those links both to read a language file and to complete one. The rows hold function pointers
 * made from templates, so arrays of different lengths pass through the same loops as spans. Entry
 * i, key "i" and default i belong together, so moving an entry within its array changes which key
 * it is read from.
 */
#include "model/name_tables.h"

#include <string>
#include <tuple>
#include <type_traits>

namespace {

// With the member as a template argument each array gets its own function of one common signature,
// whose address fits a table row. The span points into names and must not outlive it.
template <auto Member>
std::span<AnsiString> EntriesOf(TNazvyKonstant& names) {
  return names.*Member;
}

template <auto Member>
std::span<const AnsiString> ConstEntriesOf(const TNazvyKonstant& names) {
  return names.*Member;
}

// The span is used after this call has returned, so the table behind it has to outlast the call.
template <auto DefaultTable>
std::span<const AnsiString> DefaultsOf() {
  return DefaultTable();
}

// Left undefined, so that only a pointer to a member of TNazvyKonstant, matched below, yields a
// size.
template <class MemberPointer>
struct MemberSize;
template <class Array>
struct MemberSize<Array TNazvyKonstant::*> : std::tuple_size<Array> {};

// One row per member; the member's size must match its default table's.
template <auto Member, auto DefaultTable>
constexpr TNameTableMember Row(std::string_view section) {
  constexpr std::size_t size = MemberSize<decltype(Member)>::value;
  // Fill indexes the defaults by the entries' index; a shorter default table would be read past
  // its end, so a mismatch stops the build.
  static_assert(size == std::tuple_size_v<std::remove_cvref_t<decltype(DefaultTable())>>);
  return {section, size, &EntriesOf<Member>, &ConstEntriesOf<Member>, &DefaultsOf<DefaultTable>};
}

using N = TNazvyKonstant;

// A new member needs its row here and a higher NameTableMemberCount: a surplus row does not
// compile, while a missing one would leave null function pointers for Fill to call. Changing a
// section string makes Fill miss the keys stored under the old one and fall back to the defaults.
constexpr std::array<TNameTableMember, NameTableMemberCount> kMembers = {
    Row<&N::RouteStatisticsCaptions, &DefaultRouteStatisticsCaptions>("NazevStatistiky"),
    Row<&N::PrintColumnCaptions, &DefaultPrintColumnCaptions>("NazevTistenehoSloupce"),
    Row<&N::WayTypeNames, &DefaultWayTypeNames>("NazevTypuCesty"),
    Row<&N::HikingMarkingNames, &DefaultHikingMarkingNames>("NazevZnaceniPesi"),
    Row<&N::CycleMarkingNames, &DefaultCycleMarkingNames>("NazevZnaceniCyklo"),
    Row<&N::SkiMarkingNames, &DefaultSkiMarkingNames>("NazevZnaceniLyze"),
    Row<&N::DifficultyNames, &DefaultDifficultyNames>("NazevNarocnostiTrasy"),
    Row<&N::RouteTypeNames, &DefaultRouteTypeNames>("NazevTypuTrasy"),
    Row<&N::PlaceTypeNames, &DefaultPlaceTypeNames>("NazevTypuMista"),
    Row<&N::ObjectKindNames, &DefaultObjectKindNames>("NazevTypuEntity"),
    Row<&N::AreaTypeNames, &DefaultAreaTypeNames>("NazevPlosneEntity"),
    Row<&N::LineTypeNames, &DefaultLineTypeNames>("NazevLinioveEntity"),
    Row<&N::WeatherNames, &DefaultWeatherNames>("NazevPocasi"),
    Row<&N::WindNames, &DefaultWindNames>("NazevVetru"),
    Row<&N::SpecialWayNames, &DefaultSpecialWayNames>("NazevSpecialniCesty"),
    Row<&N::CompassSideNames, &DefaultCompassSideNames>("NazevPolohySvu"),
    Row<&N::HtmlSectionNames, &DefaultHtmlSectionNames>("NazevOddiluHtml"),
    Row<&N::MonthNames, &DefaultMonthNames>("NazevMesice"),
    Row<&N::StatisticsChartCaptions, &DefaultStatisticsChartCaptions>("NazevGrafuStatistiky"),
    Row<&N::CoordinateNotationNames, &DefaultCoordinateNotationNames>("NazevZapisuPolohy"),
    Row<&N::ProfileKindNames, &DefaultProfileKindNames>("NazevTypuProfilu"),
};

}  // namespace

const std::array<TNameTableMember, NameTableMemberCount>& NameTableMembers() {
  return kMembers;
}

void TNazvyKonstant::Fill(const TIniFile& language) {
  for (const TNameTableMember& member : kMembers) {
    const AnsiString section(member.Section);
    const std::span<AnsiString> entries = member.Entries(*this);
    const std::span<const AnsiString> defaults = member.Defaults();
    for (std::size_t i = 0; i < entries.size(); ++i)
      entries[i] = language.ReadString(section, std::to_string(i), defaults[i]);
  }
}

void TNazvyKonstant::FillFromFile(const AnsiString& languageFileName) {
  Fill(TIniFile(languageFileName));
}

// The current entries are written, not the defaults, so the names must be filled first; a
// default-constructed value would write empty texts, which Fill later takes as real names.
void TNazvyKonstant::WriteMissing(TIniFile& file) const {
  for (const TNameTableMember& member : kMembers) {
    const AnsiString section(member.Section);
    const std::span<const AnsiString> entries = member.ConstEntries(*this);
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const AnsiString key = std::to_string(i);
      // Existence is asked rather than the value, so a key deliberately left empty is not
      // overwritten.
      if (!file.ValueExists(section, key)) file.WriteString(section, key, entries[i]);
    }
  }
}
