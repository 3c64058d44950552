#pragma once
// Query values for URLs: every byte outside RFC 3986's unreserved set is percent-encoded, so
// "&", "#", "?", "+" and 8-bit letters cannot change the meaning of the URL around them.

#include <string>
#include <string_view>

// A space becomes "%20", never "+"; the hex digits are upper case.
std::string PercentEncode(std::string_view bytes);
