// The profile's curve in the line styles of its ways, and the marking bands under it.
#include <cmath>
#include <cstdint>
#include <vector>

#include "mapview/pixel_size.h"
#include "model/drawing.h"
#include "model/way.h"
#include "routing/profile.h"

namespace {

// Paths and tracks ("Pěšina", "Lesní/polní"), whose dashes run on from one to the next.
bool KeepsDashRhythm(const THrana& way) { return way.WayType == 1 || way.WayType == 2; }

}  // namespace

// Draws the whole curve three times, so that the coloured lines of pass 2 lie over all the black
// ones of pass 1, and the thin black line of pass 3 over both. LineStyle decides whether a way has
// a line in the pass. Each column adds one vertical segment from the previous column's row to its
// own.
void TProfil::DrawWayKinds(int x0, int y0, double f) {
  const int columns = Columns();
  if (columns == 0) return;
  int32_t phase = 0;
  for (int pass = 1; pass <= 3; ++pass) {
    double previous = Pixels[0].Row;
    const THrana* way = nullptr;
    for (int i = 0; i < columns; ++i) {
      const TPixelProfilu& pixel = Pixels[static_cast<size_t>(i)];
      if (pixel.Way != nullptr) {
        // A way is stored only where it begins, so it stays in force until a later column brings
        // another.
        way = pixel.Way;
        if (pass == 1 && !KeepsDashRhythm(*way)) phase = 0;
      }
      int32_t width = 0;
      int32_t dash = 0;
      TColor colour = clBlack;
      if (way != nullptr && way->LineStyle(pass, f, 0, width, dash, colour)) {
        switch (pass) {
          case 1:
            Canvas->Pen = TPen{clBlack, width, psSolid, pmCopy};
            break;
          case 2:
            Canvas->Pen = TPen{colour, width, psSolid, pmCopy};
            break;
          default:
            Canvas->Pen = TPen{clBlack, 1, psSolid, pmCopy};
            dash = 0;
            break;
        }
        DrawBandSegment(x0 + i, y0 + previous, y0 + pixel.Row, dash, phase, width);
      }
      // Kept up to date in columns without a line too, so that the next segment starts from the
      // neighbouring row.
      previous = pixel.Row;
    }
  }
}

// Takes its colour from the canvas pen, which the caller must set first. The phase counts points
// along the curve and is handed back, so a dash carries on in the next column.
void TProfil::DrawBandSegment(int x, double yA, double yB, int32_t dash, int32_t& phase, int32_t width) {
  const TColor colour = Canvas->Pen.Color;
  if (dash != 0) {
    // A dash is followed by a gap half as long: dash 6 gives a period of 9, with phases 0 to 5
    // drawn and 6 to 8 left blank.
    const int32_t period = PixelSize(1.5 * dash);
    const double direction = yB >= yA ? 1 : -1;
    // Whole steps from yA toward yB, yB itself when the distance is whole.
    const int64_t points = static_cast<int64_t>(std::floor(std::abs(yB - yA))) + 1;
    for (int64_t k = 0; k < points; ++k) {
      const double v = yA + direction * static_cast<double>(k);
      if (phase < dash) {
        if (Antialiased) {
          DrawAntialiasedLine(*Canvas, x, v - width / 2, x, v + width / 2, colour);
        } else {
          const int y = PixelSize(v);
          Canvas->SetPixel(x, y, colour);
          if (width > 1) Canvas->SetPixel(x, y + 1, colour);
          if (width > 2) Canvas->SetPixel(x, y - 1, colour);
        }
      }
      // The test keeps a period of 0 out of the remainder, which would be a division by zero.
      phase = period > 0 ? (phase + 1) % period : 0;
    }
    return;
  }
  if (Antialiased && width == 1) {
    DrawAntialiasedLine(*Canvas, x, yA, x, yB, colour);
    return;
  }
  if (Antialiased && width == 2) {
    DrawAntialiasedLine(*Canvas, x - 0.5, yA, x - 0.5, yB, colour);
    DrawAntialiasedLine(*Canvas, x + 0.5, yA, x + 0.5, yB, colour);
    return;
  }
  Canvas->Pen.Width = width;
  Canvas->Pen.Style = psSolid;
  Canvas->MoveTo(x, PixelSize(yA));
  Canvas->LineTo(x, PixelSize(yB));
  if (!Antialiased) return;
  // The pen line gets a smoothed line along its upper and its lower edge. Width 5 gives half 2, so
  // they run at yA - 3 and yA + 2.
  const double half = (width - 1) / 2;
  DrawAntialiasedLine(*Canvas, x, yA - half - 1, x, yB - half - 1, colour);
  DrawAntialiasedLine(*Canvas, x, yA + half, x, yB + half, colour);
}

namespace {

// The band of one kind of marking: the stretches between the columns of places, each drawn
// by the way that leaves the stretch's first place; the pattern runs on across them.
template <class DrawStretch>
void DrawBand(const std::vector<TPixelProfilu>& pixels, int columns, DrawStretch draw) {
  if (columns == 0) return;
  // With places at columns 0, 40 and 90, the way of column 0 is drawn from 0 to 40 and that of
  // column 40 from 40 to 90. A null way leaves its stretch blank, and nothing is drawn after the
  // last place.
  const THrana* way = pixels[0].Way;
  int start = 0;
  for (int i = 1; i < columns; ++i) {
    const TPixelProfilu& pixel = pixels[static_cast<size_t>(i)];
    if (pixel.Place == nullptr) continue;
    if (way != nullptr) draw(*way, start, i);
    way = pixel.Way;
    start = i;
  }
}

}  // namespace

void TProfil::DrawMarkingBand(int kind, int x0, int y, int width) {
  // Lives outside the lambda and is passed on to every stretch, so the pattern does not start
  // again at each place.
  int32_t phase = 0;
  const int row = y + HeightPx;
  DrawBand(Pixels, Columns(), [&](const THrana& way, int from, int to) {
    way.DrawMarking(*Canvas, kind, x0 + from, row, x0 + to, row, width, phase, false, Antialiased);
  });
}

void TProfil::DrawPoleMarkingBand(int x0, int y, int width) {
  int32_t phase = 0;
  const int row = y + HeightPx;
  DrawBand(Pixels, Columns(), [&](const THrana& way, int from, int to) {
    way.DrawPoleMarking(*Canvas, x0 + from, row, x0 + to, row, width, phase);
  });
}
