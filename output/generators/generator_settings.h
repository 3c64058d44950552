#pragma once
// Where the generator commands read and write: one output folder below which each output
// keeps its own path, the folder of the route files turned into pictures, and the two
// tourist-stamp lists. Read from section "Generatory" of the program's settings, which the
// program never writes.

#include "platform/text/ansi_string.h"

class TRegIniFile;

inline constexpr const char* GeneratorSection = "Generatory";

struct TGeneratorSettings {
  AnsiString OutputFolder;  // ends with "/"
  AnsiString RouteFolder;   // ends with "/"
  // Empty: the import of that country is skipped.
  AnsiString StampCsvFile;
  AnsiString StampXmlFile;

  // The two pictures of a map, by its file-name stem.
  AnsiString MapPictureFile(const AnsiString& stem) const { return OutputFolder + "map" + stem + ".jpg"; }
  AnsiString RegionPictureFile(const AnsiString& stem) const { return OutputFolder + "obl" + stem + ".jpg"; }
  AnsiString PlaceCsvFile() const { return OutputFolder + "mista.csv"; }
  AnsiString DocumentsFolder() const { return OutputFolder + "Dokumenty/"; }
  AnsiString RegionInfoFile() const { return DocumentsFolder() + "data.txt"; }
  AnsiString PlaceScriptFile(const AnsiString& stem) const { return DocumentsFolder() + "mista" + stem + ".txt"; }
  // The overview picture of country 1 or 2.
  AnsiString OverviewFile(int countryCode) const {
    return DocumentsFolder() + (countryCode == 1 ? "mapacr.bmp" : "mapasr.bmp");
  }
  AnsiString MediaFolder() const { return DocumentsFolder() + "Media/"; }
  AnsiString PhotoFolder() const { return DocumentsFolder() + "Fotky/"; }
};

// The per-user data folder + the maker's fragment + "Generator/"; the program folder's
// "Generator/" when there is no per-user folder.
AnsiString DefaultGeneratorFolder();
// Folders get their trailing "/"; the route folder defaults to the output folder's
// "dokumenty/kolostezky/trelk/snehostopy/".
TGeneratorSettings ReadGeneratorSettings(const TRegIniFile& store);
