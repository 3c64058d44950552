#pragma once
// The map maker's maintenance of a whole map, run from buttons no command shows: none of it
// is journalled, as it prepares a map file rather than editing one.

#include <cstdint>
#include <vector>

#include "platform/text/ansi_string.h"

class TOblast;
class TProgressBar;

// Frees every object and every media item; no place keeps a link to a freed item.
void RemoveAllObjectsAndMedia(TOblast& region);
// The header of a user's own map.
void MakeUserMap(TOblast& region);
// The header's administrator name and e-mail: the map maker's.
void SetMapMakerContact(TOblast& region);
inline constexpr const char* MapMakerName = "Spr\xE1vce map";
inline constexpr const char* MapMakerEmail = "mapy@example.org";

// Keeps what lies east of longitude: objects with a vertex east of it, ways with both end
// places not west of it, places not west of it (a deleted place's media go with it, cut out
// of the media stream). Kept elements with IDs from 100000 get small new ones no kept element
// of their list has; ways take their end IDs from their end places. Linked afresh.
void CropAtLongitude(TOblast& region, double longitude, TProgressBar* progress);
inline constexpr double CropLongitude = 21.711325;

// Moves route numbers that follow mask (its first "#" removed) in the ways' notes into their
// route-number texts.
void RouteNumbersFromNotes(TOblast& region, const AnsiString& mask);

// The fixed shift of every coordinate of the map, rounded to 6 decimals.
void ShiftCoordinates(TOblast& region);

// Profile distances of the ways with ID up to 400 turned into slope distances, and their
// lengths likewise.
void SlopeLengths(TOblast& region);

// Every media item of every place, in place order, written into folder under its own file
// name. A name with a folder part or ".." is not written. The names that could not be written.
std::vector<AnsiString> WriteMediaFiles(const TOblast& region, const AnsiString& folder);
