#pragma once
// The zoom-dependent sizes the drawing pipeline hands its layers. s is the zoom without the
// device's resolution (ScaleX / DpiFactor), r the zoom that decides symbol and label sizes
// (s x 1.3 on the printer, else s). A size of 0 means the layer is not drawn.

#include <array>
#include <cstdint>

// The printer draws symbols and labels one step earlier.
inline constexpr double PrinterZoomFactor = 1.3;

// Place-label font sizes in points by importance: column 0 for importance 0, highlighted
// places and route places without a size of their own; 1..5 importance 1..5 (5 also the
// altitude labels); 6 a highlighted place of importance 6.
using TPlaceLabelSizes = std::array<int32_t, 7>;

// The row of the label mode's table for the zoom; null for a label mode other than 0, 1, 2.
const TPlaceLabelSizes* PlaceLabelSizes(int32_t labelMode, double s, double r);

// The width of the marking stripes, by ScaleX itself.
int32_t MarkingStripeWidth(double scaleX);
int32_t TrailNumberFontSize(double r);
int32_t ObjectNameFontSize(double s);
int32_t WayNameFontSize(double s);
