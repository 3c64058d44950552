#pragma once
// What every generated region must satisfy once written: the same bytes from the same seed,
// and a region that the full reader loads whole and links, with its route list.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "regions/region.h"
#include "routing/route_list.h"
#include "tests/platform/files/scratch_folder.h"

// The files written for the region (name to bytes).
std::map<std::string, std::string> SavedFiles(TOblast& region, const TScratchFolder& folder);

// The region read back from folder by the full reader, linked.
std::unique_ptr<TOblast> Reloaded(const AnsiString& folder, const AnsiString& stem);

// Every way of the loaded region knows both end places and is listed at both; the counts
// match the generated region's; every media item's bytes came back.
void ExpectLoadedWhole(TOblast& generated, TOblast& loaded);

// The saved routes of folder + stem + ".snt" resolved in the loaded region, which keeps them
// as its saved routes.
TUkazateleNaTrasy& ReloadedRoutes(const AnsiString& folder, TOblast& loaded);
