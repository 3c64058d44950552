#pragma once
// gpsbabel reading the tracks of a GPX file, the peer the GPX benchmarks measure beside ours.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "platform/files/file_system.h"
#include "platform/text/ansi_string.h"

inline void MeasureGpsbabelReadGpx(benchmark::State& state, const AnsiString& path) {
  if (std::system("command -v gpsbabel >/dev/null 2>&1") != 0) {
    state.SkipWithError("gpsbabel is not installed");
    return;
  }
  const std::string command = "gpsbabel -t -i gpx -f '" + path + "'";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) state.SkipWithError("gpsbabel failed");
  }
  state.SetBytesProcessed(state.iterations() * FileSize(path));
}
