#pragma once
// The frames of the installed maps on a country's overview picture, each labelled with its
// map number, for the maker's overview of all maps.

#include <optional>

#include "platform/graphics/color.h"

class TBitmap;
class THlavicky;
class THlavickaOblasti;

inline constexpr TColor OverviewFrameColour = 2054311;

struct TOverviewFrame {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
};
// The frame of a map of country 1 or 2 on a picture of width x height showing its country's
// box: each value the whole number part of its pixels from the box's west or north edge.
// Nothing for a map of another country.
std::optional<TOverviewFrame> OverviewFrame(const THlavickaOblasti& header, int width, int height);

// Country 1 or 2: first the frames of every header of that country, then their file-name
// stems at the frames' top-left corners ("Calibri" 7, white on the frame colour).
void DrawOverviewFrames(TBitmap& picture, int countryCode, const THlavicky& headers);
