/*
 * Turns the map service's reply into update records and picks those worth offering.
 * ParseMapUpdateList remaps the bytes first, then cuts the text at '|' and drops pieces that
 * ReadRecord refuses, so one bad record does not lose the others. OfferedMapUpdates then weighs
 * each record against the catalogue and the region file's date, and CompareMapUpdateOffers orders
 * the offers by a chosen column.
 */
#include "regions/map_update_list.h"

#include <cctype>

#include "platform/files/file_system.h"
#include "platform/text/numbers.h"
#include "regions/region_files.h"
#include "regions/region_header_list.h"

namespace {

bool IsSeparator(char c) { return c == '=' || c == ';'; }

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (unsigned char c : text) {
    if (!std::isdigit(c)) return false;
  }
  return true;
}

// The fields of one record after its key; anything after the fourth is dropped.
std::vector<std::string_view> FieldsOf(std::string_view record) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  // A separator at the very end still yields an empty last field: "7=A;" gives "7", "A" and "".
  // The views point into the record and must not outlive its text.
  while (fields.size() < 4) {
    size_t end = start;
    while (end < record.size() && !IsSeparator(record[end])) ++end;
    fields.push_back(record.substr(start, end - start));
    if (end >= record.size()) break;
    start = end + 1;
  }
  return fields;
}

std::optional<TMapUpdateRecord> ReadRecord(std::string_view record) {
  size_t first = 0;
  while (first < record.size() && !std::isdigit(static_cast<unsigned char>(record[first]))) ++first;
  // Everything before the first digit is skipped as the key, so "m=12;A" starts at 12; a piece
  // without digits, such as the empty one in "||", is no record.
  if (first == record.size()) return std::nullopt;
  const std::vector<std::string_view> fields = FieldsOf(record.substr(first));
  if (fields.size() < 3 || fields[1].empty()) return std::nullopt;
  TMapUpdateRecord result;
  result.NumberText = AnsiString(fields[0]);
  result.Name = AnsiString(fields[1]);
  result.PublishedText = AnsiString(fields[2]);
  // The number names files and a URL: digits only, and few enough to be an int.
  if (!AllDigits(fields[0]) || fields[0].size() > 9 || !TryStrToInt(fields[0], result.Number)) return std::nullopt;
  if (!TryStrToDate(fields[2], result.Published, FileFormat)) return std::nullopt;
  // The fourth field is optional: missing or empty keeps the default size, but text that is not a
  // number rejects the record.
  if (fields.size() == 4 && !fields[3].empty() && !TryStrToFloat(fields[3], result.SizeMb, FileFormat)) {
    return std::nullopt;
  }
  return result;
}

template <class T>
int Compare(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

AnsiString MapPackageUrl(const AnsiString& mapServiceAddress, const AnsiString& number) {
  return mapServiceAddress + "/aktualizace/" + number + ".zip";
}

AnsiString RemapIso88592ToWindows1250(std::string_view bytes) {
  AnsiString text(bytes);
  // Each byte is mapped once from its original value. Order matters if this is ever split into
  // passes: 0xB5 becomes 0xBE, which a second pass would turn into 0x9E.
  for (char& c : text) {
    switch (static_cast<unsigned char>(c)) {
      case 0xA9: c = '\x8A'; break;
      case 0xB9: c = '\x9A'; break;
      case 0xBE: c = '\x9E'; break;
      case 0xAE: c = '\x8E'; break;
      case 0xA6: c = '\x8C'; break;
      case 0xB5: c = '\xBE'; break;
      default: break;
    }
  }
  return text;
}

std::vector<TMapUpdateRecord> ParseMapUpdateList(std::string_view reply) {
  const AnsiString text = RemapIso88592ToWindows1250(reply);
  std::vector<TMapUpdateRecord> records;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('|', start);
    if (end == AnsiString::npos) end = text.size();
    if (auto record = ReadRecord(std::string_view(text).substr(start, end - start))) records.push_back(*record);
    // After the last piece end is the text's size, so start passes it and the loop stops.
    start = end + 1;
  }
  return records;
}

AnsiString TMapUpdateOffer::InstalledText() const {
  return Installed ? DateToStr(*Installed, FileFormat) : AnsiString(NotInstalledText);
}

std::vector<TMapUpdateOffer> OfferedMapUpdates(const std::vector<TMapUpdateRecord>& records,
                                               const THlavicky& catalogue, const AnsiString& mapsFolder) {
  std::vector<TMapUpdateOffer> offers;
  for (const TMapUpdateRecord& record : records) {
    TMapUpdateOffer offer{record, catalogue.FindById(record.Number), std::nullopt};
    if (offer.Header != nullptr) {
      TDateTime written = 0;
      // A region file whose date cannot be read is offered as if it were old.
      if (FileAge(MapFilePath(mapsFolder, offer.Header->FileStem, RegionFileExtension), written)) {
        // Equal dates count as up to date, so only a record published later than the file was
        // written is offered.
        if (record.Published <= written) continue;
        offer.Installed = written;
      }
    }
    offers.push_back(std::move(offer));
  }
  return offers;
}

int CompareMapUpdateOffers(const TMapUpdateOffer& a, const TMapUpdateOffer& b, int column, bool ascending) {
  int result = 0;
  // An unknown column leaves the result 0, making all offers equal. Ascending by column 2 puts
  // maps without an installed date first; descending negates the result and puts them last.
  switch (column) {
    case 0: result = AnsiCompareStr(a.Record.Name, b.Record.Name); break;
    case 1: result = Compare(a.Record.Number, b.Record.Number); break;
    case 2:
      // std::optional orders the empty value before every date.
      result = Compare(a.Installed, b.Installed);
      break;
    case 3: result = Compare(a.Record.Published, b.Record.Published); break;
    default: break;
  }
  return ascending ? result : -result;
}
