/*
 * XORs a text with a repeating key, taken from the settings unless the caller supplies one. A text
 * scrambled under one key comes back only under the same key, so changing the setting makes stored
 * texts unreadable.
 */
#include "model/scramble_text.h"

#include "model/constants.h"
#include "platform/settings/reg_ini_file.h"

namespace {

constexpr const char* kDefaultKey = "mrazivyvecerpodlese";

}  // namespace

AnsiString ScrambleKey(const TRegIniFile& settings) {
  AnsiString key = settings.ReadString(ScrambleKeySection, ScrambleKeyValue, kDefaultKey);
  return key.empty() ? AnsiString(kDefaultKey) : key;
}

AnsiString ScrambleText(std::string_view text, std::string_view key) {
  AnsiString result(text);
  // Without this return, the modulo below would divide by zero.
  if (key.empty()) return result;
  for (size_t i = 0; i < result.size(); ++i) result[i] = static_cast<char>(result[i] ^ key[i % key.size()]);
  return result;
}

AnsiString ScrambleText(std::string_view text) {
  const TRegIniFile settings(RegistryKeyPath);
  return ScrambleText(text, ScrambleKey(settings));
}
