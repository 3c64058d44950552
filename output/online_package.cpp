/*
 * Turns a route and its trip into a zip archive held in memory. The statement functions produce
 * SQL text, which is wrapped as PHP string assignments; BuildOnlinePackage writes these, the
 * pictures and the route files into a working folder, packs them, reads the archive back and
 * deletes the files. Text is reduced to a fixed character set before it enters a statement,
 * because the wrapper inserts the statement unchanged. The first failing step ends the build and
 * is reported by its file name.
 */
#include "output/online_package.h"

#include <cmath>
#include <cstdio>
#include <iterator>

#include "diary/trip.h"
#include "model/name_tables.h"
#include "model/place.h"
#include "model/way.h"
#include "output/image_export.h"
#include "platform/files/atomic_file.h"
#include "platform/files/file_io.h"
#include "platform/files/file_system.h"
#include "platform/graphics/jpeg.h"
#include "platform/text/encoding.h"
#include "platform/text/numbers.h"
#include "platform/ui/progress_bar.h"
#include "platform/zip/zip_archive.h"
#include "regions/joined_map_parts.h"
#include "regions/region.h"
#include "routing/route.h"

namespace {

constexpr size_t kNameLength = 50;
constexpr size_t kNoteLength = 250;
constexpr size_t kTripNameLength = 100;
// Zero stands for no limit, so it cannot be used to ask for an empty text.
constexpr size_t kNoLimit = 0;
constexpr int kProfileShare = 50;
constexpr uint64_t kMaxPackageBytes = 256ull << 20;

// The characters the service keeps; everything else is dropped.
const AnsiString& KeptCharacters() {
  // Converted once to the ANSI code page, so that SqlText can look up its input one byte at a
  // time; in UTF-8 an accented letter would take several bytes and never match as a single char.
  static const AnsiString kept = Utf8ToAnsi(
      " %$§&()/+-:.,0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
      "ŠŚŤŽŹšśťžźŁŁĄŞŻłąşĽľżŔÁÂĂÄĹĆÇČÉĘËĚÍÎĎĐŃŇÓÔŐÖŘŮÚŰÜÝŢßŕáâăäĺćçčéęëěíîďđńňóôőöřůúűüýţ");
  return kept;
}

// A text value inside the PHP double-quoted string: quoted for SQL, "$" kept literal.
std::string TextValue(std::string_view text, size_t maximum) {
  std::string value = "'";
  // Backslashes and double quotes are not among the kept characters, so "$" is the only one left
  // that PHP would interpret. The limit applies before the backslash is added and does not count
  // the outer quotes; PHP removes the backslash again when it reads the string.
  for (const char c : SqlText(text, maximum)) {
    if (c == '$') value += '\\';
    value += c;
  }
  return value + "'";
}

std::string Number(double value) { return FloatToStr(value); }

std::string Rounded(double value, int decimals) {
  // 12.3456 with 3 decimals becomes 12345.6, rounds to 12346 and yields 12.346. A half is rounded
  // away from zero, so -2.5 with 0 decimals gives -3.
  const double scale = std::pow(10.0, decimals);
  return FloatToStr(static_cast<double>(RoundHalfAway(value * scale)) / scale);
}

std::string DateValue(TDateTime date) { return "'" + FormatDateTime("yyyy\"-\"mm\"-\"dd", date) + "'"; }
std::string TimeValue(TDateTime time) { return "'" + FormatDateTime("hh\":\"nn", time) + "'"; }

int32_t JoinedMapId(int32_t id, int32_t regionId) {
  // An ID below the factor is local to its map and gets the region's ID as a prefix: 7 in region 3
  // becomes 3 * JoinedIdFactor + 7. Larger IDs pass unchanged. The product is formed in 64 bits,
  // but the sum must fit into 32.
  return id < JoinedIdFactor ? static_cast<int32_t>(static_cast<int64_t>(regionId) * JoinedIdFactor + id) : id;
}

// The values are joined as they are, so each must already be finished SQL: a quoted text, a
// number, NULL or a call.
std::string Row(const std::vector<std::string>& values) {
  std::string row = "(";
  for (size_t i = 0; i < values.size(); ++i) row += (i > 0 ? ", " : "") + values[i];
  return row + ")";
}

// One statement carries all rows. Nothing checks that the rows have as many values as there are
// columns, so both lists must be changed together and in the same order.
std::string Insert(const char* table, const std::vector<std::string>& columns, const std::vector<std::string>& rows) {
  std::string statement = "INSERT INTO " + std::string(table) + " (";
  for (size_t i = 0; i < columns.size(); ++i) statement += (i > 0 ? ", " : "") + columns[i];
  statement += ") VALUES ";
  for (size_t i = 0; i < rows.size(); ++i) statement += (i > 0 ? ", " : "") + rows[i];
  return statement;
}

std::string PhpSingleQuoted(std::string_view text) {
  std::string quoted = "'";
  for (const char c : text) {
    // Inside single quotes PHP treats only these two characters specially. "$" stays literal, and
    // no character is dropped, so the text arrives exactly as given.
    if (c == '\\' || c == '\'') quoted += '\\';
    quoted += c;
  }
  return quoted + "'";
}

}  // namespace

