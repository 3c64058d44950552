#pragma once
// The word-wrapped note of the hover bubbles: one text with "\n" as forced breaks, wrapped to
// a bitmap's width in the canvas's current font.

#include <vector>

#include "platform/text/ansi_string.h"

class TCanvas;

// A note of nothing or of a single space is not shown at all.
bool BubbleNoteShown(const AnsiString& note);

// The lines the note is drawn as. A word wider than width stands alone on its line (and is
// cut off when drawn); as the note's first word it follows an empty first line, because the
// overflow test already fails for the empty line before it.
std::vector<AnsiString> WrapBubbleNote(TCanvas& canvas, const AnsiString& note, int width);
