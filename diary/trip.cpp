/*
 * Copies a trip, fills it from tagged text fields and shows it as a row of the diary list. The tag
 * numbers and the row's column positions are fixed in the code below, so a change to the trip's
 * fields has to be carried through each of these methods.
 */
#include "diary/trip.h"

#include <limits>

#include "platform/text/numbers.h"
#include "platform/ui/list_view.h"

namespace {

// The diary list's wind is a number truncated toward zero ("3.9" is 3).
int32_t TruncToInt32(std::string_view text) {
  // Any fraction is accepted here and cut off afterwards, where StrToInt would be too strict for a
  // text such as "3.9".
  const double value = StrToFloat(text);
  // The range is checked before the cast, which is undefined for values that do not fit. The
  // bounds lie one beyond the type's limits, so 2147483647.9 passes and truncates to 2147483647.
  // Written as a negation, the test also rejects NaN.
  if (!(value > std::numeric_limits<int32_t>::min() - 1.0 && value < std::numeric_limits<int32_t>::max() + 1.0))
    throw EConvertError("'" + std::string(text) + "' is not a valid integer");
  return static_cast<int32_t>(Trunc(value));
}

// The list shows times with hours without a leading zero.
const TFormatSettings& ListFormat() {
  // Built on the first call and shared by later ones.
  static const TFormatSettings fs = [] {
    TFormatSettings s;
    s.LongTimeFormat = "h:nn:ss";
    return s;
  }();
  return fs;
}

}  // namespace

TVylet::TVylet() : Date(Now()) {}

// Copies member by member, so a field added to the class must be added here as well or copies will
// lack it.
void TVylet::CopyTo(TVylet& t) const {
  t.Note = Note;
  t.Name = Name;
  t.ID = ID;
  t.MediaIds = MediaIds;
  t.Date = Date;
  t.Distance = Distance;
  t.AverageSpeed = AverageSpeed;
  t.Weather = Weather;
  t.MapId = MapId;
  t.RouteId = RouteId;
  t.RouteFilePath = RouteFilePath;
  t.StartTime = StartTime;
  t.EndTime = EndTime;
  t.Wind = Wind;
  t.MaxSpeed = MaxSpeed;
  t.RideTime = RideTime;
  t.Climb = Climb;
  t.Descent = Descent;
  t.Cadence = Cadence;
  t.Energy = Energy;
  t.Bike = Bike;
  t.AveragePulse = AveragePulse;
  t.MaxPulse = MaxPulse;
  t.ArchiveMember = ArchiveMember;
  t.HighZoneTime = HighZoneTime;
  t.MediumZoneTime = MediumZoneTime;
  t.LowZoneTime = LowZoneTime;
}

// Each text is converted before its field is assigned, so a failed conversion changes nothing. The
// tags come from stored data; giving one a new meaning would misread existing lists.
void TVylet::ReadField(int tag, std::string_view text) {
  switch (tag) {
    case 0: Date = StrToDate(text); break;
    case 1: Name = AnsiString(text); break;
    case 2: Distance = StrToFloat(text); break;
    case 3: AverageSpeed = StrToFloat(text); break;
    case 4: Weather = StrToInt(text); break;
    case 5: MapId = StrToInt(text); break;
    case 6: RouteId = StrToInt(text); break;
    case 7: Note = AnsiString(text); break;
    case 8: RouteFilePath = AnsiString(text); break;
    case 9: StartTime = StrToTime(text); break;
    case 10: EndTime = StrToTime(text); break;
    case 11: Wind = TruncToInt32(text); break;
    case 12: MaxSpeed = StrToFloat(text); break;
    case 13: RideTime = StrToTime(text); break;
    case 14: Climb = StrToFloat(text); break;
    case 15: Descent = StrToFloat(text); break;
    case 16: Cadence = StrToFloat(text); break;
    case 17: Energy = StrToFloat(text); break;
    case 18: Bike = AnsiString(text); break;
    case 19: AveragePulse = StrToFloat(text); break;
    case 20: MaxPulse = StrToFloat(text); break;
    case 21: ArchiveMember = AnsiString(text); break;
    case 22: ID = StrToInt(text); break;
    case 23: LowZoneTime = StrToTime(text); break;
    case 24: MediumZoneTime = StrToTime(text); break;
    case 25: HighZoneTime = StrToTime(text); break;
    default: break;
  }
}

void TVylet::FillListItem(TListItem& item) {
  const TFormatSettings& fs = ListFormat();
  item.Caption = DateToStr(Date, fs);
  item.ImageIndex = -1;
  item.SubItems.Clear();
  item.SubItemImages.clear();
  item.SubItems.Add(Name);
  item.SubItems.Add(Note);
  item.SubItems.Add(Distance > 0 ? FloatToStr(Distance) + " km" : AnsiString());
  // Two empty texts hold the places of the weather and wind icons, so that the start and end times
  // land in sub-items 5 and 6.
  item.SubItems.Add(AnsiString());
  item.SubItems.Add(AnsiString());
  // Zero stands for no time, so a start at exactly midnight shows as empty.
  item.SubItems.Add(StartTime > 0 ? TimeToStr(StartTime, fs) : AnsiString());
  item.SubItems.Add(EndTime > 0 ? TimeToStr(EndTime, fs) : AnsiString());
  // One image slot per sub-item, -1 for none. It must come before the two lines below, which write
  // into slots 3 and 4.
  item.SubItemImages.assign(7, -1);
  // Weather counts from 1 and images from 0, so weather 1 shows image 0.
  if (Weather > 0) item.SubItemImages[3] = Weather - 1;
  // Wind 1 shows image 7.
  if (Wind > 0) item.SubItemImages[4] = Wind + 6;
  // The row points back to this trip, which must outlive it.
  item.Data = this;
}