AnsiString SqlText(std::string_view text, size_t maximum) {
  const AnsiString& kept = KeptCharacters();
  AnsiString result;
  for (const char c : text) {
    if (c == '\'') {
      // Both halves of the pair must fit, or the apostrophe is left out: with a maximum of 50 and
      // 49 characters collected, 49 + 2 exceeds the limit. A following plain character can still
      // take the last place.
      if (maximum == kNoLimit || result.size() + 2 <= maximum) result += "''";
    } else if (kept.find(c) != AnsiString::npos) {
      result += c;
    }
  }
  // A doubled apostrophe only ever starts at most two before the limit, so the cut keeps it whole.
  if (maximum != kNoLimit && result.size() > maximum) result.resize(maximum);
  return result;
}

std::string RouteStatement(const TTrasa& route) {
  return Insert("trasa", {"nazev", "poznamka", "delka", "nahoru", "dolu"},
                {Row({TextValue(route.Name, kNameLength), TextValue(route.Note, kNoteLength), Rounded(route.Length, 3),
                      Rounded(route.Climb, 0), Rounded(route.Descent, 0)})});
}

// Writes one row per place, with the way that leaves it in the same row. Way i joins places i and
// i + 1, so a place looks back to ways[i - 1] and ahead to ways[i]; at either end the missing
// neighbour is null.
std::string ItineraryStatement(const TOnlineTripSource& source) {
  const TTrasa& route = *source.Route;
  const std::vector<TUzel*> places(route.Places->begin(), route.Places->end());
  const std::vector<THrana*> ways(route.Ways->begin(), route.Ways->end());
  std::vector<std::string> rows;
  double distance = 0;
  for (size_t i = 0; i < places.size(); ++i) {
    const THrana* previous = i > 0 && i - 1 < ways.size() ? ways[i - 1] : nullptr;
    const THrana* next = i < ways.size() ? ways[i] : nullptr;
    if (const TUzel* place = places[i]; place != nullptr) {
      // Automatic names need the name tables; without them the place's display name is used even
      // when AutoNames is set.
      const AnsiString name = source.AutoNames && source.Names != nullptr
                                  ? place->ItineraryName(previous, next, *source.Names)
                                  : place->DisplayName();
      // '$id_z_db' is left unescaped on purpose, unlike "$" in user text, so PHP puts the
      // variable's value there when it evaluates the string. The order number comes from the rows
      // written so far and therefore has no gaps when a null place is skipped.
      std::vector<std::string> row = {"'$id_z_db'",
                                      "last_insert_id()",
                                      IntToStr(static_cast<int64_t>(rows.size()) + 1),
                                      Number(distance),
                                      TextValue(name, kNameLength),
                                      IntToStr(place->PlaceType),
                                      Rounded(place->Altitude, 0),
                                      Rounded(place->Latitude, 6),
                                      Rounded(place->Longitude, 6),
                                      TextValue(place->ShortNote(), kNoteLength)};
      if (next != nullptr) {
        row.insert(row.end(), {IntToStr(next->WayType), IntToStr(next->MarkingCode(mkCycle)),
                               IntToStr(next->MarkingCode(mkHiking)), TextValue(next->MarkingNames(), kNameLength),
                               TextValue(next->ShortNote(), kNoteLength),
                               IntToStr(JoinedMapId(next->ID, source.RegionId))});
      } else {
        // The last place has no way ahead. Six values are added here just as in the other branch,
        // so that 10 + 6 + 1 match the 17 columns.
        row.insert(row.end(), {"NULL", "NULL", "NULL", "NULL", "NULL", "-1"});
      }
      row.push_back(IntToStr(JoinedMapId(place->ID, source.RegionId)));
      rows.push_back(Row(row));
    }
    // Added after the row, so a row holds the distance from the start to its place, and added for
    // null places too: with ways of 2.5 and 1.5 around a null place, the next row shows 4.
    if (next != nullptr) distance += next->Length;
  }
  return Insert("itinerar",
                {"id_uzivatele", "id_trasy", "poradi", "vzdalenost", "misto", "druh_mista", "vyska", "sirka", "delka",
                 "poznamka_mista", "druh_cesty", "znaceni_cyklo", "znaceni_pesi", "cislo_znaceni", "poznamka_cesty",
                 "id_cesty", "id_mista"},
                rows);
}

