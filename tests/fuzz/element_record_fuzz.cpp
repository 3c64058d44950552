// Arbitrary bytes read as the one-line records the clipboard carries ("UZEL|", "HRANA|",
// "ENTITA|", "DATA|"): no crash, a refused line changes nothing, and an accepted one writes a
// line that reads back to the same element.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "model/map_object.h"
#include "model/media_item.h"
#include "model/media_list.h"
#include "model/place.h"
#include "model/place_list.h"
#include "model/way.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

// A way read from a line is attached to its end places; it must let go of them before it goes.
void Detach(THrana& way) {
  for (int n : {1, 2})
    if (TUzel* end = way.Place(n)) end->RemoveWay(&way);
}

template <typename TElement, typename... TContext>
void CheckRecord(std::string_view line, TContext&... context) {
  TElement read;
  const AnsiString before = read.ToText();
  if (!read.FromText(line, context...)) {
    if (read.ToText() != before) PropertyFailed();
    return;
  }
  const AnsiString written = read.ToText();
  TElement again;
  if (!again.FromText(written, context...)) PropertyFailed();
  const AnsiString rewritten = again.ToText();
  TElement third;
  if (!third.FromText(rewritten, context...) || third.ToText() != rewritten) PropertyFailed();
  if constexpr (std::is_same_v<TElement, THrana>) {
    Detach(read);
    Detach(again);
    Detach(third);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view line = InputBytes(data, size);
  TUkazateleNaData media;
  TUkazateleNaUzly places;
  for (int i = 0; i < 2; ++i) {
    auto* place = new TUzel();
    place->ID = i + 1;
    place->Longitude = 16 + i;
    place->Latitude = 49 + i;
    places.Add(place);
  }
  CheckRecord<TUzel>(line, media);
  CheckRecord<THrana>(line, places);
  CheckRecord<TEntita>(line);
  CheckRecord<TData>(line);
  places.DeleteAll();
  return 0;
}
