/*
 * Builds PHP source by plain string concatenation. RegionInfoOrder flattens the three lists into
 * one sequence, and RegionInfoText numbers the sequence it is given from 1, so a map's position
 * becomes its index in each PHP array. Text values pass through PhpLiteral on their way into the
 * output, while numbers are written bare.
 */
#include "output/generators/region_info.h"

#include "platform/files/file_system.h"
#include "platform/text/date_time.h"
#include "platform/text/numbers.h"
#include "regions/region_header.h"

std::vector<const THlavickaOblasti*> RegionInfoOrder(
    const std::array<std::vector<const THlavickaOblasti*>, 3>& lists) {
  std::vector<const THlavickaOblasti*> regions(lists[0]);
  regions.insert(regions.end(), lists[1].begin(), lists[1].end());
  // The size test keeps begin() + 1 valid for an empty list; a list of one row adds nothing.
  if (lists[2].size() > 1) regions.insert(regions.end(), lists[2].begin() + 1, lists[2].end());
  return regions;
}

AnsiString PhpLiteral(std::string_view text) {
  AnsiString literal = "\"";
  for (char c : text) {
    // PHP expands variables inside double quotes, so an unescaped "$" would be read as the start
    // of a name: a$b is written as "a\$b".
    if (c == '\\' || c == '"' || c == '$') literal += '\\';
    literal += c;
  }
  literal += '"';
  return literal;
}

AnsiString RegionFileDate(const AnsiString& mapsFolder, const AnsiString& stem) {
  TDateTime age = 0;
  if (!FileAge(mapsFolder + stem + ".obl", age)) age = 0;
  int year = 0;
  int month = 0;
  int day = 0;
  DecodeDate(age, year, month, day);
  return IntToStr(day) + "." + IntToStr(month) + "." + IntToStr(year);
}

namespace {

AnsiString NeighbourIds(const THlavickaOblasti& header) {
  AnsiString ids;
  // Joins must not be null. Without neighbours the result is empty and the caller writes it as "".
  for (const TSpojOblast* join : *header.Joins) {
    if (!ids.empty()) ids += ", ";
    ids += IntToStr(join->MapId);
  }
  return ids;
}

}  // namespace

AnsiString RegionInfoText(const std::vector<const THlavickaOblasti*>& regions, const AnsiString& mapsFolder) {
  AnsiString text = "$pocet_oblasti = " + IntToStr(static_cast<int64_t>(regions.size())) + ";\n\n";
  int index = 0;
  for (const THlavickaOblasti* header : regions) {
    // The increment comes before the use, so the first map gets "[1] = ".
    const AnsiString at = "[" + IntToStr(++index) + "] = ";
    const auto line = [&](const char* array, const AnsiString& value) { text += array + at + value + ";\n"; };
    line("$pole_oblasti", PhpLiteral(header->Name));
    line("$retezec_oblasti", PhpLiteral(header->KeywordText));
    line("$id_oblasti", IntToStr(header->ID));
    line("$id_statu_oblasti", IntToStr(header->CountryCode));
    line("$email_oblasti", PhpLiteral(header->AdminEmail));
    line("$spravce_oblasti", PhpLiteral(header->AdminName));
    line("$datum_oblasti", PhpLiteral(RegionFileDate(mapsFolder, header->FileStem)));
    line("$mist_oblasti", IntToStr(header->PlaceCount));
    line("$cest_oblasti", IntToStr(header->WayCount));
    line("$objektu_oblasti", IntToStr(header->ObjectCount));
    line("$fotek_oblasti", IntToStr(header->PhotoCount()));
    line("$textu_oblasti", IntToStr(header->TextCount));
    line("$sousede_oblasti", PhpLiteral(NeighbourIds(*header)));
    text += "\n";
  }
  return text;
}
