/*
 * Scans the reply once, gathering tag names and the text that follows an opening elevation tag.
 * The next "<" closes that text and adds one entry, so "<elevation>12.5</elevation>" gives 13.
 */
#include "gps/elevation_reply.h"

#include <string>

#include "platform/text/numbers.h"

std::vector<std::optional<double>> ElevationsInReply(std::string_view reply) {
  std::vector<std::optional<double>> values;
  bool inTag = false, inElevation = false;
  std::string tag, value;
  for (const char c : reply) {
    if (c == '<') {
      // Unreadable text still adds an empty entry, so that later values keep their positions.
      if (inElevation) {
        double height = 0;
        if (TryStrToFloat(value, height))
          values.emplace_back(static_cast<double>(RoundHalfAway(height)));
        else
          values.emplace_back();
      }
      inTag = true;
      inElevation = false;
      tag.clear();
    } else if (c == '>') {
      inTag = false;
      if (tag == "elevation") {
        inElevation = true;
        value.clear();
      }
    } else if (inTag) {
      tag += c;
    } else if (inElevation) {
      value += c;
    }
  }
  return values;
}
