#pragma once
// The map service's place search: the request for a place typed by the user, and which maps
// the reply names.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/constants.h"
#include "platform/text/ansi_string.h"

// Where the search goes until a setting names the maker's service.
inline const AnsiString MapServicePlaceholder = "https://" + MapServiceHost;
// Texts shorter than this are not looked up.
inline constexpr std::size_t MinSearchLength = 3;

// serviceAddress + "/misto_v_mapach.php?misto=" + the place without accents, every byte
// outside the unreserved set percent-encoded; empty for a place shorter than MinSearchLength.
std::string MapSearchUrl(const AnsiString& serviceAddress, const AnsiString& place);

// Whether the reply, map numbers between ";" and line ends, lists this whole number; a
// longer number that begins with it does not count.
bool MapSearchReplyNames(std::string_view reply, int32_t mapId);
