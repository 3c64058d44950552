#pragma once
// Every way of a map as one route of a GPX file, for checking the map's ways in other GPS
// programs: named "<ID>: <first end> -> <second end>", its end places with heights and names,
// its shape points between them.

#include "platform/text/ansi_string.h"

class TUkazateleNaHrany;

// Writes path as it is given; false when it could not be written.
bool ExportWaysToGpx(const TUkazateleNaHrany& ways, const AnsiString& path);
