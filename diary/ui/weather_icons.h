#pragma once
// The weather and wind icons of the diary list and the trip dialogs: one image list of twelve
// 16 x 16 icons, 0 to 6 for weather 1 to 7 and 7 to 11 for wind 1 to 5 (0 shows none).

#include <array>
#include <string_view>

#include "platform/text/ansi_string.h"

class TImageList;

inline constexpr std::array<std::string_view, 12> WeatherIconFiles = {
    "weather_clear.svg", "weather_partly_cloudy.svg", "weather_cloudy.svg", "weather_rain.svg",
    "weather_storm.svg", "weather_snow.svg",          "weather_showers.svg", "wind_calm.svg",
    "wind_breeze.svg",   "wind_light.svg",            "wind_strong.svg",     "wind_very_strong.svg"};

// Appends the twelve icons from folder; false when one could not be read (its place then
// stays empty).
bool AddWeatherIcons(TImageList& list, const AnsiString& folder);
// The program's list, made from the icon folder at the first call.
TImageList& WeatherIcons();
