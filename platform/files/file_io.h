#pragma once
// Whole files in and out: bytes, and string lists as lines.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/text/ansi_string.h"
#include "platform/text/string_list.h"

// The file's bytes; nothing when it cannot be opened or read. A file longer than maxBytes
// gives only its first maxBytes bytes.
std::optional<std::string> ReadFileBytes(const AnsiString& fileName, size_t maxBytes = SIZE_MAX);
// The same by a path in the system's own form.
std::optional<std::string> ReadNativeFileBytes(const std::string& path, size_t maxBytes = SIZE_MAX);
// Replaces list with the file's lines ("\r\n" or "\n"; bytes kept as they are). False, and
// list unchanged, when the file cannot be read.
bool LoadStringList(const AnsiString& fileName, TStringList& list);
// Writes each line followed by "\r\n", atomically.
bool SaveStringList(const AnsiString& fileName, const TStringList& list);
