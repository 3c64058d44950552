#pragma once
// Region files once lived in the all-users data folder or beside the program; the maps-folder
// preference still naming one of those moves to the per-user default.

#include "platform/text/ansi_string.h"

// The maps folder to use for the stored one. When stored is CommonMapsFolder() or
// ProgramRegionsFolder() (exact text), MapsFolder() is created when missing, every file of
// the old folder is copied into it (over files of the same name; a file that cannot be
// copied is skipped) and MapsFolder() is the answer; the old folder stays as it is. Any other
// folder comes back unchanged, and so does an old one when MapsFolder() is unknown or cannot
// be created, so the region files stay reachable.
AnsiString MigrateMapsFolder(const AnsiString& stored);
