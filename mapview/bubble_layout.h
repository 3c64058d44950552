#pragma once
// What the hover bubbles show and where each of their controls lies, computed on a canvas
// that measures text; the bubble windows only apply the result. Sizes are in pixels at the
// given pixels per inch (design values at 96 dpi, scaled).

#include <vector>

#include "platform/graphics/canvas.h"
#include "platform/text/ansi_string.h"

struct TBubbleBox {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  bool Visible = true;
  int Right() const { return Left + Width; }
  int Bottom() const { return Top + Height; }
};

struct TBubbleLabel : TBubbleBox {
  AnsiString Caption;
};

// The note bitmap: its lines and the y of each.
struct TBubbleNote : TBubbleBox {
  int BitmapWidth = 0;
  int BitmapHeight = 0;
  std::vector<AnsiString> Lines;
  std::vector<int> LineTops;
};

// The font of every bubble: Tahoma 8 pt scaled to ppi on a 96-dpi canvas.
TFont BubbleFont(int ppi, bool bold);
// An auto-sized label: its caption's extent in font.
void SizeBubbleLabel(TCanvas& canvas, const TFont& font, TBubbleLabel& label);
// The bubble's background colour (clInfoBk).
inline constexpr TColor BubbleColour = 0xE1FFFF;
