// Arbitrary bytes as the on-line diary's list of routes: no crash, and a refused reply adds
// no route.

#include <cstddef>
#include <cstdint>

#include "routing/online_route_list.h"
#include "routing/route_list.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TUkazateleNaTrasy routes;
  AnsiString error;
  const bool read = ReadOnlineRouteList(InputBytes(data, size), routes, error);
  if (!read && routes.Count() != 0) PropertyFailed();
  routes.DeleteAll();
  return 0;
}
