#pragma once
// The files that the program's windows leave in the temporary folder during a run, and their
// removal when the main window closes; and at start what earlier runs left when they were
// killed. folder ends with "/". What does not exist, or cannot be removed, is passed over
// without a word.

#include "platform/text/ansi_string.h"

// The route package of an e-mail: every file in "trasa/", the folder, and "trasa.html".
void RemoveRoutePackage(const AnsiString& folder);
// The viewing copies of other windows: "temp_prohlizet" with ".t", ".gpx", ".kmz", ".kml"
// and ".plt".
void RemoveViewingCopies(const AnsiString& folder);
// At start: the saves that killed runs left unfinished in the maps folder and its backups
// are finished, their temporary files removed, and so are the private temporary folders of
// runs that are gone.
void RemoveLeftoversOfKilledRuns(const AnsiString& mapsFolder);
