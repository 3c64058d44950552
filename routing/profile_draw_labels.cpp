// The profile's place-type icons, its rotated place labels and, in print, the notes of places
// and ways under it.
#include <algorithm>
#include <cmath>

#include "mapview/pixel_size.h"
#include "model/media_list.h"
#include "model/place.h"
#include "model/way.h"
#include "platform/graphics/image_list.h"
#include "routing/profile.h"

namespace {

// Type numbers double as indexes into the icon list, so this one also names an image there.
constexpr int kJunctionPlaceType = 21;  // "Křižovatka/křížení": an icon only in edit mode
constexpr int kUpward = 900;            // text rotated by 90 degrees
constexpr TColor kMediaHalo = 0x40FFFF;
// Without an image list the labels keep clear of 16-pixel icons.
constexpr int kDefaultIconClearance = 8;

// A label already drawn: where its right end lies, and its lower end and length upward.
struct TDrawnLabel {
  // Collides asks for x < Right, so a record not yet filled, with its end far to the left, blocks
  // no label at an ordinary x.
  int Right = -999;
  int Y = 0;
  int Length = 0;
};

// Both labels rise from their y by their length, and touching ends do not count. With one drawn
// from 100 up to 60, a new one at y 60 lies above it, and one 30 long at y 130 lies below it.
// Comparing only the right end is enough because labels are placed from left to right.
bool Collides(int x, int y, int length, const TDrawnLabel& drawn) {
  const bool above = y <= drawn.Y - drawn.Length;
  const bool below = y - length >= drawn.Y;
  return x < drawn.Right && !above && !below;
}

// Photos, texts or a short note that is not a certification's.
bool IsNoteworthy(const TUzel& place) {
  if (place.Media->PhotoCount() + place.Media->TextCount() >= 1) return true;
  return !place.ShortNote().empty() && place.CertificationId.empty();
}

}  // namespace

void TProfil::DrawPlaceTypeIcons(const TImageList* imageList, int x0, int y0) {
  if (imageList == nullptr) return;
  for (int i = 0; i < Columns(); ++i) {
    const TPixelProfilu& pixel = Pixels[static_cast<size_t>(i)];
    if (pixel.Place == nullptr) continue;
    const int type = pixel.Place->PlaceType;
    // The type is the icon's index in the list, so numbers outside 1 to Count() - 1 have to be
    // skipped before Draw.
    if ((type == kJunctionPlaceType && !EditMode) || pixel.Place->IsSuppressedType() || type <= 0 ||
        type >= imageList->Count()) {
      continue;
    }
    imageList->Draw(*Canvas, x0 + i - imageList->Width() / 2, y0 + PixelSize(pixel.Row) - imageList->Height() / 2,
                    type, true);
  }
}

