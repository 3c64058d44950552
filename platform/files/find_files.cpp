/*
 * Lists the files of one folder whose names fit a wildcard mask. FindFiles walks the directory
 * entries, drops folders and names it cannot convert, and hands the rest to MatchesMask, which
 * tries the mask as given and then, for names without a dot, with a final ".*" cut off. No state
 * is kept between calls.
 */
#include "platform/files/find_files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/files/native_path.h"

namespace {

char Fold(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Iterative wildcard match: on a mismatch, let the last "*" swallow one more character.
bool Wildcard(std::string_view name, std::string_view mask) {
  size_t n = 0, m = 0;
  size_t starMask = std::string_view::npos, starName = 0;
  while (n < name.size()) {
    if (m < mask.size() && mask[m] == '*') {
      starMask = m++;
      starName = n;
    } else if (m < mask.size() && (mask[m] == '?' || Fold(mask[m]) == Fold(name[n]))) {
      ++m;
      ++n;
    } else if (starMask != std::string_view::npos) {
      // Name "aab" with mask "*ab": the star first takes nothing, "a" fits, then "b" fails on the
      // second "a"; the star now takes one "a" and "ab" fits.
      m = starMask + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == '*') ++m;
  return m == mask.size();
}

}  // namespace

bool MatchesMask(std::string_view name, std::string_view mask) {
  if (Wildcard(name, mask)) return true;
  return mask.ends_with(".*") && name.find('.') == std::string_view::npos &&
         Wildcard(name, mask.substr(0, mask.size() - 2));
}

std::vector<AnsiString> FindFiles(const AnsiString& folder, std::string_view mask) {
  std::vector<AnsiString> names;
  std::error_code error;
  std::filesystem::directory_iterator it(NativePath(folder.empty() ? AnsiString(".") : folder), error);
  // An error ends the walk and the names found so far are returned; a folder that cannot be opened
  // gives an empty list.
  for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
    std::error_code typeError;  // a broken link has no type and is left out like a folder
    std::filesystem::file_type type = it->status(typeError).type();
    if (type == std::filesystem::file_type::directory || type == std::filesystem::file_type::not_found) continue;
    AnsiString name;
    if (!TryFromNativePath(it->path().filename().string(), name)) continue;
    if (MatchesMask(name, mask)) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  return names;
}
