/*
 * Checks the settings store that maps a registry-style key to an INI file below the user's
 * configuration folder. Changes stay in the object's memory until Flush or its destructor puts
 * them into the file, so the inner scopes here mark the points of saving. A save applies the
 * object's own changes to the file as it then is, which lets several objects share one file. Text
 * is stored as UTF-8 with escapes, so values come back byte for byte although the program works in
 * Windows-1250. Damaged files must give what can still be read and defaults for the rest.
 */
#include "platform/settings/reg_ini_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/files/file_system.h"
#include "tests/platform/files/environment_override.h"
#include "tests/platform/files/scratch_folder.h"

namespace {

const char ProgramKey[] = "Software\\TOLBA Software\\Snehostopy";

// Points HOME and XDG_CONFIG_HOME into a scratch folder so that the user's own settings are
// never touched, and puts them back afterwards.
class RegIniFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    environment_.Set("HOME", dir_ / "home");
    environment_.Set("XDG_CONFIG_HOME", dir_ / "config");
  }

  TScratchFolder dir_;
  // Built from dir_, so it must stay declared after it: members are initialized in the order of
  // declaration.
  AnsiString file_ = dir_ / "config/TOLBA Software/Snehostopy.ini";
  TEnvironmentOverride environment_;
};

TEST_F(RegIniFileTest, KeyMapsToMakerFolderAndEditionFile) {
  EXPECT_EQ(TRegIniFile::FileNameForKey(ProgramKey), file_);
  EXPECT_EQ(TRegIniFile(ProgramKey).FileName(), file_);
  // Without the leading "Software" and a maker part the file lies directly in the configuration
  // folder.
  EXPECT_EQ(TRegIniFile::FileNameForKey("Snehostopy"), dir_ / "config/Snehostopy.ini");
  // Parts of the key cannot lead out of the configuration folder: the slash in "a/b" becomes an
  // underscore, ".." becomes "_", and the trailing backslash adds no part.
  EXPECT_EQ(TRegIniFile::FileNameForKey("Software\\a/b\\..\\"), dir_ / "config/a_b/_.ini");
  // Without XDG_CONFIG_HOME the folder is .config under HOME; without HOME as well there is no
  // place for the file and the name is empty.
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(TRegIniFile::FileNameForKey(ProgramKey), dir_ / "home/.config/TOLBA Software/Snehostopy.ini");
  unsetenv("HOME");
  EXPECT_EQ(TRegIniFile::FileNameForKey(ProgramKey), "");
}

// The value is a std::string because one of the cases holds a NUL byte, which a plain pointer
// would cut off.
struct TValueCase {
  const char* what;
  std::string value;
};

// Each value holds something that a plain INI line would lose or misread: blanks at the ends, line
// breaks, quotes, a leading semicolon, or bytes with no Unicode character.
const TValueCase ValueCases[] = {
    {"Czech", "\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2 \xFAp\xECl"},  // "Žluťoučký kůň úpěl"
    {"empty", ""},
    {"equals sign", "a=b=c"},
    {"line breaks", "prvni\r\ndruhy\ntreti\r"},
    {"blanks at the ends", "  okraje\t "},
    {"only a blank", " "},
    {"backslashes", "C:\\Mapy\\n\\x41\\"},
    {"comment and section look-alikes", "; [Sekce]"},
    {"bytes without Unicode and NUL", std::string("\x81\x83\x88\x90\x98\x00\x7F\x01", 8)},
    {"quotes", "\"v uvozovk\xE1" "ch\""},
};

TEST_F(RegIniFileTest, EveryValueRoundTripsByteForByte) {
  {
    TRegIniFile reg(ProgramKey);
    for (const TValueCase& c : ValueCases) reg.WriteString("Hodnoty", c.what, c.value);
    // Names need the same care as values: an equals sign in a key, brackets in a section, or a
    // leading blank and semicolon would otherwise be taken for syntax.
    reg.WriteString("Jm\xE9na", "kl\xED\xE8=s rovn\xEDtkem", "1");
    reg.WriteString("[Sekce]", " ; okraje ", "2");
  }
  TRegIniFile reg(ProgramKey);
  for (const TValueCase& c : ValueCases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(reg.ValueExists("Hodnoty", c.what));
    EXPECT_EQ(reg.ReadString("Hodnoty", c.what, "default"), c.value);
  }
  EXPECT_EQ(reg.ReadString("Jm\xE9na", "kl\xED\xE8=s rovn\xEDtkem", ""), "1");
  EXPECT_EQ(reg.ReadString("[Sekce]", " ; okraje ", ""), "2");

  // The file is UTF-8 text a Linux user can read.
  std::string text = ReadNative(file_);
  EXPECT_NE(text.find("Czech=\xC5\xBDlu\xC5\xA5ou\xC4\x8Dk\xC3\xBD k\xC5\xAF\xC5\x88 \xC3\xBAp\xC4\x9Bl\n"), std::string::npos);
  EXPECT_NE(text.find("empty=\n"), std::string::npos);
  // Line breaks stand in the file as the two characters \r or \n, so an entry stays on one line.
  EXPECT_NE(text.find("line breaks=prvni\\r\\ndruhy\\ntreti\\r\n"), std::string::npos);
}

