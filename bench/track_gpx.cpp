/*
 * Builds the track text point by point from the index alone, so equal counts give identical text.
 */
#include "bench/track_gpx.h"

#include <cstdio>

std::string TrackGpx(int points) {
  std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<gpx version=\"1.1\" creator=\"bench\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
      "<trk><name>Rano</name><trkseg>\n";
  char line[200];
  for (int i = 0; i < points; ++i) {
    const int seconds = 6 * 3600 + i;
    std::snprintf(line, sizeof line,
                  "<trkpt lat=\"%.6f\" lon=\"%.6f\"><ele>%.1f</ele>"
                  "<time>2024-08-03T%02d:%02d:%02dZ</time></trkpt>\n",
                  49 + (i % 200) * 0.00001, 16 + i * 0.00002, 300 + (i % 500) * 0.4, seconds / 3600,
                  seconds / 60 % 60, seconds % 60);
    text += line;
  }
  text += "</trkseg></trk>\n</gpx>\n";
  return text;
}
