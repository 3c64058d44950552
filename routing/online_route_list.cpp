/*
 * Builds the request address and parses the reply in one pass, character by character. Text
 * gathers in tag or value depending on inTag; a known end tag copies value into fields, and
 * "/trasa" turns the fields into a route. Routes wait in a local vector until the whole reply is
 * read, so a conversion error adds none.
 */
#include "routing/online_route_list.h"

#include <array>
#include <memory>
#include <vector>

#include "platform/net/percent_encoding.h"
#include "platform/text/numbers.h"
#include "routing/route.h"
#include "routing/route_list.h"

namespace {

// The values index both EndTags and the collected fields, so the two orders must agree.
enum TField { fUrl, fName, fNote, fLength, fClimb, fDescent, FieldCount };
constexpr std::array<std::string_view, FieldCount> EndTags = {"/url",       "/nazev",  "/poznamka",
                                                               "/vzdalenost", "/nahoru", "/dolu"};

std::unique_ptr<TTrasa> RouteOf(const std::array<AnsiString, FieldCount>& fields) {
  auto route = std::make_unique<TTrasa>();
  route->WebAddress = fields[fUrl];
  route->Name = fields[fName];
  route->Note = fields[fNote];
  route->Length = StrToFloat(fields[fLength]);
  route->Climb = StrToFloat(fields[fClimb]);
  route->Descent = StrToFloat(fields[fDescent]);
  return route;
}

}  // namespace

std::string OnlineRouteListUrl(const AnsiString& serviceAddress, const AnsiString& mapStem) {
  return serviceAddress + "/robot/export.php?mapa=" + PercentEncode(mapStem);
}

bool ReadOnlineRouteList(std::string_view reply, TUkazateleNaTrasy& routes, AnsiString& error) {
  std::vector<std::unique_ptr<TTrasa>> read;
  std::array<AnsiString, FieldCount> fields;
  bool inTag = false;
  AnsiString tag;
  AnsiString value;
  try {
    for (char c : reply) {
      if (c == '<') {
        inTag = true;
        tag.clear();
      } else if (c == '>' && inTag) {
        inTag = false;
        const AnsiString name = LowerCase(tag);
        if (name == "/trasa") {
          read.push_back(RouteOf(fields));
          // Without this reset a block lacking an element would inherit the previous block's text.
          fields = {};
        } else {
          for (size_t f = 0; f < FieldCount; ++f) {
            if (name == EndTags[f]) fields[f] = value;
          }
        }
        // Start tags clear it too: in "<nazev>Okruh</nazev>" the first tag drops any text before
        // it, leaving "Okruh" for the end tag.
        value.clear();
      } else {
        (inTag ? tag : value) += c;
      }
    }
  } catch (const EConvertError& e) {
    error = e.what();
    return false;
  }
  for (auto& route : read) routes.Add(route.release());
  return true;
}
