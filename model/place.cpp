/*
 * Copies places and composes the captions they are shown by. A caption falls back step by step:
 * the place's name, then what the ways at it tell, then the ID. Clone and CopyTo both end in Copy,
 * which takes over the way pointers without touching the ways themselves.
 */
#include "model/place.h"

#include <algorithm>

#include "model/constants.h"
#include "model/coordinates.h"
#include "model/display_names.h"
#include "model/name_tables.h"
#include "model/way.h"

namespace {

AnsiString Quoted(const AnsiString& text) { return "\"" + text + "\""; }

// Step 4 and 5 of the itinerary caption for one marking family: the first code that starts
// at the place, else the first that ends there.
template <size_t N>
AnsiString MarkingChange(const TZnaceni& previous, const TZnaceni& next, const std::array<AnsiString, N>& names) {
  // A start is reported before any end, and only the first one found. From {1, 2} to {2, 3} the
  // caption tells of the start of 3 and is silent about the end of 1; from {1, 2} to {2} it tells
  // of the end of 1.
  for (int32_t code : next) {
    if (!previous.Contains(code)) return "(za\xE8\xE1tek " + Quoted(NameAt(names, code)) + ")";
  }
  for (int32_t code : previous) {
    if (!next.Contains(code)) return "(konec " + Quoted(NameAt(names, code)) + ")";
  }
  return {};
}

}  // namespace

TUzel::TUzel() = default;

TUzel::~TUzel() = default;

std::unique_ptr<TUzel> TUzel::Clone() const {
  auto copy = std::make_unique<TUzel>();
  Copy(*this, *copy);
  return copy;
}

void TUzel::CopyTo(TUzel& other, bool reverse) {
  if (reverse) {
    Copy(other, *this);
  } else {
    Copy(*this, other);
  }
}

// The base class deletes copying, so each field is named here; a new one that is not added is
// silently lost in copies.
void TUzel::Copy(const TUzel& s, TUzel& t) {
  if (&s == &t) return;
  t.Ways = s.Ways;
  t.Media = s.Media->Clone();
  t.Altitude = s.Altitude;
  t.PlaceType = s.PlaceType;
  t.Importance = s.Importance;
  t.Longitude = s.Longitude;
  t.Latitude = s.Latitude;
  t.Name = s.Name;
  t.Note = s.Note;
  t.ID = s.ID;
  t.BriefNote = s.BriefNote;
  t.Description = s.Description;
  t.SpareFlag = s.SpareFlag;
  t.ShowHeight = s.ShowHeight;
  t.CertificationId = s.CertificationId;
  t.SpareText = s.SpareText;
  t.Seams = s.Seams->Clone();
}

THrana* TUzel::Way(int32_t i) const { return i >= 1 && i <= WayCount() ? Ways[static_cast<size_t>(i - 1)] : nullptr; }

void TUzel::RemoveWay(const THrana* way) {
  const auto it = std::find(Ways.begin(), Ways.end(), way);
  if (it != Ways.end()) Ways.erase(it);
}

AnsiString TUzel::DisplayName() const { return Name.empty() ? IdDisplayForm(ID) : Name; }

AnsiString TUzel::DescriptiveName(bool withId) const {
  if (!Name.empty()) return Name;
  if (WayCount() > 2) {
    const AnsiString* first = nullptr;
    for (const THrana* way : Ways) {
      // Null and unnamed ways still count toward the more than two ways, but give no name. Names
      // "", "A", "A", "B" make "A x B"; if only one distinct name turns up, the ID or the empty
      // text follows.
      if (way == nullptr || way->Name.empty()) continue;
      if (first == nullptr) {
        first = &way->Name.str();
      } else if (way->Name != *first) {
        return *first + " x " + way->Name;
      }
    }
  }
  return withId ? IdDisplayForm(ID) : AnsiString();
}

AnsiString TUzel::ItineraryName(const THrana* previousWay, const THrana* nextWay, const TNazvyKonstant& names) const {
  // Asked without the ID, so that an empty answer lets the way types and markings be tried first.
  AnsiString caption = DescriptiveName(false);
  if (!caption.empty()) return caption;
  if (previousWay == nullptr || nextWay == nullptr) return IdDisplayForm(ID);
  // Type 0 on either side is not taken as a change of type, and the markings decide instead.
  if (previousWay->WayType != nextWay->WayType && previousWay->WayType != 0 && nextWay->WayType != 0) {
    return "(z " + Quoted(NameAt(names.WayTypeNames, previousWay->WayType)) + " na " +
           Quoted(NameAt(names.WayTypeNames, nextWay->WayType)) + ")";
  }
  caption = MarkingChange(*previousWay->HikingCodes, *nextWay->HikingCodes, names.HikingMarkingNames);
  // Ski markings are consulted only when the hiking markings do not change here.
  if (caption.empty()) caption = MarkingChange(*previousWay->SkiCodes, *nextWay->SkiCodes, names.SkiMarkingNames);
  return caption.empty() ? IdDisplayForm(ID) : caption;
}

AnsiString TUzel::ShortNote() const { return WithFirstUpper(BriefNote.empty() ? Note : BriefNote); }

AnsiString TUzel::CoordinateText(bool isLatitude, int notation) const {
  // The leading :: is needed because the member of the same name hides the free function.
  return ::CoordinateText(isLatitude ? Latitude : Longitude, isLatitude, notation);
}

bool TUzel::IsSuppressedType() const {
  switch (PlaceType) {
    case 25: case 56: case 59: case 60: case 61: case 69: return true;
    default: return false;
  }
}
