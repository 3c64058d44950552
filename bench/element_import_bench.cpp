// The batch imports into a 100,000-place region. Targets: a GPX of 1,000,000 points in 1,000
// tracks (about 100 MB) read as ways at 40 MB/s or more, and the whole way import of it (the
// ends joined to the nearest places, the journal, the list rows) under 5 s; 100,000 WPT
// waypoints imported as places under 2 s. gpsbabel's time to read the same GPX is measured
// beside them. The files lie in the run's private temporary folder, which goes when the run
// ends.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "bench/gpsbabel_read.h"
#include "gps/batch_import.h"
#include "gps/way_import.h"
#include "model/name_tables.h"
#include "model/way_list.h"
#include "platform/files/atomic_file.h"
#include "platform/files/file_system.h"
#include "platform/files/folders.h"
#include "platform/ui/list_view.h"
#include "regions/region.h"
#include "tests/support/region_builder.h"

namespace {

constexpr int kTracks = 1000;
constexpr int kPointsPerTrack = 1000;
constexpr int kWaypoints = 100000;

// Tracks wandering over the synthetic region, a point about every 10 m, with heights.
const AnsiString& GpxFile() {
  static const AnsiString path = [] {
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx version=\"1.1\" creator=\"bench\" "
        "xmlns=\"http://www.topografix.com/GPX/1/1\">\n";
    text.reserve(105u * kTracks * kPointsPerTrack);
    char line[256];
    for (int t = 0; t < kTracks; ++t) {
      text += "<trk><name>Stopa " + std::to_string(t) + "</name><trkseg>\n";
      const double lon = 16 + (t % 40) * 0.05, lat = 49 + (t / 40) * 0.05;
      for (int i = 0; i < kPointsPerTrack; ++i) {
        std::snprintf(line, sizeof line,
                      "<trkpt lat=\"%.7f\" lon=\"%.7f\"><ele>%.1f</ele><time>2024-07-01T10:%02d:%02dZ</time></trkpt>\n",
                      lat + i * 7e-5, lon + i * 9e-5, 300 + (i % 500) * 0.2, i / 60 % 60, i % 60);
        text += line;
      }
      text += "</trkseg></trk>\n";
    }
    text += "</gpx>\n";
    const AnsiString file = PrivateTempFolder() + "bench-ways.gpx";
    WriteFileAtomic(file, text);
    return file;
  }();
  return path;
}

const AnsiString& WptFile() {
  static const AnsiString path = [] {
    std::string text = "OziExplorer Waypoint File Version 1.1\r\nWGS 84\r\nReserved 2\r\nReserved 3\r\n";
    char line[256];
    for (int i = 0; i < kWaypoints; ++i) {
      std::snprintf(line, sizeof line,
                    "%4d,Misto %-8d,%11.6f,%11.6f,,0,1,3,0,65535,n=Chata %d;v=%d;3;restaurace,0,0,0,%7.1f,6,0,17\r\n",
                    i % 10000, i, 49 + (i / 300) * 0.003, 16 + (i % 300) * 0.004, i, 400 + i % 900,
                    (400 + i % 900) * 3.2808);
      text += line;
    }
    const AnsiString file = PrivateTempFolder() + "bench-places.wpt";
    WriteFileAtomic(file, text);
    return file;
  }();
  return path;
}

std::unique_ptr<TOblast> Region() {
  TSyntheticRegionSize size;
  size.Places = 100000;
  return BuildSyntheticRegion(size);
}

TNazvyKonstant Names() {
  TNazvyKonstant names;
  names.FillFromFile(AnsiString());
  return names;
}

void BM_ReadGpxWays(benchmark::State& state) {
  const AnsiString& path = GpxFile();
  for (auto _ : state) {
    TUkazateleNaHrany ways;
    ImportWaysFromGpx(ways, path, 1, 1, true, nullptr);
    benchmark::DoNotOptimize(ways.Count());
    state.PauseTiming();
    ways.DeleteAll();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * FileSize(path));
  state.counters["file_MB"] = static_cast<double>(FileSize(path)) / 1e6;
}
BENCHMARK(BM_ReadGpxWays)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Times run(region, rows) on a fresh region each iteration; the rows it leaves.
template <class F>
int ImportIntoFreshRegions(benchmark::State& state, F run) {
  int rows = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<TOblast> region = Region();
    TListView list;
    state.ResumeTiming();
    run(*region, list);
    rows = list.Count();
    state.PauseTiming();
    region.reset();
    state.ResumeTiming();
  }
  return rows;
}

void BM_ImportGpxWaysIntoRegion(benchmark::State& state) {
  TStringList files;
  files.Add(GpxFile());
  const TWayImportChoices choices;
  state.counters["ways"] = ImportIntoFreshRegions(state, [&](TOblast& region, TListView& rows) {
    std::optional<TImportFault> fault;
    ImportWayFiles(region, files, choices, &rows, fault, nullptr);
  });
}
BENCHMARK(BM_ImportGpxWaysIntoRegion)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// The peer on the same file, reading its tracks only.
void BM_GpsbabelReadGpx(benchmark::State& state) { MeasureGpsbabelReadGpx(state, GpxFile()); }
BENCHMARK(BM_GpsbabelReadGpx)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void BM_ImportWptPlacesIntoRegion(benchmark::State& state) {
  const AnsiString& path = WptFile();
  TStringList files;
  files.Add(path);
  const TNazvyKonstant names = Names();
  TPlaceImportDefaults defaults;
  defaults.Kind = 8;
  state.counters["places"] = ImportIntoFreshRegions(state, [&](TOblast& region, TListView& rows) {
    std::optional<TImportFault> fault;
    ImportPlaceFiles(region, files, defaults, &rows, names, fault);
  });
  state.counters["file_MB"] = static_cast<double>(FileSize(path)) / 1e6;
}
BENCHMARK(BM_ImportWptPlacesIntoRegion)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
