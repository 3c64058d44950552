// Reading and writing navigation files. Targets: a GPX of 1,000,000 track points with heights
// and times (about 100 MB) read at 100 MB/s or more and at least four times as fast as
// gpsbabel reads it; a 20 MB KML at the same rate; the GPX of a route of 10,000 places and
// 200,000 shape points written in under 1 s. The files lie in the run's private temporary
// folder, which goes when the run ends.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/gpsbabel_read.h"
#include "gps/gps_data.h"
#include "gps/track_route.h"
#include "model/name_tables.h"
#include "platform/files/atomic_file.h"
#include "platform/files/file_system.h"
#include "platform/files/folders.h"

namespace {

constexpr int kTrackPoints = 1000000;

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

// A track wandering north-east, a point a second.
const AnsiString& GpxFile() {
  static const AnsiString path = [] {
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx version=\"1.1\" creator=\"bench\" "
        "xmlns=\"http://www.topografix.com/GPX/1/1\">\n<trk><name>Bench</name><trkseg>\n";
    text.reserve(110u * kTrackPoints);
    char line[256];
    for (int i = 0; i < kTrackPoints; ++i) {
      const int s = i % 86400;
      std::snprintf(line, sizeof line,
                    "<trkpt lat=\"%.7f\" "
                    "lon=\"%.7f\"><ele>%.1f</ele><time>2024-07-%02dT%02d:%02d:%02dZ</time></trkpt>\n",
                    49 + i * 1e-6, 16 + i * 1.3e-6, 300 + (i % 5000) * 0.1, 1 + i / 86400, s / 3600,
                    s / 60 % 60, s % 60);
      text += line;
    }
    text += "</trkseg></trk>\n</gpx>\n";
    const AnsiString file = PrivateTempFolder() + "bench.gpx";
    WriteFileAtomic(file, text);
    return file;
  }();
  return path;
}

// About 20 MB of LineString tuples.
const AnsiString& KmlFile() {
  static const AnsiString path = [] {
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kml xmlns=\"http://www.opengis.net/kml/2.2\">"
        "<Document><name>Bench</name><Placemark><name>Line</name><LineString><coordinates>\n";
    char tuple[128];
    for (int i = 0; text.size() < 20000000; ++i) {
      std::snprintf(tuple, sizeof tuple, "%.7f,%.7f,%.1f\n", 16 + i * 1.3e-6, 49 + i * 1e-6,
                    300 + (i % 5000) * 0.1);
      text += tuple;
    }
    text += "</coordinates></LineString></Placemark></Document></kml>\n";
    const AnsiString file = PrivateTempFolder() + "bench.kml";
    WriteFileAtomic(file, text);
    return file;
  }();
  return path;
}

void BM_ReadGpx(benchmark::State& state) {
  const AnsiString& path = GpxFile();
  for (auto _ : state) {
    auto gpx = std::make_unique<TGpx>();
    gpx->LoadGpx(path, nullptr);
    benchmark::DoNotOptimize(gpx->Tracks->Item(0)->Count());
    state.PauseTiming();
    gpx.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * FileSize(path));
  state.counters["file_MB"] = static_cast<double>(FileSize(path)) / 1e6;
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_ReadGpx)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The peer on the same file, reading its tracks only.
void BM_GpsbabelReadGpx(benchmark::State& state) { MeasureGpsbabelReadGpx(state, GpxFile()); }
BENCHMARK(BM_GpsbabelReadGpx)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void BM_ReadKml(benchmark::State& state) {
  const AnsiString& path = KmlFile();
  for (auto _ : state) {
    auto gpx = std::make_unique<TGpx>();
    gpx->LoadKml(path, nullptr);
    benchmark::DoNotOptimize(gpx->Routes->Item(0)->Count());
    state.PauseTiming();
    gpx.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * FileSize(path));
  state.counters["file_MB"] = static_cast<double>(FileSize(path)) / 1e6;
}
BENCHMARK(BM_ReadKml)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Heights for every shape point without the network.
class TFlatLookup : public TElevationLookup {
 public:
  void QueryElevations(TVyskySrtm& points, TProgressBar*) override {
    for (int i = 0; i < points.Count(); ++i) {
      *points.Item(i).Height = 321;
      points.Item(i).Received = true;
    }
  }
};

void BM_WriteRouteGpx(benchmark::State& state) {
  // 10,000 places, 20 shape points on each of the ways between them.
  TTrack track;
  for (int i = 0; i < 10000; ++i) {
    auto* p = new TPlt;
    p->Longitude = 16 + i * 0.001, p->Latitude = 49 + (i % 100) * 0.001, p->Altitude = 300;
    p->Name = i % 3 == 0 ? "M\xEDsto " + std::to_string(i) : "";
    track.Add(p);
  }
  const std::unique_ptr<TTrackRoute> route = track.MakeRoute(0, nullptr);
  for (THrana* way : *route->Ways) {
    for (int k = 1; k <= 20; ++k) {
      way->Shape->Add(way->Place1->Longitude + k * 0.00004, way->Place1->Latitude + k * 0.00001);
    }
  }
  const AnsiString path = PrivateTempFolder() + "bench-route.gpx";
  const int modes[3] = {1, 1, 1};
  TNazvyKonstant names;
  TFlatLookup lookup;
  for (auto _ : state) {
    benchmark::DoNotOptimize(route->ExportGpx(path, modes, true, true, true, 45474.5, 12, names, &lookup));
  }
  state.counters["file_MB"] = static_cast<double>(FileSize(path)) / 1e6;
}
BENCHMARK(BM_WriteRouteGpx)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
