/*
 * Builds the address of an online place search and interprets its reply, both as plain text work
 * without network access.
 */
#include "regions/ui/map_search.h"

#include <charconv>

#include "model/text_functions.h"
#include "platform/net/percent_encoding.h"

std::string MapSearchUrl(const AnsiString& serviceAddress, const AnsiString& place) {
  if (place.size() < MinSearchLength) return std::string();
  return serviceAddress + "/misto_v_mapach.php?misto=" + PercentEncode(RemoveDiacritics(place));
}

bool MapSearchReplyNames(std::string_view reply, int32_t mapId) {
  std::size_t start = 0;
  // The equal sign lets a last token without a separator through; after it start is size + 1 and
  // the loop ends.
  while (start <= reply.size()) {
    std::size_t end = reply.find_first_of(";\r\n", start);
    if (end == std::string_view::npos) end = reply.size();
    std::string_view token = reply.substr(start, end - start);
    while (!token.empty() && (token.front() == ' ' || token.front() == '\t')) token.remove_prefix(1);
    while (!token.empty() && (token.back() == ' ' || token.back() == '\t')) token.remove_suffix(1);
    int32_t number = 0;
    const auto [rest, error] = std::from_chars(token.data(), token.data() + token.size(), number);
    // The number must fill the whole token: in "12; 123" the ID 123 is found, while "12a" does not
    // count as 12.
    if (!token.empty() && error == std::errc() && rest == token.data() + token.size() && number == mapId) return true;
    start = end + 1;
  }
  return false;
}
