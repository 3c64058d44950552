/*
 * Checks the INI reader and writer on text held in memory and on files in a scratch folder.
 * SetText or the constructor's file name supplies the content, reads and writes then work on the
 * copy in memory, and UpdateFile puts it on disk and reports whether that worked. Section and key
 * names match without regard to case, while values keep their exact bytes in Windows-1250. Reads
 * take a default for whatever is missing or cannot be understood.
 */
#include "platform/settings/ini_file.h"

#include <gtest/gtest.h>

#include "tests/platform/files/scratch_folder.h"

namespace {

// A language file as a translator's editor leaves it: Windows-1250, CRLF, comments.
const char LanguageFile[] =
    "klic=pred sekci\r\n"
    "; preklad\r\n"
    "[FCesta]\r\n"
    "  BOK  =  OK  \r\n"
    "BStorno=Zru\x9Ait\r\n"
    "bok=druhy\r\n"
    "\r\n"
    "[NazevTypuMista]\n"
    "0=(Nezn\xE1m\xFD)\n"
    "1=\"  v uvozovk\xE1" "ch  \"\n"
    "bez rovnitka\n"
    "=bez klice\n"
    "[fcesta]\n"
    "LNazev=N\xE1zev\n"
    "BOK=treti\n";

// The sample mixes CRLF and LF, blanks around names and values, a key before the first section,
// duplicates and lines that are no pairs.
TEST(IniFile, ReadsAsWindowsProfilesDo) {
  TIniFile ini;
  ini.SetText(LanguageFile);
  EXPECT_EQ(ini.ReadString("FCesta", "BOK", "x"), "OK");
  EXPECT_EQ(ini.ReadString("fcesta", "bok", "x"), "OK");  // first of the duplicates
  EXPECT_EQ(ini.ReadString("FCESTA", "BStorno", "x"), "Zru\x9Ait");
  EXPECT_EQ(ini.ReadString("FCesta", "LNazev", "x"), "N\xE1zev");  // repeated section merged
  EXPECT_EQ(ini.ReadString("NazevTypuMista", "0", "x"), "(Nezn\xE1m\xFD)");
  // One pair of surrounding quotes is removed, and the blanks inside it survive the trimming.
  EXPECT_EQ(ini.ReadString("NazevTypuMista", "1", "x"), "  v uvozovk\xE1" "ch  ");
  // A key above the first section belongs to no section, not even to one with an empty name.
  EXPECT_EQ(ini.ReadString("", "klic", "x"), "x");
  EXPECT_FALSE(ini.ValueExists("NazevTypuMista", "bez rovnitka"));
  EXPECT_EQ(ini.ReadString("Chybi", "BOK", "vychozi"), "vychozi");

  TStringList sections, keys;
  ini.ReadSections(sections);
  EXPECT_EQ(sections.Items(), (std::vector<AnsiString>{"FCesta", "NazevTypuMista"}));
  ini.ReadSection("fcesta", keys);
  // Merged sections list each key once, in the spelling and place of its first appearance, so
  // "bok" and the later "BOK" add nothing.
  EXPECT_EQ(keys.Items(), (std::vector<AnsiString>{"BOK", "BStorno", "LNazev"}));
}

TEST(IniFile, NumbersAndSwitches) {
  TIniFile ini;
  ini.SetText("[Motiv]\nBarva=0x9F6B00\nSirka= -12 \nText=modra\nNula=0\nDva=2\nPrazdna=\n");
  EXPECT_EQ(ini.ReadInteger("Motiv", "Barva", 0), 0x9F6B00);
  EXPECT_EQ(ini.ReadInteger("Motiv", "Sirka", 0), -12);
  EXPECT_EQ(ini.ReadInteger("Motiv", "Text", 7), 7);
  // An empty value counts as no number and gives the default, just as a missing key does.
  EXPECT_EQ(ini.ReadInteger("Motiv", "Prazdna", 7), 7);
  EXPECT_EQ(ini.ReadInteger("Motiv", "Chybi", 7), 7);
  EXPECT_FALSE(ini.ReadBool("Motiv", "Nula", true));
  EXPECT_TRUE(ini.ReadBool("Motiv", "Dva", false));
  // Text that is no number gives the default here too, so the same value reads as true and then as
  // false.
  EXPECT_TRUE(ini.ReadBool("Motiv", "Text", true));
  EXPECT_FALSE(ini.ReadBool("Motiv", "Text", false));
}

TEST(IniFile, CzechRoundTripThroughTheFileKeepsOrderAndBytes) {
  TScratchFolder dir;
  const AnsiString name = dir / "motiv.ini";
  {
    TIniFile ini(name);
    ini.WriteString("Profil", "Nazev", "\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2");  // "Žluťoučký kůň"
    ini.WriteInteger("Profil", "BarvaZeme1", 0x9F6B00);
    ini.WriteBool("Profil", "Nebe", false);
    ini.WriteString("Mapa", "Radek", "dva\r\nradky");
    ini.WriteString("profil", "nazev", "\xC8" "esk\xFD");  // same key, other case
    ASSERT_TRUE(ini.UpdateFile());
  }
  // The line break in "Radek" becomes two blanks, one for each byte, since a value on a line of
  // its own would be read back as another entry. The second write of "nazev" replaced the value in
  // place and kept the first spelling.
  EXPECT_EQ(ReadNative(name),
            "[Profil]\r\nNazev=\xC8" "esk\xFD\r\nBarvaZeme1=10447616\r\nNebe=0\r\n"
            "\r\n[Mapa]\r\nRadek=dva  radky\r\n");
  TIniFile again(name);
  EXPECT_EQ(again.ReadString("PROFIL", "NAZEV", ""), "\xC8" "esk\xFD");
  EXPECT_EQ(again.ReadInteger("Profil", "BarvaZeme1", 0), 0x9F6B00);
  EXPECT_FALSE(again.ReadBool("Profil", "Nebe", true));
}

TEST(IniFile, EraseAndDelete) {
  TIniFile ini;
  ini.SetText("[A]\nx=1\ny=2\n[B]\nz=3\n[Prazdna]\n");
  EXPECT_FALSE(ini.SectionExists("Prazdna"));  // no keys, as Windows answers
  ini.DeleteKey("a", "X");
  EXPECT_FALSE(ini.ValueExists("A", "x"));
  EXPECT_TRUE(ini.ValueExists("A", "y"));
  ini.EraseSection("b");
  EXPECT_FALSE(ini.SectionExists("B"));
  EXPECT_EQ(ini.ReadString("B", "z", "pryc"), "pryc");
  ini.WriteString("B", "z", "zpet");
  // An erased section that is written again goes to the end, and the empty one stays in the text
  // although SectionExists denies it.
  EXPECT_EQ(ini.Text(), "[A]\r\ny=2\r\n\r\n[Prazdna]\r\n\r\n[B]\r\nz=zpet\r\n");
}

TEST(IniFile, MissingOrUnwritableFiles) {
  TScratchFolder dir;
  TIniFile missing(dir / "chybi.ini");
  EXPECT_FALSE(missing.SectionExists("A"));
  EXPECT_EQ(missing.FileName(), dir / "chybi.ini");

  WriteNative(dir / "stary.ini", "[A]\r\nx=1\r\n");
  TIniFile ini(dir / "stary.ini");
  ini.WriteString("A", "x", "2");
  ini.SetText("[A]\nx=3\n");
  // SetText replaces the whole content, including the "2" written just before.
  EXPECT_EQ(ini.ReadString("A", "x", ""), "3");

  TIniFile nowhere(dir / "chybi/soubor.ini");
  nowhere.WriteString("A", "x", "1");
  EXPECT_FALSE(nowhere.UpdateFile());
  EXPECT_FALSE(TIniFile().UpdateFile());
}

TEST(IniFile, JunkNeverCrashes) {
  static const char raw[] = "[A]\nx=1\n\0\0[\xFF\xFE=\n[B\n=\n]\n[]\nk=\x00v\n";
  // The explicit length keeps the NUL bytes; built from the pointer alone, the string would end at
  // the first one.
  std::string junk(raw, sizeof raw - 1);
  // As 37 is odd, the 256 steps give each byte value exactly once.
  for (int i = 0; i < 256; ++i) junk += static_cast<char>(i * 37);
  junk += "\n[C]\ny=" + std::string(1 << 20, 'w') + "\n";
  TIniFile ini;
  ini.SetText(junk);
  EXPECT_EQ(ini.ReadString("A", "x", ""), "1");
  EXPECT_EQ(ini.ReadString("C", "y", "").size(), size_t{1} << 20);
}

}  // namespace
