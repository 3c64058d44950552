/*
 * Loads the weather and wind icons into an image list and keeps one such list for the whole
 * program.
 */
#include "diary/ui/weather_icons.h"

#include <memory>

#include "platform/graphics/image_list.h"

bool AddWeatherIcons(TImageList& list, const AnsiString& folder) {
  bool all = true;
  // The load stands left of &&, so the files after a failed one are still loaded.
  for (std::string_view file : WeatherIconFiles) all = list.AddSvgFile(folder + AnsiString(file)) && all;
  return all;
}

TImageList& WeatherIcons() {
  static const std::unique_ptr<TImageList> list = [] {
    auto made = std::make_unique<TImageList>(16, 16, 2.0);
    AddWeatherIcons(*made, ProgramIconFolder());
    return made;
  }();
  return *list;
}
