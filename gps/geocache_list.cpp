/*
 * Links list rows to the caches they show and holds the rules for sorting, opening, saving and
 * marking changes. FillCacheRow stores a plain pointer in the row, and CacheOfRow gives it back to
 * the comparison and to the collecting of caches for the writers. The rows own nothing, so a cache
 * must outlive its row.
 */
#include "gps/geocache_list.h"

#include <cctype>

#include "mapview/pictograms.h"
#include "platform/ui/list_view.h"

namespace {

// The prefix must be given in lower case, as only the text is lowered.
bool StartsWithNoCase(const AnsiString& text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

bool EndsWithNoCase(const AnsiString& text, std::string_view suffix) {
  return text.size() >= suffix.size() && StartsWithNoCase(text.substr(text.size() - suffix.size()), suffix);
}

}  // namespace

void FillCacheRow(TListItem& row, TWpt* cache) {
  row.Caption = cache->Name;
  row.SubItems.Clear();
  row.SubItems.Add(cache->Description);
  row.ImageIndex = GeocacheIcon(cache->CacheKind);
  row.Data = cache;
}

TWpt* CacheOfRow(const TListItem& row) { return static_cast<TWpt*>(row.Data); }

int CompareCacheRows(const TListItem& a, const TListItem& b, int column) {
  const TWpt* first = CacheOfRow(a);
  const TWpt* second = CacheOfRow(b);
  const int order = column == CacheNameColumn ? AnsiCompareStr(first->Name, second->Name)
                                              : AnsiCompareStr(first->Description, second->Description);
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

std::string CacheWebAddress(const AnsiString& link) {
  if (StartsWithNoCase(link, "https://") && link.size() > 8) return "https://" + link.substr(8);
  if (StartsWithNoCase(link, "http://") && link.size() > 7) return "https://" + link.substr(7);
  return {};
}

AnsiString CacheFileName(const AnsiString& chosen, int filter) {
  const std::string_view extension = filter == GpxFilter ? ".gpx" : ".loc";
  // Another extension is kept: "trip.loc" saved as GPX becomes "trip.loc.gpx".
  return EndsWithNoCase(chosen, extension) ? chosen : chosen + AnsiString(extension);
}

void TCacheLoadMark::Cache(const AnsiString& path, int rowsBefore, bool& changed) {
  // One file loaded into an empty list marks nothing, while a second file does. The flag is only
  // ever set here, so an earlier mark stays.
  if ((!remembered_ && rowsBefore > 0) || (remembered_ && path != first_)) changed = true;
  if (!remembered_) {
    first_ = path;
    remembered_ = true;
  }
}

std::vector<const TWpt*> CachesInRowOrder(const TListView& rows) {
  std::vector<const TWpt*> caches;
  for (int i = 0; i < rows.Count(); ++i) caches.push_back(CacheOfRow(*rows.Item(i)));
  return caches;
}
