#pragma once
// The pictures of the image export, drawn at the sizes the user chose: the elevation and the
// speed profile, the map, the map with the profile as a strip along one side, and the
// statistics table; and the file a picture goes to (JPEG or BMP by its name).

#include <array>

#include "platform/graphics/bitmap.h"
#include "platform/text/ansi_string.h"

class TImageList;
class TListView;
class TNastaveni;
class TOblast;
class TProgressBar;
class TStat;
class TTrack;
class TTrasa;

// The side of the map that carries the profile strip, as the settings store it.
enum TStripSide { ssNone = 0, ssTop = 1, ssBottom = 2, ssLeft = 3, ssRight = 4 };

// The scale lists; item 0 is "auto" everywhere.
inline constexpr std::array<int, 13> MapScaleDenominators = {
    0, 1000, 2000, 5000, 10000, 20000, 50000, 75000, 100000, 200000, 500000, 750000, 1000000};
inline constexpr std::array<int, 10> ProfileXScaleDenominators = {
    0, 10000, 20000, 50000, 75000, 100000, 200000, 500000, 750000, 1000000};
inline constexpr std::array<int, 10> ProfileYScaleDenominators = {
    0, 1000, 2000, 5000, 7500, 10000, 20000, 50000, 75000, 100000};
// "auto" or "1 : 100.000".
AnsiString ScaleItemText(int denominator);
// The profile's kilometres per pixel of an X item, metres per pixel of a Y item; 0 for
// "auto" or an index outside the list.
double ProfileKmPerPixel(int index);
double ProfileMetresPerPixel(int index);

// The dialog's scale and enlargement settings (item indexes and per cent).
struct TImageExportScales {
  int MapScale = 0;
  int MapMargin = 15;
  int MapEnlargement = 100;
  int ProfileScaleX = 0;
  int ProfileScaleY = 0;
  int ProfileEnlargement = 100;
};

// What the pictures are drawn from; nothing is owned.
struct TImageExportSources {
  TTrasa* Route = nullptr;
  TTrasa* SpeedRoute = nullptr;  // a track's speeds as heights; null without a track
  TTrack* Track = nullptr;       // drawn on the map in place of the route when set
  bool RouteWaypoints = true;    // the route's map shows the GPS waypoints too
  TOblast* Region = nullptr;
  TStat* Catalogue = nullptr;
  TImageList* Icons = nullptr;
  const TNastaveni* Settings = nullptr;
  TProgressBar* Progress = nullptr;
};

// The smallest sides of the pictures; below them nothing is drawn.
inline constexpr int MinImageSide = 100;
inline constexpr int MinCombinedSide = 200;

// The frame around a profile's curve at an enlargement in per cent.
int ProfileMargin(int enlargement);

// Each renderer returns false and leaves the image as it was when it draws nothing.
class TImageExportRenderer {
 public:
  TImageExportRenderer(const TImageExportSources& sources, const TImageExportScales& scales)
      : sources_(sources), scales_(scales) {}

  // With fit the image takes the size the profile needs: the requested size when both
  // scales are "auto". webAddress carries the product's address on the picture.
  bool RenderProfile(TBitmap& image, int width, int height, bool fit, int share, bool webAddress) const;
  bool RenderSpeedProfile(TBitmap& image, int width, int height, bool fit, int share, bool webAddress) const;
  // The image becomes (left + width) x (top + height), the map fills the part from (left, top).
  bool RenderMap(TBitmap& image, int left, int top, int width, int height) const;
  // The map with the profile strip of the given thickness on one side; strip is the work
  // picture of the profile. A strip larger than its place (fixed scales) is cut to it.
  bool RenderMapAndProfile(TBitmap& image, TBitmap& strip, int width, int height, int thickness,
                           TStripSide side) const;
  // The statistics rows rowHeight apart on the background colour.
  static bool RenderStatistics(TBitmap& image, const TListView& statisticsView, int width, int rowHeight,
                               const TFont& font, TColor background);

 private:
  bool DrawProfile(TBitmap& image, TTrasa* route, bool speed, int width, int height, bool fit, int share,
                   bool webAddress) const;
  // The strip turned a quarter clockwise into the place right - thickness .. right - 1.
  void TurnStrip(TBitmap& image, const TBitmap& strip, int right, int thickness, int length) const;

  TImageExportSources sources_;
  TImageExportScales scales_;
};

// The file a picture is saved as: a name ending ".jpg" (any case) as JPEG, ".bmp" as BMP,
// any other name as BMP with ".bmp" appended.
struct TImageFile {
  AnsiString FileName;
  bool Jpeg = false;
};
TImageFile ImageFileFor(const AnsiString& chosenName);
// Writes the picture whole or not at all; false when nothing could be written.
bool WriteImageFile(const TImageFile& file, const TBitmap& picture, int jpegQuality);
