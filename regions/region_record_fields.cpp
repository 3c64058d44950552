#include "regions/region_record_fields.h"

#include <charconv>
#include <iterator>
#include <limits>
#include <system_error>

#include "platform/text/numbers.h"

namespace {

// Region files of one old generation carry this text where "30" was meant.
constexpr std::string_view kLegacyText = "18.$92822";
constexpr std::string_view kLegacyRepair = "30";

int32_t Shifted(int32_t id, int32_t shift) {
  if (id < 0 || shift == 0) return id;
  const int64_t raised = int64_t{id} + shift;
  if (raised > std::numeric_limits<int32_t>::max()) throw EConvertError("merged ID out of range");
  return static_cast<int32_t>(raised);
}

// The numeric fields that make up most of a region file: coordinates, heights, lengths and the
// points of shapes, profiles and object outlines, in their plain form. Any other text (a
// decimal comma, an exponent, blanks) is left to the element's own conversion, which reads a
// plain text to the same value, only with copies on the way.
bool ReadHotNumber(TUzel& place, int tag, std::string_view text) {
  double* target = tag == 2 ? &place.Altitude : tag == 4 ? &place.Longitude : tag == 5 ? &place.Latitude : nullptr;
  return target != nullptr && ReadPlainDecimal(text, *target);
}

bool ReadHotNumber(THrana& way, int tag, std::string_view text) {
  double value = 0;
  if ((tag != 3 && tag != 8 && tag != 9) || !ReadPlainDecimal(text, value)) return false;
  if (tag == 3) {
    way.Length = value;
  } else {
    (tag == 8 ? *way.Profile : *way.Shape).ReadCoordinate(value);
  }
  return true;
}

bool ReadHotNumber(TEntita& object, int tag, std::string_view text) {
  double value = 0;
  if (tag != 4 || !ReadPlainDecimal(text, value)) return false;
  object.Vertices->ReadCoordinate(value);
  return true;
}

}  // namespace

bool ReadPlainDecimal(std::string_view text, double& value) {
  // Powers of ten that a double holds exactly.
  static constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                            1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  const bool negative = !text.empty() && text[0] == '-';
  uint64_t mantissa = 0;
  int significant = 0;
  int decimals = 0;
  bool digits = false, point = false;
  size_t i = negative ? 1 : 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      if (significant > 0 || c != '0') ++significant;
      if (significant > 18) return false;  // more than the mantissa holds: the general reader decides
      mantissa = mantissa * 10 + static_cast<uint64_t>(c - '0');
      decimals += point ? 1 : 0;
      digits = true;
    } else if (c == '.' && !point && digits && i + 1 < text.size()) {
      point = true;
    } else {
      return false;
    }
  }
  if (!digits) return false;
  // A mantissa below 2^53 over an exact power of ten is one correctly rounded division: the
  // nearest double to the decimal, as the general conversion gives it.
  if (mantissa < (uint64_t{1} << 53) && decimals < static_cast<int>(std::size(kExactPowers))) {
    const double magnitude = static_cast<double>(mantissa) / kExactPowers[decimals];
    value = negative ? -magnitude : magnitude;
    return true;
  }
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

std::string_view RuleValue(std::string_view value, const TRegionReadRules& rules, std::string& scratch) {
  // Each occurrence replaces the text read up to it by "30", so "30" and the text after the
  // last occurrence remain.
  if (!rules.RepairLegacyText || value.find(kLegacyText) == std::string_view::npos) return value;
  const size_t last = value.rfind(kLegacyText);
  scratch.assign(kLegacyRepair).append(value.substr(last + kLegacyText.size()));
  return scratch;
}

void ReadRecordField(TUzel& place, int tag, std::string_view value, const TIdShift& shift) {
  if (ReadHotNumber(place, tag, value)) return;
  place.ReadField(tag, value);
  if (tag == 0) place.ID = Shifted(place.ID, shift.Place);
  if (tag == 8 && !place.MediaIds.empty()) place.MediaIds.back() = Shifted(place.MediaIds.back(), shift.Media);
}

void ReadRecordField(THrana& way, int tag, std::string_view value, const TIdShift& shift) {
  if (ReadHotNumber(way, tag, value)) return;
  way.ReadField(tag, value);
  if (tag == 0) way.ID = Shifted(way.ID, shift.Way);
  if (tag == 1) way.Place1Id = Shifted(way.Place1Id, shift.Place);
  if (tag == 2) way.Place2Id = Shifted(way.Place2Id, shift.Place);
}

void ReadRecordField(TData& item, int tag, std::string_view value, const TIdShift& shift) {
  item.ReadField(tag, value);
  if (tag == 0) item.ID = Shifted(item.ID, shift.Media);
}

void ReadRecordField(TEntita& object, int tag, std::string_view value, const TIdShift& shift) {
  if (ReadHotNumber(object, tag, value)) return;
  object.ReadField(tag, value);
  if (tag == 0) object.ID = Shifted(object.ID, shift.Object);
}

void FinishRecordElement(THrana& way, const TRegionReadRules&) {
  way.Shape->ShrinkToFit();
  way.Profile->ShrinkToFit();
}

void FinishRecordElement(TEntita& object, const TRegionReadRules& rules) {
  object.Vertices->ShrinkToFit();
  if (rules.DefaultNameModes && object.NameDisplayMode == ndmUnset) object.NameDisplayMode = object.DefaultNameDisplayMode();
}
