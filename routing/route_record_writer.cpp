// The route record: every field is written, empty or not, so that readers always find the
// walk last.

#include <string_view>

#include "model/tagged_field.h"
#include "platform/text/numbers.h"
#include "routing/list_entries.h"
#include "routing/route.h"
#include "routing/route_record.h"

namespace {

// A text holding a terminator byte would end its field early and shift every field after
// it, so such bytes are left out.
void PutText(std::string_view text, FILE* stream) {
  for (char c : text) {
    if (static_cast<uint8_t>(c) > ftNextValue) std::fputc(static_cast<unsigned char>(c), stream);
  }
}

void PutField(uint8_t tag, std::string_view text, FILE* stream) {
  std::fputc(tag, stream);
  PutText(text, stream);
  std::fputc(ftNextField, stream);
}

template <class T>
AnsiString IdText(const T* element) {
  return IntToStr(element != nullptr ? element->ID : MissingElementId);
}

}  // namespace

void TTrasa::WriteRecord(FILE* stream) const {
  PutField(rtId, IntToStr(ID), stream);
  PutField(rtName, Name, stream);
  PutField(rtLength, FloatToStr(Length, FileFormat), stream);
  PutField(rtClimb, FloatToStr(Climb, FileFormat), stream);
  PutField(rtDescent, FloatToStr(Descent, FileFormat), stream);
  PutField(rtNote, Note, stream);
  PutField(rtDifficulty, IntToStr(Difficulty), stream);
  PutField(rtRouteType, IntToStr(RouteType), stream);

  // Place, way, place, ... with a way written between every two places, so that a reader
  // pairs them up again even across a gap.
  std::fputc(rtWalk, stream);
  const auto places = EntriesOf(*Places);
  const auto ways = EntriesOf(*Ways);
  for (size_t i = 0; i < places.size(); ++i) {
    if (i >= 1) {
      PutText(IdText(i - 1 < ways.size() ? ways[i - 1] : nullptr), stream);
      std::fputc(ftNextValue, stream);
    }
    PutText(IdText(places[i]), stream);
    if (i + 1 < places.size()) std::fputc(ftNextValue, stream);
  }
  std::fputc(ftNextRecord, stream);
}
