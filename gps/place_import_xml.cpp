// The place readers of the XML formats: KML point placemarks, KMZ, and GPX waypoints.

#include <optional>
#include <string>
#include <utility>

#include "gps/kml_tuples.h"
#include "gps/kmz_document.h"
#include "gps/place_import.h"
#include "gps/place_sink.h"
#include "gps/reader_support.h"
#include "gps/xml_import_support.h"
#include "platform/files/file_io.h"

namespace {

// Walks the KML tree in document order and makes a place from the coordinates of each point
// placemark. name_ and description_ live across the whole walk, so what a place gets depends on
// what was met before it.
class TKmlPlaces {
 public:
  TKmlPlaces(TPlaceSink& sink, const AnsiString& fileName, TBytesAgain bytesAgain)
      : sink_(sink), fileName_(fileName), bytesAgain_(std::move(bytesAgain)) {}

  // The flags tell which elements enclose node. They are only ever turned on on the way down, so
  // elements in between do not matter: Document, Folder, Placemark, MultiGeometry, Point,
  // coordinates still reaches ReadPoint. Coordinates of a LineString arrive with inPoint false and
  // give nothing.
  void Visit(pugi::xml_node node, bool inDocument, bool inPlacemark, bool inPoint) {
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
      if (child.type() != pugi::node_element) continue;
      // A name or description stays until the next one, so a placemark without its own
      // takes the last one met (the document's, say).
      if (XmlNameIs(child, "name")) {
        // A name that follows the Point inside its placemark comes too late for that place and
        // serves the next one.
        name_ = XmlText(child);
      } else if (XmlNameIs(child, "description")) {
        description_ = XmlText(child);
      } else if (inDocument && inPlacemark && inPoint && XmlNameIs(child, "coordinates")) {
        // The read runs inside AtElement, which gets the element and the means to fetch the bytes
        // again, so that a number that does not convert can be reported with its line.
        AtElement(fileName_, bytesAgain_, child, [&] { ReadPoint(child); });
      } else {
        Visit(child, inDocument || XmlNameIs(child, "document"), inPlacemark || XmlNameIs(child, "placemark"),
              inPoint || XmlNameIs(child, "point"));
      }
    }
  }

 private:
  void ReadPoint(pugi::xml_node coordinates) {
    // For "15.1,50.2,300 16,51" only the first tuple is converted and used; an error in the second
    // would go unnoticed.
    ForEachKmlTuple(coordinates, [&](double lon, double lat, double alt, bool hasAltitude) {
      std::unique_ptr<TUzel> place = sink_.NewPlace();
      place->Longitude = RoundCoordinate(lon);
      place->Latitude = RoundCoordinate(lat);
      place->Name = !name_.empty() ? name_ : sink_.DefaultName;
      place->Note = !description_.empty() ? description_ : sink_.DefaultNote;
      // With a negative default the place keeps the kind NewPlace gave it.
      if (sink_.DefaultKind >= 0) place->PlaceType = sink_.DefaultKind;
      // The default altitude wins over the file's, the reverse of the order for WPT files. With
      // neither, the altitude stays as NewPlace left it.
      if (sink_.HasDefaultAltitude) {
        place->Altitude = sink_.DefaultAltitude;
      } else if (hasAltitude) {
        place->Altitude = RoundMetres(alt);
      }
      // Add comes after the last conversion and takes over the place; a tuple that fails to
      // convert raises before NewPlace is called.
      sink_.Add(std::move(place));
      return false;  // a point has one position
    });
  }

  TPlaceSink& sink_;
  const AnsiString& fileName_;
  TBytesAgain bytesAgain_;
  AnsiString name_;
  AnsiString description_;
};

// The common path of KML and KMZ, which differ only in where the bytes come from. The sink may be
// a temporary of the caller: it lives until this call returns, longer than the reader that refers
// to it.
void ReadKmlPlaces(std::optional<std::string> bytes, TBytesAgain bytesAgain, TPlaceSink&& sink,
                   const AnsiString& fileName) {
  if (!bytes) return;
  TXmlFile xml;
  // The bytes are moved into the parser, so the text for finding a line has to come from
  // bytesAgain.
  xml.Parse(std::move(*bytes));
  TKmlPlaces reader(sink, fileName, std::move(bytesAgain));
  // The walk starts at the root with no enclosing element, so a placemark outside a Document gives
  // no place.
  reader.Visit(xml.Document(), false, false, false);
}

