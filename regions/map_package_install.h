#pragma once
// Installing a downloaded map package into the maps folder. Only the members named by the
// map's number with ".obl", ".dat" and ".snt" (case ignored) are taken, unpacked into a
// folder of the run's private temporary folder, and the region file must read whole and
// carry that number; only then do the region and media files replace the installed pair
// together, as a save does. Anything else is that map's failure, with the installed files
// left as they were. A package without a media file leaves the old one beside the new region
// file; its route list is taken only when the map has none yet.

#include <cstdint>

#include "platform/text/ansi_string.h"

struct TMapPackageOptions {
  // With the map's edit journal (number + ".txt") in the maps folder, the new map is loaded
  // linked, the journal replayed onto it and the map saved; the journal stays for the next
  // update, and what the replay applied is never written to it.
  bool ReplayJournal = true;
  // The largest member unpacked; a package member declaring or giving more is a failure.
  uint64_t MaxMemberBytes = uint64_t{1} << 30;
};

struct TMapPackageResult {
  bool Installed = false;
  // Why not, for the user (Windows-1250); empty when installed.
  AnsiString Message;
  bool JournalReplayed = false;
};

// number: the map's decimal number as listed (its file-name stem); mapsFolder ends with "/".
TMapPackageResult InstallMapPackage(const AnsiString& packageFile, const AnsiString& number,
                                    const AnsiString& mapsFolder, const TMapPackageOptions& options);
