// The entry of the benchmarks that draw through Qt: Qt wants an application, and the offscreen
// platform needs no display.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Outside a desktop session Qt makes its runtime folder in the temporary folder and leaves
  // it there; a folder of the run's own goes with it.
  std::string runtime;
  if (std::getenv("XDG_RUNTIME_DIR") == nullptr) {
    std::error_code error;
    runtime = (std::filesystem::temp_directory_path(error) / "bench-runtime-XXXXXX").string();
    if (error || mkdtemp(runtime.data()) == nullptr)
      runtime.clear();
    else
      setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  }
  int result = 0;
  {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
      result = 1;
    } else {
      benchmark::RunSpecifiedBenchmarks();
      benchmark::Shutdown();
    }
  }
  if (!runtime.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(runtime, ignored);
  }
  return result;
}
