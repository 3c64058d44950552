// The rows the element lists of the editors show.

#include "model/constants.h"
#include "model/map_object.h"
#include "model/media_item.h"
#include "model/name_tables.h"
#include "model/place.h"
#include "model/way.h"
#include "platform/text/numbers.h"
#include "platform/ui/list_view.h"

namespace {

// Where the shared icon list of the editing lists keeps the pictograms of each code family.
constexpr int kHikingImageBase = 110;
// AddPictogram adds the code to the base, so ski code 1 is image 124. Ski codes have room up to
// 10, as 11 would give 134, the image of way type 1.
constexpr int kSkiImageBase = 123;
constexpr int kWayTypeImageBase = 133;

// Clears what the row held before, since the callers only append; without this a refilled row
// would keep its old columns. Data keeps a plain pointer to the element and does not own it.
void StartRow(TListItem& item, const AnsiString& caption, void* data) {
  item.Caption = caption;
  item.SubItems.Clear();
  item.SubItemImages.clear();
  item.Data = data;
}

// An empty sub-item showing the pictogram of a code; code 0 has none.
void AddPictogram(TListItem& item, int base, int32_t code) {
  // Pads the images with -1 for the text columns added so far, so the new image lines up with its
  // own column. In a way's row three texts come first, and the first pictogram lands at index 3.
  item.SubItemImages.resize(static_cast<size_t>(item.SubItems.Count()), -1);
  item.SubItemImages.push_back(code > 0 ? base + code : -1);
  item.SubItems.Add("");
}

// A way end without a place shows as an empty column.
AnsiString PlaceName(const TUzel* place) { return place == nullptr ? AnsiString() : place->DisplayName(); }

}  // namespace

// The order of the texts is the order of the columns, so a change here must match the list's
// headings.
void TUzel::FillListItem(TListItem& item, const TNazvyKonstant& names) {
  StartRow(item, DisplayName(), this);
  item.ImageIndex = PlaceType;
  for (const AnsiString& text :
       {IntToStr(ID), NameAt(names.PlaceTypeNames, PlaceType), IntToStr(Importance), FloatToStr(Altitude),
        FloatToStr(Latitude), FloatToStr(Longitude), ShortNote(), IntToStr(Media->PhotoCount()),
        IntToStr(Media->TextCount()), Seams->ToText(), CertificationId.str()}) {
    item.SubItems.Add(text);
  }
}

void THrana::FillListItem(TListItem& item) {
  StartRow(item, IntToStr(ID), this);
  item.SubItems.Add(PlaceName(Place1));
  item.SubItems.Add(PlaceName(Place2));
  item.SubItems.Add(FloatToStr(Length));
  AddPictogram(item, kWayTypeImageBase, WayType);
  AddPictogram(item, kHikingImageBase, HikingCode);
  AddPictogram(item, kSkiImageBase, SkiCode);
  for (const AnsiString& text :
       {TrailNumbers.str(), Name.str(), ShortNote(), IntToStr(Profile->Count()), IntToStr(Shape->Count())}) {
    item.SubItems.Add(text);
  }
}

void TEntita::FillListItem(TListItem& item, const TNazvyKonstant& names) {
  StartRow(item, DisplayName(), this);
  for (const AnsiString& text :
       {IntToStr(ID), NameAt(names.ObjectKindNames, Kind), TypeName(names), IntToStr(Vertices->Count()), Note.str()}) {
    item.SubItems.Add(text);
  }
}

void TData::FillListItem(TListItem& item) {
  StartRow(item, FileName, this);
  for (const AnsiString& text : {IntToStr(ID), IntToStr(Offset), IntToStr(Size), KindName(), Description}) {
    item.SubItems.Add(text);
  }
}
