#pragma once
// The header of a map: what describes a map in the catalogue without loading it. A loaded
// map (TOblast) is derived from it.

#include <cstdint>
#include <memory>
#include <string_view>

#include "model/named_entity.h"
#include "platform/text/ansi_string.h"
#include "regions/region_joins.h"

// Header record tags of the region file; the inherited ID, name and note are tags 0, 2, 5.
enum TRegionHeaderTag : uint8_t {
  rhId = 0,
  rhCountry = 1,
  rhName = 2,
  rhAdminName = 3,
  rhAdminEmail = 4,
  rhNote = 5,
  rhPlaceCount = 6,
  rhWayCount = 7,
  rhSummerPhotoCount = 8,
  rhTextCount = 9,
  rhWest = 10,
  rhNorth = 11,
  rhEast = 12,
  rhSouth = 13,
  rhKeyword = 14,
  rhObjectCount = 15,
  rhWinterPhotoCount = 16,
  rhJoins = 17,
};

class THlavickaOblasti : public TRozsireneInfo {
 public:
  THlavickaOblasti();
  ~THlavickaOblasti() override;

  int32_t CountryCode = 0;  // 0 none, 1 to 11 as CountryName lists them
  AnsiString KeywordText;
  AnsiString FileStem;  // the map number, the name of all its files; not stored in them
  AnsiString AdminName;
  AnsiString AdminEmail;
  // The bounding box in degrees.
  double West = 0;
  double North = 0;
  double East = 0;
  double South = 0;
  // As read from the file; saving writes counts of its own and leaves these alone.
  int32_t PlaceCount = 0;
  int32_t WayCount = 0;
  int32_t SummerPhotoCount = 0;
  int32_t WinterPhotoCount = 0;
  int32_t TextCount = 0;
  int32_t ObjectCount = 0;
  // Owned, never null.
  std::unique_ptr<TSpojOblasti> Joins;

  // The Czech name of the country; empty for codes outside the table.
  AnsiString CountryName() const;
  // The photos the catalogue shows for the map: the winter ones.
  int32_t PhotoCount() const { return WinterPhotoCount; }

  // Stores one header field. Numbers that do not convert raise EConvertError; the box
  // values take a decimal comma; unknown tags are ignored.
  void ReadHeaderField(int tag, std::string_view text);
  // Reads only the header of folder + stem + ".obl" and sets FileStem; nothing happens when
  // the file cannot be opened. Conversion errors reach the caller.
  void ReadHeader(const AnsiString& folder, const AnsiString& stem);
};
