/*
 * Holds one pointer to the lookup in an atomic shared by all threads, without owning it.
 */
#include "gps/elevation_lookup.h"

#include <atomic>

namespace {
std::atomic<TElevationLookup*> defaultLookup{nullptr};
}  // namespace

TElevationLookup* DefaultElevationLookup() { return defaultLookup.load(); }

void SetDefaultElevationLookup(TElevationLookup* lookup) { defaultLookup.store(lookup); }
