#pragma once
// The map of an exported picture: the map preferences with the switches every export fixes
// (no region frames, media icons, edit mode or marking objects; the web address and
// anti-aliasing on).

class TCanvas;
class TMapa;
class TNastaveni;
struct TFont;

// labelFont is kept alive by the caller until the map has drawn.
void SetUpExportMap(TMapa& map, const TNastaveni& settings, const TFont* labelFont);

// The map of a printed page: the map preferences at density 3, without region frames, edit
// mode, marking objects or the web address.
void SetUpPrintedMap(TMapa& map, const TNastaveni& settings, const TFont* labelFont, bool antialiased);
// White bands over what a printed map drew outside its frame: the top 5 % and bottom 5 % of
// the page, the left and right 2.5 %.
void CoverPrintedMapMargins(TCanvas& canvas, int pageWidth, int pageHeight);
