#pragma once
// Number and date format settings, handed to each conversion explicitly.

#include <string>

struct TFormatSettings {
  char DecimalSeparator = '.';
  char ThousandSeparator = ' ';
  char DateSeparator = '.';
  char TimeSeparator = ':';
  // '/' stands for DateSeparator and ':' for TimeSeparator, as in the RTL.
  std::string ShortDateFormat = "d/m/yyyy";
  std::string ShortTimeFormat = "h:nn";
  std::string LongTimeFormat = "h:nn:ss";
};

// What the program uses for all of its own files and record texts: '.', '.', "d/m/yyyy".
inline const TFormatSettings FileFormat{};
