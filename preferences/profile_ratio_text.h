#pragma once
// The profile's fixed scales as the settings dialog offers them: the texts "1:50.000" and so
// on for a ratio, and the ratio of each offered scale.

#include <array>
#include <cstddef>

#include "platform/text/ansi_string.h"

inline constexpr std::size_t HorizontalRatioCount = 8;
inline constexpr std::size_t VerticalRatioCount = 9;

// Kilometres per pixel of each horizontal scale, and metres per pixel of each vertical one.
const std::array<double, HorizontalRatioCount>& HorizontalRatios();
const std::array<double, VerticalRatioCount>& VerticalRatios();

// "1:" and the scale of a ratio, thousands marked with '.', as the scale boxes show it; a
// ratio off the offered list gets its own text.
AnsiString HorizontalRatioText(double kmPerPixel);
AnsiString VerticalRatioText(double metresPerPixel);
