/*
 * Builds the route's XML text in memory and copies the media files of its places to a folder.
 * RouteXmlDocument walks the places and ways in step, hands them to WritePlace and WriteWay, and
 * ends with the statistics. All of them append to one TXmlLines, which holds the text and the
 * nesting depth, so Open and Close must come in pairs. TXmlLines escapes nothing itself: names,
 * notes and list values go through XmlElementText or XmlNameText first. WriteRouteMedia works
 * apart from the document and produces only files.
 */
#include "output/route_xml.h"

#include <iterator>

#include "model/media_list.h"
#include "model/name_tables.h"
#include "model/place.h"
#include "model/way.h"
#include "platform/files/path_names.h"
#include "platform/text/numbers.h"
#include "platform/ui/list_view.h"
#include "regions/region.h"
#include "routing/route.h"

namespace {

// Bytes Windows-1250 assigns no character to.
bool IsUndefinedInCodePage(unsigned char c) { return c == 0x81 || c == 0x83 || c == 0x88 || c == 0x90 || c == 0x98; }

// Filters and escapes in one pass, byte by byte. With ampersandAsLetter, "A & B" comes out as "A a
// B"; without it the ampersand becomes its entity.
AnsiString EscapedText(std::string_view text, bool ampersandAsLetter) {
  AnsiString out;
  out.reserve(text.size());
  for (const char ch : text) {
    // Where char is signed, a letter such as 0xE1 is negative and would be dropped below as a
    // control character; the cast prevents that.
    const auto c = static_cast<unsigned char>(ch);
    if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || IsUndefinedInCodePage(c)) continue;
    switch (ch) {
      case '&':
        out += ampersandAsLetter ? "a" : "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      // Quotes pass unchanged, so the result suits element content but not an attribute value.
      // Tab, CR and LF also arrive here, so a note keeps its line breaks.
      default:
        out += ch;
    }
  }
  return out;
}

// Looks up a name by a code from the route's data. An index outside the table, negative ones
// included, gives empty text, so the element is still written, just without content.
template <class Names>
AnsiString NameAt(const Names& names, int index) {
  return index >= 0 && index < static_cast<int>(std::size(names)) ? names[static_cast<size_t>(index)] : AnsiString();
}

// Indented elements, one a line.
class TXmlLines {
 public:
  void Open(const char* tag) {
    Indent();
    text_ += "<" + std::string(tag) + ">\r\n";
    ++depth_;
  }
  // The depth drops before the indent, so the end tag lines up with its start tag. Needs a
  // matching Open before it: Indent casts depth_ to size_t, and a negative depth would ask for an
  // enormous run of spaces.
  void Close(const char* tag, bool lineBreak = true) {
    --depth_;
    Indent();
    text_ += "</" + std::string(tag) + ">";
    if (lineBreak) text_ += "\r\n";
  }
  // text is escaped already.
  void Element(const char* tag, const AnsiString& text) {
    Indent();
    text_ += "<" + std::string(tag) + ">" + text + "</" + tag + ">\r\n";
  }
  // Leaves the depth alone, since no Close follows.
  void Empty(const char* tag) {
    Indent();
    text_ += "<" + std::string(tag) + "/>\r\n";
  }
  // Gives write access too: RouteXmlDocument uses it to put the XML declaration ahead of the first
  // element.
  std::string& Text() { return text_; }

 private:
  void Indent() { text_.append(static_cast<size_t>(depth_) * 2, ' '); }
  std::string text_;
  int depth_ = 0;
};

// Writes either the photos or the texts of one place, chosen by the flag. A list with no items
// leaves out its wrapper element altogether; a null item is skipped without ending the list.
void WriteMediaList(TXmlLines& xml, const TUkazateleNaData& media, bool photos) {
  const int count = photos ? media.PhotoCount() : media.TextCount();
  if (count <= 0) return;
  xml.Open(photos ? "fotky" : "texty");
  for (int n = 0; n < count; ++n) {
    const TData* item = photos ? media.WinterPhoto(n) : media.TextItem(n);
    if (item == nullptr) continue;
    xml.Open(photos ? "fotka" : "text");
    xml.Element(photos ? "soubor_fotky" : "soubor_textu", XmlNameText(item->FileName));
    xml.Element(photos ? "poznamka_fotky" : "poznamka_textu", XmlNameText(item->Description));
    xml.Close(photos ? "fotka" : "text");
  }
  xml.Close(photos ? "fotky" : "texty");
}

