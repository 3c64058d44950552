// Arbitrary bytes read as an RTF media item: no crash, and the runs are joined as promised
// (no empty run, no two neighbours of the same look).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/rtf_text.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<TRtfRun> runs = ReadRtfText(InputBytes(data, size));
  for (size_t i = 0; i < runs.size(); ++i) {
    if (runs[i].Text.empty()) PropertyFailed();
    if (i > 0 && runs[i].Bold == runs[i - 1].Bold && runs[i].Italic == runs[i - 1].Italic &&
        runs[i].Underline == runs[i - 1].Underline)
      PropertyFailed();
  }
  return 0;
}
