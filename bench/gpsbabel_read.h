#pragma once
// gpsbabel reading the tracks of a GPX file, the peer the GPX benchmarks measure beside ours.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "platform/files/file_system.h"
#include "platform/text/ansi_string.h"

inline bool HaveGpsbabel() { return std::system("command -v gpsbabel >/dev/null 2>&1") == 0; }

// The shell command that has gpsbabel read the file's tracks.
inline std::string GpsbabelReadCommand(const AnsiString& path) { return "gpsbabel -t -i gpx -f '" + path + "'"; }

inline void MeasureGpsbabelReadGpx(benchmark::State& state, const AnsiString& path) {
  if (!HaveGpsbabel()) {
    state.SkipWithError("gpsbabel is not installed");
    return;
  }
  const std::string command = GpsbabelReadCommand(path);
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) state.SkipWithError("gpsbabel failed");
  }
  state.SetBytesProcessed(state.iterations() * FileSize(path));
}
