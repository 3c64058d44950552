#pragma once
// A GPX file of a summer morning's track, one point a second, with heights and UTC times.

#include <string>

std::string TrackGpx(int points);
