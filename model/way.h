#pragma once
// A way: an edge of a map's graph between two places, with its length, way type, walking
// times both ways, shape, elevation profile, texts and its hiking, cycle and ski-trail codes.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string_view>

#include "model/held_in_place.h"
#include "model/marking_codes.h"
#include "model/named_entity.h"
#include "model/point_list.h"
#include "model/rare_text.h"
#include "platform/graphics/color.h"
#include "platform/text/ansi_string.h"

class TCanvas;
class TListItem;
class TUzel;
class TUkazateleNaUzly;

// Way types and marking codes the way's own logic knows by number.
inline constexpr int32_t CableCarWayType = 10;  // "Lanovka": never excluded by the only-marked flag
inline constexpr int32_t OneWayHikingCode = 12;  // "Pěší jednosměrka": enter at end place 1 only
inline constexpr int32_t PoleMarkingSkiCode = 10;  // "Tyčové značení"
inline constexpr int32_t PoleMarkedSpecial = 3;    // how older files mark a pole-marked way

// Marking families of THrana::MarkingCode.
enum TMarkingKind : int32_t { mkCycle = 1, mkHiking = 2, mkSki = 3 };

class THrana : public TZakladniInfo {
 public:
  THrana();
  ~THrana() override;

  // Main codes: each is the first code of its list, 0 for none.
  int32_t CycleCode = 0;
  int32_t HikingCode = 0;
  int32_t SkiCode = 0;
  // End place 1 starts the stored direction, end place 2 ends it; not owned.
  TUzel* Place1 = nullptr;
  TUzel* Place2 = nullptr;
  TRareText SpareText1;  // kept, copied and written, not interpreted
  TRareText TrailNumbers;  // names or numbers of the marked trails, separated by spaces
  TRareText SpareText3;
  TRareText BriefNote;
  TRareText SpareText2;
  int32_t TimeThere = 0;  // minutes from end place 1 to end place 2
  int32_t TimeBack = 0;
  // Never null. Profile: x km from end place 1, y height in metres; shape: points between the
  // end places. Neither holds the end places themselves.
  THeldInPlace<TBody> Profile;
  THeldInPlace<TBody> Shape;
  int32_t Place1Id = -1;
  int32_t Place2Id = -1;
  double Length = 1.0;  // km
  int32_t WayType = 0;
  int32_t Special = 0;  // 0 normal, 1 bridge, 2 tunnel, 3 pole-marked in older files
  // Never null.
  THeldInPlace<TZnaceni> HikingCodes;
  THeldInPlace<TZnaceni> CycleCodes;
  THeldInPlace<TZnaceni> SkiCodes;

  // End place 1 or 2; null for any other n.
  TUzel* Place(int n) const;
  // Sets the pointer only: neither the ID nor the place's ways change.
  void SetPlace(int n, TUzel* place);
  // The main code of a TMarkingKind; 0 for any other kind.
  int32_t MarkingCode(int kind) const;
  void SetMarkingCode(int kind, int32_t code);

  AnsiString ShortNote() const;
  AnsiString MarkingNames() const { return TrailNumbers; }
  // The name, or the end places' display names joined by " -> ".
  AnsiString DisplayName() const;

  // The i-th (1-based) point of list, which is this way's profile or shape, in the direction
  // of travel toward place; null outside 1 to the list's count.
  TBod* PointToward(int32_t i, const TBody& list, const TUzel* place) const;
  // Total climb and descent in metres when the way is travelled toward place, from the end
  // heights and the profile.
  double AscentToward(const TUzel* place) const;
  double DescentToward(const TUzel* place) const;
  // Whether the route search may use the way entered at entryPlace (null: anywhere). The
  // filters are indexed by way type and by ski-trail code; entries past their end count as
  // false.
  bool IsPassable(const TUzel* entryPlace, std::span<const bool> wayTypeFilter, std::span<const bool> markingFilter,
                  bool onlyMarked) const;
  // The 1-based shape position where a new point adds the least length (count + 1: at the
  // end); 1 for an empty shape or a way without both end places.
  int32_t BestInsertIndex(double longitude, double latitude) const;

  // How the map, the legend and the elevation profile draw the way (defined in
  // mapview/way_symbology.cpp, which also draws a marking of any given code).
  // The pen of pass 1 (base line), 2 (inner line) or 3 (centre line) of the way type at DPI
  // factor d and zoom factor z; false, the outputs untouched, when the pass draws nothing.
  bool LineStyle(int pass, double d, double z, int32_t& width, int32_t& dash, TColor& colour) const;
  // One segment of the stripe of the way's main code of a TMarkingKind; phase runs on from
  // segment to segment.
  void DrawMarking(TCanvas& canvas, int kind, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width,
                   int32_t& phase, bool secondPalette, bool antialiased) const;
  // One segment of the pole marking when the ski-trail list holds it; else phase becomes 0.
  void DrawPoleMarking(TCanvas& canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width,
                       int32_t& phase) const;
  // The name as written along the way, with the one-way arrow; reversed when the text runs
  // against the stored direction.
  AnsiString MapLabel(bool reversed) const;

  // One row of a way list: caption the ID, then the end places, length, the pictograms of the
  // way type and the main hiking and ski codes, trail numbers, name, short note and the
  // numbers of profile and shape points; the row's data is the way.
  void FillListItem(TListItem& item);

  std::unique_ptr<THrana> Clone() const;
  // Copies every field from this way into other, or from other into this one when reverse
  // is set; point and code lists are copied deeply. The end places' way lists are not touched.
  void CopyTo(THrana& other, bool reverse);

  void WriteRecord(FILE* stream, uint8_t recordTerminator) const;
  // One field of a region-file record or of a "HRANA|" line. A number that does not convert
  // raises EConvertError; other tags are ignored.
  void ReadField(int tag, std::string_view text);
  // "HRANA|" and the 24 fields; the end places by position, texts escaped
  // (model/record_escape.h).
  AnsiString ToText() const;
  // Fills the way from a "HRANA|" line and attaches it to the places of the list nearest to
  // the end positions it gives. False, with the way and every place unchanged, for a line with
  // another prefix, an outsize line or a number that does not convert. The points and code
  // lists hold only what the line gives; other fields it does not reach keep their values.
  bool FromText(std::string_view line, TUkazateleNaUzly& places);

 private:
  static void Copy(const THrana& source, THrana& target);
};
