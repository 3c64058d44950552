#pragma once
// The way bubble ("FBublinaHrany"): a way beside the cursor, titled in the direction of
// travel, with its length, climb, marking icons and note.

#include "mapview/ui/bubble_window.h"
#include "mapview/way_bubble.h"

class TImageList;
class TMessageTexts;

class TFBublinaHrany : public TBubbleWindow {
  Q_OBJECT

 public:
  explicit TFBublinaHrany(QWidget* parent = nullptr);

  QLabel* LNazev;
  QLabel* ITyp;
  QLabel* LTyp;
  QLabel* IZnaceni;
  QLabel* LDelka;
  QLabel* IPoznamka;

  // The words of the bubble (language keys "Cesta1", "Cesta2", "Nahoru", "Dolu",
  // "Vzdalenost", "Znaceni").
  AnsiString WayFromCaption;
  AnsiString WayToCaption;
  AnsiString AscentCaption;
  AnsiString DescentCaption;
  AnsiString DistanceCaption;
  AnsiString MarkingCaption;
  TMessageTexts* Messages;

  // The caller has moved the bubble to the cursor plus one pixel; toward is the end place
  // the traveller heads for (null: end place 2).
  void ShowBubble(const THrana* way, const TUzel* toward, const AnsiString& distances, const TNazvyKonstant& names,
                  const TImageList& icons, int ppi);

  const TWayBubbleLayout& Layout() const { return layout_; }

 private:
  TWayBubbleLayout layout_;
};

extern TFBublinaHrany* FBublinaHrany;
