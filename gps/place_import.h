#pragma once
// The place readers: the waypoints of a navigation file as new places of places (which does
// not own them), with IDs from the highest in the list + 1. What a file does not say comes
// from the defaults: kind (negative: none), name, note and altitude in metres as text (empty:
// none; KML and GPX take it over their own heights, WPT only where the file gives none). Per
// new place a row is added to listView and "VYTVORENI " + the place's line to journalLines,
// when they are given.
//
// A file that cannot be opened gives nothing. A default altitude that is not a number raises
// EConvertError before anything is read; a number of the file that does not convert raises
// EImportError (gps/import_error.h) naming the file and line, and the places made before stay.

#include "model/place_list.h"
#include "platform/text/ansi_string.h"
#include "platform/text/string_list.h"

class TListView;
struct TNazvyKonstant;

// OziExplorer waypoints; the description field may carry "n=" name, "v=" altitude, "p=" note,
// an importance 1 to 5 and the beginning of a place-type name, separated by ";".
void ImportPlacesFromWpt(TUkazateleNaUzly& places, const AnsiString& fileName, TListView* listView, int defaultKind,
                         const AnsiString& defaultName, const AnsiString& defaultNote,
                         const AnsiString& defaultAltitude, TStringList* journalLines, const TNazvyKonstant& names);
// Point placemarks of the document; a placemark without a name takes the last one met.
void ImportPlacesFromKml(TUkazateleNaUzly& places, const AnsiString& fileName, TListView* listView, int defaultKind,
                         const AnsiString& defaultName, const AnsiString& defaultNote,
                         const AnsiString& defaultAltitude, TStringList* journalLines, const TNazvyKonstant& names);
void ImportPlacesFromKmz(TUkazateleNaUzly& places, const AnsiString& fileName, TListView* listView, int defaultKind,
                         const AnsiString& defaultName, const AnsiString& defaultNote,
                         const AnsiString& defaultAltitude, TStringList* journalLines, const TNazvyKonstant& names);
// The wpt elements, with their name, cmt (the note) and ele.
void ImportPlacesFromGpx(TUkazateleNaUzly& places, const AnsiString& fileName, TListView* listView, int defaultKind,
                         const AnsiString& defaultName, const AnsiString& defaultNote,
                         const AnsiString& defaultAltitude, TStringList* journalLines, const TNazvyKonstant& names);
