#pragma once
// The map of an exported picture: the map preferences with the switches every export fixes
// (no region frames, media icons, edit mode or marking objects; the web address and
// anti-aliasing on).

class TMapa;
class TNastaveni;
struct TFont;

// labelFont is kept alive by the caller until the map has drawn.
void SetUpExportMap(TMapa& map, const TNastaveni& settings, const TFont* labelFont);
