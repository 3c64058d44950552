// Arbitrary bytes read as a diary list (".dnk"): no crash, a field that does not convert may
// only raise the conversion error, and a list read whole writes and reads back the same.

#include <cstddef>
#include <cstdint>
#include <string>

#include "diary/diary.h"
#include "diary/trip.h"
#include "platform/text/numbers.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TDenik diary{AnsiString()};
  try {
    diary.ReadListBytes(InputBytes(data, size));
  } catch (const EConvertError&) {
    return 0;  // the trips before the field are kept, the one it belongs to only in part
  }
  // A ride time is stored as a time of day: one of a day or more (derived from a tiny speed,
  // say) cannot come back whole, and what is derived from it again need not match.
  for (int i = 0; i < diary.Count(); ++i)
    if (!(diary.Item(i)->RideTime >= 0 && diary.Item(i)->RideTime < 1)) return 0;
  const std::string written = diary.ListBytes();
  TDenik again{AnsiString()};
  again.ReadListBytes(written);
  if (again.Count() != diary.Count() || again.ListBytes() != written) PropertyFailed();
  return 0;
}
