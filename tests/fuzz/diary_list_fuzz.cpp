// Arbitrary bytes read as a diary list (".dnk"): no crash, a field that does not convert may
// only raise the conversion error, and a list read whole writes and reads back the same.

#include <cstddef>
#include <cstdint>
#include <string>

#include "diary/diary.h"
#include "platform/text/numbers.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TDenik diary{AnsiString()};
  try {
    diary.ReadListBytes(InputBytes(data, size));
  } catch (const EConvertError&) {
    return 0;  // the trips before the field are kept, the one it belongs to only in part
  }
  const std::string written = diary.ListBytes();
  TDenik again{AnsiString()};
  again.ReadListBytes(written);
  if (again.Count() != diary.Count() || again.ListBytes() != written) PropertyFailed();
  return 0;
}