std::string TripStatement(const TOnlineTripSource& source) {
  // A diary trip fills 20 columns. Without one, the shorter statement below names only five and
  // leaves the others to the table's defaults.
  if (const TVylet* trip = source.Trip; trip != nullptr)
    return Insert("vylet",
                  {"id_uzivatele", "id_trasy", "nazev", "datum", "cas_odjezdu", "cas_prijezdu", "stp", "trp", "avs",
                   "max", "nahoru", "dolu", "tep_prumerny", "tep_maximalni", "kadence", "energie", "pocasi", "vitr",
                   "kolo", "popis"},
                  {Row({"'$id_z_db'", "last_insert_id()", TextValue(trip->Name, kTripNameLength),
                        DateValue(trip->Date), TimeValue(trip->StartTime), TimeValue(trip->EndTime),
                        TimeValue(trip->RideTime), Number(trip->Distance), Number(trip->AverageSpeed),
                        Number(trip->MaxSpeed), Number(trip->Climb), Number(trip->Descent),
                        Number(trip->AveragePulse), Number(trip->MaxPulse), Number(trip->Cadence),
                        Number(trip->Energy), IntToStr(trip->Weather), IntToStr(trip->Wind),
                        TextValue(trip->Bike, kNameLength), TextValue(trip->Note, kNoLimit)})});
  return Insert("vylet", {"id_uzivatele", "id_trasy", "nazev", "datum", "popis"},
                {Row({"'$id_z_db'", "last_insert_id()", TextValue(source.TripName, kTripNameLength),
                      DateValue(source.TripDate), TextValue(source.TripDescription, kNoLimit)})});
}

std::string PhpStatementMember(std::string_view variable, std::string_view statement) {
  // The statement is inserted without escaping, so it must hold no unescaped double quote and no
  // "$" other than those PHP is meant to expand.
  return "<?php\r\n$" + std::string(variable) + "=\"" + std::string(statement) + "\";\r\n?>";
}

std::string PhpLoginMember(std::string_view userName, std::string_view password) {
  return "<?php\r\n$username=" + PhpSingleQuoted(userName) + ";$password=" + PhpSingleQuoted(password) + ";\r\n?>";
}

