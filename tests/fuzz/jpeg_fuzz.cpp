// Arbitrary bytes decoded as a media item's JPEG photo, whole and fitted to a box: only the
// decoder's error may come out, and a picture decoded encodes and decodes again to its size.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/jpeg.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = InputBytes(data, size);
  try {
    TBitmap fitted;
    DecodeJpegForBox(bytes, fitted, 120, 90);
  } catch (const EJPEGError&) {
  }
  TBitmap picture;
  try {
    DecodeJpeg(bytes, picture);
  } catch (const EJPEGError&) {
    return 0;
  }
  // A large picture the decoder accepts is not encoded again: the memory limit is for one.
  if (static_cast<long long>(picture.Width()) * picture.Height() > 4'000'000) return 0;
  TBitmap again;
  DecodeJpeg(EncodeJpeg(picture), again);
  if (again.Width() != picture.Width() || again.Height() != picture.Height()) PropertyFailed();
  return 0;
}
