#pragma once
// Number, time and fixed texts of the itinerary and the route statistics.

#include "platform/text/ansi_string.h"

// Rounded to decimals places, halves away from zero, then written without trailing zeros:
// RoundedNumber(2.504, 2) is "2.5", RoundedNumber(12.5, 0) is "13".
AnsiString RoundedNumber(double value, int decimals);

// Whole minutes as hours, ":" and two-digit minutes; empty for a time no trip takes, which
// is what a stretch at a speed of 0 (or next to it) adds up to.
AnsiString TravelTimeText(double minutes);

// The fixed texts, in the model's 8-bit encoding.
struct TItineraryTexts {
  AnsiString InSection;       // "v úseku "
  AnsiString MissingPlace;    // "#Chyba: místo neexistuje"
  AnsiString MissingWay;      // "#Chyba: cesta neexistuje"
  AnsiString NoStatistics;    // "Statistiku není možno zobrazit"
};
const TItineraryTexts& ItineraryTexts();
