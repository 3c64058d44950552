/*
 * Checks the tables of translatable names: filling them from a language file, with defaults for
 * keys the file lacks, and writing missing keys back into such a file. Many tests walk
 * NameTableMembers(), whose items give a section, a size, the defaults and access to one table
 * inside a TNazvyKonstant, so a table added there is checked by the same loops. The fixture's
 * tests work in a temporary folder; the others use a TIniFile in memory or none.
 */
#include "model/name_tables.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/text/encoding.h"

namespace {

// Every entry of every member, compared with the member's defaults.
void ExpectAllDefaults(const TNazvyKonstant& names) {
  for (const TNameTableMember& m : NameTableMembers()) {
    const auto entries = m.ConstEntries(names);
    const auto defaults = m.Defaults();
    // The index runs over the entries and is used on the defaults too, so both must have the same
    // length; the first test below checks that.
    for (std::size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(entries[i], defaults[i]) << m.Section << " " << i;
  }
}

class LanguageFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "name_tables_XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so the pattern has to be a writable string and
    // names the folder only after this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Writes the bytes as they are (Windows-1250) and returns the file's name.
  AnsiString Write(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = folder_ / name;
    // The unnamed stream closes at the end of the statement, so the bytes are written out before a
    // test opens the file; binary mode keeps line ends as given.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }
  AnsiString Missing() const { return (folder_ / "Nenalezeny.ini").string(); }

  std::filesystem::path folder_;
};

TEST(NameTableMembers, CoverTheMembersInOrderWithTheirDefaults) {
  TNazvyKonstant names;
  const auto* begin = reinterpret_cast<const char*>(&names);
  const char* previousEnd = begin;
  std::set<std::string_view> sections;
  std::size_t total = 0;
  for (const TNameTableMember& m : NameTableMembers()) {
    const auto entries = m.Entries(names);
    EXPECT_EQ(entries.size(), m.Size) << m.Section;
    EXPECT_EQ(m.ConstEntries(names).data(), entries.data()) << m.Section;
    EXPECT_EQ(m.Defaults().size(), m.Size) << m.Section;
    const auto* first = reinterpret_cast<const char*>(entries.data());
    // Equality means adjacent tables and a gap is allowed, but an overlap or a swapped pair in the
    // list fails.
    EXPECT_GE(first, previousEnd) << m.Section << " is out of declaration order";
    previousEnd = reinterpret_cast<const char*>(entries.data() + entries.size());
    // insert reports false for a section seen before; two tables sharing one would read the same
    // keys.
    EXPECT_TRUE(sections.insert(m.Section).second) << m.Section;
    total += m.Size;
  }
  EXPECT_LE(previousEnd, begin + sizeof names);
  // The total has to be changed together with the size of a table.
  EXPECT_EQ(total, 270u);
  EXPECT_EQ(NameTableMembers()[8].Section, "NazevTypuMista");
  EXPECT_EQ(NameTableMembers()[8].Entries(names).data(), names.PlaceTypeNames.data());
}

TEST(NameTables, DefaultConstructedIsEmpty) {
  const TNazvyKonstant names;
  for (const TNameTableMember& m : NameTableMembers())
    for (const AnsiString& entry : m.ConstEntries(names)) EXPECT_TRUE(entry.empty()) << m.Section;
}

TEST_F(LanguageFile, MissingFileGivesTheDefaults) {
  TNazvyKonstant names;
  names.FillFromFile(Missing());
  ExpectAllDefaults(names);
  EXPECT_EQ(names.PlaceTypeNames[75], "Trasform\xE1tor");
  EXPECT_EQ(AnsiToUtf8(names.SkiMarkingNames[10]), "Tyčové značení");
}

TEST_F(LanguageFile, OneKeyChangesOnlyItsEntry) {
  const AnsiString roundabout = Utf8ToAnsi("Kruhová křižovatka");
  TNazvyKonstant names;
  names.FillFromFile(Write("Jazyk.ini", "[NazevTypuMista]\r\n96=" + roundabout + "\r\n"));
  EXPECT_EQ(names.PlaceTypeNames[96], roundabout);
  // With the changed entry put back, the full comparison shows that no neighbour was touched.
  names.PlaceTypeNames[96] = DefaultPlaceTypeNames()[96];
  ExpectAllDefaults(names);
}

TEST_F(LanguageFile, KeysAreDecimalWithoutLeadingZeros) {
  TNazvyKonstant names;
  // Entries are looked up as 7 and 0, so 07 and 00 count as unknown keys and the Czech defaults
  // stay. Months are numbered from zero: index 7 is August.
  names.FillFromFile(Write("Jazyk.ini", "[NazevMesice]\r\n07=August\r\n00=January\r\n"));
  EXPECT_EQ(AnsiToUtf8(names.MonthNames[7]), "Srpen");
  EXPECT_EQ(AnsiToUtf8(names.MonthNames[0]), "Leden");
}

TEST_F(LanguageFile, EmptyValueGivesAnEmptyName) {
  TNazvyKonstant names;
  // A key with nothing after the equals sign is present, so it overrides the default; entry 3 has
  // no key and keeps its own.
  names.FillFromFile(Write("Jazyk.ini", "[NazevVetru]\r\n2=\r\n[NazevTypuProfilu]\r\n1=Speed\r\n"));
  EXPECT_EQ(names.WindNames[2], "");
  EXPECT_EQ(names.WindNames[3], DefaultWindNames()[3]);
  EXPECT_EQ(names.ProfileKindNames[1], "Speed");
}

TEST_F(LanguageFile, EveryFillRewritesEveryEntry) {
  TNazvyKonstant names;
  names.FillFromFile(Write("English.ini", "[NazevMesice]\r\n7=August\r\n[NazevPocasi]\r\n1=\r\n"));
  ASSERT_EQ(names.MonthNames[7], "August");
  // Neither values from an earlier file nor ones assigned directly may survive the next fill.
  names.CompassSideNames[0] = "left over";
  names.FillFromFile(Missing());
  ExpectAllDefaults(names);
}

TEST_F(LanguageFile, FillsFromAnIniFileHeldInMemory) {
  TIniFile ini;
  ini.SetText("[NazevZnaceniLyze]\r\n10=Poles\r\n");
  TNazvyKonstant names;
  names.Fill(ini);
  EXPECT_EQ(names.SkiMarkingNames[10], "Poles");
  EXPECT_EQ(names.SkiMarkingNames[9], DefaultSkiMarkingNames()[9]);
}

TEST(NameTables, CopiesAreIndependent) {
  TNazvyKonstant master;
  master.Fill(TIniFile());
  TNazvyKonstant copy = master;
  copy.MonthNames[0] = "January";
  EXPECT_EQ(master.MonthNames[0], DefaultMonthNames()[0]);
  master.PlaceTypeNames[1] = "Signpost";
  EXPECT_EQ(copy.PlaceTypeNames[1], DefaultPlaceTypeNames()[1]);
  copy = master;
  EXPECT_EQ(copy.PlaceTypeNames[1], "Signpost");
  EXPECT_EQ(copy.MonthNames[0], DefaultMonthNames()[0]);
}

// A file whose every name key holds "x" + section + index.
TIniFile CompleteTranslation() {
  TIniFile ini;
  for (const TNameTableMember& m : NameTableMembers())
    for (std::size_t i = 0; i < m.Size; ++i)
      ini.WriteString(AnsiString(m.Section), std::to_string(i), "x" + AnsiString(m.Section) + std::to_string(i));
  return ini;
}

TEST(LanguageFileGenerator, WritesNothingIntoACompleteFile) {
  TNazvyKonstant names;
  names.Fill(TIniFile());
  TIniFile ini = CompleteTranslation();
  // The whole text is compared, so a rewritten value or a reordered key would show, not just an
  // added one.
  const AnsiString before = ini.Text();
  names.WriteMissing(ini);
  EXPECT_EQ(ini.Text(), before);
}

TEST(LanguageFileGenerator, WritesEveryEntryIntoANewFile) {
  TNazvyKonstant names;
  names.Fill(TIniFile());
  names.MonthNames[7] = "August";
  // An emptied name still needs its key in the file, or the next fill would bring the default
  // back.
  names.WindNames[2] = "";
  TIniFile ini;
  names.WriteMissing(ini);
  for (const TNameTableMember& m : NameTableMembers()) {
    const auto entries = m.ConstEntries(names);
    for (std::size_t i = 0; i < m.Size; ++i) {
      const AnsiString section(m.Section), key = std::to_string(i);
      EXPECT_TRUE(ini.ValueExists(section, key)) << section << " " << key;
      EXPECT_EQ(ini.ReadString(section, key, "missing"), entries[i]) << section << " " << key;
    }
  }
  // What the generator wrote reads back as the same tables.
  TNazvyKonstant reread;
  reread.Fill(ini);
  for (const TNameTableMember& m : NameTableMembers()) {
    const auto a = m.ConstEntries(names);
    const auto b = m.ConstEntries(reread);
    EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end())) << m.Section;
  }
}

TEST(LanguageFileGenerator, CompletesAPartialFileAndKeepsWhatIsThere) {
  TNazvyKonstant names;
  names.Fill(TIniFile());
  TIniFile ini;
  // Key 3 is present though empty, so it must not be completed; the unrelated Form1 section has to
  // survive.
  ini.SetText("[Form1]\r\nBOK=OK\r\n[NazevMesice]\r\n7=August\r\n3=\r\n");
  names.WriteMissing(ini);
  EXPECT_EQ(ini.ReadString("NazevMesice", "7", ""), "August");
  EXPECT_EQ(ini.ReadString("NazevMesice", "3", "missing"), "");
  EXPECT_EQ(ini.ReadString("NazevMesice", "8", ""), DefaultMonthNames()[8]);
  EXPECT_EQ(ini.ReadString("Form1", "BOK", ""), "OK");
}

}  // namespace
