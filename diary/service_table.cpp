/*
 * Turns the visible part of the service list into CSV text, header first, and writes it to a file
 * in one go.
 */
#include "diary/service_table.h"

#include "diary/service_record.h"
#include "gps/ozi_fields.h"
#include "platform/files/atomic_file.h"
#include "platform/text/csv_field.h"
#include "platform/ui/list_view.h"

namespace {

// The separator follows the last value of a line too.
void AppendValue(std::string& out, std::string_view value) {
  out += CsvField(value);
  out += ';';
}

}  // namespace

AnsiString ServiceTableFileName(std::string_view path) { return RouteFileName(path, ".csv"); }

std::string ServiceTableBytes(const TListView& list) {
  std::string out;
  for (int c = 0; c < list.ColumnCount(); ++c)
    if (list.Column(c).Width > 0) AppendValue(out, AnsiUpperCase(list.Column(c).Caption));
  out += "\r\n";
  for (int i = 0; i < list.Count(); ++i) {
    const TListItem& item = *list.Item(i);
    for (int c = 0; c < list.ColumnCount(); ++c) {
      // The same width test as for the header keeps values under their captions.
      if (list.Column(c).Width <= 0) continue;
      // The date comes from the record, with the caption as fallback for a row without one. Column
      // 3 reads SubItems[2]; a missing sub-item gives an empty value.
      if (c == 0)
        AppendValue(out, item.Data != nullptr ? DateToStr(static_cast<const TZaznam*>(item.Data)->Date) : item.Caption);
      else
        AppendValue(out, c - 1 < item.SubItems.Count() ? item.SubItems[c - 1] : AnsiString());
    }
    out += "\r\n";
  }
  return out;
}

bool WriteServiceTable(const AnsiString& path, const TListView& list) {
  return WriteFileAtomic(path, ServiceTableBytes(list));
}
