// The search box over the places list: the places found for the typed text, the completion
// to the first name that begins with it (accents and case aside), and Backspace over the
// completed part.

#include <gtest/gtest.h>

#include <memory>

#include "model/name_tables.h"
#include "model/place.h"
#include "platform/text/encoding.h"
#include "platform/ui/list_view.h"
#include "regions/region.h"
#include "routing/place_search_box.h"

namespace {

class PlaceSearchBoxTest : public testing::Test {
 protected:
  PlaceSearchBoxTest() {
    for (const char* name : {"Hřebenovka", "Hrádek", "Lípa"}) {
      auto place = std::make_unique<TUzel>();
      place->ID = map.Places->Count() + 1;
      place->Name = Utf8ToAnsi(name);
      place->PlaceType = 2;
      map.Places->Add(place.release());
    }
  }

  TOblast map;
  TListView places;
  TNazvyKonstant names;
};

TEST_F(PlaceSearchBoxTest, FirstLettersWithoutAccentsInAnyCaseCompleteTheName) {
  const TPlaceCompletion completion = CompletePlaceSearch(map, places, "HRA", false, names);
  ASSERT_TRUE(completion.Completed);
  EXPECT_EQ(completion.Text, Utf8ToAnsi("Hrádek"));
  EXPECT_EQ(completion.SelStart, 3);
  EXPECT_EQ(completion.SelLength, 3);
  ASSERT_EQ(places.Count(), 1);
  EXPECT_EQ(places.ItemIndex(), 0);

  const TPlaceCompletion first = CompletePlaceSearch(map, places, "h", false, names);
  EXPECT_EQ(first.Text, Utf8ToAnsi("Hřebenovka"));
  EXPECT_EQ(places.Count(), 2);
}

TEST_F(PlaceSearchBoxTest, EmptyTextEmptiesTheListAndNothingFoundCompletesNothing) {
  CompletePlaceSearch(map, places, "l", false, names);
  ASSERT_EQ(places.Count(), 1);
  EXPECT_FALSE(CompletePlaceSearch(map, places, "", false, names).Completed);
  EXPECT_EQ(places.Count(), 0);
  EXPECT_FALSE(CompletePlaceSearch(map, places, "xyz", false, names).Completed);
  EXPECT_EQ(places.ItemIndex(), -1);
}

TEST(PlaceSearchBox, BackspaceRemovesOnlyACompletionThatReachesTheEnd) {
  AnsiString text = "Hradek";
  int caret = -1;
  EXPECT_TRUE(RemoveCompletion(text, 3, 3, caret));
  EXPECT_EQ(text, "Hra");
  EXPECT_EQ(caret, 3);
  text = "Hradek";
  EXPECT_FALSE(RemoveCompletion(text, 1, 2, caret));  // a selection inside the text
  EXPECT_FALSE(RemoveCompletion(text, 6, 0, caret));  // no selection
  EXPECT_EQ(text, "Hradek");
}

}  // namespace
