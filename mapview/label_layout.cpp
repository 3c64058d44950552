/*
 * Splits a long name at a space and measures the resulting label on the canvas, whose font
 * therefore has to be set before the call.
 */
#include "mapview/label_layout.h"

#include <cstdlib>

#include "mapview/pixel_size.h"

TLabelText LayOutLabel(TCanvas& canvas, const AnsiString& text) {
  TLabelText label;
  const std::size_t firstSpace = text.find(' ');
  const std::size_t length = text.size();
  // Positions counted from 1: the first space above 4 and below length - 3.
  const bool breaks = length > 11 && firstSpace != AnsiString::npos && firstSpace + 1 > 4 && firstSpace + 1 + 3 < length;
  // "Mountain View" has 13 characters and its space at position 9, and 9 + 3 < 13, so it breaks;
  // "Mountain Top" has only 12 and stays whole.
  if (!breaks) {
    label.Line1 = text;
    label.Width = canvas.TextWidth(text);
    label.Height = canvas.TextHeight(text);
    return label;
  }
  std::size_t chosen = firstSpace;
  int bestDifference = -1;
  for (std::size_t space = firstSpace; space != AnsiString::npos; space = text.find(' ', space + 1)) {
    const int difference = std::abs(canvas.TextWidth(text.substr(0, space)) - canvas.TextWidth(text.substr(space + 1)));
    if (bestDifference >= 0 && difference >= bestDifference) break;
    chosen = space;
    bestDifference = difference;
  }
  label.Line1 = text.substr(0, chosen);
  label.Line2 = text.substr(chosen + 1);
  const int32_t width1 = canvas.TextWidth(label.Line1);
  const int32_t width2 = canvas.TextWidth(label.Line2);
  label.Offset = PixelSize(canvas.TextHeight(label.Line1) * 0.9);
  label.Height = label.Offset + canvas.TextHeight(label.Line2);
  label.Width = std::max(width1, width2);
  // The wider line gets 0: widths of 60 and 41 give indents of 0 and 9.
  label.Indent1 = (label.Width - width1) / 2;
  label.Indent2 = (label.Width - width2) / 2;
  return label;
}
