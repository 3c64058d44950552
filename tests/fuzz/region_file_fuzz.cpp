// Region-file readers on arbitrary bytes: no crash, no undefined behaviour, nothing written,
// and a map whose links hold afterwards. A conversion error is an allowed ending.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "platform/files/file_system.h"
#include "platform/files/folders.h"
#include "platform/text/numbers.h"
#include "regions/list_walk.h"
#include "regions/region.h"

namespace {

const AnsiString& Folder() {
  static const AnsiString folder = [] {
    const AnsiString path = PrivateTempFolder() + "fuzz/";
    ForceDirectories(path);
    // A media file for the merge reader to copy items from.
    if (FILE* media = std::fopen((path + "1.dat").c_str(), "wb")) {
      std::fputs("0123456789abcdefghijklmnopqrstuvwxyz", media);
      std::fclose(media);
    }
    return path;
  }();
  return folder;
}

// The input as the region file; written plainly, as scaffolding of the harness.
void PutRegionFile(const uint8_t* data, size_t size) {
  FILE* file = std::fopen((Folder() + "1.obl").c_str(), "wb");
  if (file == nullptr) __builtin_trap();
  if (size > 0 && std::fwrite(data, 1, size, file) != size) __builtin_trap();
  std::fclose(file);
}

// Every way ends at two places that list it.
void CheckLinks(TOblast& map) {
  for (THrana* way : ElementsOf(*map.Ways)) {
    for (TUzel* end : {way->Place1, way->Place2}) {
      if (end == nullptr || !std::count(end->Ways.begin(), end->Ways.end(), way)) __builtin_trap();
    }
  }
}

size_t FilesInFolder() {
  size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(Folder())) ++files;
  return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  PutRegionFile(data, size);
  const size_t files = FilesInFolder();

  TOblast map;
  map.SetFileName("1");
  try {
    map.Load(Folder(), true, true, "", nullptr, 100);
  } catch (const EConvertError&) {
  }
  CheckLinks(map);
  try {
    map.MergeRegionFile(nullptr, 60, Folder(), "1");
  } catch (const EConvertError&) {
  }
  CheckLinks(map);

  TOblast route;
  try {
    route.Load(Folder(), true, false, Folder() + "1.obl", nullptr, 100);
  } catch (const EConvertError&) {
  }

  THlavickaOblasti header;
  try {
    header.ReadHeader(Folder(), "1");
  } catch (const EConvertError&) {
  }
  if (FilesInFolder() != files) __builtin_trap();
  return 0;
}
