/*
 * Ties the language chosen in the preferences to its file in the languages folder: it builds the
 * names, decides whether the form pass runs, and leaves the reading and writing of texts to the
 * language file classes and functions.
 */
#include "language/language_commands.h"

#include "language/language_file.h"
#include "language/language_loader.h"
#include "language/language_writer.h"
#include "model/program_folders.h"
#include "preferences/preference_values.h"

namespace {

// Split in two because a hexadecimal escape takes in all the hex digits that follow, and the 'e'
// is one.
const AnsiString Czech =
    "\xC8"
    "esky";

}  // namespace

AnsiString LanguageFileName(const AnsiString& language) { return LanguagesFolder() + language + ".ini"; }

bool IsBuiltInLanguage(const AnsiString& language) { return language == Czech; }

bool RunsFormPass(const AnsiString& language, bool ignoreSelection) {
  // False only for the built-in language with ignoreSelection true.
  return !IsBuiltInLanguage(language) || !ignoreSelection;
}

void LoadCurrentLanguage(TFormList forms, bool ignoreSelection, TNastaveni& preferences,
                         TNazvyKonstant& names) {
  const AnsiString language = preferences.ProstrediJazyk;
  // The file is opened for the built-in language too; only the form pass can be left out.
  const TLanguageFile file(LanguageFileName(language));
  ApplyLanguage(file, forms, RunsFormPass(language, ignoreSelection), names, preferences);
}

AnsiString NewLanguageFileName() { return LanguagesFolder() + "(Nov\xFD).ini"; }

AnsiString LanguageFileFilter() { return "Jazykov\xE9 soubory (*.ini)|*.ini"; }

bool WriteLanguageFile(const AnsiString& fileName, TFormList forms, const TNazvyKonstant& names) {
  TLanguageFile file(fileName);
  WriteLanguage(file, forms, names);
  return file.Save();
}
