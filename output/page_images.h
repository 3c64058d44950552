#pragma once
// The pictures of exported pages: saved as JPEG or Windows bitmap by the appearance
// settings, and the list icons of tables drawn on the tables' own background.

#include "output/html_appearance.h"
#include "platform/graphics/bitmap.h"
#include "platform/text/ansi_string.h"

class TImageList;

// Without overwrite an existing file is left as it is (and counts as saved). False when the
// file could not be written.
bool SaveImage(const AnsiString& path, const TBitmap& bitmap, bool overwrite, const THtmlAppearance& look);

// The icon at its list size on a plain background of the given colour.
TBitmap IconOnBackground(const TImageList& icons, int index, TColor background);
