#pragma once
// The GPX reader that parsed the whole file into a tree before reading it, for the benchmark.

#include "gps/gps_data.h"
#include "platform/text/ansi_string.h"

// As TGpx::LoadGpx without the elevation lookup.
bool LoadGpxAsTree(TGpx& gpx, const AnsiString& path);
