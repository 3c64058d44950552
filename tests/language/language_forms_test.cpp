/*
 * Checks how a language file is written from a set of forms and how it is read back onto them,
 * using files in a scratch folder. The fixture starts with Czech forms: File puts a given text on
 * disk, Written has the forms write theirs, and Apply loads a file onto the forms, the name tables
 * and the preferences. The tests then compare either the keys and values in the file or the texts
 * the forms now hold. GoogleTest builds a new fixture for each test, so no change carries over.
 * The last test needs no forms and checks when the pass over the components is run.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <set>
#include <string>

#include "language/language_commands.h"
#include "language/language_file.h"
#include "language/language_loader.h"
#include "language/message_texts.h"
#include "platform/graphics/qt_string.h"
#include "platform/settings/ini_file.h"
#include "platform/ui/qt_list_view.h"
#include "tests/language/test_forms.h"
#include "tests/platform/files/scratch_folder.h"

namespace {

// A translation as a translator would write it, in Windows-1250.
constexpr std::string_view EnglishFile =
    "[Form1]\r\n"
    "Form1=English main window\r\n"
    "MMapa=&Map\r\n"
    "MOtevritOblast=&Open...\r\n"
    "BOtevritOblast=Open a map...\r\n"
    "BDenik=Diary...\r\n"
    "GBTrasa=Route\r\n"
    "BNajdiTrasu=Search\r\n"
    "LPartner=\"Main partner \"\r\n"
    "LVItinerar0=Place\r\n"
    "LVItinerar1=mi\r\n"
    "TSTrasa0=\" Profile \"\r\n"
    "TSTrasa1=\" Itinerary \"\r\n"
    "TSTrasa2=\" Statistics \"\r\n"
    "UlozitTrasu=Do you want to save the route?\r\n"
    "ChybaTrasy=The route points to missing places.\\nPress 'Search' and save it again.\r\n"
    "[FMisto]\r\n"
    "FMisto=Place information\r\n"
    "TSObecne=General\r\n"
    "CBVyska=Show the height\r\n"
    "RBStupne=Degrees\r\n"
    "BOK=Fine\r\n"
    "IDExistuje=A place with this ID exists.\r\n"
    "[FNast]\r\n"
    "UkazkovyText=The quick brown fox\r\n"
    "Prednastavene=Forget all settings?\r\n"
    "[FDenik]\r\n"
    "FDenik=Diary\r\n"
    "UlozitDenik=Save the diary?\r\n"
    "[NazevTypuCesty]\r\n"
    "1=Path\r\n";

class LanguageFiles : public ::testing::Test {
 protected:
  AnsiString File(std::string_view name, std::string_view text) const {
    const AnsiString path = folder / name;
    WriteNative(path, text);
    return path;
  }
  // A new TLanguageFile is built on each call, so a test can apply a file it has just written.
  // With formPass false most components keep their texts, while names and messages are still read.
  void Apply(const AnsiString& path, bool formPass = true) {
    ApplyLanguage(TLanguageFile(path), forms.Forms(), formPass, forms.Names, forms.Preferences);
  }
  // Takes the texts the forms hold at the moment of the call, so call it before applying another
  // language if the Czech texts are wanted. The name is fixed: a second call in one test would
  // write into the file of the first, and writing into an existing file keeps some of its values.
  AnsiString Written() {
    const AnsiString path = folder / "written.ini";
    EXPECT_TRUE(WriteLanguageFile(path, forms.Forms(), forms.Names));
    return path;
  }
  // A set drops the order of the keys, so the tests that use it check which keys exist and not
  // where they stand.
  static std::set<std::string> KeysOf(const TIniFile& file, const AnsiString& section) {
    TStringList keys;
    file.ReadSection(section, keys);
    std::set<std::string> set;
    for (int i = 0; i < keys.Count(); ++i) set.insert(keys[i]);
    return set;
  }
  struct TValue {
    const char *Section, *Key;
    AnsiString Value;
  };
  // The fallback "(none)" tells a missing key from one with an empty value, which a fallback of ""
  // would hide.
  static void ExpectValues(const TIniFile& file, std::initializer_list<TValue> values) {
    for (const TValue& v : values) EXPECT_EQ(file.ReadString(v.Section, v.Key, "(none)"), v.Value) << v.Key;
  }
  // The built-in text of a message. Section and key must both exist in the message tables, since
  // neither lookup is checked before it is dereferenced.
  static AnsiString Czech(std::string_view section, std::string_view key) {
    const TMessageSection* s = FindMessageSection(section);
    return s->Keys[*s->IndexOf(key)].Default;
  }

  TScratchFolder folder;
  TTestForms forms;
};

TEST_F(LanguageFiles, WriterWritesTheTextsOfTheKindsTableAndNothingElse) {
  // The new title differs from the built-in message text of FDenik/FDenik, so the value found
  // under that key shows which of the two was written.
  forms.Diary.setWindowTitle(ToQString("Den\xEDk v\xFDlet\xF9"));
  const TIniFile file(Written());
  // Lists and tab bars give one key per column or tab, the component's name followed by its index.
  // LDelka and MJazyk, tagged -1, are absent, and so are the empty LVPrazdny and TSPrazdny and the
  // form's own key Form1.
  std::set<std::string> main = {"MMapa",    "MOtevritOblast", "MFunkce",  "BOtevritOblast", "BDenik",
                                "GBTrasa",  "BNajdiTrasu",    "LPartner", "LVItinerar0",    "LVItinerar1",
                                "TSTrasa0", "TSTrasa1",       "TSTrasa2"};
  // Components and messages share the form's section, so the expected keys are the union of both.
  for (const TMessageKey& key : FindMessageSection("Form1")->Keys) main.insert(std::string(key.Key));
  EXPECT_EQ(KeysOf(file, "Form1"), main);
  // BMin and TSMapa are left out for their tag of -1. The line edit, the combo box, the label LX
  // and the file dialog give no keys either, although their tag is 0.
  std::set<std::string> place = {"FMisto", "TSObecne", "CBVyska", "RBStupne", "BOK"};
  for (const TMessageKey& key : FindMessageSection("FMisto")->Keys) place.insert(std::string(key.Key));
  EXPECT_EQ(KeysOf(file, "FMisto"), place);
  // Three of these are the message keys of FNast; the other two are the window title and the
  // sample text.
  EXPECT_EQ(KeysOf(file, "FNast"), (std::set<std::string>{"FNast", "UkazkovyText", "Prednastavene", "NastaveniNeulozeno",
                                                         "MotivNeulozen"}));

  ExpectValues(
      file, {
                {"Form1", "MOtevritOblast", "&Otev\xF8\xEDt..."},
                {"Form1", "BOtevritOblast", "Otev\xF8\xEDt mapu..."},
                {"Form1", "BDenik", "Den\xEDk..."},
                {"Form1", "LVItinerar0", "M\xEDsto"},
                {"Form1", "TSTrasa1", " Itiner\xE1\xF8 "},  // quoted in the file, read back with its blanks
                {"FMisto", "FMisto", "Informace o m\xEDst\xEC"},
                {"FMisto", "TSObecne", "Obecn\xE9"},
                {"FMisto", "CBVyska", "Zobrazit v\xFD\x9Aku"},
                {"FNast", "UkazkovyText", "P\xF8\xEDli\x9A \x9Elu\x9Do\xE8k\xFD k\xF9\xF2"},
                // The form pass writes the caption under the key; the message pass leaves it alone.
                {"FDenik", "FDenik", "Den\xEDk v\xFDlet\xF9"},
                {"FDenik", "UlozitDenik", Czech("FDenik", "UlozitDenik")},
                // Sections of forms that are not there yet: their built-in texts.
                {"FCesta", "MistoJeTZ", Czech("FCesta", "MistoJeTZ")},
                {"NazevTypuCesty", "1",
                 "P\xEC\x9A"
                 "ina"},
            });
}

// The order is that of the fixture's form list, then the name tables, then those message sections
// that no earlier step has created. FDenik has messages too but stays in fourth place, where its
// form put it.
TEST_F(LanguageFiles, ANewFileHoldsTheFormsThenTheNameTablesThenTheMessages) {
  TStringList sections;
  TIniFile(Written()).ReadSections(sections);
  // Guards the indexes below: the loop reads entries 0 to 6, and the last entry must lie beyond
  // them.
  ASSERT_GT(sections.Count(), 7);
  const char* const first[] = {
      "Form1", "FMisto", "FNast", "FDenik", "NazevStatistiky", "NazevTistenehoSloupce", "NazevTypuMista"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(sections[i], first[i]);
  EXPECT_EQ(sections[sections.Count() - 1], "FBublinaOblasti");
}

// An ini value ends with its line, so the line feed is written as a backslash and an n. The search
// text holds those two characters, not a real line break.
TEST_F(LanguageFiles, TheRouteErrorKeepsItsLineFeedOnOneLine) {
  const AnsiString path = Written();
  const std::string text = ReadNative(path);
  EXPECT_NE(text.find("ChybaTrasy=Otev\xF8"
                      "en\xE1 trasa ukazuje na neexistuj\xED"
                      "c\xED m\xEDsta nebo cesty.\\nOprav"),
            std::string::npos);
  // Spoils the text first, so the comparison passes only if loading really puts the message back.
  forms.MainTexts->SetText("ChybaTrasy", "lost");
  Apply(path);
  EXPECT_EQ(forms.MainTexts->Text("ChybaTrasy"), Czech("Form1", "ChybaTrasy"));
}

// A round trip: the snapshot and the Czech file are both taken before English is applied, because
// the writer copies what the forms show at that time.
TEST_F(LanguageFiles, SwitchingToAnotherLanguageAndBackRestoresEveryText) {
  const std::map<std::string, AnsiString> czech = forms.Snapshot();
  const AnsiString czechFile = Written();
  Apply(File("English.ini", EnglishFile));

  // The English file has a key Form1 in the section Form1, yet the main window keeps its title.
  // The other forms do take theirs from the key named like the form.
  EXPECT_EQ(forms.Main.windowTitle(), "Snehostopy 2.54");
  EXPECT_EQ(forms.MMapa->title(), "&Map");
  EXPECT_EQ(forms.MOtevritOblast->text(), "&Open...");
  // The tool button and the tool bar's action take their value as the hint, while the menu's
  // action above takes it as its text.
  EXPECT_EQ(forms.BOtevritOblast->toolTip(), "Open a map...");
  EXPECT_EQ(forms.BDenik->toolTip(), "Diary...");
  EXPECT_EQ(forms.GBTrasa->title(), "Route");
  EXPECT_EQ(forms.BNajdiTrasu->text(), "Search");
  // The trailing blank survives because the value is quoted in the file.
  EXPECT_EQ(forms.LPartner->text(), "Main partner ");
  EXPECT_EQ(forms.LVItinerar->List().Column(0).Caption, "Place");
  EXPECT_EQ(forms.LVItinerar->List().Column(1).Caption, "mi");
  EXPECT_EQ(forms.TSTrasa->tabText(2), " Statistics ");
  EXPECT_EQ(forms.Place.windowTitle(), "Place information");
  EXPECT_EQ(forms.PCMisto->tabText(0), "General");
  EXPECT_EQ(forms.CBVyska->text(), "Show the height");
  EXPECT_EQ(forms.RBStupne->text(), "Degrees");
  EXPECT_EQ(forms.BOK->text(), "Fine");
  EXPECT_EQ(forms.Diary.windowTitle(), "Diary");
  EXPECT_EQ(forms.EMUkazkovyText->toPlainText(), "The quick brown fox");
  // The file names way type 1 alone. Entry 2 gets its built-in Czech name, so a partly translated
  // table ends up mixed rather than blank.
  EXPECT_EQ(forms.Names.WayTypeNames[1], "Path");
  EXPECT_EQ(forms.Names.WayTypeNames[2], "Lesn\xED/poln\xED");
  EXPECT_EQ(forms.MainTexts->Text("UlozitTrasu"), "Do you want to save the route?");
  EXPECT_EQ(forms.MainTexts->Text("ChybaTrasy"),
            "The route points to missing places.\nPress 'Search' and save it again.");
  EXPECT_EQ(forms.PlaceTexts->Text("IDExistuje"), "A place with this ID exists.");
  EXPECT_EQ(forms.Preferences.DefaultsQuestion, "Forget all settings?");
  // The key FDenik serves twice: as the title of the window, checked above, and as a message text.
  EXPECT_EQ(forms.DiaryTexts->Text("FDenik"), "Diary");
  EXPECT_EQ(forms.DiaryTexts->Text("UlozitDenik"), "Save the diary?");

  Apply(czechFile);
  EXPECT_EQ(forms.Snapshot(), czech);
}

// A missing key means different things. Components, tabs and the sample text keep what they show,
// here still English, while names and messages go back to their built-in Czech.
TEST_F(LanguageFiles, AFileWithoutComponentKeysLeavesTheComponentsButRestoresNamesAndMessages) {
  Apply(File("English.ini", EnglishFile));
  Apply(File("Cesky.ini", "[NazevMesice]\r\n0=Leden\r\n"));
  EXPECT_EQ(forms.MMapa->title(), "&Map");
  EXPECT_EQ(forms.Place.windowTitle(), "Place information");
  EXPECT_EQ(forms.TSTrasa->tabText(0), " Profile ");
  EXPECT_EQ(forms.EMUkazkovyText->toPlainText(), "The quick brown fox");
  EXPECT_EQ(forms.Names.WayTypeNames[1],
            "P\xEC\x9A"
            "ina");
  EXPECT_EQ(forms.MainTexts->Text("UlozitTrasu"), Czech("Form1", "UlozitTrasu"));
  EXPECT_EQ(forms.Preferences.DefaultsQuestion, Czech("FNast", "Prednastavene"));
  EXPECT_EQ(forms.DiaryTexts->Text("FDenik"), "Den\xEDk");
}

TEST_F(LanguageFiles, WithoutTheFormPassOnlyTheSampleTextTabsNamesAndMessagesAreRead) {
  const std::map<std::string, AnsiString> czech = forms.Snapshot();
  // The names and one message are disturbed beforehand, so the equal snapshot shows that loading
  // filled them again even though the file does not exist.
  forms.Names = TNazvyKonstant();
  forms.MainTexts->SetText("Cesta", "");
  Apply(folder / "Cesky.ini", false);  // no such file
  EXPECT_EQ(forms.Snapshot(), czech);

  Apply(File("English.ini", EnglishFile), false);
  // The file has both keys, but without the form pass the menu and the window title stay Czech.
  // Tabs and the sample text are read all the same.
  EXPECT_EQ(forms.MMapa->title(), "&Mapa");
  EXPECT_EQ(forms.Place.windowTitle(), ToQString("Informace o m\xEDst\xEC"));
  EXPECT_EQ(forms.TSTrasa->tabText(0), " Profile ");
  EXPECT_EQ(forms.EMUkazkovyText->toPlainText(), "The quick brown fox");
  EXPECT_EQ(forms.Names.WayTypeNames[1], "Path");
  EXPECT_EQ(forms.MainTexts->Text("UlozitTrasu"), "Do you want to save the route?");
}

// The writer leaves out all four of these components because of their tag of -1. The loader is
// less strict: it passes over the label, whose text is a value such as 12 km, but gives the
// action, the button and the tab page their translation.
TEST_F(LanguageFiles, ALabelWithTagMinusOneKeepsItsTextOtherKindsTakeTheirKey) {
  Apply(File("tags.ini",
             "[Form1]\r\nLDelka=99 mi\r\nMJazyk=Write a language file\r\n[FMisto]\r\nBMin=Least\r\n"
             "TSMapa=Map\r\n"));
  EXPECT_EQ(forms.LDelka->text(), "12 km");
  EXPECT_EQ(forms.MJazyk->text(), "Write a language file");
  EXPECT_EQ(forms.BMin->text(), "Least");
  EXPECT_EQ(forms.PCMisto->tabText(1), "Map");
}

// An empty value counts as missing for the button, the list column and the window title. For a tab
// of TSTrasa, a message, the sample text and a name it is a text like others and is taken over.
TEST_F(LanguageFiles, EmptyValuesLeaveComponentsButEmptyNamesMessagesTabsAndSampleText) {
  Apply(File("empty.ini",
             "[Form1]\r\nBNajdiTrasu=\r\nLVItinerar0=\r\nTSTrasa0=\r\nUlozitTrasu=\r\n"
             "[FMisto]\r\nFMisto=\r\n[FNast]\r\nUkazkovyText=\r\n[NazevTypuCesty]\r\n1=\r\n"));
  EXPECT_EQ(forms.BNajdiTrasu->text(), "Hledat");
  EXPECT_EQ(forms.LVItinerar->List().Column(0).Caption, "M\xEDsto");
  EXPECT_EQ(forms.Place.windowTitle(), ToQString("Informace o m\xEDst\xEC"));
  EXPECT_EQ(forms.TSTrasa->tabText(0), "");
  EXPECT_EQ(forms.MainTexts->Text("UlozitTrasu"), "");
  EXPECT_EQ(forms.EMUkazkovyText->toPlainText(), "");
  EXPECT_EQ(forms.Names.WayTypeNames[1], "");
}

TEST_F(LanguageFiles, WritingIntoAFileKeepsSingleTextsSampleAndNamesButReplacesTheRest) {
  // The added section belongs to no form or table and must still be there after writing.
  const AnsiString path = File("English.ini", std::string(EnglishFile) + "[Jiny]\r\nKlic=hodnota\r\n");
  ASSERT_TRUE(WriteLanguageFile(path, forms.Forms(), forms.Names));
  const TIniFile file(path);
  // The forms are still Czech while the file is English, so an English value below was kept and a
  // Czech one was written over it. Button texts, the sample and the names present are kept; window
  // titles, columns, tabs and messages are replaced.
  ExpectValues(file, {
                         {"FMisto", "BOK", "Fine"},
                         {"Form1", "BNajdiTrasu", "Search"},
                         {"FNast", "UkazkovyText", "The quick brown fox"},
                         {"NazevTypuCesty", "1", "Path"},
                         {"NazevTypuCesty", "2", "Lesn\xED/poln\xED"},  // added where it was missing
                         {"Jiny", "Klic", "hodnota"},
                         {"FMisto", "FMisto", "Informace o m\xEDst\xEC"},
                         {"Form1", "LVItinerar1", "Km"},
                         {"Form1", "TSTrasa0", " Profil "},
                         {"Form1", "UlozitTrasu", Czech("Form1", "UlozitTrasu")},
                         {"FNast", "Prednastavene", Czech("FNast", "Prednastavene")},
                         {"FDenik", "FDenik", "Den\xEDk"},
                     });
  EXPECT_EQ(file.ReadString("Form1", "Form1", "(none)"),
            "English main window");  // the main window's is not its key
}

TEST_F(LanguageFiles, AToolButtonShowingAnActionKeepsItsTranslatedHint) {
  auto* action = new QAction(ToQString("Otev\xF8\xEDt"), &forms.Main);
  action->setToolTip(ToQString("Otev\xF8\xEDt mapu..."));
  // From here on Qt copies the action's text and hint to the button, and does so again whenever
  // the action changes. A hint set on the button alone would be lost at the next change.
  forms.BOtevritOblast->setDefaultAction(action);
  Apply(File("English.ini", EnglishFile));
  action->setEnabled(false);  // the button copies the action's texts again
  EXPECT_EQ(forms.BOtevritOblast->toolTip(), "Open a map...");
}

TEST_F(LanguageFiles, LoadingRefillsTheListsOfTranslatedNames) {
  // Set so that the last check can show that loading clears this mark.
  forms.Preferences.TrasaZnaceni[0] = true;
  Apply(File("English.ini", EnglishFile));
  // The item "old" from the fixture is gone, so the list is emptied before it is filled. Its two
  // entries match the translated column captions of LVItinerar.
  ASSERT_EQ(forms.CLBItinerar->count(), 2);
  EXPECT_EQ(forms.CLBItinerar->item(0)->text(), "Place");
  EXPECT_EQ(forms.CLBItinerar->item(1)->text(), "mi");
  EXPECT_EQ(forms.CLBItinerar->item(1)->checkState(), Qt::Unchecked);
  EXPECT_TRUE(forms.CLBItinerar->item(1)->flags() & Qt::ItemIsUserCheckable);

  const TListView& types = forms.CLBTrasaTyp->List();
  ASSERT_EQ(types.Count(), 12);
  // Entry 0 has no picture. The two others checked fit 133 plus the index: 134 for entry 1 and 144
  // for entry 11.
  EXPECT_EQ(types.Item(0)->ImageIndex, -1);
  EXPECT_EQ(types.Item(1)->Caption, "Path");
  EXPECT_EQ(types.Item(1)->ImageIndex, 134);
  EXPECT_EQ(types.Item(11)->ImageIndex, 144);

  const TListView& skiing = forms.CLBTrasaZnaceniSport->List();
  ASSERT_EQ(skiing.Count(), 10);
  // This list starts at name 1, so row 0 shows name 1 and row 9 shows name 10. The checked
  // pictures fit 124 plus the row: 124 and 133.
  EXPECT_EQ(skiing.Item(0)->Caption, forms.Names.SkiMarkingNames[1]);
  EXPECT_EQ(skiing.Item(0)->ImageIndex, 124);
  EXPECT_EQ(skiing.Item(9)->Caption, forms.Names.SkiMarkingNames[10]);
  EXPECT_EQ(skiing.Item(9)->ImageIndex, 133);
  EXPECT_FALSE(forms.Preferences.TrasaZnaceni[0]);
}

TEST_F(LanguageFiles, AFileThatCannotBeWrittenIsReported) {
  // The test never creates the subfolder Jazyky. Writing has to return false here instead of
  // passing over the failure.
  EXPECT_FALSE(WriteLanguageFile(folder / "Jazyky/(Nov\xFD).ini", forms.Forms(), forms.Names));
}

TEST(LanguageCommands, CzechAtStartUpKeepsTheBuiltInComponentTexts) {
  struct TCase {
    AnsiString Language;
    bool IgnoreSelection, FormPass;
  };
  // Of these cases the pass is skipped only for the exact Czech name together with
  // IgnoreSelection. The name is split in two literals because a hex escape takes in every hex
  // digit after it, and the e that follows is one.
  const TCase cases[] = {
      {"\xC8"
       "esky",
       true, false},
      {"\xC8"
       "esky",
       false, true},
      {"English", true, true},
      {"\xE8"
       "esky",
       true, true},  // the comparison is exact
  };
  for (const TCase& c : cases)
    EXPECT_EQ(RunsFormPass(c.Language, c.IgnoreSelection), c.FormPass) << c.Language;
}

}  // namespace
