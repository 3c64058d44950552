#pragma once
// Applying a language file to the program's forms, over their built-in Czech texts.

#include "language/language_forms.h"

class TLanguageFile;
class TNastaveni;
struct TNazvyKonstant;

// With formPass, every form's caption (not the main window's) and every component's text
// that the file holds a non-empty value for; texts the file lacks stay as they are. Always:
// the sample text and the route tabs, kept where the file lacks them; every name-table
// entry and every message text, which take their Czech default where the file lacks them;
// then the settings and export dialogs' lists that show translated names are filled again,
// and the accepted-marking switch of code 0 is turned off.
void ApplyLanguage(const TLanguageFile& file, TFormList forms, bool formPass, TNazvyKonstant& names,
                   TNastaveni& preferences);
