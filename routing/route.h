#pragma once
// A route: places in walking order, the ways between them and the profile points that the
// elevation profile, the itinerary and the statistics are drawn from. The places and ways
// belong to the map; the route owns only its lists.
//
// With n places the route has n - 1 ways; way i joins place i to place i + 1, and a null way
// is a gap. A null place stands for a place the map lacks. Either makes the route incomplete.

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "model/constants.h"
#include "platform/graphics/color.h"

#include "model/place_list.h"
#include "model/point_list.h"
#include "model/way_list.h"
#include "platform/text/ansi_string.h"
#include "routing/route_header.h"

class TCanvas;
class TElevationLookup;
class TImageList;
class TListView;
class TPrinter;
struct TFont;
class TProgressBar;
struct TNazvyKonstant;
struct TSpeedModel;

class TTrasa : public THlavickaTrasy {
 public:
  TTrasa();
  ~TTrasa() override;

  int32_t Difficulty = 0;  // index into TNazvyKonstant::DifficultyNames
  int32_t RouteType = 0;   // index into TNazvyKonstant::RouteTypeNames (bike type)
  bool Complete = true;
  // Owned lists, never null; the elements are the map's.
  std::unique_ptr<TUkazateleNaUzly> Places;
  std::unique_ptr<TUkazateleNaHrany> Ways;
  // x km from the start, y height in metres; flag 1 for the point of a place.
  std::unique_ptr<TBody> ProfilePoints;

  // Empties the walk; the header and the codes stay.
  void Clear();
  // Begins the walk at place (null: a missing place). A route that already has a walk is
  // cleared first, so that the places and ways keep pairing up.
  void Start(TUzel* place);
  // Walks way (null: a gap) to place (null: a missing place).
  void AppendLeg(THrana* way, TUzel* place);
  // Takes the last leg back; nothing on a route without legs.
  void RemoveLastLeg();
  // Appends other's legs when other starts where this route ends (or this route is empty).
  void AppendRoute(TTrasa& other);
  // This route walked backward, or null when that would walk a one-way way against its
  // direction. A gap stays a gap.
  std::unique_ptr<TTrasa> Reversed();
  // The header and codes; with withLists also the walk (new lists of the same places and ways)
  // and a copy of the profile points. The web address and local copy are not copied.
  std::unique_ptr<TTrasa> Clone(bool withLists);

  // The highest and lowest profile height; -FLT_MAX and FLT_MAX without profile points.
  double MaxHeight() const;
  double MinHeight() const;
  double GetClimb() const { return Climb; }
  double GetDescent() const { return Descent; }
  // 1 easy, 2 medium, 3 hard by the length and climb limits.
  int32_t DifficultyClass(double easyKm, double mediumKm, double easyClimb, double mediumClimb) const;
  // The name to show: the route file's name (unless it lies in the temporary folder), else
  // the route's name, else one made of the named places it passes.
  AnsiString DisplayName(const AnsiString& fileName);
  // Refills the itinerary (when given) and the statistics in one pass over the profile points
  // (routing/itinerary.cpp); no times without a speed model.
  void FillItinerary(TListView* itineraryView, const TNazvyKonstant& names, const TSpeedModel* speedModel,
                     TListView& statisticsView, bool showUnnamed, bool autoName, int notation,
                     TProgressBar* progressBar, int progressShare);

  // Paper and pictures of the itinerary and the statistics (routing/route_printing.cpp).
  // Each print is one document on printer in its current orientation; false when it could
  // not be delivered, which leaves no file behind. columnFlags are the ten itinerary print
  // columns in the order of their captions; portrait pages clear the two note columns.
  bool PrintItinerary(TPrinter& printer, const AnsiString& heading, const TImageList* placeIcons,
                      const TNazvyKonstant& names, bool showUnnamed, bool autoName, int notation,
                      std::array<bool, PrintColumnCount>& columnFlags);
  // The filled statistics list as caption and value pairs under the heading, on one page.
  static bool PrintStatistics(TPrinter& printer, const AnsiString& heading, const TListView& statisticsView);
  // The statistics rows on canvas, rowHeight apart; the number of rows.
  static int DrawStatistics(const TListView& statisticsView, TCanvas& canvas, int width, int rowHeight,
                            const TFont& font, TColor backgroundColour);

  // The navigation-file writers (gps/): each applies its extension by the route writers'
  // file-name rule and returns whether the whole file was written; a failed write leaves an
  // existing file as it was. gps/route_plt_writer.cpp
  bool ExportPlt(const AnsiString& path);
  // modes: waypoints, track, route, as the export options keep them; the shape points of the
  // track are looked up once through lookup (heights 0 without one). A speed not above 0
  // writes the track without times. gps/route_gpx_writer.cpp
  bool ExportGpx(const AnsiString& path, const int modes[3], bool exportNames, bool keepDiacritics,
                 bool nameJunctions, double start, double speed, const TNazvyKonstant& names,
                 TElevationLookup* lookup);
  // gps/route_kml_writer.cpp
  bool ExportKml(const AnsiString& path);
  // The KML file's text; an unnamed route's placemark is named after fileName.
  std::string KmlDocument(const AnsiString& fileName) const;
  // The same document as the member "doc.kml" of a ZIP archive. gps/kmz_files.cpp
  bool ExportKmz(const AnsiString& path);

  // The route record: every field, always in the same order. A gap and a missing place are
  // written as the ID -1, which names no element.
  void WriteRecord(FILE* stream) const;
};

// The ID written in place of a missing way or place.
inline constexpr int32_t MissingElementId = -1;
