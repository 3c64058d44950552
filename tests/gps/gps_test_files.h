#pragma once
// Small files for the reader and writer tests, in the run's private temporary folder, and a
// stand-in for the web elevation service.

#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "gps/elevation_lookup.h"
#include "platform/files/atomic_file.h"
#include "platform/files/file_io.h"
#include "platform/files/file_system.h"
#include "platform/files/folders.h"
#include "platform/text/ansi_string.h"
#include "platform/zip/zip_archive.h"

// The path of a new file holding bytes.
inline AnsiString WriteTestFile(std::string_view name, std::string_view bytes) {
  static int serial = 0;
  const AnsiString path = PrivateTempFolder() + std::to_string(++serial) + "_" + std::string(name);
  WriteFileAtomic(path, bytes);
  return path;
}

// The path of a new ZIP archive holding one member; empty when it could not be written.
inline AnsiString WriteTestArchive(std::string_view name, const char* member, const std::string& bytes) {
  const AnsiString path = WriteTestFile(name, "");
  DeleteFile(path);
  TZipArchive archive;
  if (!archive.OpenUpdate(path) || !archive.AddBytes(member, bytes) || !archive.Close()) return {};
  return path;
}

inline std::string ReadTestFile(const AnsiString& path) { return ReadFileBytes(path).value_or("<missing>"); }

// A zone one hour east of UTC with summer time, as the tests' time examples assume.
inline void PinTestZone() {
  setenv("TZ", "Europe/Prague", 1);
  tzset();
}

// Answers every point with Height, or nothing at all when Fail is set; counts the requests.
class TFakeElevationLookup : public TElevationLookup {
 public:
  double Height = 250;
  bool Fail = false;
  std::vector<int> Requests;  // the size of each list asked for

  void QueryElevations(TVyskySrtm& points, TProgressBar*) override {
    Requests.push_back(points.Count());
    if (Fail) return;
    for (int i = 0; i < points.Count(); ++i) {
      *points.Item(i).Height = Height;
      points.Item(i).Received = true;
    }
  }
};
