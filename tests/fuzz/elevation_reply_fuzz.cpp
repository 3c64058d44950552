// Arbitrary bytes as the elevation service's reply: no crash and no undefined conversion,
// whatever the numbers; every height read is whole.

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "gps/elevation_reply.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (const std::optional<double>& height : ElevationsInReply(InputBytes(data, size)))
    if (height && *height != std::floor(*height)) PropertyFailed();
  return 0;
}
