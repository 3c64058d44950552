/*
 * Builds the bubbles' font and measures captions with it, leaving that font set on the canvas.
 */
#include "mapview/bubble_layout.h"

TFont BubbleFont(int ppi, bool bold) {
  TFont font;
  font.Name = "Tahoma";
  // Whole-number division: 144 ppi gives 12, 100 ppi stays at 8.
  font.Size = 8 * ppi / 96;
  font.Color = clBlack;
  font.Style = bold ? TFontStyles{fsBold} : TFontStyles{0};
  return font;
}

void SizeBubbleLabel(TCanvas& canvas, const TFont& font, TBubbleLabel& label) {
  canvas.Font = font;
  label.Width = canvas.TextWidth(label.Caption);
  label.Height = canvas.TextHeight(label.Caption);
}
