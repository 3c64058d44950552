/*
 * Builds the tables of offered ratios and turns a ratio into its scale text. Both use the same
 * pixel size, so each table entry comes out as a round scale.
 */
#include "preferences/profile_ratio_text.h"

#include <string>

#include "platform/text/numbers.h"

namespace {

// A pixel is taken as 0.28 mm.
constexpr double PixelsPerScaleUnit = 28;

}  // namespace

const std::array<double, HorizontalRatioCount>& HorizontalRatios() {
  static const std::array<double, HorizontalRatioCount> ratios = [] {
    std::array<double, HorizontalRatioCount> r{};
    const double factors[] = {0.0005, 0.00075, 0.001, 0.002, 0.005, 0.0075, 0.01, 0.02};
    for (std::size_t i = 0; i < r.size(); ++i) r[i] = PixelsPerScaleUnit * factors[i];
    return r;
  }();
  return ratios;
}

const std::array<double, VerticalRatioCount>& VerticalRatios() {
  static const std::array<double, VerticalRatioCount> ratios = [] {
    std::array<double, VerticalRatioCount> r{};
    const double factors[] = {0.01, 0.02, 0.05, 0.075, 0.1, 0.2, 0.5, 0.75, 1.0};
    for (std::size_t i = 0; i < r.size(); ++i) r[i] = PixelsPerScaleUnit * factors[i];
    return r;
  }();
  return ratios;
}

AnsiString HorizontalRatioText(double kmPerPixel) {
  // Counts thousands of the scale: 0.014 km gives 50 and "1:50.000", 0.56 km gives 2000 and
  // "1:2.000.000".
  AnsiString t = std::to_string(RoundHalfAway(kmPerPixel * 100000 / PixelsPerScaleUnit));
  if (t.size() > 3) t.insert(t.size() - 3, ".");
  return "1:" + t + ".000";
}

AnsiString VerticalRatioText(double metresPerPixel) {
  // Counts hundreds, so the mark goes before the last digit: 2 m gives 71 and "1:7.100", 0.1 m
  // gives 4 and "1:400".
  AnsiString t = std::to_string(RoundHalfAway(metresPerPixel * 1000 / PixelsPerScaleUnit));
  if (t.size() > 1) t.insert(t.size() - 1, ".");
  return "1:" + t + "00";
}
