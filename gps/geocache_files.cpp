/*
 * Reads geocaches from LOC and GPX files into TWpt records and writes them back in either format.
 * Load walks the XML, gathers the UTF-8 texts of one waypoint in TCacheTexts, and makeCache turns
 * them into a record in the program's ANSI encoding. The position lives in the reader and not in
 * the waypoint, so it carries over between waypoints and between files loaded with the same
 * reader. The writers build the whole text in memory and replace the target in one atomic step.
 */
#include "gps/geocache_files.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

#include "gps/reader_support.h"
#include "gps/xml_escape.h"
#include "gps/xml_reader.h"
#include "model/constants.h"
#include "platform/files/atomic_file.h"
#include "platform/text/encoding.h"
#include "platform/text/numbers.h"

namespace {

// The unsigned char parameter matters: tolower is undefined for the negative values that non-ASCII
// bytes have where char is signed.
std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

struct TCacheTexts {
  std::string name, description, comment, symbol, type, link;
};

}  // namespace

// The kind is the table index plus 2, so the order of the entries is part of the result:
// "Geocache|Multi-cache" is at index 1 and gives 3. The entries must be in lower case, since only
// the argument is lowered.
int CacheKindOfType(std::string_view type) {
  static const std::array<const char*, 13> kinds = {"geocache|traditional cache",
                                                    "geocache|multi-cache",
                                                    "geocache|unknown cache",
                                                    "geocache|letterbox hybrid",
                                                    "geocache|wherigo cache",
                                                    "geocache|event cache",
                                                    "geocache|mega-event cache",
                                                    "geocache|cache in trash out event",
                                                    "geocache|earthcache",
                                                    "geocache|gps adventures exhibit",
                                                    "geocache|virtual cache",
                                                    "geocache|webcam cache",
                                                    "geocache|locationless (reverse) cache"};
  const std::string lower = Lower(type);
  for (size_t i = 0; i < kinds.size(); ++i) {
    if (lower == kinds[i]) return static_cast<int>(i) + 2;
  }
  return 1;
}

bool IsLocFile(std::string_view path) {
  // The length is tested first because size() - 4 would wrap around for a shorter path.
  return path.size() >= 4 && Lower(path.substr(path.size() - 4)) == ".loc";
}

bool TCacheFileReader::Load(const AnsiString& path, TWpts& caches) {
  TXmlFile xml;
  if (!xml.Load(path)) return false;
  // Set anew for each file that opens; after a failed open Damaged() still tells of the file
  // before.
  damaged_ = xml.Damaged();
  const bool loc = IsLocFile(path);
  const auto makeCache = [&](const TCacheTexts& t) {
    auto cache = std::make_unique<TWpt>();
    // A comment that differs from the description moves the texts up by one: name "A1",
    // description "Mill" and comment "By the river" give Name "Mill" and Description "By the
    // river". LOC waypoints have no comment here and are never moved.
    const bool swap = !t.comment.empty() && t.comment != t.description;
    cache->Name = Utf8ToAnsi(swap ? t.description : t.name);
    cache->Description = Utf8ToAnsi(swap ? t.comment : t.description);
    cache->Comment = Utf8ToAnsi(t.comment);
    cache->Type = Utf8ToAnsi(t.type);
    cache->CacheKind = CacheKindOfType(t.type);
    cache->Latitude = RoundCoordinate(latitude_);
    cache->Longitude = RoundCoordinate(longitude_);
    if (!t.link.empty()) {
      cache->Link = Utf8ToAnsi(t.link);
    } else if (!loc) {
      // Uses the name from the file, since the cache's own Name may by now hold the description.
      cache->Link = serviceAddress_ + "/seek/cache_details.aspx?wp=" + Utf8ToAnsi(t.name);
    }
    caches.Add(cache.release());
  };
  // Latitude and longitude are taken separately, so a missing attribute keeps the last value of
  // that one alone.
  const auto readPosition = [&](pugi::xml_node node) {
    if (const pugi::xml_attribute lat = XmlAttribute(node, "lat")) latitude_ = StrToFloat(lat.value());
    if (const pugi::xml_attribute lon = XmlAttribute(node, "lon")) longitude_ = StrToFloat(lon.value());
  };
  try {
    for (pugi::xml_node root = xml.Document().first_child(); root; root = root.next_sibling()) {
      if (!XmlNameIs(root, loc ? "loc" : "gpx")) continue;
      for (pugi::xml_node w = root.first_child(); w; w = w.next_sibling()) {
        if (!XmlNameIs(w, loc ? "waypoint" : "wpt")) continue;
        TCacheTexts t;
        if (loc) {
          const pugi::xml_node name = XmlLastChild(w, "name");
          t.name = XmlAttribute(name, "id").value();
          t.description = XmlTextUtf8(name);
          readPosition(XmlLastChild(w, "coord"));
          t.link = XmlTextUtf8(XmlLastChild(w, "link"));
        } else {
          // The position is read before the symbol is tested, so waypoints that are no geocaches
          // also pass theirs on to a later one without a position.
          readPosition(w);
          t.name = XmlTextUtf8(XmlLastChild(w, "name"));
          t.description = XmlTextUtf8(XmlLastChild(w, "desc"));
          t.comment = XmlTextUtf8(XmlLastChild(w, "cmt"));
          t.symbol = XmlTextUtf8(XmlLastChild(w, "sym"));
          t.type = XmlTextUtf8(XmlLastChild(w, "type"));
          // GPX 1.1 gives the page as a link element, GPX 1.0 as url.
          t.link = XmlAttribute(XmlLastChild(w, "link"), "href").value();
          if (t.link.empty()) t.link = XmlTextUtf8(XmlLastChild(w, "url"));
          // Only the start has to match, so "Geocache Found" is accepted too.
          if (Lower(t.symbol).rfind("geocache", 0) != 0) continue;
        }
        makeCache(t);
      }
    }
  } catch (const EConvertError&) {
    // The handler stands outside the loops: the first number that does not convert ends the
    // reading of this file, and the result is still true.
    damaged_ = true;
  }
  return true;
}

