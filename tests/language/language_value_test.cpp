/*
 * Checks the spelling of texts as ini values: line breaks, backslashes, outer blanks and quotes
 * must come back unchanged. The first test goes through a saved file, the others call the encoder
 * and the decoder directly.
 */
#include "language/language_value.h"

#include <gtest/gtest.h>

#include <string>

#include "language/language_file.h"
#include "tests/platform/files/scratch_folder.h"

namespace {

TEST(LanguageValue, EveryTextSurvivesAWindows1250File) {
  const AnsiString texts[] = {
      "Hledat",
      "P\xF8"
      "ejete si ulo\x9Eit trasu?",
      "first line\nsecond line",
      "\r\nCRLF\r\n",
      "C:\\novy\\",
      "a literal \\n and \\r",
      "ends in a backslash \\",
      "backslash before a line feed \\\n",
      "\\\\ two",
      " Profil ",
      "\tTab",
      "'Hledat'",
      "\"quoted\"",
      "\"",
      "'half",
      "",
      "   ",
      "= ; [x]",
  };
  TScratchFolder folder;
  const AnsiString path = folder / "texts.ini";
  TLanguageFile written(path);
  for (std::size_t i = 0; i < std::size(texts); ++i) written.WriteText("Texty", std::to_string(i), texts[i]);
  ASSERT_TRUE(written.Save());
  // A second object reads from disk, so the texts cannot come from the memory of the first.
  const TLanguageFile read(path);
  for (std::size_t i = 0; i < std::size(texts); ++i)
    EXPECT_EQ(read.ReadText("Texty", std::to_string(i), "(missing)"), texts[i]) << i;
  EXPECT_EQ(read.ReadText("Texty", "99", "(missing)"), "(missing)");
  EXPECT_EQ(read.ReadText("Jine", "0", "(missing)"), "(missing)");
}

// A backslash is doubled only where it would be misread: before an n, or before a line feed, which
// gives three backslashes and an n. Quotes are added around outer blanks or a text already in
// quotes.
TEST(LanguageValue, OnlyWhatTheFileWouldLoseIsSpeltDifferently) {
  struct TCase {
    AnsiString Text;
    std::string Value;
  };
  const TCase cases[] = {
      {"Hledat", "Hledat"},
      {"P\xF8"
       "ejete si?",
       "P\xF8"
       "ejete si?"},
      {"C:\\Temp\\x", "C:\\Temp\\x"},
      {"a \"b\" c", "a \"b\" c"},
      {"'half", "'half"},
      {"V trase (#).", "V trase (#)."},
      {"a\nb", "a\\nb"},
      {"a\r\nb", "a\\r\\nb"},
      {"\\n", "\\\\n"},
      {"\\\n", "\\\\\\n"},
      {" Profil ", "\" Profil \""},
      {"'x'", "\"'x'\""},
  };
  for (const TCase& c : cases) EXPECT_EQ(EncodeLanguageValue(c.Text), c.Value) << c.Text;
}

// Backslash and n become a line feed; a backslash before T, x or t, or at the end, stays as it is.
TEST(LanguageValue, HandWrittenBackslashesStay) {
  EXPECT_EQ(DecodeLanguageValue("C:\\Temp\\x"), "C:\\Temp\\x");
  EXPECT_EQ(DecodeLanguageValue("tab \\t, end \\"), "tab \\t, end \\");
  EXPECT_EQ(DecodeLanguageValue("one\\ntwo"), "one\ntwo");
}

}  // namespace
