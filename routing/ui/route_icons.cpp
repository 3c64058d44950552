#include "routing/ui/route_icons.h"

#include <string>

#include "platform/graphics/image_list.h"

namespace {

// One to three bars in the difficulty's colour, like the marks on a trail signpost.
std::string DifficultySvg(int bars, const char* colour) {
  std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">)";
  svg += R"(<rect x="0.5" y="0.5" width="15" height="15" rx="3" fill="white" stroke=")" + std::string(colour) +
         R"("/>)";
  for (int bar = 0; bar < bars; ++bar) {
    const int height = 4 + 3 * bar;
    svg += R"(<rect x=")" + std::to_string(3 + 4 * bar) + R"(" y=")" + std::to_string(13 - height) +
           R"(" width="3" height=")" + std::to_string(height) + R"(" fill=")" + colour + R"("/>)";
  }
  return svg + "</svg>";
}

// A wheel with a tyre as wide as the bike type's.
std::string BikeTypeSvg(double tyre) {
  return R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">)"
         R"(<circle cx="8" cy="8" r="6" fill="none" stroke="#303030" stroke-width=")" +
         std::to_string(tyre) + R"("/><circle cx="8" cy="8" r="1.2" fill="#303030"/></svg>)";
}

}  // namespace

void AddDifficultyIcons(TImageList& icons) {
  icons.AddSvg(DifficultySvg(1, "#2e9d3a"));
  icons.AddSvg(DifficultySvg(2, "#d08a00"));
  icons.AddSvg(DifficultySvg(3, "#c62828"));
}

void AddBikeTypeIcons(TImageList& icons) {
  icons.AddSvg(BikeTypeSvg(1.0));
  icons.AddSvg(BikeTypeSvg(2.0));
  icons.AddSvg(BikeTypeSvg(3.2));
}
