/*
 * Keeps one list of arguments for the whole program; SetCommandLine must run before the readers,
 * which otherwise see an empty command line.
 */
#include "shell/command_line.h"

#include <utility>

#include "platform/files/native_path.h"
#include "platform/files/path_names.h"

namespace {
std::vector<AnsiString>& Arguments() {
  static std::vector<AnsiString> arguments;
  return arguments;
}
}  // namespace

void SetCommandLine(int argc, const char* const* argv) {
  std::vector<AnsiString> arguments;
  for (int i = 0; i < argc; ++i) {
    AnsiString argument;
    // A failed argument still takes its place, so later ones keep their numbers.
    if (!TryFromNativePath(argv[i], argument)) argument.clear();
    arguments.push_back(argument);
  }
  SetCommandLine(std::move(arguments));
}

void SetCommandLine(std::vector<AnsiString> arguments) { Arguments() = std::move(arguments); }

// The program itself is not counted, and an unset list gives 0, not -1.
int ParamCount() { return Arguments().empty() ? 0 : static_cast<int>(Arguments().size()) - 1; }

AnsiString ParamStr(int index) {
  if (index < 0 || static_cast<size_t>(index) >= Arguments().size()) return {};
  return Arguments()[static_cast<size_t>(index)];
}

AnsiString CommandLineExtension() { return LowerCase(ExtractFileExt(ParamStr(1))); }
