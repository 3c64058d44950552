#pragma once
// Qt's own texts (the buttons and labels of its file, colour, font and print dialogs) in the
// program's language, from the translations that Qt installs beside its libraries.

#include "platform/text/ansi_string.h"

// The locale of Qt's translation file for a language of the program: "cs" for Czech, "sk"
// for Slovak, empty for any other language, which keeps Qt's English.
AnsiString QtTranslationLocale(const AnsiString& language);
// Replaces the Qt translation in use by the one of the language; false when the language has
// none or its file is not installed (Qt then speaks English).
bool LoadQtTranslations(const AnsiString& language);
