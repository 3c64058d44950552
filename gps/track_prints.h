#pragma once
// The track window's printed map and profiles, each one job on the printer; false when the
// job could not be delivered.

#include "platform/text/ansi_string.h"

class TImageList;
class TNastaveni;
class TOblast;
class TPrinter;
class TProgressBar;
class TStat;
class TTrack;
class TTrasa;

// The map fitted to the track, only that track drawn, under white margins.
bool PrintTrackMap(TPrinter& printer, const AnsiString& heading, TOblast* region, TStat* catalogue, TTrack* track,
                   const TNastaveni& settings, TImageList* icons, TProgressBar* progress);
// The route's profile across 90 % of the page, 40 % of its height in landscape, 20 % in
// portrait.
bool PrintTrackProfile(TPrinter& printer, const AnsiString& heading, const TTrasa* route, const TNastaveni& settings,
                       const TImageList* icons, TProgressBar* progress);
