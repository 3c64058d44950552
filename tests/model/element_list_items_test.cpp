// The rows the editors' element lists show.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/constants.h"
#include "model/map_object.h"
#include "model/media_item.h"
#include "model/name_tables.h"
#include "model/place.h"
#include "model/way.h"
#include "platform/ui/list_view.h"

namespace {

std::vector<std::string> SubItems(const TListItem& item) { return item.SubItems.Items(); }

TNazvyKonstant DefaultNames() {
  TNazvyKonstant names;
  names.PlaceTypeNames = DefaultPlaceTypeNames();
  names.ObjectKindNames = DefaultObjectKindNames();
  names.AreaTypeNames = DefaultAreaTypeNames();
  return names;
}

TEST(ElementListItems, PlaceRow) {
  TListView list;
  TListItem* item = list.Add();
  // This leftover must vanish: the expected row starts with the ID, so FillListItem replaces old
  // sub items instead of appending to them.
  item->SubItems.Add("stale");
  TData photo;
  photo.Kind = mkWinterPhoto;
  TUzel place;
  place.ID = 3;
  place.PlaceType = 2;
  place.Altitude = 350.5;
  place.Latitude = 49.5;
  place.Longitude = 16.25;
  place.Note = "voda";
  place.Media->Add(&photo);
  place.Seams->Add(1, 9);
  place.FillListItem(*item, DefaultNames());
  // With no name set, the caption falls back to the ID in parentheses.
  EXPECT_EQ(item->Caption, "(3)");
  EXPECT_EQ(item->ImageIndex, 2);
  EXPECT_EQ(item->Data, &place);
  // The note "voda" is shown with a capital first letter, and the seam 1, 9 becomes "1-9;".
  EXPECT_EQ(SubItems(*item), (std::vector<std::string>{"3", DefaultPlaceTypeNames()[2], "5", "350.5", "49.5", "16.25",
                                                        "Voda", "1", "0", "1-9;", ""}));
}

TEST(ElementListItems, WayRowShowsCodePictogramsButNoneForCodeZero) {
  TListView list;
  TListItem* item = list.Add();
  TUzel start;
  start.Name = "A";
  THrana way;
  way.ID = 8;
  way.Place1 = &start;
  way.WayType = 3;
  way.SkiCode = 2;
  way.Length = 1.5;
  way.Shape->Add(16, 49);
  way.FillListItem(*item);
  EXPECT_EQ(item->Caption, "8");
  EXPECT_EQ(item->Data, &way);
  // Place2 is not set, so its column stays blank. Columns 3 to 6 have no text because they show
  // pictures instead.
  EXPECT_EQ(SubItems(*item), (std::vector<std::string>{"A", "", "1.5", "", "", "", "", "", "", "0", "1"}));
  // The picture index is a base plus the code: 133 + 3 = 136 for WayType 3, 123 + 2 = 125 for
  // SkiCode 2. The codes left unset answer -1.
  EXPECT_EQ(item->SubItemImage(3), 133 + 3);
  EXPECT_EQ(item->SubItemImage(4), -1);
  EXPECT_EQ(item->SubItemImage(5), 123 + 2);
  EXPECT_EQ(item->SubItemImage(6), -1);
}

TEST(ElementListItems, ObjectAndMediaRows) {
  TListView list;
  TListItem* item = list.Add();
  TEntita object;
  object.ID = 4;
  object.Kind = okLabel;
  object.Note = "n";
  object.FillListItem(*item, DefaultNames());
  EXPECT_EQ(item->Caption, "(4)");
  EXPECT_EQ(SubItems(*item), (std::vector<std::string>{"4", DefaultObjectKindNames()[2], "", "0", "n"}));

  TData media;
  media.ID = 6;
  media.FileName = "a.txt";
  // Too large for 32 bits, so a narrowed offset would show up in the row.
  media.Offset = 5'000'000'000;
  media.Size = 10;
  media.Kind = mkPlainText;
  // The item still holds the object's row, so this fill must replace caption, Data and sub items
  // alike.
  media.FillListItem(*item);
  EXPECT_EQ(item->Caption, "a.txt");
  EXPECT_EQ(item->Data, &media);
  EXPECT_EQ(SubItems(*item), (std::vector<std::string>{"6", "5000000000", "10", "txt", ""}));
}

}  // namespace
