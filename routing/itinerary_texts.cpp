#include "routing/itinerary_texts.h"

#include "model/number_functions.h"
#include "model/time_text.h"
#include "platform/text/encoding.h"

namespace {

// Far beyond any trip and well inside what the minute text can hold.
constexpr double LongestShownMinutes = 1e12;

}  // namespace

AnsiString RoundedNumber(double value, int decimals) {
  AnsiString text = FormatFixed(value, decimals);
  if (text.find('.') != AnsiString::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  // A small negative value rounds to a negative zero.
  return text == "-0" ? AnsiString("0") : text;
}

AnsiString TravelTimeText(double minutes) {
  return minutes >= 0 && minutes <= LongestShownMinutes ? MinutesToText(minutes) : AnsiString();
}

const TItineraryTexts& ItineraryTexts() {
  static const TItineraryTexts texts{Utf8ToAnsi("v úseku "), Utf8ToAnsi("#Chyba: místo neexistuje"),
                                     Utf8ToAnsi("#Chyba: cesta neexistuje"),
                                     Utf8ToAnsi("Statistiku není možno zobrazit")};
  return texts;
}