// Route must not be null, and folder must end with a separator because names are appended
// directly. On failure package stays empty and failed names the step; on success failed stays
// empty.
bool BuildOnlinePackage(const TOnlineTripSource& source, TOblast& region, TImageExportSources drawing,
                        const AnsiString& userName, const AnsiString& password, const AnsiString& folder,
                        std::string& package, AnsiString& failed) {
  package.clear();
  failed.clear();
  TTrasa& route = *source.Route;
  std::vector<AnsiString> written;
  const auto remove = [&] {
    for (const AnsiString& path : written) DeleteFile(path);
  };
  const auto member = [&](const char* name) {
    // The path is recorded before the file is written, so the clean-up also covers a file whose
    // writing failed.
    written.push_back(folder + name);
    return folder + name;
  };
  const auto fail = [&](const AnsiString& what) {
    remove();
    failed = what;
    return false;
  };
  const auto text = [&](const char* name, const std::string& bytes) {
    return WriteFileAtomic(member(name), bytes);
  };

  if (!text("trasa.php", PhpStatementMember("mysql_trasa", RouteStatement(route)))) return fail("trasa.php");
  if (!text("itinerar.php", PhpStatementMember("mysql_itinerar", ItineraryStatement(source))))
    return fail("itinerar.php");

  // drawing is a copy, so these changes do not reach the caller. A track left in it would be drawn
  // in place of the route.
  drawing.Route = &route;
  drawing.Track = nullptr;
  drawing.SpeedRoute = nullptr;
  drawing.RouteWaypoints = false;
  TImageExportScales scales;
  scales.MapMargin = 10;
  const TImageExportRenderer renderer(drawing, scales);
  TBitmap image(OnlineMapWidth, OnlineMapHeight);
  if (!renderer.RenderMap(image, 0, 0, OnlineMapWidth, OnlineMapHeight) ||
      !SaveJpegFile(image, member("mapa.jpg"), OnlineJpegQuality))
    return fail("mapa.jpg");
  if (!renderer.RenderProfile(image, OnlineProfileWidth, OnlineProfileHeight, true, kProfileShare, true) ||
      !SaveJpegFile(image, member("profil.jpg"), OnlineJpegQuality))
    return fail("profil.jpg");

  if (!text("vylet.php", PhpStatementMember("mysql_vylet", TripStatement(source)))) return fail("vylet.php");
  if (!text("prihlaseni.php", PhpLoginMember(userName, password))) return fail("prihlaseni.php");
  const int gpxModes[3] = {0, 0, 1};  // route points at every shape point only
  // Stands in for missing name tables, since ExportGpx is given an object here and not a pointer.
  static const TNazvyKonstant kNoNames;
  if (!route.ExportGpx(member("trasa.gpx"), gpxModes, false, true, source.AutoNames, 0, 0,
                       source.Names != nullptr ? *source.Names : kNoNames, nullptr))
    return fail("trasa.gpx");
  if (!region.SaveRouteFile(member("trasa.t"), route)) return fail("trasa.t");

  const AnsiString archivePath = folder + OnlinePackageName;
  // Removes an archive left by an earlier build, so that its members cannot end up in this one.
  DeleteFile(archivePath);
  TZipArchive archive;
  archive.SetFastestCompression(true);
  bool packed = archive.OpenUpdate(archivePath);
  // After the first failure the remaining members are skipped. The names listed in
  // OnlinePackageMembers must match the files written above.
  for (const char* name : OnlinePackageMembers) packed = packed && archive.AddFile(name, folder + name);
  // Close stands first so that it runs even after a failed member; with the operands swapped it
  // would be skipped. It also has to precede reading, since the file is read back from disk.
  packed = archive.Close() && packed;
  std::optional<std::string> bytes = packed ? ReadFileBytes(archivePath, kMaxPackageBytes) : std::nullopt;
  // The archive and its members are deleted whether or not packing succeeded; from here on the
  // package exists only in bytes.
  DeleteFile(archivePath);
  remove();
  if (!bytes) {
    failed = OnlinePackageName;
    return false;
  }
  package = std::move(*bytes);
  if (drawing.Progress != nullptr) drawing.Progress->SetPosition(drawing.Progress->Min());
  return true;
}
