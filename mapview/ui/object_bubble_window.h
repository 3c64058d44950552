#pragma once
// The object bubble ("FBublinaEntity"): a map object's name and type.

#include "mapview/region_object_bubbles.h"
#include "mapview/ui/bubble_window.h"

class TFBublinaEntity : public TBubbleWindow {
  Q_OBJECT

 public:
  explicit TFBublinaEntity(QWidget* parent = nullptr);

  QLabel* LNazev;
  QLabel* LTyp;

  // The caller has moved the bubble to the cursor plus one pixel. In edit mode an unnamed
  // object shows its ID.
  void ShowBubble(const TEntita& object, bool editMode, const TNazvyKonstant& names, int ppi);
  const TObjectBubbleLayout& Layout() const { return layout_; }

 private:
  TObjectBubbleLayout layout_;
};

extern TFBublinaEntity* FBublinaEntity;
