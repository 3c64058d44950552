/*
 * Adds up the figures of the chosen trips and turns the totals into display texts. SumTrips keeps
 * each average as a weighted sum and its minutes, and SummaryTexts divides them only at the end,
 * showing 0 where there is nothing to divide by.
 */
#include "diary/diary_summary.h"

#include <cmath>

#include "diary/diary.h"
#include "diary/figure_rounding.h"
#include "platform/text/numbers.h"

namespace {

// Czech plural forms: 1, 2 to 4, 5 and more.
AnsiString CountText(int n, const char* one, const char* few, const char* many) {
  return IntToStr(n) + " " + (n == 1 ? one : n <= 4 ? few : many);
}

void AppendPart(AnsiString& text, int n, const char* one, const char* few, const char* many) {
  // Drops negative counts as well as 0; a remainder in DurationText turns negative when an earlier
  // part was rounded up.
  if (n <= 0) return;
  if (!text.empty()) text += ", ";
  text += CountText(n, one, few, many);
}

}  // namespace

TDiaryTotals SumTrips(const TDenik& diary, bool all, TDateTime from, TDateTime to) {
  const double firstDay = std::floor(from);
  const double lastDay = std::floor(to);
  TDiaryTotals s;
  for (const TVylet* t : diary.Trips) {
    const double day = std::floor(t->Date);
    if (!all && (day < firstDay || day > lastDay)) continue;
    const double T = t->RideTime;
    ++s.Count;
    s.Distance += t->Distance;
    s.RideHours += T * 24;
    s.Energy += t->Energy;
    s.Climb += t->Climb;
    s.Descent += t->Descent;
    s.LowZoneHours += t->LowZoneTime * 24;
    s.MediumZoneHours += t->MediumZoneTime * 24;
    s.HighZoneHours += t->HighZoneTime * 24;
    // Trips without a cadence stay out of both sums, so they don't pull the average down. 90
    // minutes at 80 and 30 minutes at 60 give 9000 / 120 = 75.
    if (t->Cadence > 0) {
      s.CadenceWeight += T * t->Cadence * 24 * 60;
      s.CadenceMinutes += T * 24 * 60;
    }
    if (t->AveragePulse > 0) {
      s.PulseWeight += T * t->AveragePulse * 24 * 60;
      s.PulseMinutes += T * 24 * 60;
    }
  }
  return s;
}

AnsiString DurationText(double h) {
  if (h == 0) return "0 minut";
  // Rounding before truncating keeps a value such as 2.9999999 from losing a whole unit. 26.5
  // hours gives 1 day from 1.1, 2 hours from 2.5 and 1590 - 1440 - 120 = 30 minutes.
  const int days = static_cast<int>(std::trunc(RoundTo2(h / 24)));
  const int hours = static_cast<int>(std::trunc(RoundTo2(h - days * 24)));
  const int minutes = static_cast<int>(std::trunc(RoundTo2(h * 60 - days * 24 * 60 - hours * 60)));
  AnsiString text;
  AppendPart(text, days, "den", "dny", "d\xED");
  AppendPart(text, hours, "hodina", "hodiny", "hodin");
  AppendPart(text, minutes, "minuta", "minuty", "minut");
  return text;
}

AnsiString HeightText(double x) { return x > 1000 ? R1Text(x / 1000) + " km" : R1Text(x) + " m"; }

// The unit is chosen before rounding: exactly 1000 stays in kJ, and 999960 is shown as 1000 MJ.
AnsiString EnergyText(double x) {
  if (x > 1000000) return R1Text(x / 1000000) + " GJ";
  if (x > 1000) return R1Text(x / 1000) + " MJ";
  return R1Text(x) + " kJ";
}

TDiarySummaryTexts SummaryTexts(const TDiaryTotals& s) {
  TDiarySummaryTexts t;
  t.Count = IntToStr(s.Count);
  t.Distance = R1Text(s.Distance) + " km";
  t.RideTime = DurationText(s.RideHours);
  t.Energy = EnergyText(s.Energy);
  t.Climb = HeightText(s.Climb);
  t.Descent = HeightText(s.Descent);
  t.LowZone = DurationText(s.LowZoneHours);
  t.MediumZone = DurationText(s.MediumZoneHours);
  t.HighZone = DurationText(s.HighZoneHours);
  // "šlápnutí/min", "tepů/min" in Windows-1250.
  t.Cadence = (s.CadenceMinutes > 0 ? R1Text(s.CadenceWeight / s.CadenceMinutes) : AnsiString("0")) +
              " \x9Al\xE1pnut\xED/min";
  t.Pulse = (s.PulseMinutes > 0 ? R1Text(s.PulseWeight / s.PulseMinutes) : AnsiString("0")) + " tep\xF9/min";
  t.Speed = (s.RideHours > 0 ? R1Text(s.Distance / s.RideHours) : AnsiString("0")) + " km/h";
  return t;
}
