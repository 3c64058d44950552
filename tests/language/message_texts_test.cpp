/*
 * Checks the built-in message tables and the objects that hold a form's messages. The tables list
 * sections in a fixed order, each with its keys and Czech defaults; a TMessageTexts starts from
 * the defaults of one section and can then be changed without touching other sections. The table
 * tests guard counts, unique keys, encoding and line breaks, and the later ones cover lookup,
 * misspelt names, binding to a form's member and finding the objects through Qt's parent tree.
 */
#include "language/message_texts.h"

#include <gtest/gtest.h>

#include <QObject>
#include <set>
#include <stdexcept>
#include <string>

#include "language/message_tables.h"
#include "platform/text/encoding.h"

namespace {

// Throws at each step that can fail: an unknown section, a key without an index, an index out of
// range. A misspelt name in a test thus ends as a failure with an exception instead of undefined
// behaviour. The reference points into the table itself.
const AnsiString& DefaultOf(std::string_view section, std::string_view key) {
  const TMessageSection* s = FindMessageSection(section);
  if (s == nullptr) throw std::invalid_argument(std::string(section));
  return s->Keys.at(s->IndexOf(key).value()).Default;
}

TEST(MessageTables, EverySectionWithItsNumberOfKeys) {
  struct TCase {
    std::string_view Section;
    std::size_t Keys;
  };
  // Order counts as well as number, since the loop compares by index. Adding a section or a key
  // means changing this list too.
  const TCase cases[] = {
      {"Form1", 24},          {"FMisto", 8},       {"FAdmin", 8},        {"FCesta", 10},
      {"FObjekt", 3},         {"FProfilTvar", 8},  {"FRozdeleni", 4},    {"FMedia", 3},
      {"FDetailMedia", 1},
      {"FTrasa", 7},          {"FDenik", 13},       {"FServis", 11},      {"FZaznam", 2},
      {"FVylet", 7},
      {"FExportObr", 2},      {"FExportHtml", 15}, {"FExport", 7},       {"FEmail", 3},
      {"FNast", 3},           {"FOblast", 1},      {"FSev", 1},          {"FSpojenaOblast", 1},
      {"FAktualizace", 1},    {"FGeocaching", 3},
      {"FExportGPX", 1},      {"FGps", 5},         {"FImportCest", 1},  {"FImportMist", 2},   {"FImportObj", 1},
      {"FStatistika", 2},     {"FZprava", 4},      {"FBublinaHrany", 6}, {"FBublinaUzlu", 1},
      {"FBublinaOblasti", 1},
  };
  // Stops the test on a different number of sections, so the loop never reads past the end of
  // either list.
  ASSERT_EQ(MessageSections().size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].Section);
    EXPECT_EQ(MessageSections()[i].Name, cases[i].Section);
    EXPECT_EQ(MessageSections()[i].Keys.size(), cases[i].Keys);
  }
}

TEST(MessageTables, KeysAreUniqueWithinTheirSection) {
  for (const TMessageSection& section : MessageSections()) {
    std::set<std::string_view> keys;
    // insert returns false in second when the key is already in the set, which marks a duplicate.
    // The set starts empty for each section, because the same key may appear in several.
    for (const TMessageKey& key : section.Keys)
      EXPECT_TRUE(keys.insert(key.Key).second) << section.Name << "/" << key.Key;
  }
}

