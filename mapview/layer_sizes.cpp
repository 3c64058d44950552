/*
 * Turns the zoom into font sizes and stripe widths through tables of thresholds. Each search takes
 * the first row whose minimum lies below the zoom, so the rows must stay in descending order.
 * PlaceLabelSizes returns a pointer into the constant tables, which the caller must not free and
 * may keep.
 */
#include "mapview/layer_sizes.h"

#include <span>

namespace {

struct TLabelRow {
  double minimum;  // the row holds above this zoom
  TPlaceLabelSizes sizes;
};

// Regions with at most 40 places of importance 1.
constexpr TLabelRow FewLabels[] = {
    {100000, {12, 20, 18, 16, 14, 12, 10}}, {60000, {12, 20, 18, 16, 14, 12, 8}},
    {30000, {12, 20, 18, 16, 14, 12, 6}},   {12000, {12, 20, 18, 16, 14, 12, 0}},
    {9000, {10, 19, 17, 15, 13, 10, 0}},    {6500, {8, 18, 16, 14, 12, 8, 0}},
    {4000, {8, 17, 14, 12, 10, 0, 0}},      {2500, {8, 16, 12, 10, 0, 0, 0}},
    {1500, {8, 15, 10, 0, 0, 0, 0}},        {1000, {8, 14, 0, 0, 0, 0, 0}},
    {800, {8, 12, 0, 0, 0, 0, 0}},          {400, {8, 10, 0, 0, 0, 0, 0}},
    {250, {8, 8, 0, 0, 0, 0, 0}},
};
// For a zoom of 250 or less: only column 0 still has a size.
constexpr TPlaceLabelSizes FewLabelsOtherwise = {8, 0, 0, 0, 0, 0, 0};

// 41 to 200 places of importance 1; the first row is tested against s, the others against r.
constexpr TLabelRow SomeLabels[] = {
    {10000, {10, 14, 13, 12, 11, 10, 8}}, {8000, {9, 13, 12, 11, 10, 9, 7}}, {6000, {8, 12, 11, 10, 9, 8, 6}},
    {4000, {8, 11, 10, 9, 8, 0, 0}},      {2000, {8, 10, 9, 8, 0, 0, 0}},    {1000, {8, 9, 8, 0, 0, 0, 0}},
    {500, {8, 8, 0, 0, 0, 0, 0}},
};
constexpr TPlaceLabelSizes SomeLabelsOtherwise = {8, 0, 0, 0, 0, 0, 0};

// More than 200 places of importance 1.
constexpr TLabelRow ManyLabels[] = {
    {5000, {8, 12, 11, 10, 9, 8, 6}}, {4500, {8, 11, 10, 9, 8, 7, 6}}, {4000, {8, 10, 9, 8, 7, 6, 6}},
    {3000, {8, 9, 8, 7, 6, 0, 0}},    {2000, {8, 8, 7, 6, 0, 0, 0}},   {1000, {8, 7, 6, 0, 0, 0, 0}},
    {700, {8, 6, 0, 0, 0, 0, 0}},
};
constexpr TPlaceLabelSizes ManyLabelsOtherwise = {8, 0, 0, 0, 0, 0, 0};

// With FewLabels a zoom of 9500 fails 12000 and takes the 9000 row, while exactly 9000 falls to
// the 6500 row. The result may point at otherwise itself, so that must outlive the call; a
// temporary would leave it dangling.
const TPlaceLabelSizes* FirstRowAbove(std::span<const TLabelRow> rows, double zoom, const TPlaceLabelSizes& otherwise) {
  for (const TLabelRow& row : rows) {
    if (zoom > row.minimum) return &row.sizes;
  }
  return &otherwise;
}

struct TSizeStep {
  double minimum;
  int32_t size;
};

int32_t FirstSizeAbove(std::span<const TSizeStep> steps, double zoom) {
  for (const TSizeStep& step : steps) {
    if (zoom > step.minimum) return step.size;
  }
  // Below the last step the size is 0, which TMapa::Draw takes as leaving the layer out.
  return 0;
}

}  // namespace

const TPlaceLabelSizes* PlaceLabelSizes(int32_t labelMode, double s, double r) {
  switch (labelMode) {
    case 2: return FirstRowAbove(FewLabels, r, FewLabelsOtherwise);
    case 1:
      // Judged by s, so the printer's factor does not bring the largest sizes early: s = 8500
      // gives r = 11050 there, yet the 8000 row is used.
      if (s > SomeLabels[0].minimum) return &SomeLabels[0].sizes;
      // The first row is cut off because r could pass its minimum where s did not.
      return FirstRowAbove(std::span(SomeLabels).subspan(1), r, SomeLabelsOtherwise);
    case 0: return FirstRowAbove(ManyLabels, r, ManyLabelsOtherwise);
    default: return nullptr;
  }
}

// Unlike the font sizes this never drops to 0; exactly 12000 gives 4 and exactly 6000 gives 3.
int32_t MarkingStripeWidth(double scaleX) {
  if (scaleX > 12000) return 5;
  return scaleX > 6000 ? 4 : 3;
}

// An r of 8500 passes 7000 but not 10000, so it gives 8.
int32_t TrailNumberFontSize(double r) {
  static constexpr TSizeStep steps[] = {{20000, 12}, {15000, 10}, {10000, 9}, {7000, 8}, {4000, 7}};
  return FirstSizeAbove(steps, r);
}

int32_t ObjectNameFontSize(double s) {
  static constexpr TSizeStep steps[] = {{13000, 12}, {10000, 10}, {7000, 9}, {4000, 8}};
  return FirstSizeAbove(steps, s);
}

// Between 13000 and 100000 way names stay at 10 where object names already have 12.
int32_t WayNameFontSize(double s) {
  static constexpr TSizeStep steps[] = {{100000, 12}, {10000, 10}, {7000, 9}, {4000, 8}};
  return FirstSizeAbove(steps, s);
}
