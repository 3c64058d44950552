/*
 * Converts paths between the two encodings; a system path is accepted only when converting it back
 * gives the same bytes.
 */
#include "platform/files/native_path.h"

#include "platform/text/encoding.h"

std::string NativePath(const AnsiString& path) { return AnsiToUtf8(path); }

bool TryFromNativePath(std::string_view native, AnsiString& path) {
  AnsiString ansi = Utf8ToAnsi(native);
  if (AnsiToUtf8(ansi) != native) return false;
  path = std::move(ansi);
  return true;
}
