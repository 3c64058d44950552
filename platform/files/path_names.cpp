/*
 * Splits path texts by position alone, without asking the file system. NameStart finds where the
 * file name begins, ExtStart where its extension does, and the other functions copy the piece
 * before or after that index. A dot in a folder's name does not count as an extension.
 */
#include "platform/files/path_names.h"

namespace {

// Index just past the last delimiter (0 when there is none).
size_t NameStart(std::string_view path) {
  size_t slash = path.rfind(PathDelim);
  return slash == std::string_view::npos ? 0 : slash + 1;
}

// Index of the extension's dot, or npos.
size_t ExtStart(std::string_view path) {
  size_t dot = path.rfind('.');
  if (dot == std::string_view::npos || dot < NameStart(path)) return std::string_view::npos;
  return dot;
}

}  // namespace

AnsiString ExtractFileName(std::string_view path) { return AnsiString(path.substr(NameStart(path))); }

AnsiString ExtractFilePath(std::string_view path) { return AnsiString(path.substr(0, NameStart(path))); }

AnsiString ExtractFileExt(std::string_view path) {
  size_t dot = ExtStart(path);
  return dot == std::string_view::npos ? AnsiString() : AnsiString(path.substr(dot));
}

AnsiString ChangeFileExt(std::string_view path, std::string_view ext) {
  // Without an extension ExtStart gives npos and substr keeps everything: "/a.b/c" with ".obl"
  // becomes "/a.b/c.obl".
  AnsiString result(path.substr(0, ExtStart(path)));
  result += ext;
  return result;
}

AnsiString ExtractFileStem(std::string_view path) {
  std::string_view name = path.substr(NameStart(path));
  // A name such as ".obl" is all extension and gives an empty stem.
  return AnsiString(name.substr(0, name.rfind('.')));
}

AnsiString IncludeTrailingPathDelimiter(std::string_view path) {
  AnsiString result(path);
  if (!result.empty() && result.back() != PathDelim) result += PathDelim;
  return result;
}
