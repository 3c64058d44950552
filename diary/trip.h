#pragma once
// One trip of the diary: its date, texts, figures, weather and wind, bike, heart-rate figures
// and where its route is (a saved route of a map, an external file or an archive member).

#include <cstdint>
#include <string_view>

#include "model/named_entity.h"
#include "platform/text/ansi_string.h"
#include "platform/text/date_time.h"

class TListItem;
class TProgressBar;
class TTripRouteFiles;

class TVylet : public TRozsireneInfo {
 public:
  // The current date and time, no figures, no route.
  TVylet();

  TDateTime Date;
  double Distance = 0;       // km
  double AverageSpeed = 0;   // km/h
  int32_t Weather = 0;       // index into the weather names; 0 not given
  int32_t MapId = -1;        // the map that holds the trip's saved route
  int32_t RouteId = -1;      // that route within the map
  AnsiString RouteFilePath;  // an external route file chosen for the trip
  TDateTime StartTime = 0;   // time of day
  TDateTime EndTime = 0;
  int32_t Wind = 0;          // index into the wind names; 0 not given
  double MaxSpeed = 0;       // km/h
  TDateTime RideTime = 0;    // net riding time, fraction of a day
  double Climb = 0;          // m
  double Descent = 0;        // m
  double Cadence = 0;        // pedal strokes per minute
  double Energy = 0;         // kJ
  AnsiString Bike;
  double AveragePulse = 0;   // beats per minute
  double MaxPulse = 0;
  AnsiString ArchiveMember;  // the route file inside the diary archive; empty none
  TDateTime HighZoneTime = 0;
  TDateTime MediumZoneTime = 0;
  TDateTime LowZoneTime = 0;

  // Every field, the ID and the media IDs included.
  void CopyTo(TVylet& target) const;
  // Stores one field of the diary list by its tag; unknown tags are ignored. A date, time or
  // number text that does not convert raises EConvertError and leaves the trip unchanged.
  void ReadField(int tag, std::string_view text);
  // One row of the diary list: the date as caption and seven sub-items (name, note,
  // distance, weather icon, wind icon, start, end); Data is the trip.
  void FillListItem(TListItem& item);
  // A route file for the trip in the temporary folder, made from its external file or its
  // map route: the base name plus the extension; empty when there is no such route. The
  // progress bar (when given) advances by step for a copied external file.
  AnsiString WriteRouteToTemp(TTripRouteFiles& files, const AnsiString& baseName, TProgressBar* progress,
                              int step) const;
};
