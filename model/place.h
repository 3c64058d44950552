#pragma once
// A place: a node of a map's graph with its position, height, kind, texts, attached media,
// the ways that meet at it and its seams to neighbouring maps.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

#include "model/held_in_place.h"
#include "model/media_list.h"
#include "model/named_entity.h"
#include "model/place_ways.h"
#include "model/rare_text.h"
#include "model/seams.h"
#include "platform/text/ansi_string.h"

class THrana;
class TListItem;
struct TNazvyKonstant;

// The place type of a tourist stamp, which the nearest-place searches pass over.
inline constexpr int32_t TouristStampPlaceType = 81;
// The place type of a geocache, which no way ends at.
inline constexpr int32_t CachePlaceType = 83;

class TUzel : public TRozsireneInfo {
 public:
  TUzel();
  ~TUzel() override;

  // Not owned; in the order they were attached.
  TPlaceWays Ways;
  // The list is the place's, the items are the region's. Never null.
  THeldInPlace<TUkazateleNaData> Media;
  TRareText BriefNote;  // when empty, the note serves as the short note
  TRareText Description;
  // Members of four bytes and less stand in pairs and threes, so that a map's many places
  // carry no padding between them.
  int32_t Importance = 5;  // 1 is the most important
  int32_t PlaceType = 0;
  double Altitude = 0;     // metres; a tourist stamp's number after a stamp import
  double Longitude = 0;
  double Latitude = 0;
  TRareText CertificationId;
  TRareText SpareText;  // kept, copied and written, not interpreted
  // Never null.
  THeldInPlace<TSvy> Seams;
  bool SpareFlag = false;  // kept, copied and written, not interpreted
  bool ShowHeight = false;

  // Working fields of the route search; nothing here reads, copies or stores them.
  bool SearchDone = false;
  double SearchCost = 0;
  TUzel* SearchNext = nullptr;
  THrana* SearchNextWay = nullptr;

  std::unique_ptr<TUzel> Clone() const;
  // Copies this place into other, or other into this one when reverse is set: the way
  // pointers, a shallow copy of the media list, the fields and a copy of the seams. The
  // media IDs and the search fields are not copied.
  void CopyTo(TUzel& other, bool reverse);

  int32_t WayCount() const { return static_cast<int32_t>(Ways.size()); }
  // 1-based; null outside 1 to WayCount.
  THrana* Way(int32_t i) const;
  void AddWay(THrana* way) { Ways.push_back(way); }
  // Removes the first occurrence; nothing when the way is not attached.
  void RemoveWay(const THrana* way);
  void ClearWays() { Ways.clear(); }

  // The name, or "(" + ID + ")".
  AnsiString DisplayName() const;
  // The name; for an unnamed place where more than two ways meet "A x B" of the first two
  // different way names; else "(" + ID + ")" with withId, or the empty text.
  AnsiString DescriptiveName(bool withId) const;
  // The caption of the place in an itinerary row between the way it is reached by and the
  // way it is left by (either may be null).
  AnsiString ItineraryName(const THrana* previousWay, const THrana* nextWay, const TNazvyKonstant& names) const;
  // The brief note, or else the note, with its first character upper-cased.
  AnsiString ShortNote() const;
  // The latitude (isLatitude) or longitude in notation 0, 1 or 2 of model/coordinates.h.
  AnsiString CoordinateText(bool isLatitude, int notation) const;
  // Kinds whose pictograms the map, itinerary and profile leave out and the text search skips.
  bool IsSuppressedType() const;
  // One row of a place list: image the place type, caption the display name, then ID, type
  // name, importance, altitude, latitude, longitude, short note, photos, texts, seams and
  // certification; the row's data is the place.
  void FillListItem(TListItem& item, const TNazvyKonstant& names);

  // The region-file record; recordTerminator ends its last field.
  void WriteRecord(FILE* stream, uint8_t recordTerminator) const;
  // One field of a region-file record or of a "UZEL|" line. A number that does not convert
  // raises EConvertError; other tags are ignored.
  void ReadField(int tag, std::string_view text);
  // "UZEL|" and the sixteen fields, texts escaped (model/record_escape.h); the media are named
  // by file name.
  AnsiString ToText() const;
  // Fills the place from a "UZEL|" line; the media it names are looked up in mapMedia. False,
  // and the place unchanged, for a line with another prefix, an outsize line or a number that
  // does not convert. Fields the line does not reach keep their values, except the media list,
  // which holds only what the line names. The media IDs and the ways are not touched.
  bool FromText(std::string_view line, const TUkazateleNaData& mapMedia);

 private:
  static void Copy(const TUzel& source, TUzel& target);
};