TEST_F(RegIniFileTest, PrivateModesForFileAndFolder) {
  // The temporary object is destroyed at the end of this statement, which writes the file and
  // creates its folders.
  TRegIniFile(ProgramKey).WriteString("Prostredi", "SlozkaMap", "/mapy/");
  EXPECT_EQ(ModeOf(file_), 0600u);
  EXPECT_EQ(ModeOf(dir_ / "config/TOLBA Software"), 0700u);
  EXPECT_EQ(ModeOf(dir_ / "config"), 0700u);
}

TEST_F(RegIniFileTest, WritesWaitForFlushOrDestruction) {
  {
    TRegIniFile reg(ProgramKey);
    for (int i = 0; i < 100; ++i) reg.WriteInteger("Itinerar", "SirkaSloupce" + std::to_string(i), i);
    EXPECT_FALSE(FileExists(file_));
    EXPECT_EQ(reg.ReadInteger("Itinerar", "SirkaSloupce7", -1), 7);  // seen at once in memory
    EXPECT_TRUE(reg.Flush());
    // A second object reads from the disk, so this shows that Flush really wrote, and not merely
    // that the first object remembers.
    EXPECT_EQ(TRegIniFile(ProgramKey).ReadInteger("Itinerar", "SirkaSloupce99", -1), 99);
    // Changed after the Flush, so only the destructor at the end of the scope can save it.
    reg.WriteBool("Itinerar", "Nepojmenovane", false);
  }
  EXPECT_FALSE(TRegIniFile(ProgramKey).ReadBool("Itinerar", "Nepojmenovane", true));
}

TEST_F(RegIniFileTest, TwoObjectsDoNotUndoEachOther) {
  // Opened before the other object writes, so it starts without knowing the values that appear in
  // the file meanwhile.
  TRegIniFile first(ProgramKey);
  {
    TRegIniFile second(ProgramKey);
    second.WriteString("FTrasa", "Tolerance", "5");
    second.WriteString("Mapa", "Stara", "x");
  }
  first.WriteString("FAktualizace", "NacistUpravy", "1");
  // The deletion has to be remembered as a change of its own: this object opened before the key
  // was on disk, yet its Flush must remove it from there.
  first.DeleteKey("Mapa", "Stara");
  ASSERT_TRUE(first.Flush());
  EXPECT_EQ(first.ReadString("FTrasa", "Tolerance", ""), "5");  // the file as it now is
  TRegIniFile reg(ProgramKey);
  EXPECT_EQ(reg.ReadString("FTrasa", "Tolerance", ""), "5");
  EXPECT_EQ(reg.ReadString("FAktualizace", "NacistUpravy", ""), "1");
  EXPECT_FALSE(reg.ValueExists("Mapa", "Stara"));
}

TEST_F(RegIniFileTest, SectionsValuesAndNumbers) {
  TRegIniFile reg(ProgramKey, dir_ / "vlastni.ini");
  EXPECT_EQ(reg.FileName(), dir_ / "vlastni.ini");
  reg.WriteString("Profil", "PomerX", "0.02");
  reg.WriteInteger("Profil", "BarvaZeme1", 0x9F6B00);
  reg.WriteBool("Profil", "AutoX", true);
  reg.WriteString("Profil", "Text", "neni cislo");
  reg.WriteString("Rychlost", "PoRovine", "1000");

  EXPECT_TRUE(reg.SectionExists("PROFIL"));
  EXPECT_TRUE(reg.ValueExists("profil", "pomerx"));
  EXPECT_EQ(reg.ReadInteger("Profil", "BarvaZeme1", 0), 0x9F6B00);
  EXPECT_TRUE(reg.ReadBool("Profil", "AutoX", false));
  EXPECT_EQ(reg.ReadInteger("Profil", "Text", 42), 42);
  EXPECT_TRUE(reg.ReadBool("Profil", "Text", true));
  EXPECT_EQ(reg.ReadInteger("Profil", "Chybi", -1), -1);
  TStringList keys;
  reg.ReadSection("Profil", keys);
  EXPECT_EQ(keys.Items(), (std::vector<AnsiString>{"PomerX", "BarvaZeme1", "AutoX", "Text"}));

  reg.DeleteKey("Profil", "Text");
  reg.EraseSection("rychlost");
  EXPECT_FALSE(reg.ValueExists("Profil", "Text"));
  EXPECT_FALSE(reg.SectionExists("Rychlost"));
  ASSERT_TRUE(reg.Flush());
  TRegIniFile again(ProgramKey, dir_ / "vlastni.ini");
  EXPECT_FALSE(again.SectionExists("Rychlost"));
  EXPECT_EQ(again.ReadString("Profil", "PomerX", ""), "0.02");
  // A file name given to the constructor replaces the one derived from the key, so the usual file
  // is never created.
  EXPECT_FALSE(FileExists(file_));
}

