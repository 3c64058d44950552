#pragma once
// The two small bubbles: a catalogue region's frame outside the working map (its name, file
// date, administrator and counts), and a map object (name and type).

#include "mapview/bubble_layout.h"
#include "model/name_tables.h"

class THlavickaOblasti;
class TEntita;

struct TRegionBubbleLayout {
  TBubbleLabel LNazev, LAktualizace, LJmenoSpravce, LEmailSpravce, LMapa;
  // The left captions, fixed, and the right-hand captions and their counts.
  TBubbleLabel LAktualizace2, LSpravce, LEmail, LStat;
  TBubbleLabel LPocetMist2, LPocetCest2, LPocetObjektu2, LPocetFotek2, LPocetTextu2;
  TBubbleLabel LPocetMist, LPocetCest, LPocetObjektu, LPocetFotek, LPocetTextu;
  int Width = 0;
  int Height = 0;
};

struct TRegionBubbleInput {
  const THlavickaOblasti* Header = nullptr;
  AnsiString MapCaption;  // the title's first word
  AnsiString MapsFolder;  // ends with "/"; the map file's date is read from it
  // The captions as the language file left them.
  AnsiString Updated = "Aktualizace", Administrator = "Spr\xE1vce", Email = "E-mail", Country = "St\xE1t";
  AnsiString Places = "M\xEDst", Ways = "Cest", Objects = "Objekt\xF9", Photos = "Fotografi\xED", Texts = "Text\xF9";
  int Ppi = 96;
};

TRegionBubbleLayout LayoutRegionBubble(TCanvas& canvas, const TRegionBubbleInput& input);

struct TObjectBubbleLayout {
  TBubbleLabel LNazev, LTyp;
  int Width = 0;
  int Height = 0;
};

TObjectBubbleLayout LayoutObjectBubble(TCanvas& canvas, const TEntita& object, bool editMode,
                                       const TNazvyKonstant& names, int ppi);