// The name goes to the id attribute and the description to the element's text, which is where Load
// looks for them. Comment, type and kind are not kept.
bool SaveCachesAsLoc(const std::vector<const TWpt*>& caches, const AnsiString& path) {
  std::string text =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<loc version=\"1.0\" src=\"Groundspeak\">\r\n";
  for (const TWpt* c : caches) {
    text += "<waypoint>\r\n<name id=\"" + XmlEscapeAnsi(c->Name) + "\"><![CDATA[" +
            CdataText(AnsiToUtf8(c->Description)) + "]]></name>\r\n<coord lat=\"" + FloatToStr(c->Latitude) +
            "\" lon=\"" + FloatToStr(c->Longitude) +
            "\"/>\r\n<type>Geocache</type>\r\n<link text=\"Cache Details\">" + XmlEscapeAnsi(c->Link) +
            "</link>\r\n</waypoint>\r\n";
  }
  text += "</loc>\r\n";
  return WriteFileAtomic(path, text);
}

// A cache that Load made has its comment either empty or equal to its description, so reading it
// back does not move the texts a second time. The fixed "Geocache" symbol is what lets Load accept
// the waypoint.
bool SaveCachesAsGpx(const std::vector<const TWpt*>& caches, const AnsiString& path) {
  std::string text =
      "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\r\n"
      "<gpx xmlns=\"http://www.topografix.com/GPX/1/1\" "
      "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
      "creator=\"" +
      XmlEscapeAnsi(EditionTitle + " " + ProductWebAddress) +
      "\" version=\"1.1\" xsi:schemaLocation=\"http://www.topografix.com/GPX/1/1 "
      "http://www.topografix.com/GPX/1/1/gpx.xsd\">\r\n<metadata/>\r\n";
  for (const TWpt* c : caches) {
    text += "<wpt lat=\"" + FloatToStr(c->Latitude) + "\" lon=\"" + FloatToStr(c->Longitude) +
            "\">\r\n<name>" + XmlEscapeAnsi(c->Name) + "</name>\r\n<cmt>" + XmlEscapeAnsi(c->Comment) +
            "</cmt>\r\n<desc>" + XmlEscapeAnsi(c->Description) + "</desc>\r\n<link href=\"" +
            XmlEscapeAnsi(c->Link) + "\"/>\r\n<sym>Geocache</sym>\r\n<type>" +
            XmlEscapeAnsi(c->Type.empty() ? "Geocache" : c->Type) + "</type>\r\n</wpt>\r\n";
  }
  text += "</gpx>\r\n";
  return WriteFileAtomic(path, text);
}