// Takes only wpt elements directly under a gpx root; route and track points are passed over.
void ReadGpxPlaces(pugi::xml_node document, TPlaceSink& sink, const AnsiString& fileName) {
  const TBytesAgain bytesAgain = FileBytesAgain(fileName);
  for (pugi::xml_node root = document.first_child(); root; root = root.next_sibling()) {
    if (!XmlNameIs(root, "gpx")) continue;
    for (pugi::xml_node node = root.first_child(); node; node = node.next_sibling()) {
      if (!XmlNameIs(node, "wpt")) continue;
      AtElement(fileName, bytesAgain, node, [&] {
        std::unique_ptr<TUzel> place = sink.NewPlace();
        // pugixml gives an empty text for a missing attribute, so StrToFloat decides what becomes
        // of a wpt without lat or lon.
        place->Latitude = RoundCoordinate(StrToFloat(XmlAttribute(node, "lat").value()));
        place->Longitude = RoundCoordinate(StrToFloat(XmlAttribute(node, "lon").value()));
        const pugi::xml_node ele = XmlChild(node, "ele");
        // Converted even when the default altitude will replace it, so an ele that is not a number
        // ends the import in either case.
        const double altitude = ele ? StrToFloat(XmlTextUtf8(ele)) : 0;
        const AnsiString name = XmlText(XmlChild(node, "name"));
        const AnsiString note = XmlText(XmlChild(node, "cmt"));
        place->Name = !name.empty() ? name : sink.DefaultName;
        place->Note = !note.empty() ? note : sink.DefaultNote;
        if (sink.DefaultKind >= 0) place->PlaceType = sink.DefaultKind;
        if (sink.HasDefaultAltitude) {
          // As in KML, the default goes before the file's own height. The test for ele below is
          // for the element, not its value, so a height of 0 is stored as 0.
          place->Altitude = sink.DefaultAltitude;
        } else if (ele) {
          place->Altitude = RoundMetres(altitude);
        }
        // All conversions are done by now. When one of them raises, the place is still owned by
        // the unique_ptr, which frees it, and the list gets no half-filled entry.
        sink.Add(std::move(place));
      });
    }
  }
}

}  // namespace

void ImportPlacesFromKml(TUkazateleNaUzly& places, const AnsiString& fileName, TListView* listView, int defaultKind,
                         const AnsiString& defaultName, const AnsiString& defaultNote,
                         const AnsiString& defaultAltitude, TStringList* journalLines, const TNazvyKonstant& names) {
  ReadKmlPlaces(ReadFileBytes(fileName), FileBytesAgain(fileName),
                TPlaceSink(places, listView, defaultKind, defaultName, defaultNote, defaultAltitude, journalLines, names),
                fileName);
}

void ImportPlacesFromKmz(TUkazateleNaUzly& places, const AnsiString& fileName, TListView* listView, int defaultKind,
                         const AnsiString& defaultName, const AnsiString& defaultNote,
                         const AnsiString& defaultAltitude, TStringList* journalLines, const TNazvyKonstant& names) {
  // fileName is that of the archive, so an error names the KMZ file and not its member. When the
  // document cannot be read, ReadKmlPlaces gets no bytes and adds nothing.
  ReadKmlPlaces(ReadKmzDocument(fileName), KmzBytesAgain(fileName),
                TPlaceSink(places, listView, defaultKind, defaultName, defaultNote, defaultAltitude, journalLines, names),
                fileName);
}

void ImportPlacesFromGpx(TUkazateleNaUzly& places, const AnsiString& fileName, TListView* listView, int defaultKind,
                         const AnsiString& defaultName, const AnsiString& defaultNote,
                         const AnsiString& defaultAltitude, TStringList* journalLines, const TNazvyKonstant& names) {
  // The sink is made first, so a default altitude that is not a number raises before the file is
  // loaded.
  TPlaceSink sink(places, listView, defaultKind, defaultName, defaultNote, defaultAltitude, journalLines, names);
  TXmlFile xml;
  // A file that does not load leaves the list unchanged.
  if (xml.Load(fileName)) ReadGpxPlaces(xml.Document(), sink, fileName);
}
