#pragma once
// Names of several words on two lines, as the place and object labels write them.

#include <cstdint>

#include "platform/graphics/canvas.h"
#include "platform/text/ansi_string.h"

// A label of one or two lines; line 2 starts Offset pixels below line 1, each line indented
// to centre it on the wider one.
struct TLabelText {
  AnsiString Line1;
  AnsiString Line2;
  int32_t Indent1 = 0;
  int32_t Indent2 = 0;
  int32_t Offset = 0;
  int32_t Width = 0;
  int32_t Height = 0;
};

// Long names of several words break at the space that best balances the two lines: names of
// more than 11 characters whose first space lies after position 4 and before length - 3.
TLabelText LayOutLabel(TCanvas& canvas, const AnsiString& text);
