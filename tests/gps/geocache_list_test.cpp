// The geocaching list without its window: which links open and how, the saved file's name,
// the changed mark of a load and the rows' order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gps/geocache_list.h"
#include "mapview/pictograms.h"
#include "platform/text/encoding.h"
#include "platform/ui/list_view.h"

namespace {

TEST(GeocacheList, OnlyHttpAndHttpsLinksOpenAndPlainHttpOpensAsHttps) {
  struct Case {
    const char* link;
    const char* opened;
  };
  for (const Case& c : {Case{"https://geocaching.example.net/seek/cache_details.aspx?wp=GC1", "https://geocaching.example.net/seek/cache_details.aspx?wp=GC1"},
                        Case{"HTTPS://example.net/a", "https://example.net/a"},
                        Case{"http://example.net/GC2", "https://example.net/GC2"},
                        Case{"Http://example.net/", "https://example.net/"},
                        Case{"", ""},
                        Case{"http://", ""},
                        Case{"https://", ""},
                        Case{"ftp://example.net/a", ""},
                        Case{"file:///etc/passwd", ""},
                        Case{"www.example.net/GC3", ""},
                        Case{"javascript:alert(1)", ""},
                        Case{" https://example.net/", ""}}) {
    EXPECT_EQ(CacheWebAddress(c.link), c.opened) << c.link;
  }
}

TEST(GeocacheList, TheChosenFiltersExtensionIsAppendedUnlessTheNameEndsWithIt) {
  struct Case {
    const char* chosen;
    int filter;
    const char* saved;
  };
  for (const Case& c : {Case{"/data/kese", LocFilter, "/data/kese.loc"},
                        Case{"/data/kese.LOC", LocFilter, "/data/kese.LOC"},
                        Case{"/data/kese.gpx", LocFilter, "/data/kese.gpx.loc"},
                        Case{"/data/kese.GPX", GpxFilter, "/data/kese.GPX"},
                        Case{"/data/kese", GpxFilter, "/data/kese.gpx"},
                        Case{"/data/kese.loc", GpxFilter, "/data/kese.loc.gpx"},
                        Case{"/data/loc", LocFilter, "/data/loc.loc"}}) {
    EXPECT_EQ(CacheFileName(c.chosen, c.filter), c.saved) << c.chosen << " " << c.filter;
  }
}

TEST(GeocacheList, ALoadMarksTheListChangedOnlyWhenItAddsToRowsOrJoinsFiles) {
  struct Case {
    const char* what;
    int rowsBefore;
    std::vector<const char*> cachesFrom;  // the file of each cache, in order
    bool changed;
  };
  for (const Case& c : {Case{"one file into an empty list", 0, {"a.loc", "a.loc", "a.loc"}, false},
                        Case{"one file into a list with rows", 2, {"a.loc"}, true},
                        Case{"two files into an empty list", 0, {"a.loc", "b.gpx"}, true},
                        Case{"nothing read", 3, {}, false},
                        Case{"the second file's caches only", 0, {"b.gpx", "b.gpx"}, false}}) {
    TCacheLoadMark mark;
    bool changed = false;
    int rows = c.rowsBefore;
    for (const char* path : c.cachesFrom) mark.Cache(path, rows++, changed);
    EXPECT_EQ(changed, c.changed) << c.what;
  }
  // A mark once set stays: the load never clears it.
  TCacheLoadMark mark;
  bool changed = true;
  mark.Cache("a.loc", 0, changed);
  EXPECT_TRUE(changed);
}

TEST(GeocacheList, RowsShowTheKindsIconAndSortInCzechOrderWithCaseKept) {
  std::vector<TWpt> caches(5);
  const char* names[] = {"chata", "Cesta", "Hora", "cesta", "\xC8" "ap"};  // "Čap"
  for (size_t i = 0; i < caches.size(); ++i) {
    caches[i].Name = names[i];
    caches[i].Description = std::string(1, static_cast<char>('e' - i));
    caches[i].CacheKind = static_cast<int>(i) + 1;
  }
  TListView rows;
  for (TWpt& cache : caches) FillCacheRow(*rows.Add(), &cache);
  EXPECT_EQ(rows.Item(0)->ImageIndex, GenericGeocacheIcon);
  EXPECT_EQ(rows.Item(1)->ImageIndex, GeocacheIconBase + 2);
  EXPECT_EQ(rows.Item(4)->ImageIndex, GeocacheIconBase + 5);
  EXPECT_EQ(rows.Item(2)->SubItems[0], "c");
  EXPECT_EQ(CacheOfRow(*rows.Item(3)), &caches[3]);

  rows.OnCompare = [](const TListItem& a, const TListItem& b, int column) { return CompareCacheRows(a, b, column); };
  const auto order = [&rows] {
    std::vector<std::string> captions;
    for (int i = 0; i < rows.Count(); ++i) captions.push_back(rows.Item(i)->Caption);
    return captions;
  };
  rows.SetSort(CacheNameColumn, false);
  rows.Sort();
  // Č after C, ch after H, lower case before upper case of the same letter.
  EXPECT_EQ(order(), (std::vector<std::string>{"cesta", "Cesta", "\xC8" "ap", "Hora", "chata"}));
  rows.SetSort(CacheDescriptionColumn, true);
  rows.Sort();
  EXPECT_EQ(order(), (std::vector<std::string>{"chata", "Cesta", "Hora", "cesta", "\xC8" "ap"}));
  EXPECT_EQ(CompareCacheRows(*rows.Item(0), *rows.Item(0), CacheNameColumn), 0);
}

}  // namespace
