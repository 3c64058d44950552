#pragma once
// What the XML element readers share: a conversion error named by the file and the line of
// the element it stands in, and the file read as a tree.

#include <functional>
#include <optional>
#include <string>

#include <pugixml.hpp>

#include "gps/import_error.h"
#include "gps/xml_reader.h"
#include "platform/text/ansi_string.h"
#include "platform/text/numbers.h"

// The file's bytes once more, for the line of an error: the tree no longer holds them.
using TBytesAgain = std::function<std::optional<std::string>()>;

// The bytes of a plain file, and of a KMZ archive's document.
TBytesAgain FileBytesAgain(const AnsiString& fileName);
TBytesAgain KmzBytesAgain(const AnsiString& fileName);

// Raises EImportError for the element, naming the line where it starts.
[[noreturn]] void ThrowImportError(const AnsiString& fileName, const TBytesAgain& bytesAgain, pugi::xml_node node,
                                   const std::string& reason);

// Runs f() and turns an EConvertError it raises into the file's EImportError at node.
template <class F>
void AtElement(const AnsiString& fileName, const TBytesAgain& bytesAgain, pugi::xml_node node, F f) {
  try {
    f();
  } catch (const EImportError&) {
    throw;
  } catch (const EConvertError& e) {
    ThrowImportError(fileName, bytesAgain, node, e.what());
  }
}
