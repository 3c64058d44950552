#pragma once
// The error that ends an import at a number that does not convert: it names the file and the
// line, so that the user can find the fault.

#include <cstddef>
#include <string_view>

#include "platform/text/ansi_string.h"
#include "platform/text/numbers.h"

class EImportError : public EConvertError {
 public:
  EImportError(const AnsiString& fileName, int line, const std::string& reason);

  AnsiString FileName;
  int Line;  // 1-based; 0 when it could not be told
};

// The 1-based line of the byte at offset.
int LineAtOffset(std::string_view text, size_t offset);
