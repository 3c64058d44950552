#pragma once
// Adding several trips at once: one new trip per route or GPS file, numbered in file order
// after the diary's highest ID (a file that gives no trip uses its number all the same), with
// the figures its route gives and the fields chosen for all of them. Each trip's file becomes
// its member of the diary's working copy.

#include <vector>

#include "diary/trip_file_route.h"
#include "platform/text/ansi_string.h"
#include "platform/text/string_list.h"

class TDenik;
class TProgressBar;
class TVylet;

struct TTripImportFields {
  AnsiString Bike;
  int32_t Weather = 0;
  int32_t Wind = 0;
  AnsiString Note;
};

struct TTripImportResult {
  std::vector<TVylet*> Added;  // appended to the diary, in file order
  // The working copy took the added trips' files; when it could not be written the trips
  // are kept without their routes.
  bool RoutesStored = true;
};

// A trip's name, date and times, distance, speeds, climb and descent come from its file's route.
TTripImportResult AddTripsFromFiles(TDenik& diary, const TStringList& files, const TTripImportFields& fields,
                                    const AnsiString& mapsFolder, TProgressBar* progress,
                                    const TGpsFileReader& readGps);
