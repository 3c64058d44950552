#pragma once
// Archives built with libzip itself, so that tests can hold what the program never writes
// (names with folders or "..", sizes that lie), and unzip's view of an archive.

#include <zip.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/platform/files/scratch_folder.h"

// The members by their raw names, in order.
inline void MakeZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& members) {
  int error = 0;
  zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(z, nullptr);
  for (const auto& [name, bytes] : members) {
    char* copy = static_cast<char*>(std::malloc(bytes.size() + 1));
    std::memcpy(copy, bytes.data(), bytes.size());
    zip_source_t* s = zip_source_buffer(z, copy, bytes.size(), 1);
    ASSERT_GE(zip_file_add(z, name.c_str(), s, ZIP_FL_ENC_RAW), 0) << name;
  }
  ASSERT_EQ(zip_close(z), 0);
}

// Both headers of the first member say its uncompressed size is size.
inline void PatchDeclaredSize(const std::string& path, uint32_t size) {
  std::string bytes = ReadNative(path);
  const auto put = [&](size_t at) {
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<size_t>(i)] = static_cast<char>((size >> (8 * i)) & 0xFF);
  };
  ASSERT_EQ(bytes.compare(0, 4, "PK\x03\x04"), 0);
  put(22);
  const size_t central = bytes.find("PK\x01\x02");
  ASSERT_NE(central, std::string::npos);
  put(central + 24);
  WriteNative(path, bytes);
}


// unzip's own test of every member, the peer that says an archive is sound.
inline bool UnzipTests(const std::string& path) {
  return std::system(("unzip -tq '" + path + "' >/dev/null 2>&1").c_str()) == 0;
}

// The member names unzip lists, sorted; empty when it finds the archive unsound.
inline std::vector<std::string> UnzipNames(const std::string& path) {
  if (!UnzipTests(path)) return {};
  std::vector<std::string> names;
  FILE* out = popen(("unzip -Z1 '" + path + "'").c_str(), "r");
  char line[4096];
  while (out != nullptr && std::fgets(line, sizeof line, out) != nullptr) {
    std::string name(line);
    while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
    names.push_back(name);
  }
  if (out != nullptr) pclose(out);
  std::sort(names.begin(), names.end());
  return names;
}
