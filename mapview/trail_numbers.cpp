/*
 * Writes the marking names of ways in coloured boxes on the map and holds the font and filter
 * rules for such labels. For each run of screen pieces of one way it picks a piece, measures the
 * lines of text, fills a box around the piece's middle and writes the lines centred in it.
 * UseLabelFont has to run before colour and size are set, as it replaces the whole font.
 */
#include <algorithm>
#include <vector>

#include "mapview/map_view.h"
#include "mapview/pixel_size.h"
#include "mapview/way_runs.h"
#include "model/way.h"

namespace {

// The box of a way on one ski trail takes the trail's colour; any other way is yellow.
TColor TrailNumberBoxColour(const THrana& way) {
  if (way.SkiCodes->Count() != 1) return clYellow;
  switch (way.SkiCodes->FirstCode()) {
    case 1: return 0x4844FE;
    case 2: return 0xFF8883;
    case 3: return 0x00C60E;
    case 4: return 0x24BFF8;
    default: return clYellow;
  }
}

// Each blank ends a line, so two blanks in a row leave an empty one.
std::vector<AnsiString> TrailNumberLines(const AnsiString& text) {
  // Starting with one line means that an empty text still gives one empty line; "12 34" gives "12"
  // and "34".
  std::vector<AnsiString> lines(1);
  for (const char c : text) {
    if (c == ' ') {
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

}  // namespace

// The canvas must exist; the callers shown test it first. The brush is left clear, so a caller
// that wants a filled background sets it again afterwards.
void TMapa::UseLabelFont() {
  if (LabelFont != nullptr) {
    Canvas->Font = *LabelFont;
  } else {
    Canvas->Font = TFont{};
    Canvas->Font.Name = "Calibri";
    Canvas->Font.Size = 10;
    Canvas->Font.Color = clBlack;
    Canvas->Font.Style = 0;
  }
  // Set after both branches, so these override whatever LabelFont carries.
  Canvas->Font.Charset = 238;
  Canvas->Font.Orientation = 0;
  Canvas->Brush.Style = bsClear;
  Canvas->Brush.Bitmap = nullptr;
}

// A base of 10 gives 5 on the printer, and 15 on a screen with a factor of 1.5.
int32_t TMapa::LabelFontSize(int32_t base) const {
  return DrawsOnPrinter() ? PixelSize(base * 0.4 + 1) : PixelSize(base * DpiFactor);
}

// A way exactly as long as the minimum passes. Edit mode lifts the condition on type and marking,
// but not the one on length.
bool TMapa::IsAnnotatedWay(const THrana& way, double minimumKm) const {
  if (minimumKm > way.Length) return false;
  return EditMode || way.WayType > 0 || way.MarkingCode(mkHiking) > 0 || way.MarkingCode(mkSki) > 0;
}

void TMapa::DrawTrailNumbers(int32_t size) {
  if (Canvas == nullptr) return;
  UseLabelFont();
  Canvas->Font.Color = clBlack;
  Canvas->Font.Size = LabelFontSize(size);
  const double d = DpiFactor;
  ForEachWayRun(ScreenWays, [&](std::span<const THranaMapy> run) {
    const THrana& way = *run.front().way;
    // The minimum shrinks as the view zooms in: at a ScaleX of 5000 it is 2 km, at 10000 it is 1
    // km.
    if (way.MarkingNames().empty() || !IsAnnotatedWay(way, 10000 / ScaleX)) return;
    // Of equal pieces the first stays ahead.
    const THranaMapy* longest = nullptr;
    const THranaMapy* second = nullptr;
    // A new longest piece hands its old place down to second. Lengths 5, 9, 7 go from longest 5 to
    // 9 with second 5, then second becomes 7.
    for (const THranaMapy& piece : run) {
      const double length = PieceLength(piece);
      if (longest == nullptr || length > PieceLength(*longest)) {
        second = longest;
        longest = &piece;
      } else if (second == nullptr || length > PieceLength(*second)) {
        second = &piece;
      }
    }
    // The way's name takes the longest piece.
    const THranaMapy* piece = way.MapLabel(false).empty() ? longest : second;
    // A named way with a single piece on screen has no second one, so its number is left out.
    if (piece == nullptr) return;

    const std::vector<AnsiString> lines = TrailNumberLines(way.MarkingNames());
    int32_t width = 0, height = 0;
    for (const AnsiString& line : lines) {
      width = std::max(width, Canvas->TextWidth(line));
      height += Canvas->TextHeight(line);
    }
    const int32_t left = PixelSize((piece->x1 + piece->x2) / 2 - width / 2);
    const int32_t top = PixelSize((piece->y1 + piece->y2) / 2 - height / 2);
    Canvas->Brush.Style = bsSolid;
    Canvas->Brush.Color = TrailNumberBoxColour(way);
    // The box is wider than the text by d on each side, but exactly as high.
    Canvas->FillRect(TRect{PixelSize(left - d), top, PixelSize(left + width + d), top + height});
    Canvas->Brush.Style = bsClear;
    int32_t y = top;
    for (const AnsiString& line : lines) {
      // Each line is centred on its own: one 20 wide in a text 40 wide moves right by 10.
      Canvas->TextOut(left + (width - Canvas->TextWidth(line)) / 2, y, line);
      y += Canvas->TextHeight(line);
    }
  });
}
