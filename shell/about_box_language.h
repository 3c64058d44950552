#pragma once
// The about box recreated after the splash is translated on its own, from its section of
// the language file.

#include "platform/text/ansi_string.h"

class TFAbout;

// Outside Czech every label that is not a value label takes the file's text, an empty one
// where the file lacks it; nothing else changes.
void TranslateAboutBox(TFAbout& about, const AnsiString& language);
