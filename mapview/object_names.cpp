/*
 * Writes the names of the objects in ScreenObjects and the free-standing label objects whose
 * letters follow a path. DrawObjectNames works from the entries already in the list, so the area
 * and line passes must run before it; DrawLabelObjects appends its own entries and writes just
 * those. Both end in WriteLabel, which adds the halo if one is wanted. The canvas's font, pen and
 * brush are shared state that these methods change as they go.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "mapview/label_layout.h"
#include "mapview/map_view.h"
#include "mapview/object_symbology.h"
#include "mapview/pixel_size.h"
#include "model/drawing.h"
#include "model/map_object.h"

namespace {

constexpr int32_t LargestLabelObjectSize = 24;
constexpr int32_t SmallestLabelObjectSize = 8;

double EdgeLength(const TObrysEntityMapy& edge) {
  const double dx = edge.x2 - edge.x1, dy = edge.y2 - edge.y1;
  return std::sqrt(dx * dx + dy * dy);
}

// Text never reads upside down.
double Upright(double angle) {
  // Only angles strictly between a quarter and three quarters of a turn are changed, so exactly
  // vertical text stays as it is. An edge running right to left, at pi, becomes 2 pi and reads
  // left to right.
  return std::numbers::pi / 2 < angle && angle < 3 * std::numbers::pi / 2 ? angle + std::numbers::pi : angle;
}

}  // namespace

void TMapa::WriteLabel(std::span<const TPlacedText> lines) {
  if (LabelBackground) {
    Canvas->HaloedTextOut(lines, LabelBackColour);
  } else {
    for (const TPlacedText& line : lines) Canvas->TextOut(line.X, line.Y, line.Text);
  }
}

// The orientation goes back to 0 afterwards because the centred names in DrawObjectNames are
// written without setting it.
void TMapa::WriteLabel(int32_t x, int32_t y, const AnsiString& text, double angle) {
  Canvas->Font.Orientation = TextOrientation(angle);
  const TPlacedText line{x, y, text};
  WriteLabel(std::span(&line, 1));
  Canvas->Font.Orientation = 0;
}

// Darker than the object itself, so the name stands out on its own colour.
TColor TMapa::ObjectNameColour(const TEntita& object) {
  // Only the pen colour is wanted here, so the width arguments are dummies. The forest's 204, 220,
  // 204 gives a text colour of 122, 132, 122. The call also changes the canvas: the brush is left
  // clear, with no tile, so that text gets no filled background.
  SetDrawStyle(object, *Canvas, Background, 1, 0);
  Canvas->Brush.Style = bsClear;
  Canvas->Brush.Bitmap = nullptr;
  const TColor pen = ColorToRGB(Canvas->Pen.Color);
  return RGB(PixelSize(GetRValue(pen) * 0.6), PixelSize(GetGValue(pen) * 0.6), PixelSize(GetBValue(pen) * 0.6));
}

void TMapa::DrawObjectNames(int32_t size) {
  if (Canvas == nullptr) return;
  UseLabelFont();
  Canvas->Font.Size = LabelFontSize(size);
  for (const TEntitaMapy& element : ScreenObjects) {
    const TEntita& object = *element.object;
    // Label objects are written letter by letter in DrawLabelObjects. A line without outline edges
    // has nothing to carry a name, while an area without them can still take a centred one.
    if (object.Kind == okLabel || (object.Kind == okLine && element.outline.empty())) continue;
    if (object.NameDisplayMode == ndmMiddle) {
      // The box is cut to the canvas so that the name is centred in the visible part. A box from
      // -100 to 300 on a canvas 800 wide becomes 0 to 300, and a label 60 wide starts at 150 - 30
      // = 120.
      const int32_t left = element.left < 1 ? 0 : element.left;
      const int32_t top = element.top < 1 ? 0 : element.top;
      const int32_t right = std::min(element.right, Right);
      const int32_t bottom = std::min(element.bottom, Bottom);
      const TLabelText label = LayOutLabel(*Canvas, object.Name);
      const int32_t x = left + (right - left) / 2 - label.Width / 2;
      // The first line alone is centred vertically; a second one hangs below it by the label's
      // offset.
      const int32_t y = top + (bottom - top) / 2 - Canvas->TextHeight(label.Line1) / 2;
      Canvas->Font.Color = ObjectNameColour(object);
      const TPlacedText lines[] = {{x + label.Indent1, y, label.Line1}, {x + label.Indent2, y + label.Offset, label.Line2}};
      WriteLabel(std::span(lines, label.Line2.empty() ? 1 : 2));
    } else if (object.NameDisplayMode == ndmAlong) {
      // Picks the longest edge flagged as inside. The strict comparison against 0 rules out edges
      // of no length and lets the first of equally long edges win.
      const TObrysEntityMapy* longest = nullptr;
      double best = 0;
      for (const TObrysEntityMapy& edge : element.outline) {
        if (edge.inside && EdgeLength(edge) > best) {
          best = EdgeLength(edge);
          longest = &edge;
        }
      }
      if (longest == nullptr) continue;
      const double angle = Upright(VectorAngleInt(longest->x2 - longest->x1, longest->y2 - longest->y1));
      // Half the text width, stepped back from the edge's midpoint along the text direction. At
      // angle 0, a midpoint of x = 200 and a text 80 wide put the start at 160.
      const int32_t w = Canvas->TextWidth(object.Name) / 2;
      const int32_t mx = longest->x1 + (longest->x2 - longest->x1) / 2;
      const int32_t my = longest->y1 + (longest->y2 - longest->y1) / 2;
      Canvas->Font.Color = ObjectNameColour(object);
      WriteLabel(PixelSize(mx - w * std::cos(angle)), PixelSize(my - w * std::sin(angle)), object.Name, angle);
    }
  }
}

void TMapa::DrawLabelObjects() {
  if (Canvas == nullptr || Region == nullptr) return;
  // Only here do label objects enter the screen list, after the areas and lines.
  const std::size_t firstLabel = ScreenObjects.size();
  for (TEntita* object : ObjectsNearScreen()) {
    if (object->Kind == okLabel) AddScreenObject(object);
  }
  UseLabelFont();
  Canvas->Font.Color = clBlack;
  // Starting at firstLabel leaves out the entries that earlier passes put into the list.
  for (std::size_t k = firstLabel; k < ScreenObjects.size(); ++k) {
    const TEntitaMapy& element = ScreenObjects[k];
    const AnsiString& text = element.object->Name;
    // A single character would leave no gap between letters, and the divisions below would be by
    // zero.
    if (element.outline.empty() || text.size() < 2) continue;
    double pathLength = 0;
    for (const TObrysEntityMapy& edge : element.outline) pathLength += EdgeLength(edge);
    const auto gaps = static_cast<double>(text.size() - 1);
    // The font grows with the room per gap: 300 pixels for 11 characters is 30 per gap, giving 30
    // / 5 + 5 = 11. At 10 pixels per gap the result is 7, under the smallest size, and the label
    // is left out.
    const int32_t size = PixelSize(pathLength / gaps / 5 + 5);
    if (size < SmallestLabelObjectSize) continue;
    Canvas->Font.Size = std::min(LabelFontSize(size), LargestLabelObjectSize);
    // The last character ends where the path ends.
    const double step = (pathLength - Canvas->TextWidth(text.substr(text.size() - 1))) / gaps;
    auto writeAt = [&](int32_t x, int32_t y, std::size_t i, double angle) {
      const AnsiString letter = text.substr(i, 1);
      const int32_t h = Canvas->TextHeight(letter) / 2;
      // The letter's cell centred on the path.
      WriteLabel(PixelSize(x + h * std::sin(angle)), PixelSize(y - h * std::cos(angle)), letter, angle);
    };
    // The first letter stands on the path's start. Angles do not pass through Upright here, so the
    // order of the vertices decides the reading direction.
    const TObrysEntityMapy& first = element.outline.front();
    writeAt(first.x1, first.y1, 0, VectorAngleInt(first.x2 - first.x1, first.y2 - first.y1));
    std::size_t next = 1;
    double carry = 0;
    for (const TObrysEntityMapy& edge : element.outline) {
      if (next >= text.size()) break;
      const double d = EdgeLength(edge);
      // An edge of no length carries the spacing on unchanged.
      if (d <= 0) continue;
      const double angle = VectorAngleInt(edge.x2 - edge.x1, edge.y2 - edge.y1);
      // The distance into this edge at which the next letter falls; carry is the path already
      // covered since the last letter.
      double f = step - carry;
      while (f <= d && next < text.size()) {
        const int32_t x = PixelSize(edge.x1 + f / d * (edge.x2 - edge.x1));
        const int32_t y = PixelSize(edge.y1 + f / d * (edge.y2 - edge.y1));
        writeAt(x, y, next++, angle);
        f += step;
      }
      // The last letter stood at f - step, so this is what remains of the edge behind it. With
      // step 30 and an edge of 70, letters fall at 30 and 60, f ends at 90 and carry is 10; the
      // next edge's first letter then falls at 20. An edge too short for a letter just adds its
      // length to carry.
      carry = d + step - f;
    }
  }
}
