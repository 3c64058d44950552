/*
 * Names the line of an import error by fetching the file's bytes again and counting up to the
 * element's offset.
 */
#include "gps/xml_import_support.h"

#include <utility>

#include "gps/import_error.h"
#include "gps/kmz_document.h"
#include "platform/files/file_io.h"

TBytesAgain FileBytesAgain(const AnsiString& fileName) {
  return [fileName] { return ReadFileBytes(fileName); };
}

TBytesAgain KmzBytesAgain(const AnsiString& fileName) {
  return [fileName] { return ReadKmzDocument(fileName); };
}

void ThrowImportError(const AnsiString& fileName, const TBytesAgain& bytesAgain, pugi::xml_node node,
                      const std::string& reason) {
  int line = 0;
  const std::ptrdiff_t offset = node.offset_debug();
  // The offset refers to the converted text the tree was parsed from, so the bytes are converted
  // likewise. Without bytes or offset the line stays 0.
  if (std::optional<std::string> bytes = bytesAgain ? bytesAgain() : std::nullopt; bytes && offset >= 0)
    line = LineAtOffset(XmlBytesToUtf8(std::move(*bytes)), static_cast<size_t>(offset));
  throw EImportError(fileName, line, reason);
}
