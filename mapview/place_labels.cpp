/*
 * Draws the pictograms of the places in view and writes their names and altitudes so that no two
 * texts claim the same room. Labels are sorted into six passes, and all passes share one
 * TLabelRoom, so a label of an earlier pass keeps its place and a later one has to give way. A
 * name that finds no room may be tried on the other side of its pictogram and is otherwise left
 * out. The altitude is reserved after its name, so it never displaces it.
 */
#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>
#include <unordered_set>
#include <vector>

#include "mapview/label_layout.h"
#include "mapview/map_view.h"
#include "mapview/pixel_size.h"
#include "model/media_list.h"
#include "model/place.h"
#include "model/seams.h"
#include "model/way.h"
#include "platform/graphics/image_list.h"
#include "platform/text/numbers.h"
#include "regions/region.h"
#include "regions/region_boxes.h"
#include "routing/list_entries.h"
#include "routing/route.h"

namespace {

constexpr int32_t JunctionType = 21;     // "Křižovatka/křížení": a pictogram only while editing
constexpr int32_t PeakType = 39;         // "Vrchol": its name sits closer to its pictogram
constexpr int32_t TouristStampType = 81;  // "Turistická známka"
constexpr TColor InformationHalo = 0x40FFFF;

// All four comparisons are strict: a place exactly on the edge of the box counts as outside.
bool Contains(const TGeoBox& box, const TUzel& place) {
  return box.West < place.Longitude && place.Longitude < box.East && box.South < place.Latitude &&
         place.Latitude < box.North;
}

}  // namespace

// The scaled size is truncated, so a 16 pixel picture at factor 1.3 is 20 wide. Without an icon
// list it is 0, which also makes the label gap 0.
int32_t TMapa::PictogramWidth() const { return Icons != nullptr ? PixelSize(Icons->Width() * DpiFactor) : 0; }

int32_t TMapa::PictogramHeight() const { return Icons != nullptr ? PixelSize(Icons->Height() * DpiFactor) : 0; }

// The point x, y is the picture's centre: a width of 16 at x = 100 starts at 92.
void TMapa::DrawPictogram(int32_t index, int32_t x, int32_t y) {
  if (Icons == nullptr) return;
  const int32_t width = PictogramWidth(), height = PictogramHeight();
  if (width == Icons->Width() && height == Icons->Height()) {
    Icons->Draw(*Canvas, x - width / 2, y - height / 2, index);
    return;
  }
  // Scaled from the picture as rendered, which a dense screen's list renders larger.
  if (index < 0 || index >= Icons->Count()) return;
  const int32_t left = x - width / 2, top = y - height / 2;
  Canvas->StretchDraw(TRect{left, top, left + width, top + height}, Icons->Image(index));
}

void TMapa::DrawPictograms(int32_t maxImportance) {
  if (Region == nullptr || Icons == nullptr) return;
  const TGeoBox box = ViewBox();
  std::vector<TUzel*> own;
  for (TUzel* place : PlacesFor(box, own)) {
    // The limit is inclusive: with 2, places of importance 0, 1 and 2 are drawn and 3 is not.
    if (place->Importance > maxImportance) continue;
    if (place->PlaceType == JunctionType && !EditMode) continue;
    if (!Contains(box, *place) || place->IsSuppressedType()) continue;
    if (place->PlaceType == TouristStampType && !ShowStamps) continue;
    int32_t x = 0, y = 0;
    GeoToPixel(place->Longitude, place->Latitude, x, y);
    DrawPictogram(place->PlaceType, x, y);
  }
}

// Any overlap collides, edges included: a test of corners alone would let two labels that
// cross like a plus sign, neither with a corner in the other, be written over each other.
bool TMapa::ReserveLabelRect(TLabelRoom& list, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return list.Take(TRect{left, top, right, bottom});
}

