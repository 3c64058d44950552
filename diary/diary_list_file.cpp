// The diary list file "denik.dnk": per trip one record of 26 fields.

#include <cmath>
#include <memory>

#include "diary/diary.h"
#include "diary/figure_rounding.h"
#include "diary/tagged_records.h"
#include "platform/files/atomic_file.h"
#include "platform/files/file_io.h"
#include "platform/text/numbers.h"

namespace {

AnsiString TimeText(TDateTime t) { return FormatDateTime("hh:nn:ss", t); }

void AppendField(std::string& out, uint8_t tag, std::string_view text) { AppendTaggedField(out, tag, text); }

void AppendRecord(std::string& out, const TVylet& t) {
  AppendField(out, 0, DateToStr(t.Date));
  AppendField(out, 1, t.Name);
  AppendField(out, 2, FloatToStr(t.Distance));
  AppendField(out, 3, FloatToStr(t.AverageSpeed));
  AppendField(out, 4, IntToStr(t.Weather));
  AppendField(out, 5, IntToStr(t.MapId));
  AppendField(out, 6, IntToStr(t.RouteId));
  AppendField(out, 8, t.RouteFilePath);
  AppendField(out, 9, TimeText(t.StartTime));
  AppendField(out, 10, TimeText(t.EndTime));
  AppendField(out, 11, IntToStr(t.Wind));
  AppendField(out, 12, FloatToStr(t.MaxSpeed));
  AppendField(out, 13, TimeText(t.RideTime));
  AppendField(out, 14, FloatToStr(t.Climb));
  AppendField(out, 15, FloatToStr(t.Descent));
  AppendField(out, 16, FloatToStr(t.Cadence));
  AppendField(out, 17, FloatToStr(t.Energy));
  AppendField(out, 18, t.Bike);
  AppendField(out, 19, FloatToStr(t.AveragePulse));
  AppendField(out, 20, FloatToStr(t.MaxPulse));
  AppendField(out, 21, t.ArchiveMember);
  AppendField(out, 22, IntToStr(t.ID));
  AppendField(out, 23, TimeText(t.LowZoneTime));
  AppendField(out, 24, TimeText(t.MediumZoneTime));
  AppendField(out, 25, TimeText(t.HighZoneTime));
  AppendField(out, 7, t.Note);
  EndTaggedRecord(out);
}

// Of ride time, distance and average speed, one missing figure comes from the other two.
void DeriveMissingFigure(TVylet& t) {
  double& T = t.RideTime;
  double& D = t.Distance;
  double& V = t.AverageSpeed;
  if (T == 0 && D > 0 && V > 0)
    T = D / (V * 24);
  else if (T > 0 && D == 0 && V > 0)
    D = RoundTo1(V * T * 24);
  else if (T > 0 && D > 0 && V == 0)
    V = RoundTo1(D / (T * 24));
}

}  // namespace

std::string TDenik::ListBytes() const {
  std::string out;
  for (const TVylet* trip : Trips) AppendRecord(out, *trip);
  return out;
}

bool TDenik::WriteList(const AnsiString& path) const { return WriteFileAtomic(path, ListBytes()); }

bool TDenik::ReadList(const AnsiString& path) {
  const std::optional<std::string> bytes = ReadFileBytes(path);
  if (!bytes) return false;
  ReadListBytes(*bytes);
  return true;
}

void TDenik::ReadListBytes(std::string_view bytes) {
  // A trip joins the diary with its first completed field, so bytes after the last record
  // (a trailing line break) add no empty trip dated now.
  std::unique_ptr<TVylet> pending;
  TVylet* trip = nullptr;
  const auto number = [this] {
    int32_t n = MaxId();
    for (TVylet* t : Trips)
      if (t->ID == -1) t->ID = ++n;
  };
  // A last record cut off before its end byte is completed like the others, so that the
  // list reads the same once it has been written again.
  bool ended = true;
  try {
    ReadTaggedRecords(
        bytes,
        [&] {
          pending = std::make_unique<TVylet>();
          trip = pending.get();
          ended = false;
        },
        [&](uint8_t tag, std::string_view text) {
          trip->ReadField(tag, text);
          if (pending) Add(pending.release());
        },
        [&] {
          DeriveMissingFigure(*trip);
          ended = true;
        });
  } catch (const EConvertError&) {
    number();
    throw;
  }
  if (!ended && !pending) DeriveMissingFigure(*trip);
  number();
}
