// Writes the Czech language file that the program ships in "Jazyky/", from the built-in
// texts: the name tables and the message texts of every form. The build runs it, so the
// file never differs from the code.
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "language/language_commands.h"
#include "model/name_tables.h"
#include "platform/files/native_path.h"
#include "platform/settings/ini_file.h"

int main(int argc, char* argv[]) {
  AnsiString path;
  if (argc != 2 || !TryFromNativePath(argv[1], path)) {
    std::fputs("usage: write_czech_language FILE\n", stderr);
    return 2;
  }
  // The writer adds to a file; a rebuilt file must not keep what an older build wrote.
  std::error_code ignored;
  std::filesystem::remove(argv[1], ignored);
  TNazvyKonstant names;
  names.Fill(TIniFile());
  if (!WriteLanguageFile(path, {}, names)) {
    std::fprintf(stderr, "write_czech_language: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
