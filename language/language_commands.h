#pragma once
// The main window's two language commands, over any list of forms in creation order:
//   TForm1::LoadLanguage():  LoadCurrentLanguage(forms, IgnoreSelection, *FNast, Names);
//   TForm1::MJazykClick():   ask SDJazyk for a file (folder LanguagesFolder(), proposed name
//                            NewLanguageFileName(), filter LanguageFileFilter()); on OK
//                            WriteLanguageFile(chosen, forms, Names), and report a false result.

#include "language/language_forms.h"
#include "platform/text/ansi_string.h"

class TNastaveni;
struct TNazvyKonstant;

// LanguagesFolder() + language + ".ini".
AnsiString LanguageFileName(const AnsiString& language);
// "Česky": the forms' built-in texts.
bool IsBuiltInLanguage(const AnsiString& language);
// At start-up (ignoreSelection still set) in Czech the forms keep their built-in texts; any
// other language, and any later load, applies the file to them.
bool RunsFormPass(const AnsiString& language, bool ignoreSelection);
// Reads the file of preferences.ProstrediJazyk and applies it (ApplyLanguage). A missing
// file or folder is no error: everything then takes its default.
void LoadCurrentLanguage(TFormList forms, bool ignoreSelection, TNastaveni& preferences,
                         TNazvyKonstant& names);

// LanguagesFolder() + "(Nový).ini".
AnsiString NewLanguageFileName();
// "Jazykové soubory (*.ini)|*.ini": description and mask.
AnsiString LanguageFileFilter();
// Adds the texts shown now to the file (WriteLanguage) and writes it atomically; false when
// it could not be written, the file then left as it was.
bool WriteLanguageFile(const AnsiString& fileName, TFormList forms, const TNazvyKonstant& names);
