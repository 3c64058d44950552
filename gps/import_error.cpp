/*
 * Builds the "file:line: reason" message of a failed import and finds that line by counting the
 * newlines before a byte offset.
 */
#include "gps/import_error.h"

#include <algorithm>

EImportError::EImportError(const AnsiString& fileName, int line, const std::string& reason)
    : EConvertError(fileName + ":" + std::to_string(line) + ": " + reason), FileName(fileName), Line(line) {}

int LineAtOffset(std::string_view text, size_t offset) {
  // An offset past the end counts the whole text.
  const std::string_view before = text.substr(0, std::min(offset, text.size()));
  return 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
}
