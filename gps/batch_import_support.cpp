/*
 * Brings extensions to one form for the importers to compare, so "TRACK.GPX" is read like
 * "track.gpx".
 */
#include "gps/batch_import_support.h"

#include "platform/files/path_names.h"

AnsiString ImportExtension(const AnsiString& path) { return LowerCase(ExtractFileExt(path)); }