// Goes through the columns once, left to right, and prefers the side with more space: below the
// curve in the upper half, above it in the lower half. A label that runs into one of the last two
// drawn is moved or left out, but the last column's is kept even then.
void TProfil::DrawLabels(const TImageList* imageList, int x0, int y0) {
  const int clearance = imageList != nullptr ? imageList->Height() / 2 : kDefaultIconClearance;
  if (LabelFont != nullptr) {
    Canvas->Font = *LabelFont;
    Canvas->Font.Size = PixelSize(LabelFont->Size * FontScale);
  } else {
    Canvas->Font = TFont{"Calibri", PixelSize(10 * FontScale), clBlack, 0, 238, 0};
  }
  Canvas->Font.Charset = 238;
  Canvas->Font.Orientation = kUpward;
  Canvas->Brush.Style = bsClear;
  const TColor textColour = Canvas->Font.Color;

  const int columns = Columns();
  const int height = HeightPx;
  TDrawnLabel last;
  TDrawnLabel beforeLast;
  for (int i = 0; i < columns; ++i) {
    const TPixelProfilu& pixel = Pixels[static_cast<size_t>(i)];
    const TUzel* place = pixel.Place;
    if (place == nullptr || place->IsSuppressedType()) continue;
    const bool lastColumn = i == columns - 1;
    AnsiString text;
    if (EditMode) {
      text = place->DisplayName();
    } else if (i == 0 || lastColumn) {
      text = place->DescriptiveName(false);
    } else {
      text = place->Name;
    }
    if (text.empty()) continue;
    // The text is turned, so its height is the room it takes across the columns and its width the
    // room it takes upward.
    const int across = Canvas->TextHeight(text);
    const int up = Canvas->TextWidth(text);
    const int row = PixelSize(pixel.Row);
    // Rows grow downward. With y0 0, height 200, row 50, clearance 8 and a label 60 long there is
    // room below, and y becomes 50 + 60 + 8 = 118, which puts the upper end at 58, just clear of
    // the icon.
    const bool high = height / 2 >= row;
    const bool roomAbove = row - clearance >= up;
    const bool roomBelow = height - row - clearance >= up;
    const int above = row - clearance + y0;
    const int below = row + y0 + up + clearance;

    int x = 0;
    if (i <= 1) {
      x = x0 + i;
    } else if (lastColumn) {
      x = x0 + i - 3 * across / 4;
    } else {
      if (across + i > WidthPx) continue;
      x = x0 + i - PixelSize(across / 2.0);
    }
    int y = high ? (roomBelow ? below : y0 + height) : (roomAbove ? above : y0 + height);

    // Captures y by reference, so the second call below tests the position as moved after the
    // first.
    const auto collides = [&] { return Collides(x, y, up, last) || Collides(x, y, up, beforeLast); };
    if (collides() && high) {
      if (roomAbove) {
        y = above;
      } else if (!lastColumn) {
        continue;
      }
    }
    if (collides() && !lastColumn) continue;

    const bool media = ShowMedia && IsNoteworthy(*place);
    // The halo is the text itself drawn one pixel off to four sides, so it has to come before the
    // text proper.
    if (LabelBackground || media) {
      Canvas->Font.Color = media ? kMediaHalo : LabelBackgroundColour;
      Canvas->TextOut(x + 1, y, text);
      Canvas->TextOut(x - 1, y, text);
      Canvas->TextOut(x, y - 1, text);
      Canvas->TextOut(x, y + 1, text);
    }
    Canvas->Font.Color = textColour;
    Canvas->TextOut(x, y, text);
    beforeLast = last;
    // The right end is set at 0.8 of the text height, which lets labels stand slightly closer than
    // full lines: with 20 across, the next may start at x + 16.
    last = TDrawnLabel{PixelSize(x + 0.8 * across), y, up};
  }
  Canvas->Font.Orientation = 0;
}

// Text drawn upward from notesY + h + up ends at notesY + h whatever its length, so the notes hang
// from a common upper line.
void TProfil::DrawNotes(int x0, int notesY, int h, bool placeNotes, bool wayNotes) {
  Canvas->Font = TFont{"Calibri", 10, clBlack, 0, 238, kUpward};
  Canvas->Brush.Style = bsClear;
  const int columns = Columns();
  const auto placeNote = [&](int i) {
    const TUzel* place = Pixels[static_cast<size_t>(i)].Place;
    return place != nullptr ? place->ShortNote() : AnsiString();
  };
  // A note is drawn when it starts right of where the previous one ended.
  bool drawnAny = false;
  int previousRight = 0;
  const auto drawNote = [&](int x, const AnsiString& text, int across, int up) {
    if (drawnAny && previousRight >= x) return;
    Canvas->TextOut(x, notesY + h + up, text);
    drawnAny = true;
    previousRight = x + across;
  };

  if (placeNotes) {
    for (int i = 0; i < columns; ++i) {
      const AnsiString text = placeNote(i);
      if (text.empty()) continue;
      const int across = Canvas->TextHeight(text);
      const int x = i == 0 ? x0 : i == columns - 1 ? x0 + i - across : x0 + i - PixelSize(across / 2.0);
      drawNote(x, text, across, Canvas->TextWidth(text));
    }
  }
  if (wayNotes) {
    drawnAny = false;
    Canvas->Font.Style = fsItalic;
    for (int i = 0; i < columns; ++i) {
      const THrana* way = Pixels[static_cast<size_t>(i)].Way;
      if (way == nullptr) continue;
      AnsiString text = way->ShortNote();
      const AnsiString names = way->MarkingNames();
      if (!names.empty()) text = text.empty() ? "Trasa " + names : text + ", trasa " + names;
      if (text.empty()) continue;
      const int up = Canvas->TextWidth(text);
      // A way note gives way to the note of a place within half its length.
      bool crowded = false;
      for (int j = std::max(0, i - up / 2); j < std::min(columns, i + up / 2) && !crowded; ++j) {
        crowded = !placeNote(j).empty();
      }
      if (crowded) continue;
      // The way is stored at the column where it starts, so half its length leads to its middle: 3
      // km at 0.01 km per pixel gives 150 pixels.
      drawNote(PixelSize(x0 + i + way->Length / KmPerPixel / 2), text, Canvas->TextHeight(text), up);
    }
  }
  Canvas->Font.Orientation = 0;
}
