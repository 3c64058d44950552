#pragma once
// Generated map regions: the sample region that a fresh installation opens, and synthetic
// regions of any size for tests and benchmarks. Both are the same for the same seed, byte for
// byte once saved, and come back linked (ways tied to their end places, media to theirs), with
// their saved route in SavedRoutes.

#include <cstdint>
#include <memory>

#include "platform/text/ansi_string.h"
#include "regions/region.h"

// The sample region's number (its ID and file-name stem) and the seed it is shipped with.
inline constexpr int32_t SampleRegionNumber = 101;
inline constexpr uint64_t SampleRegionSeed = 20240501;

// A few hundred places of a marked-trail network in invented hill country: villages with
// their pubs, chapels and stops, peaks, viewpoints, springs, castles and ruins, signposts;
// roads, tracks and paths with shapes and profiles from the terrain; hiking, cycle and ski
// markings; forests, water, a river and labels; a few photos and texts; one saved route
// along the red trail.
std::unique_ptr<TOblast> GenerateSampleRegion(uint64_t seed);

// placeCount places (at least 1) on a jittered grid of about 330 m in the Czech box, with
// kinds, names, heights from a rolling terrain, ways to their neighbours with shapes,
// profiles and markings, map objects, a few texts and one saved route. stem is the file-name
// stem and, as a number, the ID.
std::unique_ptr<TOblast> GenerateSyntheticRegion(int32_t placeCount, uint64_t seed, const AnsiString& stem = "900");

// Writes folder + stem + ".obl", ".dat" (when the region has media) and ".snt" (when it has
// saved routes), without backups or journal. False when any of them could not be written.
bool SaveGeneratedRegion(TOblast& region, const AnsiString& folder);
