// generate_region: writes the sample region or a synthetic region into a folder.
//
//   generate_region sample <out-folder>
//   generate_region synthetic <places> <seed> <out-folder> [stem]

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/text/encoding.h"
#include "tools/region_generator.h"

namespace {

// Runs the generator from the command line: main picks the command, checks its arguments,
// generates the region and hands it to Write. Arguments are checked before anything is generated,
// so a wrong call writes nothing. The exit code is 0 when the region was written, 1 when it could
// not be and 2 for wrong usage.
constexpr int kUsageError = 2;

int Usage() {
  std::fputs("usage: generate_region sample <out-folder>\n"
             "       generate_region synthetic <places> <seed> <out-folder> [stem]\n",
             stderr);
  return kUsageError;
}

// Accepts the text only when the number uses all of it: "12x" stops at the x and is refused, as
// are empty text and a value too large for Number.
template <class Number>
bool ParseNumber(std::string_view text, Number& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// The model's form of a folder given on the command line, ending with "/".
AnsiString FolderArgument(std::string_view utf8) {
  AnsiString folder = Utf8ToAnsi(utf8);
  // The empty test comes first, because back() needs at least one character.
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

int Write(TOblast& region, const AnsiString& folder) {
  if (SaveGeneratedRegion(region, folder)) return 0;
  std::fprintf(stderr, "generate_region: cannot write the region into %s\n", AnsiToUtf8(folder).c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string_view command = argv[1];
  if (command == "sample" && argc == 3) {
    const auto region = GenerateSampleRegion(SampleRegionSeed);
    return Write(*region, FolderArgument(argv[2]));
  }
  if (command == "synthetic" && (argc == 5 || argc == 6)) {
    int32_t places = 0;
    uint64_t seed = 0;
    const std::string_view stem = argc == 6 ? argv[5] : "900";
    int32_t stemNumber = 0;
    // stemNumber only proves that the stem is a number; the text itself is passed on to name the
    // files.
    if (!ParseNumber(argv[2], places) || places < 1 || !ParseNumber(argv[3], seed) || !ParseNumber(stem, stemNumber)) {
      return Usage();
    }
    const auto region = GenerateSyntheticRegion(places, seed, AnsiString(stem));
    return Write(*region, FolderArgument(argv[4]));
  }
  return Usage();
}
