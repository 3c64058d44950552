// Profile colour theme files: the extension, the keys written and read back, the defaults of
// missing keys, and other content of the file left alone.

#include "preferences/profile_theme_file.h"

#include <gtest/gtest.h>

#include "platform/settings/ini_file.h"
#include "tests/platform/files/scratch_folder.h"

namespace {

TEST(ProfileThemeFile, IniIsAppendedUnlessTheNameEndsSoInAnyCase) {
  // The last ending alone decides, and a name that already has it keeps its own spelling. Another
  // ending is not replaced: Modry.txt becomes Modry.txt.ini, and the ".2" of v1.2 counts as part
  // of the name.
  const std::pair<const char*, const char*> cases[] = {
      {"/t/Modry", "/t/Modry.ini"},         {"/t/Modry.INI", "/t/Modry.INI"},
      {"/t/Modry.Ini", "/t/Modry.Ini"},     {"/t/Modry.ini", "/t/Modry.ini"},
      {"/t/Modry.txt", "/t/Modry.txt.ini"}, {"/t/v1.2", "/t/v1.2.ini"}};
  for (const auto& [typed, saved] : cases) EXPECT_EQ(WithThemeExtension(typed), saved) << typed;
}

TEST(ProfileThemeFile, AThemeComesBackAsWrittenAndOtherContentStays) {
  TScratchFolder dir;
  const AnsiString file = dir / "motiv.ini";
  {
    TIniFile seed(file);
    // Two kinds of foreign content: a whole section of its own, and an unknown key inside the
    // section that the theme itself uses.
    seed.WriteString("Jine", "Klic", "hodnota");
    seed.WriteString("Profil", "Navic", "x");
    // The seed must be on disk and closed before the theme is written, or there would be no
    // foreign content to keep.
    ASSERT_TRUE(seed.UpdateFile());
  }
  TProfileTheme theme = DefaultProfileTheme();
  theme.Nebe = false;
  theme.Krivka = true;
  theme.BarevnyPrechodZeme = false;
  theme.BarvaOs = 0x010203;
  theme.BarvaPodkladu = 0x0A0B0C;
  theme.Font = {15, "DejaVu Sans", 0x00FF00};
  ASSERT_TRUE(WriteProfileTheme(file, theme));
  // The second argument differs from the BarvaPodkladu written above, so equality also proves that
  // a stored background wins over the fallback.
  EXPECT_EQ(ReadProfileTheme(file, 0x777777), theme);
  const TIniFile written(file);
  EXPECT_EQ(written.ReadString("Jine", "Klic", ""), "hodnota");
  EXPECT_EQ(written.ReadString("Profil", "Navic", ""), "x");
  // The font size is stored as the plain number 15, without scaling.
  EXPECT_EQ(written.ReadString("Profil", "FontVelikost", ""), "15");
}

TEST(ProfileThemeFile, MissingKeysTakeTheirDefaultsAndTheBackgroundTheStoredSky) {
  TScratchFolder dir;
  const AnsiString file = dir / "prazdny.ini";
  {
    TIniFile seed(file);
    seed.WriteString("Profil", "BarvaNebe1", "255");
    seed.WriteString("Profil", "Zeme", "ne");
    ASSERT_TRUE(seed.UpdateFile());
  }
  // The second argument stands in for the absent background key, hence 0x445566 below.
  const TProfileTheme theme = ReadProfileTheme(file, 0x445566);
  EXPECT_EQ(theme.BarvaNebe1, 255);
  EXPECT_EQ(theme.BarvaPodkladu, 0x445566);
  EXPECT_TRUE(theme.Zeme);  // not a number: the default
  // Comparing with the defaults plus the two known differences catches a wrong default in the
  // fields not checked one by one.
  TProfileTheme expected = DefaultProfileTheme();
  expected.BarvaNebe1 = 255;
  expected.BarvaPodkladu = 0x445566;
  EXPECT_EQ(theme, expected);
  // A file that does not exist reads like one without keys, so the background is again the
  // argument.
  EXPECT_EQ(ReadProfileTheme(dir / "chybi.ini", 1).BarvaPodkladu, 1);
}

}  // namespace
