/*
 * Turns the place list into text, as CSV lines or as one SQL INSERT statement. Both walk the list
 * in order and pass over places without a name; nothing is written to disk here.
 */
#include "output/generators/place_lists.h"

#include <algorithm>

#include "model/place_list.h"
#include "platform/text/csv_field.h"
#include "platform/text/numbers.h"

AnsiString PlaceCsvLines(const TUkazateleNaUzly& places) {
  AnsiString lines;
  for (const TUzel* place : places) {
    if (place->Name.empty()) continue;
    lines += IntToStr(place->ID) + ";" + CsvField(place->Name) + ";" + FloatToStr(place->Latitude) + ";" +
             FloatToStr(place->Longitude) + ";" + FloatToStr(place->Altitude) + "\r\n";
  }
  return lines;
}

AnsiString SqlLiteral(std::string_view text) {
  AnsiString literal = "'";
  for (char c : text) {
    // Adds the character once more before itself, so d'Or comes out as 'd''Or'.
    if (c == '\'' || c == '\\') literal += c;
    literal += c;
  }
  literal += '\'';
  return literal;
}

namespace {

bool IsNumber(const AnsiString& text) {
  // Digits only: an empty stem or one with a sign is not a number and gets quoted.
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

TPlaceNameScript PlaceNameScript(const TUkazateleNaUzly& places, const AnsiString& mapStem) {
  TPlaceNameScript script;
  script.Text = "INSERT INTO mista (nazev, oblast) VALUES\n";
  const AnsiString map = IsNumber(mapStem) ? mapStem : SqlLiteral(mapStem);
  bool first = true;
  for (const TUzel* place : places) {
    if (place->Name.empty()) continue;
    if (place->Name.find('\'') != AnsiString::npos) {
      script.LeftOut.push_back(place->Name);
      continue;
    }
    if (!first) script.Text += ",\n";
    script.Text += "(" + SqlLiteral(place->Name) + ", " + map + ")";
    // Cleared only once a row is written, so places passed over at the start leave no stray comma.
    first = false;
  }
  if (!first) script.Text += "\n";
  return script;
}
