#pragma once
// A synthetic map for measuring the route search: places on a jittered grid (in shuffled list
// order, as a name-ordered list is to the ground) with heights on rolling hills, ways to the
// neighbours across and up and some diagonals, lengths in steps of 50 m so that equal costs
// are common, and the way types and hiking, cycle and ski codes every cost mode reads,
// one-way and no-entry ways among them.

#include <cstdint>
#include <memory>

#include "regions/region.h"

// The same map for the same count, every time.
std::unique_ptr<TOblast> BuildRouteSearchRegion(int32_t places);
