#pragma once
// How the field values of region-file records are stored into their elements under the rules
// of a read: the old misread text repaired, merged IDs raised, and the plain numbers that make
// up most of a file read straight from their bytes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/map_object.h"
#include "model/media_item.h"
#include "model/place.h"
#include "model/way.h"

// What a merge adds to each kind of ID so that the merged elements do not collide with the
// map's own; IDs below 0 (not assigned) stay as they are.
struct TIdShift {
  int32_t Place = 0;
  int32_t Way = 0;
  int32_t Media = 0;
  int32_t Object = 0;
};

struct TRegionReadRules {
  bool Header = true;            // take over the header's fields
  bool PlacesAndWays = true;     // read the place and way sections
  bool RepairLegacyText = true;  // a value holding "18.$92822" reads as "30" + what follows it
  bool StopAtRoute = true;       // a route section ends the map part
  bool DefaultNameModes = true;  // objects without a name display mode get their type's
  // The bytes behind the element records built are given back to the system as the read goes
  // on: the caller reads no byte before the route section again.
  bool ReleaseReadBytes = false;
  TIdShift Shift;
};

// The value the rules read: with the repair, "30" and the text after the last "18.$92822"
// (scratch holds that text).
std::string_view RuleValue(std::string_view value, const TRegionReadRules& rules, std::string& scratch);

// One field of an element's record. A number that does not convert raises EConvertError.
void ReadRecordField(TUzel& place, int tag, std::string_view value, const TIdShift& shift);
void ReadRecordField(THrana& way, int tag, std::string_view value, const TIdShift& shift);
void ReadRecordField(TData& item, int tag, std::string_view value, const TIdShift& shift);
void ReadRecordField(TEntita& object, int tag, std::string_view value, const TIdShift& shift);

// What an element takes once its record is complete: an object without a name display mode
// its type's, when the rules ask for it; the point lists of ways and objects are packed into
// one block each. Nothing for the other kinds.
template <class Element>
void FinishRecordElement(Element&, const TRegionReadRules&) {}
void FinishRecordElement(THrana& way, const TRegionReadRules& rules);
void FinishRecordElement(TEntita& object, const TRegionReadRules& rules);

// The plain decimal form the writer gives ("-16.25"); false for any other text.
bool ReadPlainDecimal(std::string_view text, double& value);
