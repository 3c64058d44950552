/*
 * Writes the itinerary list out as delimited text, taking the columns from the list but the place
 * names and the pictured way columns from the route itself. RouteTableText first rebuilds which
 * place and way each list row stands for, then joins the two by row number, so route and
 * showUnnamed must still match the state in which the list was filled. Header and rows drop
 * columns by one shared test, which keeps the cells aligned.
 */
#include "routing/route_table.h"

#include <array>
#include <vector>

#include "model/name_tables.h"
#include "model/place.h"
#include "model/way.h"
#include "platform/ui/list_view.h"
#include "routing/itinerary_rows.h"
#include "routing/list_entries.h"
#include "routing/route.h"

namespace {

constexpr int PhotoColumn = 6;
constexpr int TextColumn = 7;
constexpr int WayTypeColumn = 10;
constexpr int HikingColumn = 11;
constexpr int SkiColumn = 12;

// A width of 0 means hidden. The range test comes before Column(column) because callers also pass
// column numbers taken from a row's cell count.
bool Exported(const TListView& itinerary, int column) {
  return column != PhotoColumn && column != TextColumn && column < itinerary.ColumnCount() &&
         itinerary.Column(column).Width > 0;
}

// A row's place and the way that leaves it; the last row has none.
struct TRowElements {
  TUzel* Place = nullptr;
  THrana* Way = nullptr;
};

// Rows matched to route positions by the itinerary's own rule.
std::vector<TRowElements> RowElements(TTrasa& route, bool showUnnamed) {
  const std::vector<TUzel*> places = EntriesOf(*route.Places);
  const std::vector<THrana*> ways = EntriesOf(*route.Ways);
  std::vector<TRowElements> rows;
  for (size_t i = 0; i < places.size(); ++i) {
    // The position passed is 1-based. A skipped place takes its way with it: for A, B, C with B
    // hidden, the rows are A with the way towards B, and C with none.
    if (!ItineraryShowsPlace(places[i], i + 1, places.size(), showUnnamed)) continue;
    const bool last = i + 1 == places.size();
    rows.push_back({places[i], !last && i < ways.size() ? ways[i] : nullptr});
  }
  return rows;
}

template <size_t N>
AnsiString NameOf(const std::array<AnsiString, N>& table, int32_t code, const AnsiString& otherwise) {
  return code > 0 && static_cast<size_t>(code) < N ? table[static_cast<size_t>(code)] : otherwise;
}

// Column 0 is the item's caption and the sub-items start at column 1, hence the - 1.
// elements.Place must not be null, which RouteTableText tests before calling.
AnsiString CellText(const TListItem& row, int column, const TRowElements& elements, const TNazvyKonstant& names) {
  if (column == 0) return elements.Place->Name;
  const AnsiString& own = row.SubItems[column - 1];
  const THrana* way = elements.Way;
  if (way == nullptr) return own;
  switch (column) {
    case WayTypeColumn:
      return NameOf(names.WayTypeNames, way->WayType, own);
    case HikingColumn:
      return NameOf(names.HikingMarkingNames, way->MarkingCode(mkHiking), own);
    case SkiColumn:
      return NameOf(names.SkiMarkingNames, way->MarkingCode(mkSki), own);
    default:
      return own;
  }
}

}  // namespace

AnsiString TableCell(const AnsiString& text) {
  if (text.find_first_of(";\"\r\n") == AnsiString::npos) return text;
  AnsiString quoted = "\"";
  for (char c : text) {
    // A quote inside is doubled: a"b;c becomes "a""b;c".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

AnsiString RouteTableText(TTrasa& route, const TListView& itinerary, const TNazvyKonstant& names, bool showUnnamed) {
  AnsiString text;
  for (int k = 0; k < itinerary.ColumnCount(); ++k) {
    if (Exported(itinerary, k)) text += TableCell(AnsiUpperCase(itinerary.Column(k).Caption)) + ";";
  }
  text += "\r\n";
  const std::vector<TRowElements> elements = RowElements(route, showUnnamed);
  for (int r = 0; r < itinerary.Count(); ++r) {
    const TListItem& row = *itinerary.Item(r);
    const size_t n = static_cast<size_t>(r);
    // A row without a matching place still gets its line break, so it comes out as an empty line.
    if (n < elements.size() && elements[n].Place != nullptr) {
      // The bound is inclusive because the caption adds one column to the sub-items.
      for (int k = 0; k <= row.SubItems.Count(); ++k) {
        if (Exported(itinerary, k)) text += TableCell(CellText(row, k, elements[n], names)) + ";";
      }
    }
    text += "\r\n";
  }
  return text;
}
