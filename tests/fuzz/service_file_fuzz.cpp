// Arbitrary bytes read as a service book (".svs"): no crash, a field that does not convert may
// only raise the conversion error, and a book read whole writes and reads back the same.

#include <cstddef>
#include <cstdint>
#include <string>

#include "diary/service_book.h"
#include "platform/text/numbers.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TServis book;
  try {
    book.ReadBytes(InputBytes(data, size));
  } catch (const EConvertError&) {
    return 0;
  }
  const std::string written = book.FileBytes();
  TServis again;
  again.ReadBytes(written);
  if (again.FileBytes() != written) PropertyFailed();
  return 0;
}
