// Runs a fuzz target once over its seed corpus, so the test suite replays every corpus under
// the sanitizers without libFuzzer: arguments are files or folders of inputs. The process
// gets a scratch home and temporary folder and works in a scratch folder; afterwards the
// folder it was started in must be unchanged.

#include <sys/resource.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

namespace fs = std::filesystem;

std::set<std::string> Listing(const fs::path& folder) {
  std::set<std::string> names;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) names.insert(entry.path().filename().string());
  return names;
}

std::vector<fs::path> Inputs(int argc, char** argv) {
  std::vector<fs::path> inputs;
  for (int i = 1; i < argc; ++i) {
    const fs::path path = fs::absolute(argv[i]);
    if (fs::is_directory(path)) {
      for (const auto& entry : fs::recursive_directory_iterator(path))
        if (entry.is_regular_file()) inputs.push_back(entry.path());
    } else {
      inputs.push_back(path);
    }
  }
  std::sort(inputs.begin(), inputs.end());
  return inputs;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<fs::path> inputs = Inputs(argc, argv);
  if (inputs.empty()) {
    std::fprintf(stderr, "no inputs\n");
    return 2;
  }
  const fs::path start = fs::current_path();
  const std::set<std::string> before = Listing(start);

  std::string scratchName = (fs::temp_directory_path() / "fuzz-replay-XXXXXX").string();
  if (mkdtemp(scratchName.data()) == nullptr) return 2;
  const fs::path scratch = scratchName;
  for (const char* sub : {"home", "tmp", "work"}) fs::create_directories(scratch / sub);
  setenv("HOME", (scratch / "home").c_str(), 1);
  setenv("TMPDIR", (scratch / "tmp").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (scratch / "home" / ".config").c_str(), 1);
  setenv("XDG_DATA_HOME", (scratch / "home" / ".local/share").c_str(), 1);
  setenv("XDG_CACHE_HOME", (scratch / "home" / ".cache").c_str(), 1);
  fs::current_path(scratch / "work");

  for (const fs::path& input : inputs) {
    std::ifstream file(input, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::fprintf(stderr, "%s\n", input.filename().c_str());
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  }

  fs::current_path(start);
  const bool startUnchanged = Listing(start) == before;
  std::error_code ignored;
  fs::remove_all(scratch, ignored);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("%zu inputs, peak memory %ld MB\n", inputs.size(), usage.ru_maxrss / 1024);
  if (!startUnchanged) {
    std::fprintf(stderr, "files appeared in the starting folder\n");
    return 1;
  }
  return 0;
}
