// The end-place boxes' items: the type-ahead search over lower-cased captions, kept in step
// as items are rewritten, cut off and appended.

#include "editing/ui/place_combo_model.h"

#include <gtest/gtest.h>

#include "model/place.h"
#include "tests/support/region_builder.h"

namespace {

QString Text(const char16_t* text) { return QString::fromUtf16(text); }

TEST(PlaceComboModel, TheFirstItemBeginningWithTheTextInAnyCase) {
  TOblast map;
  // Windows-1250: \xE8 is c with caron, \xC8 its capital, \xE1 a with acute, \xC1 its capital.
  const AnsiString names[] = {"Alfa", "\xE8tyri", "\xC8\xE1p", "kaple", "K\xE1men", "Kaple"};
  TPlaceComboModel model;
  int32_t id = 1;
  for (const AnsiString& name : names) model.SetItem(model.Count(), AddTestPlace(map, id++, name, 16, 49));
  struct TCase {
    QString text;
    int row;
  };
  for (const TCase& c : {TCase{"a", 0}, TCase{"K", 3}, TCase{"kap", 3}, TCase{Text(u"k\u00e1"), 4}, TCase{Text(u"\u010d"), 1},
                         TCase{Text(u"\u010c\u00c1"), 2}, TCase{"kaplex", -1}, TCase{"x", -1}})
    EXPECT_EQ(model.FirstBeginningWith(c.text), c.row) << c.text.toStdString();

  // Items rewritten, cut off and appended after a search are searched as they are now.
  model.SetItem(0, AddTestPlace(map, id++, "Kos", 16, 49));
  EXPECT_EQ(model.FirstBeginningWith("k"), 0);
  EXPECT_EQ(model.FirstBeginningWith("a"), -1);
  model.Truncate(4);
  EXPECT_EQ(model.FirstBeginningWith(Text(u"k\u00e1")), -1);
  model.SetItem(model.Count(), AddTestPlace(map, id++, "K\xC1RA", 16, 49));
  EXPECT_EQ(model.FirstBeginningWith(Text(u"k\u00e1")), 4);
  model.Truncate(0);
  EXPECT_EQ(model.FirstBeginningWith("k"), -1);
  model.SetItem(0, AddTestPlace(map, id++, "Kr\xE1sn\xE1", 16, 49));
  EXPECT_EQ(model.FirstBeginningWith("kr"), 0);
}

}  // namespace
