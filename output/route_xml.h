#pragma once
// The route as an XML document in Windows-1250: its header, the places and ways in walking
// order with their pictograms, photos and texts, and the statistics as the statistics list
// shows them. The document names two pictures beside it; the photo and text files of its
// places are written beside it too.

#include <string>
#include <string_view>
#include <vector>

#include "platform/text/ansi_string.h"

class TListView;
class TOblast;
class TTrasa;
struct TNazvyKonstant;

// Where a document chosen under a name goes: a name ending ".xml" (any case) keeps it, the
// pictures take the name without those four characters; any other name gets ".xml"
// appended and the pictures take it whole.
struct TRouteXmlFiles {
  AnsiString Folder;  // with its trailing separator; empty for a bare name
  AnsiString Base;    // the pictures' stem, without folder
  AnsiString Document;
  AnsiString ProfilePicture() const { return Base + "-profil.jpg"; }
  AnsiString MapPicture() const { return Base + "-mapa.jpg"; }
};
TRouteXmlFiles RouteXmlFilesFor(const AnsiString& chosenName);

// Element text: "&", "<" and ">" as entities, characters XML does not allow (control
// characters, bytes the code page leaves undefined) left out.
AnsiString XmlElementText(std::string_view text);
// The texts of names and notes: as XmlElementText, but every "&" becomes the letter "a".
AnsiString XmlNameText(std::string_view text);

struct TRouteXmlSource {
  const TTrasa* Route = nullptr;
  const TListView* StatisticsView = nullptr;
  const TNazvyKonstant* Names = nullptr;
  bool AutoNames = true;  // itinerary names of unnamed junctions
  int Notation = 2;       // of the coordinates
};

// The whole document, lines ended by CR LF, without a break after the last end tag.
std::string RouteXmlDocument(const TRouteXmlSource& source, const AnsiString& base);

// A media file name fit to be joined to the output folder: no folder part, no "..", not empty.
bool IsPlainFileName(std::string_view name);
// Writes every photo and text item of the route's places from the region's media into the
// folder, each under its own file name. Names that are not plain are skipped; the names
// that could not be written are returned.
std::vector<AnsiString> WriteRouteMedia(const TTrasa& route, const TOblast& region, const AnsiString& folder);
