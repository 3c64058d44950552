// The small files the catalogue reads: the map list at the start of a route file, the
// world outline, and whether the maps of a list are installed.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/number_functions.h"
#include "model/program_folders.h"
#include "platform/files/file_io.h"
#include "platform/files/file_system.h"
#include "platform/text/numbers.h"
#include "regions/catalogue.h"
#include "regions/region_files.h"

std::vector<AnsiString> SplitMapList(std::string_view mapList) {
  std::vector<AnsiString> numbers(1);
  for (const char c : mapList) {
    if (c == ';') {
      numbers.emplace_back();
    } else {
      numbers.back() += c;
    }
  }
  return numbers;
}

AnsiString TStat::FirstMissingMap(const AnsiString& folder, const AnsiString& mapList) {
  for (const AnsiString& number : SplitMapList(mapList)) {
    if (!FileExists(MapFilePath(folder, number, RegionFileExtension))) return number;
  }
  return {};
}

AnsiString TStat::ReadRouteFileMapList(const AnsiString& fileName) {
  const std::optional<std::string> bytes = ReadFileBytes(fileName);
  if (!bytes) return {};
  enum class TState { ExpectSection, ExpectTag, InValue } state = TState::ExpectSection;
  uint8_t tag = 0;
  AnsiString text;  // never emptied between fields, as the file's writers expect
  AnsiString result;
  for (const char c : *bytes) {
    const auto byte = static_cast<uint8_t>(c);
    if (byte == 0xFF) break;
    switch (state) {
      case TState::ExpectSection:
        // Only the header section (0) is read; any other section ends it.
        if (byte != 0) return result;
        state = TState::ExpectTag;
        break;
      case TState::ExpectTag:
        tag = byte;
        state = TState::InValue;
        break;
      case TState::InValue:
        if (byte == 0 || byte == 1) {
          if (tag == 0) result = text;
          state = byte == 0 ? TState::ExpectSection : TState::ExpectTag;
        } else {
          text += c;
        }
        break;
    }
  }
  return result;
}

void TStat::LoadWorldOutline() { LoadWorldOutline(ProgramFolder()); }

void TStat::LoadWorldOutline(const AnsiString& folder) {
  const std::optional<std::string> bytes = ReadFileBytes(folder + WorldOutlineFileName);
  if (!bytes) return;
  AnsiString number;
  for (const char c : *bytes) {
    if (c == 0 || c == 1) continue;
    if (c != 3) {
      number += c;
      continue;
    }
    double value = 0;
    if (!TryStrToFloat(ReplaceFirst(number, ",", "."), value)) return;
    // Values alternate longitude and latitude; a point waits for its latitude.
    WorldOutline->ReadCoordinate(value);
    number.clear();
  }
}