// previous and next are the ways walked just before and after the place, null at the ends of the
// route; they matter only for the automatic name. source.Names must be set.
void WritePlace(TXmlLines& xml, const TRouteXmlSource& source, const TUzel* place, const THrana* previous,
                const THrana* next) {
  // A missing place still gets an element, so the places and ways of the document keep their
  // alternation.
  if (place == nullptr) {
    xml.Empty("misto");
    return;
  }
  const TNazvyKonstant& names = *source.Names;
  xml.Open("misto");
  xml.Element("nazev_mista", XmlNameText(source.AutoNames ? place->ItineraryName(previous, next, names)
                                                            : place->DisplayName()));
  xml.Element("typ_mista", XmlElementText(NameAt(names.PlaceTypeNames, place->PlaceType)));
  // The pictogram's name comes from the type number: type 3 gives "misto3.gif". Type 0 has no
  // pictogram, though its name is still looked up in the table.
  if (place->PlaceType > 0) xml.Element("typ_mista_img", "misto" + IntToStr(place->PlaceType) + ".gif");
  xml.Element("vyska", FloatToStr(place->Altitude) + " m n.m.");
  xml.Element("zemepisna_sirka", XmlElementText(place->CoordinateText(true, source.Notation)));
  xml.Element("zemepisna_delka", XmlElementText(place->CoordinateText(false, source.Notation)));
  xml.Element("poznamka_k_mistu", XmlNameText(place->ShortNote()));
  WriteMediaList(xml, *place->Media, true);
  WriteMediaList(xml, *place->Media, false);
  xml.Close("misto");
}

// before and after are the places at the two ends in walking order. The ski and hiking markings
// follow the same pattern as the way type: the name is always written, the pictogram only for a
// code above 0.
void WriteWay(TXmlLines& xml, const TNazvyKonstant& names, const THrana& way, const TUzel* before,
              const TUzel* after) {
  xml.Open("cesta");
  xml.Element("delka_useku", FloatToStr(way.Length));
  xml.Element("typ_cesty", XmlElementText(NameAt(names.WayTypeNames, way.WayType)));
  if (way.WayType > 0) xml.Element("typ_cesty_img", "cesta" + IntToStr(way.WayType) + ".gif");
  const int ski = way.MarkingCode(mkSki);
  xml.Element("z1", XmlElementText(NameAt(names.SkiMarkingNames, ski)));
  if (ski > 0) xml.Element("z1_img", "bezky" + IntToStr(ski) + ".gif");
  const int hiking = way.MarkingCode(mkHiking);
  xml.Element("z2", XmlElementText(NameAt(names.HikingMarkingNames, hiking)));
  if (hiking > 0) xml.Element("z2_img", "pesi" + IntToStr(hiking) + ".gif");
  xml.Element("oznaceni", XmlElementText(way.MarkingNames()));
  xml.Element("poznamka_k_ceste", XmlNameText(way.ShortNote()));
  // The same length as in delka_useku, here with its unit.
  xml.Element("vzdalenost", FloatToStr(way.Length) + " km");
  // Going down is climbing in the opposite direction, so the descent is the ascent toward the
  // place just left.
  xml.Element("sjeto", FloatToStr(way.AscentToward(before)) + " m");
  xml.Element("nastoupano", FloatToStr(way.AscentToward(after)) + " m");
  xml.Close("cesta");
}

// The value is the first sub-item, the column after the caption. A row outside the list or without
// sub-items gives empty text instead of an error.
AnsiString RowValue(const TListView& view, int row) {
  if (row < 0 || row >= view.Count()) return AnsiString();
  const TListItem& item = *view.Item(row);
  return item.SubItems.Count() > 0 ? XmlElementText(item.SubItems[0]) : AnsiString();
}

// The fixed rows from the end, the route length first; a view too short for them gives
// only the rows it has.
void WriteStatistics(TXmlLines& xml, const TListView& view) {
  // Listed from the last row upward, so the order here must mirror the end of the statistics list;
  // a row added at that end would shift every tag.
  static const char* const kFromEnd[] = {"max_sklon_z_kopce", "max_sklon_do_kopce", "celkem_sjeto",
                                         "celkem_nastoupano", "prevyseni",          "min_vyska",
                                         "max_vyska",         "klesani_v_useku",    "stoupani_v_useku"};
  const int rows = view.Count();
  xml.Open("statistika");
  // Ten rows are the nine above plus the length in row 0. With 12 rows the tags take rows 11 down
  // to 3, and rows 1 and 2 are left for the kinds of way. With fewer than ten, only the length is
  // written.
  if (rows >= 10) {
    int fromEnd = 1;
    for (const char* tag : kFromEnd) xml.Element(tag, RowValue(view, rows - fromEnd++));
  }
  if (rows >= 1) xml.Element("delka_trasy", RowValue(view, 0));
  if (rows > 10) {
    xml.Open("druhy_cest");
    for (int row = 1; row <= rows - 10; ++row) {
      xml.Open("druh_cesty");
      xml.Element("nazev", XmlElementText(view.Item(row)->Caption));
      xml.Element("hodnota", RowValue(view, row));
      xml.Close("druh_cesty");
    }
    xml.Close("druhy_cest");
  }
  xml.Close("statistika");
}

}  // namespace

