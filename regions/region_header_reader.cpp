// The header-only reader of the catalogue scan: it reads no further than the header, so a
// scan of many large maps stays quick.

#include <algorithm>
#include <cstdio>
#include <string>

#include "model/tagged_field_splitter.h"
#include "platform/files/native_path.h"
#include "regions/region_files.h"
#include "regions/region_header.h"

namespace {

constexpr size_t kChunk = size_t{1} << 16;

// Hands each header field of bytes to onField; true when the header ends inside bytes: at
// its end-of-section terminator or at the next section byte, whatever that is.
template <class OnField>
bool ScanHeader(std::string_view bytes, OnField onField) {
  TTaggedFieldSplitter splitter(bytes);
  bool sectionSeen = false;
  for (TTaggedFieldEvent ev; splitter.Next(ev);) {
    switch (ev.Kind) {
      case TTaggedFieldEventKind::Section:
        if (sectionSeen) return true;
        sectionSeen = true;
        break;
      case TTaggedFieldEventKind::Field: onField(ev.Tag, ev.Value); break;
      case TTaggedFieldEventKind::RecordEnd:
        if (ev.SectionEnds) return true;
        break;
      case TTaggedFieldEventKind::RecordStart: break;
    }
  }
  return false;
}

}  // namespace

void THlavickaOblasti::ReadHeader(const AnsiString& folder, const AnsiString& stem) {
  FILE* file = std::fopen(NativePath(MapFilePath(folder, stem, RegionFileExtension)).c_str(), "rb");
  if (file == nullptr) return;
  FileStem = stem;
  // The buffer doubles until it holds the whole header (so a header that never ends costs a
  // linear read, not a quadratic one); then its fields are stored once.
  std::string bytes;
  for (;;) {
    const size_t had = bytes.size();
    const size_t want = std::max(kChunk, had);
    bytes.resize(had + want);
    const size_t got = std::fread(bytes.data() + had, 1, want, file);
    bytes.resize(had + got);
    if (got < want || ScanHeader(bytes, [](int, std::string_view) {})) break;
  }
  std::fclose(file);
  ScanHeader(bytes, [this](int tag, std::string_view text) { ReadHeaderField(tag, text); });
}
