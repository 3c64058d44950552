/*
 * Scrambles texts with ScrambleText and reads the key it uses through ScrambleKey. The plain tests
 * pass the key themselves. The fixture points XDG_CONFIG_HOME at a folder of its own, so the key
 * stored by a test goes there and not into the user's settings.
 */
#include "model/scramble_text.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "model/constants.h"
#include "platform/settings/reg_ini_file.h"

namespace {

TEST(ScrambleText, SecondApplicationRestoresTheText) {
  const AnsiString key = "abcdefghijklmnopqrs";
  // Longer than the 19-byte key, so the key has to start again from its first byte.
  const AnsiString text = "uzivatel@example.cz heslo s diakritikou \xE8\xF8 a delsi nez klic";
  const AnsiString scrambled = ScrambleText(text, key);
  EXPECT_NE(scrambled, text);
  EXPECT_EQ(ScrambleText(scrambled, key), text);
  // Byte i is XORed with key byte i mod the key's length.
  EXPECT_EQ(ScrambleText("aaaa", "ab"), AnsiString("\x00\x03\x00\x03", 4));
  // An empty key leaves the text as it is; there is no length to take the index modulo of.
  EXPECT_EQ(ScrambleText("text", ""), "text");
}

class ScrambleKeySetting : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folder.
    folder_ = std::filesystem::temp_directory_path() / ("scramble-key-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
    const char* old = getenv("XDG_CONFIG_HOME");
    // Copied before setenv below, which may invalidate the pointer getenv gave.
    if (old != nullptr) oldConfig_ = old;
    hadConfig_ = old != nullptr;
    setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
  }
  void TearDown() override {
    if (hadConfig_) {
      setenv("XDG_CONFIG_HOME", oldConfig_.c_str(), 1);
    } else {
      unsetenv("XDG_CONFIG_HOME");
    }
    std::filesystem::remove_all(folder_);
  }

  std::filesystem::path folder_;
  std::string oldConfig_;
  // Tells a variable that was not set from one set to an empty text, so TearDown can restore
  // either state.
  bool hadConfig_ = false;
};

TEST_F(ScrambleKeySetting, DefaultKeyIsNineteenLowerCaseLetters) {
  const TRegIniFile settings(RegistryKeyPath);
  const AnsiString key = ScrambleKey(settings);
  ASSERT_EQ(key.size(), 19u);
  for (char c : key) EXPECT_TRUE(c >= 'a' && c <= 'z') << key;
  // Without a key argument the key comes from the settings, so both calls must agree.
  EXPECT_EQ(ScrambleText("login"), ScrambleText("login", key));
}

TEST_F(ScrambleKeySetting, StoredKeyIsUsedAndAnEmptyOneFallsBack) {
  const AnsiString defaultKey = ScrambleKey(TRegIniFile(RegistryKeyPath));
  {
    TRegIniFile settings(RegistryKeyPath);
    settings.WriteString(ScrambleKeySection, ScrambleKeyValue, "jinyklic");
  }
  EXPECT_EQ(ScrambleKey(TRegIniFile(RegistryKeyPath)), "jinyklic");
  EXPECT_EQ(ScrambleText("heslo"), ScrambleText("heslo", "jinyklic"));
  {
    TRegIniFile settings(RegistryKeyPath);
    settings.WriteString(ScrambleKeySection, ScrambleKeyValue, "");
  }
  EXPECT_EQ(ScrambleKey(TRegIniFile(RegistryKeyPath)), defaultKey);
}

}  // namespace
