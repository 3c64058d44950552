#pragma once
// The geocaching window's list without its widgets: the rows of caches, their order, which
// links open, the saved file's name, and when a load marks the list changed.

#include <string>

#include "gps/gps_data.h"
#include "platform/text/ansi_string.h"

class TListItem;
class TListView;

// The rows' columns.
inline constexpr int CacheNameColumn = 0;
inline constexpr int CacheDescriptionColumn = 1;

// Caption the name, "Popis" the description, the icon of its kind, Data the cache.
void FillCacheRow(TListItem& row, TWpt* cache);
TWpt* CacheOfRow(const TListItem& row);

// -1, 0 or 1 for ascending order: the names (column 0) or the descriptions (any other column)
// in the case-sensitive Czech collation.
int CompareCacheRows(const TListItem& a, const TListItem& b, int column);

// The address a cache's link opens: an http or https link (scheme in any letter case) as
// https, since the desktop opens no plain http; empty for every other link.
std::string CacheWebAddress(const AnsiString& link);

// The save dialog's first filter writes LOC, the second GPX.
inline constexpr int LocFilter = 1;
inline constexpr int GpxFilter = 2;
// The chosen name with the filter's extension appended unless it ends with it (letter case
// ignored).
AnsiString CacheFileName(const AnsiString& chosen, int filter);

// The changed mark of one load: the first file that gave a cache is remembered; a cache
// marks the list changed when the list had rows before it and no file was remembered yet,
// or when it comes from another file than the remembered one. Removing caches never marks.
class TCacheLoadMark {
 public:
  // Before a cache of path is appended to a list of rowsBefore rows.
  void Cache(const AnsiString& path, int rowsBefore, bool& changed);

 private:
  AnsiString first_;
  bool remembered_ = false;
};

// The rows' caches in row order, as the writers take them.
std::vector<const TWpt*> CachesInRowOrder(const TListView& rows);
