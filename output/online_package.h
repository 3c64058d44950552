#pragma once
// The on-line diary's package "vylet.zip": the route, its itinerary and the trip as SQL
// statements inside small PHP files the service includes, the login, the route as GPX and as
// a route file, and the map and profile pictures. The service fills "$id_z_db" with the
// user's ID; "last_insert_id()" is the route row its first statement inserts.

#include <string>
#include <string_view>
#include <vector>

#include "platform/text/ansi_string.h"
#include "platform/text/date_time.h"

class TOblast;
class TTrasa;
class TVylet;
struct TImageExportSources;
struct TNazvyKonstant;

// A field's text as the service stores it: an apostrophe doubled (dropped once the result is
// longer than maximum - 2), only the letters, digits and few signs the service accepts kept,
// the result cut to maximum characters without splitting a doubled apostrophe. A maximum of
// 0 means no limit.
AnsiString SqlText(std::string_view text, size_t maximum);

// What the statements are made of besides the route.
struct TOnlineTripSource {
  TTrasa* Route = nullptr;  // the writers of the GPX and route files take it unconst
  int32_t RegionId = 0;  // makes the map's own IDs those of the joined map
  const TNazvyKonstant* Names = nullptr;
  bool AutoNames = true;  // itinerary names of unnamed junctions
  // A diary trip's own data; without one the name, date and description typed in.
  const TVylet* Trip = nullptr;
  AnsiString TripName;
  TDateTime TripDate = 0;
  AnsiString TripDescription;
};

std::string RouteStatement(const TTrasa& route);
std::string ItineraryStatement(const TOnlineTripSource& source);
std::string TripStatement(const TOnlineTripSource& source);

// "<?php", "$name=" and the statement as a double-quoted string, "?>"; CR LF line ends.
std::string PhpStatementMember(std::string_view variable, std::string_view statement);
// The login as two single-quoted strings on one line.
std::string PhpLoginMember(std::string_view userName, std::string_view password);

// The members in the order the archive holds them.
inline constexpr const char* OnlinePackageMembers[] = {"mapa.jpg",  "profil.jpg", "prihlaseni.php", "itinerar.php",
                                                       "vylet.php", "trasa.php",  "trasa.gpx",      "trasa.t"};
inline constexpr const char* OnlinePackageName = "vylet.zip";
// The pictures of the package, whatever the export's own sizes.
inline constexpr int OnlineMapWidth = 900;
inline constexpr int OnlineMapHeight = 700;
inline constexpr int OnlineProfileWidth = 900;
inline constexpr int OnlineProfileHeight = 250;
inline constexpr int OnlineJpegQuality = 70;

// Builds the package's bytes in folder, where the members are written first and removed
// again whatever happens; the archive file is read back and removed too, so the folder is
// left as it was. False, with failed naming what could not be made, when anything failed.
bool BuildOnlinePackage(const TOnlineTripSource& source, TOblast& region, TImageExportSources drawing,
                        const AnsiString& userName, const AnsiString& password, const AnsiString& folder,
                        std::string& package, AnsiString& failed);
