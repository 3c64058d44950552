// Arbitrary bytes as the map service's reply to the open-map dialog's place search: no crash,
// and a map is named only when one whole number of the reply equals its ID (a longer number
// that begins with it does not count).

#include <charconv>
#include <cstddef>
#include <cstdint>

#include "regions/ui/map_search.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool ListsNumber(std::string_view reply, int32_t id) {
  for (size_t at = 0; at < reply.size();) {
    if (!IsDigit(reply[at])) {
      ++at;
      continue;
    }
    size_t end = at;
    while (end < reply.size() && IsDigit(reply[end])) ++end;
    int64_t value = -1;
    const auto [stop, error] = std::from_chars(reply.data() + at, reply.data() + end, value);
    if (error == std::errc() && stop == reply.data() + end && value == id) return true;
    at = end;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view reply = InputBytes(data, size);
  for (int32_t id : {0, 1, 10, 101, 104, 2147483647})
    if (MapSearchReplyNames(reply, id) && !ListsNumber(reply, id)) PropertyFailed();
  return 0;
}
