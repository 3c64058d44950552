// The end-place boxes' items: the type-ahead search over lower-cased captions, kept in step
// as items are rewritten, cut off and appended; a whole list given at once, told to the box
// with one notice of each kind.

#include "editing/ui/place_combo_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/place.h"
#include "tests/support/region_builder.h"

namespace {

// UTF-16 literals give the accented search texts without depending on the source file's encoding.
// The captions are stored as Windows-1250 bytes, so a match has to hold across both.
QString Text(const char16_t* text) { return QString::fromUtf16(text); }

TEST(PlaceComboModel, TheFirstItemBeginningWithTheTextInAnyCase) {
  TOblast map;
  // Windows-1250: \xE8 is c with caron, \xC8 its capital, \xE1 a with acute, \xC1 its capital.
  const AnsiString names[] = {"Alfa", "\xE8tyri", "\xC8\xE1p", "kaple", "K\xE1men", "Kaple"};
  TPlaceComboModel model;
  int32_t id = 1;
  // Setting the row equal to the count appends; a lower row is overwritten.
  for (const AnsiString& name : names) model.SetItem(model.Count(), AddTestPlace(map, id++, name, 16, 49));
  struct TCase {
    QString text;
    int row;
  };
  for (const TCase& c : {TCase{"a", 0}, TCase{"K", 3}, TCase{"kap", 3}, TCase{Text(u"k\u00e1"), 4},
                         TCase{Text(u"\u010d"), 1}, TCase{Text(u"\u010c\u00c1"), 2}, TCase{"kaplex", -1},
                         TCase{"x", -1}})
    EXPECT_EQ(model.FirstBeginningWith(c.text), c.row) << c.text.toStdString();

  // Items rewritten, cut off and appended after a search are searched as they are now.
  model.SetItem(0, AddTestPlace(map, id++, "Kos", 16, 49));
  EXPECT_EQ(model.FirstBeginningWith("k"), 0);
  EXPECT_EQ(model.FirstBeginningWith("a"), -1);
  // Keeps rows 0 to 3, so the accented name in row 4 can no longer be found.
  model.Truncate(4);
  EXPECT_EQ(model.FirstBeginningWith(Text(u"k\u00e1")), -1);
  model.SetItem(model.Count(), AddTestPlace(map, id++, "K\xC1RA", 16, 49));
  EXPECT_EQ(model.FirstBeginningWith(Text(u"k\u00e1")), 4);
  model.Truncate(0);
  EXPECT_EQ(model.FirstBeginningWith("k"), -1);
  model.SetItem(0, AddTestPlace(map, id++, "Kr\xE1sn\xE1", 16, 49));
  EXPECT_EQ(model.FirstBeginningWith("kr"), 0);
}

// The cases build on each other: each list is assigned over the one the case before left in the
// model.
TEST(PlaceComboModel, AListGivenAtOnceWritesWhatDiffersWithOneNoticeOfEachKind) {
  TOblast map;
  std::vector<TUzel*> places;
  for (const char* name : {"Brno", "Jihlava", "Kolin", "Olomouc", "Plzen", "Tabor"})
    places.push_back(AddTestPlace(map, static_cast<int32_t>(places.size()) + 1, name, 16, 49));
  TPlaceComboModel model;
  std::vector<std::string> notices;
  QObject::connect(&model, &QAbstractItemModel::dataChanged, [&](const QModelIndex& from, const QModelIndex& to) {
    notices.push_back("changed " + std::to_string(from.row()) + "-" + std::to_string(to.row()));
  });
  QObject::connect(&model, &QAbstractItemModel::rowsInserted, [&](const QModelIndex&, int from, int to) {
    notices.push_back("inserted " + std::to_string(from) + "-" + std::to_string(to));
  });
  QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [&](const QModelIndex&, int from, int to) {
    notices.push_back("removed " + std::to_string(from) + "-" + std::to_string(to));
  });
  const auto captions = [&] {
    std::vector<std::string> texts;
    for (int row = 0; row < model.Count(); ++row)
      texts.push_back(model.data(model.index(row), Qt::DisplayRole).toString().toStdString());
    return texts;
  };
  struct TCase {
    std::vector<int> places;  // indexes into places
    std::vector<std::string> notices;
    QString search;
    int found;
  };
  // In the third case rows 1 and 2 get other places and two rows are added. In the fifth, row 0
  // changes from Brno to Jihlava while row 1 holds Olomouc before and after, so the change covers
  // 0-0 alone and rows 2 to 4 go. An equal list gives no notice.
  const TCase cases[] = {
      {{0, 1, 2}, {"inserted 0-2"}, "k", 2},
      {{0, 1, 2}, {}, "k", 2},
      {{0, 3, 4, 2, 5}, {"changed 1-2", "inserted 3-4"}, "k", 3},
      {{0, 3, 4, 2, 5}, {}, "t", 4},
      {{1, 3}, {"changed 0-0", "removed 2-4"}, "k", -1},
      {{}, {"removed 0-1"}, "j", -1},
  };
  for (const TCase& c : cases) {
    std::vector<TUzel*> given;
    std::vector<std::string> expected;
    for (const int i : c.places) {
      given.push_back(places[static_cast<size_t>(i)]);
      expected.push_back(places[static_cast<size_t>(i)]->Name);
    }
    // Whole vectors are compared, so notices of the previous case must go first, and a change has
    // to be reported before an insertion or removal.
    notices.clear();
    model.Assign(given);
    EXPECT_EQ(notices, c.notices) << c.places.size();
    EXPECT_EQ(captions(), expected);
    for (size_t row = 0; row < given.size(); ++row) EXPECT_EQ(model.Place(static_cast<int>(row)), given[row]);
    EXPECT_EQ(model.FirstBeginningWith(c.search), c.found) << c.search.toStdString();
  }
}

}  // namespace
