#pragma once
// The region bubble ("FBublinaOblasti"): a catalogue map's frame outside the working map.

#include "mapview/region_object_bubbles.h"
#include "mapview/ui/bubble_window.h"

class TMessageTexts;

class TFBublinaOblasti : public TBubbleWindow {
  Q_OBJECT

 public:
  explicit TFBublinaOblasti(QWidget* parent = nullptr);

  QLabel *LNazev, *LAktualizace2, *LAktualizace, *LSpravce, *LJmenoSpravce, *LEmail, *LEmailSpravce, *LStat, *LMapa;
  QLabel *LPocetMist2, *LPocetMist, *LPocetCest2, *LPocetCest, *LPocetObjektu2, *LPocetObjektu;
  QLabel *LPocetFotek2, *LPocetFotek, *LPocetTextu2, *LPocetTextu;

  // The title's first word (language key "Mapa").
  AnsiString MapCaption;
  TMessageTexts* Messages;

  // The caller has moved the bubble to the cursor plus one pixel; the map file's date is
  // read from mapsFolder.
  void ShowBubble(const THlavickaOblasti& header, const AnsiString& mapsFolder, int ppi);
  const TRegionBubbleLayout& Layout() const { return layout_; }

 private:
  TRegionBubbleLayout layout_;
};

extern TFBublinaOblasti* FBublinaOblasti;