TEST_F(RegIniFileTest, FailedFlushKeepsTheChanges) {
  WriteNative(dir_ / "soubor", "x");
  TRegIniFile reg(ProgramKey, dir_ / "soubor/nastaveni.ini");  // its folder is a file
  reg.WriteString("A", "x", "1");
  EXPECT_FALSE(reg.Flush());
  // A failed Flush must not drop the pending values; they stay readable in the object.
  EXPECT_EQ(reg.ReadString("A", "x", ""), "1");
}

struct TDamageCase {
  const char* what;
  std::string bytes;
};

// A linear congruential generator with a fixed seed gives the same bytes in each run, so a failure
// can be repeated. The unsigned arithmetic wraps by definition, and the shift skips the low bits,
// which repeat after short periods.
std::string Junk() {
  std::string junk;
  unsigned state = 12345;
  for (int i = 0; i < 5000; ++i) {
    state = state * 1103515245u + 12345u;
    junk += static_cast<char>(state >> 16);
  }
  return junk;
}

// Ends in the middle of the "Barva" entry, so the damage appended by each case begins there and
// the whole "Trasa" section before it stays readable. It must be defined above DamageCases, whose
// initialization uses it.
const std::string SoundStart = "[Trasa]\nPreference=3\nTyp=1111\n[Mapa]\nBarva=";

const TDamageCase DamageCases[] = {
    {"truncated inside a line", SoundStart + "12"},
    {"truncated inside an escape", SoundStart + "1\\x4"},
    {"binary junk after", SoundStart + "7\n" + Junk()},
    {"NUL bytes", SoundStart + std::string("9\0\0\0\n[\0]\n\0=\0\n", 13)},
    {"invalid UTF-8", SoundStart + "\xC5\n\xFF\xFE\xC0\xAF=\xED\xA0\x80\n"},
    {"enormous line", SoundStart + "1\n" + std::string(3 << 20, 'x') + "=" + std::string(3 << 20, 'y') + "\n"},
    {"only junk", Junk()},
};

TEST_F(RegIniFileTest, DamagedFileReadsWhatIsSoundAndDefaultsTheRest) {
  for (const TDamageCase& c : DamageCases) {
    SCOPED_TRACE(c.what);
    const AnsiString name = dir_ / "poskozeny.ini";
    WriteNative(name, c.bytes);
    {
      TRegIniFile reg(ProgramKey, name);
      // Only the case of pure junk lacks the sound start; there the defaults 0 and "111111100010"
      // are expected instead of 3 and "1111".
      bool sound = c.bytes.starts_with(SoundStart);
      EXPECT_EQ(reg.ReadInteger("Trasa", "Preference", 0), sound ? 3 : 0);
      EXPECT_EQ(reg.ReadString("Trasa", "Typ", "111111100010"), sound ? "1111" : "111111100010");
      EXPECT_EQ(reg.ReadInteger("Trasa", "SilaPreference", 5), 5);
      EXPECT_TRUE(reg.ReadBool("Trasa", "Okamzite", true));
      // The result is left open, since the damage may reach this value; the read only has to come
      // back.
      reg.ReadString("Mapa", "Barva", "");
      reg.WriteInteger("Trasa", "SilaPreference", 6);
    }
    // The write made on the damaged file was saved at the end of the scope and must be found by a
    // fresh object.
    TRegIniFile rewritten(ProgramKey, name);
    EXPECT_EQ(rewritten.ReadInteger("Trasa", "SilaPreference", 5), 6);
  }
}

}  // namespace
