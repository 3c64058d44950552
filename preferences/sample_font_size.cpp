/*
 * Converts font sizes between 96 dpi and the screen's resolution.
 */
#include "preferences/sample_font_size.h"

int SampleFontSize(int storedSize, int pixelsPerInch) { return storedSize * pixelsPerInch / 96; }

int StoredFontSize(int sampleSize, int pixelsPerInch, int storedSize) {
  // Integer division loses fractions: at 120 dpi a stored 9 shows as 11, which would convert back
  // to 8.
  if (sampleSize == SampleFontSize(storedSize, pixelsPerInch)) return storedSize;
  if (pixelsPerInch <= 0) return sampleSize;
  return sampleSize * 96 / pixelsPerInch;
}
