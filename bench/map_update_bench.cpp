// Installing an updated map of 100,000 places from the local HTTPS server: the package
// downloaded, unpacked and checked, the user's journal of 1,000 edits replayed onto the new
// map and the map saved. Target: under 5 s.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <memory>
#include <string>

#include "platform/files/atomic_file.h"
#include "platform/files/file_io.h"
#include "platform/files/file_system.h"
#include "platform/files/folders.h"
#include "platform/text/numbers.h"
#include "platform/zip/zip_archive.h"
#include "regions/list_walk.h"
#include "regions/map_update_run.h"
#include "regions/region.h"
#include "tests/support/https_test_server.h"
#include "tests/support/region_builder.h"

namespace {

constexpr int32_t kPlaces = 100000;
constexpr int kJournalLines = 1000;

// Answers the update run without a user: one row, ticked, and yes to replaying the journal. The
// counts of installs and errors add up over all iterations.
class TOneMap : public TMapUpdateSteps {
 public:
  int RowCount() override { return 1; }
  bool RowTicked(int) override { return true; }
  // The same 7 names the saved map files, the journal 7.txt and the served 7.zip below; change
  // them together.
  AnsiString RowNumber(int) override { return "7"; }
  void ShowRow(int) override {}
  void UntickRow(int) override {}
  bool ReplayJournal() override { return true; }
  void SetProgress(int) override {}
  void SetBusyCursor(bool) override {}
  void MapInstalled(const AnsiString&) override { ++Installed; }
  void ShowError(const AnsiString&) override { ++Errors; }
  int Installed = 0;
  int Errors = 0;
};

struct TSetUp {
  AnsiString Maps;
  std::string PackageBytes;
  TTestCertificates Certificates;
  std::unique_ptr<THttpsTestServer> Server;
};

// The maker's package and the user's installed map with its journal, made once.
TSetUp& SetUp() {
  static TSetUp setUp = [] {
    TSetUp s;
    const AnsiString root = PrivateTempFolder() + "bench-update/";
    const AnsiString maker = root + "maker/";
    s.Maps = root + "maps/";
    ForceDirectories(maker);
    ForceDirectories(s.Maps);
    std::unique_ptr<TOblast> map = BuildSyntheticRegion({.Places = kPlaces});
    map->BackupMap = false;
    map->Save(maker);
    map->Save(s.Maps);
    // The user renamed 1,000 places; one line each.
    std::string journal;
    // lines is 0 at the first place and 1000 at the 1,001st, where the loop stops with 1,000 lines
    // written.
    int lines = 0;
    for (TUzel* place : ElementsOf(*map->Places)) {
      if (lines++ == kJournalLines) break;
      // The new name goes to a clone, so the place itself still gives the old text for the left
      // side of the line.
      auto renamed = place->Clone();
      renamed->Name = place->Name + " (moje)";
      journal += "UPRAVA " + place->ToText() + "@@@" + renamed->ToText() + "\r\n";
    }
    WriteFileAtomic(s.Maps + "7.txt", journal);
    {
      // Closed before its bytes are read back below: a zip's directory is written last, at its
      // end.
      TZipArchive zip;
      zip.OpenUpdate(root + "7.zip");
      zip.AddFile("7.obl", maker + "7.obl");
      zip.AddFile("7.dat", maker + "7.dat");
      zip.Close();
    }
    s.PackageBytes = ReadFileBytes(root + "7.zip").value_or("");
    // The final 1 overwrites a value already set, so that a proxy from the environment is not used
    // for the local server.
    setenv("no_proxy", "127.0.0.1", 1);
    MakeTestCertificates(root, "", s.Certificates);
    s.Server = std::make_unique<THttpsTestServer>(s.Certificates);
    s.Server->Start();
    s.Server->Serve("/aktualizace/7.zip", {200, "", s.PackageBytes});
    return s;
  }();
  return setUp;
}

void BM_InstallUpdatedMapWithJournal(benchmark::State& state) {
  // Fetched before the loop, so that building the map, package and server is not timed.
  TSetUp& s = SetUp();
  TMapUpdateSettings settings;
  settings.MapServiceAddress = s.Server->Url("");
  settings.MapsFolder = s.Maps;
  settings.Net.CaFile = s.Certificates.CaFile;
  TOneMap steps;
  for (auto _ : state) benchmark::DoNotOptimize(RunMapUpdates(steps, settings));
  // Three iterations must give Installed 3 and Errors 0; a run that installs nothing is caught
  // here even if it showed no error.
  if (steps.Errors > 0 || steps.Installed != static_cast<int>(state.iterations())) state.SkipWithError("not installed");
  state.counters["package_MB"] = static_cast<double>(s.PackageBytes.size()) / 1e6;
}
// Wall time, because waiting for the download uses no processor time of this thread.
BENCHMARK(BM_InstallUpdatedMapWithJournal)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
