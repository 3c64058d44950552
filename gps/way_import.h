#pragma once
// The way readers: the tracks of a navigation file as new ways with their shapes, elevation
// profiles and lengths, without end places and other attributes. Each new way is appended to
// ways, which does not own it: the caller does. Every step of a track is multiplied by the
// length coefficient; IDs run from firstId in the order the ways begin; with interior profile
// the profile leaves out the points at both ends of each way.
//
// A file that cannot be opened gives nothing. A number that does not convert raises
// EImportError (gps/import_error.h) naming the file and line; the ways listed before stay.

#include "gps/elevation_lookup.h"
#include "platform/text/ansi_string.h"

class TUkazateleNaHrany;

// OziExplorer track (PLT): a break flag 1 begins a way; "-777.0" feet is no height.
void ImportWaysFromPlt(TUkazateleNaHrany& ways, const AnsiString& fileName, double lengthCoefficient, int firstId,
                       bool interiorProfile);
// GPS Utility text export: its own leg distances, degrees, minutes or seconds.
void ImportWaysFromTxt(TUkazateleNaHrany& ways, const AnsiString& fileName, double lengthCoefficient, int firstId,
                       bool interiorProfile);
// KML: every coordinates element of a line string in a placemark of the document.
void ImportWaysFromKml(TUkazateleNaHrany& ways, const AnsiString& fileName, double lengthCoefficient, int firstId,
                       bool interiorProfile);
// KMZ: its member "doc.kml", read in memory.
void ImportWaysFromKmz(TUkazateleNaHrany& ways, const AnsiString& fileName, double lengthCoefficient, int firstId,
                       bool interiorProfile);
// The reader of a file's extension (".plt", ".txt", ".kml", ".kmz" or ".gpx", lower case);
// false, with nothing read, for any other.
bool ImportWaysByExtension(const AnsiString& extension, TUkazateleNaHrany& ways, const AnsiString& fileName,
                           double lengthCoefficient, int firstId, bool interiorProfile);
// GPX: every trk and every rte. Profile points of points without "ele" get their heights
// from one lookup after the file is read; those the lookup could not give are removed.
void ImportWaysFromGpx(TUkazateleNaHrany& ways, const AnsiString& fileName, double lengthCoefficient, int firstId,
                       bool interiorProfile, TElevationLookup* lookup = DefaultElevationLookup());
