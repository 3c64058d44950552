#pragma once
// Writing the texts that the forms show now into a language file, so that a translator can
// start from a complete file. Run while another language is loaded, it writes that language.

#include "language/language_forms.h"

class TLanguageFile;
struct TNazvyKonstant;

// Adds to what the file holds. Replaced when present: form captions (not the main window's),
// list view columns, tab set tabs and message texts. Written only where the file lacks the
// key: the texts of single-text components (unless their Tag is -1 or the text is shorter
// than two characters), the sample text, the route tabs and the name tables. A message
// section that no form owns is written with its Czech defaults where the file lacks them.
void WriteLanguage(TLanguageFile& file, TFormList forms, const TNazvyKonstant& names);
