#pragma once
// A private folder for one test, removed with its contents afterwards.

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "platform/text/ansi_string.h"

class TScratchFolder {
 public:
  TScratchFolder() {
    std::string templ = std::filesystem::temp_directory_path().string() + "/snehostopy-test-XXXXXX";
    if (mkdtemp(templ.data()) != nullptr) path_ = templ + "/";
  }
  ~TScratchFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  TScratchFolder(const TScratchFolder&) = delete;
  TScratchFolder& operator=(const TScratchFolder&) = delete;

  // Ends with "/"; ASCII, so the same text in the program's and the system's form.
  const AnsiString& Path() const { return path_; }
  AnsiString operator/(std::string_view name) const { return path_ + std::string(name); }

 private:
  AnsiString path_;
};

// Raw access by native (UTF-8) name, independent of the code under test.
inline void WriteNative(const std::string& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadNative(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline unsigned ModeOf(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 ? static_cast<unsigned>(st.st_mode & 07777) : 0xFFFFu;
}
