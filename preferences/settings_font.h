#pragma once
// A label font as the preferences keep it: what the settings store holds of a font. The
// drawing code turns it into a canvas font.

#include "platform/graphics/color.h"
#include "platform/text/ansi_string.h"

struct TSettingsFont {
  // Points at 96 dpi.
  int Size = 10;
  AnsiString Name = "Calibri";
  TColor Color = clBlack;
  bool operator==(const TSettingsFont&) const = default;
};
