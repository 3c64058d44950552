#pragma once
// Helpers the fuzz targets share: the input as a file in the run's private temporary folder,
// and a stop that every sanitizer reports.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/files/atomic_file.h"
#include "platform/files/folders.h"
#include "platform/text/ansi_string.h"

// Writes the input to name in the private temporary folder; empty when it could not be.
inline AnsiString InputFile(const uint8_t* data, size_t size, const char* name) {
  const AnsiString path = PrivateTempFolder() + name;
  if (!WriteFileAtomic(path, std::string(reinterpret_cast<const char*>(data), size))) return AnsiString();
  return path;
}

inline std::string_view InputBytes(const uint8_t* data, size_t size) {
  return std::string_view(reinterpret_cast<const char*>(data), size);
}

// A property of what was read does not hold.
[[noreturn]] inline void PropertyFailed() { __builtin_trap(); }
