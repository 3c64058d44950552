#pragma once
// The totals of a diary's trips, all of them or those dated within a range, and their texts
// (Czech durations with the plural forms of days, hours and minutes).

#include "platform/text/ansi_string.h"
#include "platform/text/date_time.h"

class TDenik;

struct TDiaryTotals {
  int Count = 0;
  double Distance = 0;  // km
  double RideHours = 0;
  double Energy = 0;  // kJ
  double Climb = 0;   // m
  double Descent = 0;
  double LowZoneHours = 0;
  double MediumZoneHours = 0;
  double HighZoneHours = 0;
  // Ride minutes weighted by cadence and by heart rate, and the minutes of the trips that
  // have one.
  double CadenceWeight = 0;
  double CadenceMinutes = 0;
  double PulseWeight = 0;
  double PulseMinutes = 0;
};

// Every trip when all is true; otherwise the trips whose date falls from the day of from to
// the day of to, both included. Whole days are compared: the pickers and the trips carry
// times of day that mean nothing here.
TDiaryTotals SumTrips(const TDenik& diary, bool all, TDateTime from, TDateTime to);

// "1 den, 2 hodiny, 30 minut"; "0 minut" for none; empty when all parts round to 0.
AnsiString DurationText(double hours);
// Metres, above 1000 as kilometres.
AnsiString HeightText(double metres);
// kJ, above 1000 as MJ, above a million as GJ.
AnsiString EnergyText(double kJ);

// The summary's value texts.
struct TDiarySummaryTexts {
  AnsiString Count, Distance, Speed, RideTime, Climb, Descent, Energy, Cadence, Pulse, LowZone, MediumZone,
      HighZone;
};
TDiarySummaryTexts SummaryTexts(const TDiaryTotals& totals);
