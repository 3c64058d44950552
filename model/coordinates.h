#pragma once
// Coordinates in decimal degrees (longitude as x, latitude as y): the notations they are
// shown in, and the flat-earth distances the program measures with.

#include "platform/text/ansi_string.h"

double DmsToDegrees(int degrees, double minutes, double seconds, bool negative);
// Degrees and minutes truncated, seconds the rest; all of the absolute value.
void DegreesToDms(double value, int& degrees, int& minutes, double& seconds, bool& negative);
// Degrees truncated, minutes the rest; both of the absolute value.
void DegreesToDm(double value, int& degrees, double& minutes, bool& negative);

// Notation 0: 49.195060N; 1: N 49°11.7036' (with a trailing blank); 2: 49°11'42.22''N.
// The letter is left out for exactly 0; any other notation gives the letter alone.
// The degree sign is the Windows-1250 byte 0xB0.
AnsiString CoordinateText(double value, bool isLatitude, int notation);

// Plane approximation on a sphere of radius 6378 km, meant for distances within a region.
double DistanceKm(double lon1, double lat1, double lon2, double lat2);
// The longitude difference that spans km kilometres at the given latitude.
double KmToLongitudeDegrees(double km, double latitude);
