/*
 * Resolves a system colour by the index in its low byte, grey for an unlisted one, and clears
 * other colours' top byte.
 */
#include "platform/graphics/color.h"

TColor ColorToRGB(TColor c) {
  if (IsSystemColor(c)) {
    switch (static_cast<std::uint32_t>(c) & 0xFF) {
      case 5: return clWhite;                // window background
      case 8: return clBlack;                // window text
      case 15: return RGB(240, 240, 240);    // button face
      default: return clGray;
    }
  }
  return static_cast<TColor>(static_cast<std::uint32_t>(c) & 0x00FFFFFFu);
}
