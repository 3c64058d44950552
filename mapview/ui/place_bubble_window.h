#pragma once
// The place bubble ("FBublinaUzlu"): a place of the working map, a GPS waypoint or a GPS
// track beside the cursor, with its photo and the place's distances along the route.

#include "mapview/place_bubble.h"
#include "mapview/ui/bubble_window.h"
#include "platform/graphics/image_list.h"

class TOblast;
class TMessageTexts;

class TFBublinaUzlu : public TBubbleWindow {
  Q_OBJECT

 public:
  explicit TFBublinaUzlu(QWidget* parent = nullptr);

  QLabel* LNazev;
  QLabel* ITyp;
  QLabel* LTyp;
  QLabel* LVyska;
  QLabel* LSirka;
  QLabel* LDelka;
  QLabel* IPoznamka;
  QLabel* IFoto;
  QLabel* IText;

  // The word before the route distances (language key "Vzdalenost").
  AnsiString DistanceCaption;
  TMessageTexts* Messages;

  // The caller has moved the bubble to the cursor plus one pixel. The region is the working
  // map, whose media stream holds the photo; notation is the coordinates'.
  void ShowBubble(const TOblast* region, const TUzel* place, const TWpt* waypoint, const TTrack* track,
                  const AnsiString& distances, const TNazvyKonstant& names, const TImageList& icons, int ppi,
                  int notation);

  // What the last ShowBubble laid out.
  const TPlaceBubbleLayout& Layout() const { return layout_; }

 private:
  TPlaceBubbleLayout layout_;
  TImageList textsIcon_;
};

extern TFBublinaUzlu* FBublinaUzlu;
