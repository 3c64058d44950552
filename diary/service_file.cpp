// The service file ".svs": per record the date under tag 0, then bike, component,
// description, price and currency under tags 1 to 5.

#include <memory>

#include "diary/service_book.h"
#include "diary/tagged_records.h"
#include "platform/files/atomic_file.h"
#include "platform/files/file_io.h"
#include "platform/text/numbers.h"

std::string TServis::FileBytes() const {
  std::string out;
  for (const std::unique_ptr<TZaznam>& r : records_) {
    AppendTaggedField(out, 0, DateToStr(r->Date));
    AppendTaggedField(out, 1, r->Bike);
    AppendTaggedField(out, 2, r->Component);
    AppendTaggedField(out, 3, r->Description);
    AppendTaggedField(out, 4, FloatToStr(r->Price));
    AppendTaggedField(out, 5, r->Currency);
    EndTaggedRecord(out);
  }
  return out;
}

bool TServis::SaveToFile(const AnsiString& path) const { return WriteFileAtomic(path, FileBytes()); }

bool TServis::LoadFromFile(const AnsiString& path) {
  const std::optional<std::string> bytes = ReadFileBytes(path);
  if (!bytes) return false;
  ReadBytes(*bytes);
  return true;
}

void TServis::ReadBytes(std::string_view bytes) {
  // A record joins the book with its first completed field, so bytes after the last record
  // add no empty record dated now.
  std::unique_ptr<TZaznam> pending;
  TZaznam* record = nullptr;
  ReadTaggedRecords(
      bytes,
      [&] {
        pending = std::make_unique<TZaznam>();
        record = pending.get();
      },
      [&](uint8_t tag, std::string_view text) {
        record->ReadField(tag, text);
        if (pending) Add(std::move(pending));
      },
      [] {});
}
