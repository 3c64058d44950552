// Reading a GPX file as devices write it (about 100 MB of indented track points, each with
// height, time and extensions): the streaming reader beside the reader that built a tree of the
// whole file and beside gpsbabel, in one run. Targets: at least 100 MB/s and four times
// gpsbabel's rate; a peak memory of at most twice the file size. The peak is measured per
// reader in a process of its own under /usr/bin/time. The file lies in the run's private
// temporary folder, which goes when the run ends.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/gpsbabel_read.h"
#include "bench/gpx_tree_reference.h"
#include "gps/gps_data.h"
#include "platform/files/atomic_file.h"
#include "platform/files/file_system.h"
#include "platform/files/folders.h"

namespace {

constexpr size_t kFileBytes = 100000000;

// A ride logged once a second: heart rate and cadence in the extensions, as Garmin writes them.
const AnsiString& DeviceGpxFile() {
  static const AnsiString path = [] {
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<gpx creator=\"Edge 530\" version=\"1.1\" xmlns=\"http://www.topografix.com/GPX/1/1\" "
        "xmlns:gpxtpx=\"http://www.garmin.com/xmlschemas/TrackPointExtension/v1\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
        "  <metadata>\n    <time>2024-07-01T06:00:00Z</time>\n  </metadata>\n"
        "  <trk>\n    <name>Ranní jízda</name>\n    <type>cycling</type>\n    <trkseg>\n";
    text.reserve(kFileBytes + 1000);
    char point[512];
    for (int i = 0; text.size() < kFileBytes; ++i) {
      const int s = 6 * 3600 + i % 57600;
      std::snprintf(point, sizeof point,
                    "      <trkpt lat=\"%.7f\" lon=\"%.7f\">\n"
                    "        <ele>%.1f</ele>\n"
                    "        <time>2024-07-%02dT%02d:%02d:%02dZ</time>\n"
                    "        <extensions>\n"
                    "          <gpxtpx:TrackPointExtension>\n"
                    "            <gpxtpx:hr>%d</gpxtpx:hr>\n"
                    "            <gpxtpx:cad>%d</gpxtpx:cad>\n"
                    "          </gpxtpx:TrackPointExtension>\n"
                    "        </extensions>\n"
                    "      </trkpt>\n",
                    49.1 + (i % 100000) * 2e-6, 16.5 + (i % 130000) * 3e-6, 250 + (i % 4000) * 0.2,
                    1 + i / 57600, s / 3600, s / 60 % 60, s % 60, 100 + i % 60, 70 + i % 25);
      text += point;
    }
    text += "    </trkseg>\n  </trk>\n</gpx>\n";
    const AnsiString file = PrivateTempFolder() + "device.gpx";
    WriteFileAtomic(file, text);
    return file;
  }();
  return path;
}

int ReadOnce(const char* reader, const AnsiString& path) {
  TGpx gpx;
  const bool read = std::strcmp(reader, "tree") == 0 ? LoadGpxAsTree(gpx, path) : gpx.LoadGpx(path, nullptr);
  return read && gpx.Tracks->Count() == 1 ? 0 : 1;
}

void BM_ReadDeviceGpx(benchmark::State& state) {
  const AnsiString& path = DeviceGpxFile();
  const bool tree = state.range(0) == 1;
  state.SetLabel(tree ? "tree" : "stream");
  for (auto _ : state) {
    auto gpx = std::make_unique<TGpx>();
    if (tree) {
      LoadGpxAsTree(*gpx, path);
    } else {
      gpx->LoadGpx(path, nullptr);
    }
    benchmark::DoNotOptimize(gpx->Tracks->Item(0)->Count());
    state.PauseTiming();
    gpx.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * FileSize(path));
  state.counters["file_MB"] = static_cast<double>(FileSize(path)) / 1e6;
}
BENCHMARK(BM_ReadDeviceGpx)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_GpsbabelReadDeviceGpx(benchmark::State& state) { MeasureGpsbabelReadGpx(state, DeviceGpxFile()); }
BENCHMARK(BM_GpsbabelReadDeviceGpx)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// The peak resident memory of one reading in a process of its own: 0 stream, 1 tree,
// 2 gpsbabel.
void BM_PeakMemoryDeviceGpx(benchmark::State& state) {
  const AnsiString& path = DeviceGpxFile();
  const int reader = static_cast<int>(state.range(0));
  state.SetLabel(reader == 0 ? "stream" : reader == 1 ? "tree" : "gpsbabel");
  if (std::system("test -x /usr/bin/time") != 0 ||
      (reader == 2 && !HaveGpsbabel())) {
    state.SkipWithError("/usr/bin/time or gpsbabel is not installed");
    return;
  }
  std::error_code error;
  const std::string self = std::filesystem::read_symlink("/proc/self/exe", error).string();
  const std::string program = reader == 2 ? GpsbabelReadCommand(path)
                                          : "'" + self + "' --read-once " + (reader == 1 ? "tree" : "stream") +
                                                " '" + path + "'";
  double peakKb = 0;
  for (auto _ : state) {
    const std::string command = "/usr/bin/time -v " + program + " 2>&1 >/dev/null | grep 'Maximum resident'";
    FILE* pipe = popen(command.c_str(), "r");
    char line[256] = {};
    if (pipe == nullptr || std::fgets(line, sizeof line, pipe) == nullptr) state.SkipWithError("no peak measured");
    if (pipe != nullptr) pclose(pipe);
    const char* colon = std::strchr(line, ':');
    if (colon != nullptr) peakKb = std::atof(colon + 1);
  }
  state.counters["peak_MB"] = peakKb / 1024;
  state.counters["peak_per_file"] = peakKb * 1024 / static_cast<double>(FileSize(path));
}
BENCHMARK(BM_PeakMemoryDeviceGpx)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--read-once") == 0) return ReadOnce(argv[2], argv[3]);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
