/*
 * Builds a track file's text with CRLF line ends; the header carries the row count, so the rows
 * must be counted first.
 */
#include "gps/plt_track_text.h"

#include "gps/ozi_fields.h"
#include "model/constants.h"

std::string PltHeader(int pointRows) {
  return "OziExplorer Track Point File Version 2.1\r\nWGS 84\r\nAltitude is in Feet\r\nReserved 3\r\n"
         "0,2,255," +
         EditionTitle + " " + ProductWebAddress + " ,0,0,2,8421376\r\n" + std::to_string(pointRows) + "\r\n";
}

// The altitude goes in unchanged, keeping its own padding.
std::string PltPointRow(double latitude, double longitude, int flag, const AnsiString& altitude) {
  return OziCoordinateText(latitude) + "," + OziCoordinateText(longitude) + "," + std::to_string(flag) + "," +
         altitude + ", 0.0000000,,\r\n";
}
