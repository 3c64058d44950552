// The choice among direct ways: the candidates' captions and pictograms, the answer however
// the dialog closes, and the preview drawn fitted to the selected way alone.

#include "routing/ui/direct_way_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <functional>

#include "mapview/map_view.h"
#include "model/way_list.h"
#include "platform/graphics/qt_string.h"
#include "platform/ui/modal.h"
#include "tests/routing/route_search_test_map.h"

namespace {

// Two ways from A to B, and a third far to the east between C and D.
class DirectWayDialogTest : public testing::Test {
 protected:
  TSearchTestMap test;
  TUzel* a = test.Place("A", 16.00, 49.00);
  TUzel* b = test.Place("B", 16.02, 49.01);
  TUzel* c = test.Place("C", 16.50, 49.20);
  TUzel* d = test.Place("D", 16.52, 49.21);
  THrana* first = test.Way(a, b, 1.26, 4);
  THrana* second = test.Way(a, b, 3.04, 1);
  THrana* far = test.Way(c, d, 2.0, 2);
  TUkazateleNaHrany ways;
  TFViceCest dialog;

  DirectWayDialogTest() {
    ways.Add(first);
    ways.Add(second);
    ways.Add(far);
  }

  THrana* Execute(const std::function<void(TFViceCest&)>& answer) {
    TModalHookScope hook([&](QDialog& shown) { answer(static_cast<TFViceCest&>(shown)); });
    return dialog.Execute(&test.map, nullptr, &ways, nullptr);
  }

  // Whether the place is drawn inside the preview.
  bool OnPreview(const TUzel* place) const {
    int x = 0;
    int y = 0;
    dialog.PreviewMap->GeoToPixel(place->Longitude, place->Latitude, x, y);
    return x >= 0 && y >= 0 && x < dialog.PreviewImage().Width() && y < dialog.PreviewImage().Height();
  }
};

TEST_F(DirectWayDialogTest, CandidatesAreNumberedWithTheirLengthsToOneDecimal) {
  QStringList captions;
  Execute([&](TFViceCest& shown) {
    for (int i = 0; i < shown.CCesta->count(); ++i) captions << shown.CCesta->itemText(i);
    EXPECT_EQ(shown.CCesta->currentIndex(), 0);
    shown.BOK->click();
  });
  EXPECT_EQ(captions, (QStringList{"1. cesta (1.3km)", "2. cesta (3km)", "3. cesta (2km)"}));
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Více možných cest"));
}

TEST_F(DirectWayDialogTest, ClosingTheDialogAnswersTheSelectedWay) {
  EXPECT_EQ(Execute([](TFViceCest& shown) { shown.close(); }), first);
  EXPECT_EQ(Execute([](TFViceCest& shown) {
              shown.CCesta->setCurrentIndex(1);
              shown.close();
            }),
            second);
  EXPECT_EQ(Execute([](TFViceCest& shown) {
              shown.CCesta->setCurrentIndex(1);
              shown.BOK->click();
            }),
            second);
  // A new call starts again at the first candidate.
  EXPECT_EQ(Execute([](TFViceCest&) {}), first);
}

TEST_F(DirectWayDialogTest, ChangingTheSelectionShowsOnlyThatWayFittedToIt) {
  Execute([&](TFViceCest& shown) {
    EXPECT_TRUE(OnPreview(a));
    EXPECT_TRUE(OnPreview(b));
    EXPECT_FALSE(OnPreview(c));
    shown.CCesta->setCurrentIndex(2);
    EXPECT_EQ(shown.ChosenWay, far);
    EXPECT_TRUE(OnPreview(c));
    EXPECT_TRUE(OnPreview(d));
    EXPECT_FALSE(OnPreview(a));
    shown.BOK->click();
  });
}

}  // namespace
