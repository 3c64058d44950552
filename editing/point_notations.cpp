/*
 * Converts the texts of coordinate fields between decimal degrees and the notations with minutes
 * or seconds. Each conversion reads the texts as numbers, leaves the arithmetic to the coordinate
 * model and formats the result with fixed decimals. The sign travels as a separate flag, because
 * whole degrees of 0 could not show a minus.
 */
#include "editing/point_notations.h"

#include <cmath>

#include "model/coordinates.h"
#include "platform/text/numbers.h"

namespace {

double FieldValue(const AnsiString& text) { return text.empty() ? 0 : StrToFloatDef(text, 0); }

// Cuts toward zero: "49.9" counts as 49 and "-5.7" as -5.
int WholeDegrees(const AnsiString& text) { return static_cast<int>(std::trunc(FieldValue(text))); }

}  // namespace

TSecondsFields SecondsFieldsOf(const AnsiString& decimal) {
  int degrees = 0;
  int minutes = 0;
  double seconds = 0;
  TSecondsFields fields;
  DegreesToDms(FieldValue(decimal), degrees, minutes, seconds, fields.Negative);
  fields.Degrees = IntToStr(degrees);
  fields.Minutes = IntToStr(minutes);
  fields.Seconds = FloatToStrFixed(seconds, 2);
  return fields;
}

TMinutesFields MinutesFieldsOf(const AnsiString& decimal, int minuteDecimals) {
  int degrees = 0;
  double minutes = 0;
  TMinutesFields fields;
  DegreesToDm(FieldValue(decimal), degrees, minutes, fields.Negative);
  fields.Degrees = IntToStr(degrees);
  fields.Minutes = FloatToStrFixed(minutes, minuteDecimals);
  return fields;
}

AnsiString DecimalOfSeconds(const AnsiString& degrees, const AnsiString& minutes, const AnsiString& seconds,
                            bool negative) {
  // Only the degrees are cut to whole numbers; fractions in the minutes and seconds still count.
  return FloatToStrFixed(DmsToDegrees(WholeDegrees(degrees), FieldValue(minutes), FieldValue(seconds), negative), 6);
}

AnsiString DecimalOfMinutes(const AnsiString& degrees, const AnsiString& minutes, bool negative) {
  // Zero seconds, since the minutes text carries the fraction itself.
  return FloatToStrFixed(DmsToDegrees(WholeDegrees(degrees), FieldValue(minutes), 0, negative), 6);
}

TDecimalFixUp FixDecimalField(AnsiString& text) {
  // Only a text that is exactly one point is completed, so "5." stays as typed. The result tells
  // the caller which replacement was made.
  if (text == ".") {
    text = "0.";
    return TDecimalFixUp::LonePoint;
  }
  if (text.empty()) {
    text = "0.0";
    return TDecimalFixUp::Emptied;
  }
  return TDecimalFixUp::None;
}