TEST(MessageTables, DefaultsAreWindows1250) {
  struct TCase {
    std::string_view Section, Key;
    AnsiString Expected;
  };
  const TCase cases[] = {
      {"Form1", "UlozitTrasu",
       "P\xF8"
       "ejete si ulo\x9Eit trasu?"},
      {"FMisto", "ChybnaSirka",
       "M\xEDsto m\xE1 nep\xF8\xEDpustnou zem\xECpisnou \x9A\xED\xF8ku. Zadajte ji v rozsahu od -90\xB0 do "
       "90\xB0."},
      {"FBublinaHrany", "Dolu", "dol\xF9"},
      {"FGeocaching", "UlozitKese",
       "Seznam ke\x9A\xED byl zm\xECn\xECn, p\xF8"
       "ejete si jej ulo\x9Eit?"},
      {"FZprava", "Varovani", "Varov\xE1n\xED"},
      // Kept as the program has always spelt them.
      {"FExportObr", "ExportUspesny", "Export do obr\xE1zku prob\xEChl \xFAp\xEC\x9An\xEC."},
      {"FCesta", "StejnaMista", "Cesta nem\xE1 spr\xE1v\xEC zvolena krajn\xED m\xEDsta."},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(DefaultOf(c.Section, c.Key), c.Expected) << c.Section << "/" << c.Key;
}

TEST(MessageTables, OnlyTheRouteErrorHoldsALineBreak) {
  // The expected text is written in UTF-8 and converted, so this also compares the table's bytes
  // with the result of Utf8ToAnsi.
  EXPECT_EQ(DefaultOf("Form1", "ChybaTrasy"),
            Utf8ToAnsi("Otevřená trasa ukazuje na neexistující místa nebo cesty.\n"
                       "Opravíte ji jednoduše tak, že stisknete tlačítko 'Hledat', prohlédnete si, zda jste "
                       "s vyhledanou trasou spokojeni a poté trasu znovu uložíte."));
  for (const TMessageSection& section : MessageSections())
    for (const TMessageKey& key : section.Keys)
      if (key.Key != "ChybaTrasy") {
        // Carriage returns count as line breaks too. A new message with several lines has to be
        // exempted here by its key.
        EXPECT_EQ(key.Default.find_first_of("\r\n"), AnsiString::npos) << key.Key;
      }
}

TEST(MessageTables, OnlyTheBaseCaptionsAreFormCaptions) {
  // Section and key are joined with a slash, so a caption flag on the wrong section would show up
  // as well.
  std::set<std::string> captions;
  for (const TMessageSection& section : MessageSections())
    for (const TMessageKey& key : section.Keys)
      if (key.FormCaption) captions.insert(std::string(section.Name) + "/" + std::string(key.Key));
  EXPECT_EQ(captions, (std::set<std::string>{"FDenik/FDenik", "FServis/FServis"}));
  EXPECT_EQ(DefaultOf("FDenik", "FDenik"), "Den\xEDk");
}

TEST(MessageTexts, StartAsTheCzechDefaults) {
  QObject form;
  // The form is declared first and so destroyed last. The texts are gone by then and have left its
  // list of children; in the other order the parent would try to delete an object on the stack.
  TMessageTexts texts("FCesta", &form);
  EXPECT_EQ(texts.Text("IDExistuje"), "Cesta s uveden\xFDm ID je ji\x9E v datab\xE1zi.");
  EXPECT_EQ(texts.Text("MistoJeTZ"), DefaultOf("FCesta", "MistoJeTZ"));
}

TEST(MessageTexts, OneKeyNameInSeveralSectionsIsIndependent) {
  QObject form;
  TMessageTexts place("FMisto", &form);
  TMessageTexts way("FCesta", &form);
  TMessageTexts object("FObjekt", &form);
  // Three sections use this key with different defaults. Changing one must leave the other two at
  // theirs.
  way.SetText("IDExistuje", "Way ID taken.");
  EXPECT_EQ(way.Text("IDExistuje"), "Way ID taken.");
  EXPECT_EQ(place.Text("IDExistuje"), "M\xEDsto s uveden\xFDm ID je ji\x9E v datab\xE1zi.");
  EXPECT_EQ(object.Text("IDExistuje"), "Objekt s uveden\xFDm ID je ji\x9E v datab\xE1zi.");
}

TEST(MessageTexts, MisspeltNamesThrow) {
  QObject form;
  EXPECT_THROW(TMessageTexts("FNeni", &form), std::invalid_argument);
  TMessageTexts texts("Form1", &form);
  // Reading and writing both refuse an unknown key, and the second name shows that case matters:
  // it differs from a real key in its first letter alone.
  EXPECT_THROW((void)texts.Text("UlozitTrasy"), std::out_of_range);
  EXPECT_THROW(texts.SetText("ulozitTrasu", "x"), std::out_of_range);
}

TEST(MessageTexts, ABoundKeyLivesInTheFormsMember) {
  QObject form;
  AnsiString question = "old";
  TMessageTexts texts("FNast", &form);
  // Binding overwrites the member at once, so "old" gives way to the default. From then on the
  // member is the storage: SetTextAt writes to it and Text reads what the form has put there. The
  // member must outlive its use through the texts.
  texts.Bind("Prednastavene", question);
  EXPECT_EQ(question, DefaultOf("FNast", "Prednastavene"));
  // Index 0 has to be the position of Prednastavene in its section, since this call goes by number
  // and not by name.
  texts.SetTextAt(0, "Reset everything?");
  EXPECT_EQ(question, "Reset everything?");
  question = "Changed by the form";
  EXPECT_EQ(texts.Text("Prednastavene"), "Changed by the form");
}

TEST(MessageTexts, AreFoundAmongTheFormsChildren) {
  QObject form;
  QObject panel(&form);
  auto* own = new TMessageTexts("FMedia", &form);
  // Hangs below the panel, not directly below the form. findChildren searches the whole tree by
  // default and finds both; their parents delete them.
  auto* nested = new TMessageTexts("FZprava", &panel);
  const QList<TMessageTexts*> found = form.findChildren<TMessageTexts*>();
  EXPECT_EQ(found.size(), 2);
  EXPECT_TRUE(found.contains(own));
  EXPECT_TRUE(found.contains(nested));
}

}  // namespace
