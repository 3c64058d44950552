#pragma once
// Where the program's folders lie. Every folder text ends with "/"; a per-user or all-users
// folder that cannot be found is the empty text.

#include "platform/text/ansi_string.h"

// The folder of the program's own data ("Jazyky/", "svet.map", help): the program file's
// folder, or <prefix>/share/<program>/ for a program installed in <prefix>/bin/.
AnsiString ProgramFolder();
// The run's private temporary folder; when there is none, ProgramFolder() + "temp/", made
// when missing.
AnsiString TempFolder();
// The per-user data folder + the maker's fragment + "Mapy/": the default maps folder.
AnsiString MapsFolder();
// The all-users data folder + the maker's fragment + "Mapy/": an older default.
AnsiString CommonMapsFolder();
// ProgramFolder() + "Oblasti/": the oldest default of the maps folder.
AnsiString ProgramRegionsFolder();
// The per-user data folder + the maker's fragment + "Deniky/"; ProgramFolder() + "Deniky/"
// when there is no per-user folder.
AnsiString DiaryFolder();
// The per-user data folder + the maker's fragment + "Motivy/": profile colour themes.
AnsiString ThemesFolder();
// The per-user data folder + the maker's fragment + "Media/": media items written out by the
// workbench; empty when there is no per-user folder.
AnsiString MediaExportFolder();
// ProgramFolder() + "Jazyky/": the language files.
AnsiString LanguagesFolder();

// The program file's modification date as d.m.yyyy; empty when it cannot be read.
AnsiString ProgramFileDate();
