/*
 * Turns the trip list view into ';'-separated text and writes it to a file. DiaryTableText walks
 * the rows and shown columns, and FieldText takes each value from the row's cell or, where the
 * cell doesn't suit a table, from the trip behind it. The whole text is built before
 * WriteDiaryTable hands it over for writing.
 */
#include "diary/diary_table.h"

#include "diary/trip.h"
#include "diary/trip_list_order.h"
#include "gps/ozi_fields.h"
#include "model/name_tables.h"
#include "platform/files/atomic_file.h"
#include "platform/text/csv_field.h"
#include "platform/text/date_time.h"
#include "platform/ui/list_view.h"

namespace {

const char* const kLineEnd = "\r\n";

// SubItems starts at the second column, hence column - 1. A row with too few cells gives empty
// text, so its later fields keep their places.
AnsiString CellText(const TListItem& item, int column) {
  if (column == 0) return item.Caption;
  return column - 1 < item.SubItems.Count() ? item.SubItems[column - 1] : AnsiString();
}

// The weather and wind columns show icons; the table names them as the names table has them.
AnsiString NameOf(const auto& table, int32_t index) {
  // Index 0 gives an empty field like an index outside the table; table[0] is not used.
  return index > 0 && static_cast<size_t>(index) < table.size() ? table[static_cast<size_t>(index)] : AnsiString();
}

AnsiString FieldText(const TListItem& item, int column, const TNazvyKonstant& names) {
  // The cast is unchecked: Data has to be null or point to a TVylet. The case numbers below are
  // list columns, so reordering the columns means changing them too.
  const auto* trip = static_cast<const TVylet*>(item.Data);
  if (trip == nullptr) return CellText(item, column);
  switch (column) {
    case 0: return DateToStr(trip->Date, FileFormat);
    case 4: return NameOf(names.WeatherNames, trip->Weather);
    case 5: return NameOf(names.WindNames, trip->Wind);
    default: return CellText(item, column);
  }
}

}  // namespace

AnsiString DiaryTableFileName(const AnsiString& chosen) { return RouteFileName(chosen, ".csv"); }

std::string DiaryTableText(const TListView& list, const TNazvyKonstant& names) {
  std::string text;
  for (int c = 0; c < list.ColumnCount(); ++c)
    if (list.Column(c).Width > 0) text += CsvField(AnsiUpperCase(list.Column(c).Caption)) + ";";
  text += kLineEnd;
  for (int r = 0; r < list.Count(); ++r) {
    const TListItem& item = *list.Item(r);
    for (int c = 0; c < TripListColumnCount && c < list.ColumnCount(); ++c)
      if (list.Column(c).Width > 0) text += CsvField(FieldText(item, c, names)) + ";";
    text += kLineEnd;
  }
  return text;
}

bool WriteDiaryTable(const AnsiString& path, const TListView& list, const TNazvyKonstant& names) {
  return WriteFileAtomic(path, DiaryTableText(list, names));
}
