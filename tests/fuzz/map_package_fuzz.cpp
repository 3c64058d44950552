// Arbitrary bytes installed as a downloaded map package: the ZIP container and its member names
// must neither crash nor leak, nothing may land outside the maps folder, and a package that is
// refused leaves the installed files as they were.

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "platform/files/file_io.h"
#include "platform/files/file_system.h"
#include "regions/map_package_install.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

namespace fs = std::filesystem;

// Every file below the folder, by its path relative to it.
std::set<std::string> FilesBelow(const std::string& folder) {
  std::set<std::string> files;
  std::error_code error;
  for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::recursive_directory_iterator();
       it.increment(error))
    files.insert(fs::relative(it->path(), folder).string());
  return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const AnsiString package = InputFile(data, size, "fuzz_package.zip");
  if (package.empty()) return 0;
  const AnsiString root = PrivateTempFolder() + "package_run/";
  const AnsiString maps = root + "Mapy/";
  std::error_code ignored;
  fs::remove_all(root, ignored);
  ForceDirectories(maps);
  const std::string installed = "installed region";
  WriteFileAtomic(maps + "321.obl", installed);
  const std::set<std::string> beside = FilesBelow(root);

  TMapPackageOptions options;
  options.MaxMemberBytes = 4 << 20;
  const TMapPackageResult result = InstallMapPackage(package, "321", maps, options);
  for (const std::string& file : FilesBelow(root))
    if (beside.count(file) == 0 && file.rfind("Mapy/", 0) != 0) PropertyFailed();
  if (!result.Installed && ReadFileBytes(maps + "321.obl") != std::optional<std::string>(installed)) PropertyFailed();
  if (!result.Installed && result.Message.empty()) PropertyFailed();
  return 0;
}
