/*
 * Tops an image list up to the wanted count with one repeated square, keeping the icons already
 * there.
 */
#include "tests/output/test_icons.h"

namespace {

constexpr const char* kSquare =
    "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'><rect x='3' y='3' width='10' height='10' "
    "fill='#2060c0'/></svg>";

}  // namespace

void FillTestIcons(TImageList& icons, int count) {
  while (icons.Count() < count) icons.AddSvg(kSquare);
}