// The row gives font sizes in points by importance, 0 meaning no label. Two entries do double
// duty: row[0] is also the fallback for highlighted places and places on the route, and row[5] is
// also the size of altitudes.
void TMapa::DrawPlaceLabels(const TZakladniInfo* highlight, const TPlaceLabelSizes& row, const TTrasa* route) {
  if (Region == nullptr) return;
  UseLabelFont();
  // The font's colour is the labels' colour; the halos put it back after them.

  std::array<const TUzel*, 2> highlighted{};
  if (const auto* place = dynamic_cast<const TUzel*>(highlight)) {
    highlighted[0] = place;
  } else if (const auto* way = dynamic_cast<const THrana*>(highlight)) {
    // A highlighted way highlights the places at both its ends. Slots left null match no place.
    highlighted = {way->Place1, way->Place2};
  }
  std::unordered_set<int32_t> routePlaces;
  if (route != nullptr) {
    for (const TUzel* place : EntriesOf(*route->Places)) {
      // Route places are matched by ID, highlighted ones by pointer. Empty entries of the route
      // are passed over.
      if (place != nullptr) routePlaces.insert(place->ID);
    }
  }
  const bool printer = DrawsOnPrinter();
  // Paper has its own formula, independent of DpiFactor: 10 points become 6 on a printer and 15 on
  // a screen with factor 1.5.
  auto fontSize = [&](int32_t points) { return printer ? PixelSize(points * 0.5 + 1) : PixelSize(points * DpiFactor); };
  const TGeoBox box = ViewBox();
  TLabelRoom occupied;

  // Each place is labelled in one pass at most: a highlighted one in pass 0, any other in the
  // pass of its importance when that has a size or the place is on the route.
  std::array<std::vector<TUzel*>, 6> passes;
  std::vector<TUzel*> own;
  for (TUzel* place : PlacesFor(box, own)) {
    if (!Contains(box, *place) || (!EditMode && place->IsSuppressedType())) continue;
    const int32_t importance = place->Importance;
    if (place == highlighted[0] || place == highlighted[1]) {
      // When row[0] is below 1 a highlighted place gets no label at all, because the branch for
      // ordinary places is not reached for it.
      if (row[0] >= 1) passes[0].push_back(place);
    } else if (importance >= 0 && importance <= 5 &&
               (row[static_cast<std::size_t>(importance)] >= 1 || routePlaces.contains(place->ID))) {
      passes[static_cast<std::size_t>(importance)].push_back(place);
    }
  }

  for (int32_t pass = 0; pass <= 5; ++pass) {
    const auto column = static_cast<std::size_t>(pass);
    for (TUzel* place : passes[column]) {
      const bool isHighlighted = place == highlighted[0] || place == highlighted[1];
      const bool onRoute = routePlaces.contains(place->ID);
      int32_t points = row[column];
      if (pass == 0) {
        const int32_t importance = place->Importance;
        // A highlighted place keeps the size of its own importance where that has one: importance
        // 3 with row[3] = 8 is written at 8, and with row[3] = 0 at row[0]. Importance 6 is looked
        // up here too, so the row needs at least seven entries.
        const bool ownColumn = importance >= 0 && importance <= 6 && row[static_cast<std::size_t>(importance)] >= 1;
        points = ownColumn ? row[static_cast<std::size_t>(importance)] : row[0];
      }
      // A route place whose importance has no size borrows row[0]; if that is 0 as well, the next
      // line drops it.
      if (points == 0 && onRoute) points = row[0];
      if (points == 0) continue;
      // The size must be set before the label is laid out, since the layout measures the text on
      // this canvas.
      Canvas->Font.Size = fontSize(points);

      int32_t x = 0, y = 0;
      GeoToPixel(place->Longitude, place->Latitude, x, y);
      AnsiString text = EditMode ? place->DisplayName() : isHighlighted ? place->DescriptiveName(true) : place->Name;
      // Where importance 3 gets no label, the names of 1 and 2 lose their qualifier.
      if (row[3] == 0 && (pass == 1 || pass == 2)) text = text.substr(0, text.find(','));
      // An unnamed place outside edit mode has nothing to show and takes no room.
      if (text.empty()) continue;
      const TLabelText label = LayOutLabel(*Canvas, text);

      // Half the pictogram's height puts the text right at its edge, a quarter lets it overlap: 8
      // or 4 for a height of 16.
      const int32_t gap = PictogramHeight() / (place->PlaceType == PeakType ? 4 : 2);
      int32_t left = x - label.Width / 2;
      if (!printer) {
        if (left < 0)
          left = 0;
        else if (left + label.Width > Right)
          left = Right - label.Width;
      }
      // Two flags are needed: altitudeWanted remembers which side was tried first, while altitude
      // tells whether the number is still to be written and may be cleared on the way.
      const bool altitudeWanted = row[5] > 0 && place->ShowHeight;
      bool altitude = altitudeWanted;
      // With its altitude the name goes above the place, the altitude below.
      int32_t top = altitude ? y - gap - label.Height : y + gap;
      auto keepInside = [&] {
        if (top < 0) {
          // A name pushed down from the top edge moves towards its pictogram and the altitude
          // below, so the altitude is given up.
          top = 0;
          altitude = false;
        }
        if (top + label.Height > Bottom) top = Bottom - label.Height;
      };
      if (!printer) keepInside();
      if (!ReserveLabelRect(occupied, left, top, left + label.Width, top + label.Height)) {
        // One try is all that an unnamed place, which has text only in edit mode, or any label on
        // paper gets.
        if (place->Name.empty() || printer) continue;
        // The second try takes the opposite side. With y = 100, gap 8 and height 14, a name with
        // altitude goes from top 78 to 108, one without from 108 to 78. The altitude is dropped
        // because the name may now stand in its room.
        top = altitudeWanted ? y + gap : y - gap - label.Height;
        keepInside();
        altitude = false;
        if (!ReserveLabelRect(occupied, left, top, left + label.Width, top + label.Height)) continue;
      }

      const bool hasSeams = place->Seams->Count() > 0;
      if (EditMode && (hasSeams || LabelBackground)) {
        // Seams take precedence over the plain background colour. The box reaches 3 pixels past
        // the text on either side, beyond the room reserved for it, and the brush is cleared again
        // so that the text drawn next gets no filled box.
        Canvas->Brush.Color = hasSeams ? PlaceColour : LabelBackColour;
        Canvas->Brush.Style = bsSolid;
        Canvas->FillRect(TRect{left - 3, top, left + label.Width + 3, top + label.Height});
        Canvas->Brush.Style = bsClear;
      }
      // A short note counts as information only for a place without a certification ID; a winter
      // photo or a text counts for any place.
      const bool hasInformation = place->Media->WinterPhotoCount() + place->Media->TextCount() >= 1 ||
                                  (!place->ShortNote().empty() && place->CertificationId.empty());
      // In edit mode a place with seams already has a box in PlaceColour, on which a halo of the
      // same colour would not show, so it takes the other halo.
      const bool highlightColour = isHighlighted && !(hasSeams && EditMode);
      const TColor otherHalo = hasInformation && ShowMedia ? InformationHalo : LabelBackColour;
      const bool haloed = isHighlighted || (hasInformation && ShowMedia) || (LabelBackground && !EditMode);
      const TColor halo = highlightColour ? PlaceColour : otherHalo;
      const TPlacedText lines[] = {{left + label.Indent1, top, label.Line1},
                                   {left + label.Indent2, top + label.Offset, label.Line2}};
      const std::span<const TPlacedText> shown(lines, label.Line2.empty() ? 1 : 2);
      if (haloed) {
        Canvas->HaloedTextOut(shown, halo);
      } else {
        for (const TPlacedText& line : shown) Canvas->TextOut(line.X, line.Y, line.Text);
      }

      // From here on the name is already drawn; an altitude without room is skipped and the name
      // stays alone.
      if (!altitude) continue;
      Canvas->Font.Size = fontSize(row[5]);
      // PixelSize serves here just to cut off the fraction: 1602.7 is written as 1602.
      const AnsiString height = IntToStr(PixelSize(place->Altitude));
      const int32_t width = Canvas->TextWidth(height);
      const int32_t altitudeLeft = x - width / 2;
      const int32_t altitudeTop = y + gap;
      if (!ReserveLabelRect(occupied, altitudeLeft, altitudeTop, altitudeLeft + width,
                            altitudeTop + Canvas->TextHeight(height)))
        continue;
      if (isHighlighted || LabelBackground) {
        Canvas->HaloedTextOut(altitudeLeft, altitudeTop, height, highlightColour ? PlaceColour : LabelBackColour);
      } else {
        Canvas->TextOut(altitudeLeft, altitudeTop, height);
      }
    }
  }
}
