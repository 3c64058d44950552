#pragma once
// The web page of one route or track: a heading, the line of its named places, then the
// chosen sections in the chosen order (elevation profile, itinerary, the route in four
// navigation formats, map, statistics, speed profile), a footer and a back link. The
// pictures and files it links to are written beside it first; the page itself is written
// only when all of them were, so that it never refers to a file that is missing.

#include <array>
#include <vector>

#include "output/html_appearance.h"
#include "output/page_conventions.h"
#include "platform/graphics/bitmap.h"
#include "platform/text/ansi_string.h"
#include "platform/text/date_time.h"

class TElevationLookup;
class TImageList;
class TListView;
class TNastaveni;
class TOblast;
class TProgressBar;
class TStat;
class TTrasa;
struct TNazvyKonstant;

// The codes of the page's sections.
enum TPageSection { psElevationProfile, psItinerary, psFiles, psMap, psStatistics, psSpeedProfile };
inline constexpr int PageSectionCount = 6;
using TSectionOrder = std::array<int, PageSectionCount>;
inline constexpr TSectionOrder DefaultSectionOrder = {0, 5, 1, 2, 3, 4};
// The stored order text: the six codes each once, else the default.
TSectionOrder SectionOrderFromText(std::string_view text);
AnsiString SectionOrderText(const TSectionOrder& order);

// The smallest side of a drawn picture.
inline constexpr int MinPictureSide = 100;

// The export dialog's choices.
struct TRoutePageOptions {
  bool RouteLine = true;
  bool Itinerary = true;
  bool Statistics = true;
  bool Profile = true;
  int ProfileWidth = 750;
  int ProfileHeight = 250;
  bool Map = true;
  int MapWidth = 750;
  int MapHeight = 500;
  int MapMargin = 15;
  bool Gpx = true;
  bool Kml = true;
  bool RouteFile = true;
  bool Plt = true;
  bool SpeedProfile = true;
  std::vector<bool> ItineraryColumns;  // by itinerary column
  TSectionOrder SectionOrder = DefaultSectionOrder;
};

// Pictures are kept 20 pixels narrower than a fixed content block.
void FitPicturesToArea(TRoutePageOptions& options, int areaWidth);

// The headings and link texts of the page, in Windows-1250.
struct TRoutePageTexts {
  TRoutePageTexts();
  AnsiString ElevationProfile;
  AnsiString SpeedProfile;
  AnsiString Map;
  AnsiString Statistics;
  AnsiString Itinerary;
  AnsiString Files;
  AnsiString GpxFile;
  AnsiString KmlFile;
  AnsiString PltFile;
  AnsiString RouteFile;
};

// How the GPX file of the page is written.
struct TPageGpxOptions {
  int Modes[3] = {-2, 1, -1};
  bool ExportNames = false;
  bool KeepDiacritics = true;
  bool NameJunctions = true;
  double AverageSpeed = 10.0;
};

// What the page is made of; nothing is owned.
struct TRoutePageContext {
  TTrasa* Route = nullptr;
  TTrasa* SpeedRoute = nullptr;  // a track's speeds as heights; null otherwise
  TOblast* Region = nullptr;     // the map the route lies in; null for none
  TStat* Catalogue = nullptr;
  const TListView* ItineraryView = nullptr;
  TImageList* ItineraryIcons = nullptr;  // also the pictograms of profile and map
  const TListView* StatisticsView = nullptr;
  TImageList* StatisticsIcons = nullptr;
  const TNazvyKonstant* Names = nullptr;
  const TNastaveni* Settings = nullptr;  // the profile and map preferences
  TElevationLookup* Lookup = nullptr;
  TProgressBar* Progress = nullptr;
  bool DiaryMode = false;  // a trip page of the diary site
  bool EmailMode = false;  // the body of an e-mail
};

// What an export could not write.
struct TExportFailure {
  enum TKind { Folder, File, Page };
  TKind Kind;
  AnsiString Path;
};

class TRoutePageWriter {
 public:
  TRoutePageWriter(const TRoutePageContext& context, const TRoutePageOptions& options,
                   const THtmlAppearance& look, const TRoutePageTexts& texts, const TPageGpxOptions& gpx);

  // True when the page and everything it links to were written; otherwise Failures says
  // what was not, and an existing page file is left as it was.
  bool WriteRoutePage(const AnsiString& path, const AnsiString& title, const AnsiString& backLink,
                      const AnsiString& sourceFile, TDateTime start, double speed);
  // Into Image, at least MinPictureSide on each side; the progress bar advances by share.
  void DrawProfileImage(TTrasa* route, int share);
  void DrawMapImage();

  std::vector<TExportFailure> Failures;
  TBitmap Image;  // the last picture drawn

 private:
  struct TTarget;
  void WriteSections(THtmlPage& page, const TTarget& target, const AnsiString& sourceFile, TDateTime start,
                     double speed, int share);
  void WritePicture(THtmlPage& page, const TTarget& target, const AnsiString& name, bool withSize);
  void WriteFiles(THtmlPage& page, const TTarget& target, const AnsiString& sourceFile, TDateTime start,
                  double speed);
  void Heading(THtmlPage& page, const AnsiString& text);
  void Failed(TExportFailure::TKind kind, const AnsiString& path) { Failures.push_back({kind, path}); }

  const TRoutePageContext& context_;
  const TRoutePageOptions& options_;
  const THtmlAppearance& look_;
  const TRoutePageTexts& texts_;
  const TPageGpxOptions& gpx_;
  std::vector<AnsiString> failedFiles_;  // of the table being written
};

// The footer line that names the program, with the paragraph's opening tag.
void WriteFooter(THtmlPage& page, bool centred);