TRouteXmlFiles RouteXmlFilesFor(const AnsiString& chosenName) {
  TRouteXmlFiles files;
  files.Folder = ExtractFilePath(chosenName);
  const AnsiString name = ExtractFileName(chosenName);
  const AnsiString lower = LowerCase(name);
  // The size is tested first because size() - 4 is unsigned and would wrap for a shorter name.
  // Only the comparison uses lower case: "Trip.XML" gives the base "Trip" and keeps its document
  // name, while "trip.v2" becomes "trip.v2.xml" with the base "trip.v2".
  if (lower.size() >= 4 && lower.compare(lower.size() - 4, 4, ".xml") == 0) {
    files.Base = name.substr(0, name.size() - 4);
    files.Document = chosenName;
  } else {
    files.Base = name;
    files.Document = chosenName + ".xml";
  }
  return files;
}

AnsiString XmlElementText(std::string_view text) { return EscapedText(text, false); }

AnsiString XmlNameText(std::string_view text) { return EscapedText(text, true); }

// source.Route and source.Names must be set; StatisticsView may be null, which leaves the
// statistics out.
std::string RouteXmlDocument(const TRouteXmlSource& source, const AnsiString& base) {
  const TTrasa& route = *source.Route;
  const TNazvyKonstant& names = *source.Names;
  TXmlLines xml;
  // The bytes of the texts go out unconverted, so the declared encoding must stay the code page
  // they are held in.
  xml.Text() = "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n";
  xml.Open("data");
  xml.Element("nazev", XmlNameText(route.Name));
  xml.Element("narocnost", XmlElementText(NameAt(names.DifficultyNames, route.Difficulty)));
  xml.Element("typ", XmlElementText(NameAt(names.RouteTypeNames, route.RouteType)));
  xml.Element("poznamka", XmlNameText(route.Note));
  // These suffixes repeat those of ProfilePicture and MapPicture in TRouteXmlFiles; change them
  // together, or the document names pictures that are not written.
  xml.Element("vyskovy_profil", XmlElementText(base + "-profil.jpg"));
  xml.Element("mapa", XmlElementText(base + "-mapa.jpg"));
  xml.Open("trasa");
  const std::vector<TUzel*> places(route.Places->begin(), route.Places->end());
  const std::vector<THrana*> ways(route.Ways->begin(), route.Ways->end());
  for (size_t i = 0; i < places.size(); ++i) {
    // Way i joins places i and i + 1, so place i lies between ways i - 1 and i. With 3 places and
    // 2 ways, place 0 has no previous way and place 2 no next one. The bounds checks also cover
    // lists whose lengths do not fit together.
    const THrana* previous = i > 0 && i - 1 < ways.size() ? ways[i - 1] : nullptr;
    const THrana* next = i < ways.size() ? ways[i] : nullptr;
    WritePlace(xml, source, places[i], previous, next);
    if (next != nullptr) WriteWay(xml, names, *next, places[i], i + 1 < places.size() ? places[i + 1] : nullptr);
  }
  xml.Close("trasa");
  if (source.StatisticsView != nullptr) WriteStatistics(xml, *source.StatisticsView);
  xml.Close("data", false);
  return xml.Text();
}

// Two dots are refused anywhere in the name, so "a..b.jpg" fails as well; the colon rules out
// drive prefixes.
bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find_first_of("/\\:") == std::string_view::npos && name.find("..") == std::string_view::npos;
}

// folder is joined to the names as it is, so it must end with a separator or be empty. One file
// that fails does not stop the others.
std::vector<AnsiString> WriteRouteMedia(const TTrasa& route, const TOblast& region, const AnsiString& folder) {
  std::vector<AnsiString> failed;
  for (const TUzel* place : *route.Places) {
    if (place == nullptr) continue;
    const TUkazateleNaData& media = *place->Media;
    for (int n = 0; n < media.Count(); ++n) {
      const TData* item = media.Item(n);
      // Items of other kinds are passed over and do not count as failures.
      if (item == nullptr || !(item->Kind == mkWinterPhoto || item->IsText())) continue;
      if (!IsPlainFileName(item->FileName)) continue;
      if (!item->SaveToFile(folder + item->FileName, region.MediaStream.get())) failed.push_back(item->FileName);
    }
  }
  return failed;
}
