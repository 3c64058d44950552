#include "model/point_list.h"

#include <algorithm>
#include <memory>
#include <new>
#include <utility>

#include "model/bulk_slabs.h"
#include "model/number_functions.h"
#include "platform/text/numbers.h"

static_assert(sizeof(TBod) == 17 && alignof(TBod) == 1);

namespace {

// Room for count points, in a slab while a map is read (model/bulk_slabs.h); the points
// are copied in before they are read.
TBod* NewPackedBlock(int32_t count) {
  return static_cast<TBod*>(BulkOrHeapAllocate(static_cast<size_t>(count) * sizeof(TBod), alignof(TBod)));
}

void DeletePackedBlock(TBod* block) noexcept { BulkOrHeapFree(block); }

}  // namespace

TBody& TBody::operator=(TBody&& other) noexcept {
  if (this != &other) {
    ReleaseStorage();
    TakeStorage(other);
  }
  return *this;
}

void TBody::TakeStorage(TBody& other) noexcept {
  if (other.Grown()) {
    growth_ = other.growth_;
  } else {
    packed_ = other.packed_;
  }
  size_ = other.size_;
  cursor_ = other.cursor_;
  other.packed_ = nullptr;
  other.size_ = 0;
  other.cursor_ = kNoCursor;
}

void TBody::ReleaseStorage() noexcept {
  if (Grown()) {
    TGrowth* growth = growth_;
    if (growth->firstApart) DeletePackedBlock(growth->first);
    growth->~TGrowth();
    ::operator delete(growth);
  } else {
    DeletePackedBlock(packed_);
  }
  packed_ = nullptr;
  size_ = 0;
}

TBod* TBody::First() {
  cursor_ = Count() == 0 ? kNoCursor : 0;
  return Current();
}

TBod* TBody::Last() {
  if (Count() == 0) return nullptr;
  cursor_ = Count() - 1;
  return Current();
}

TBod* TBody::Next() {
  if (cursor_ == kNoCursor) return nullptr;
  ++cursor_;
  if (cursor_ >= Count()) cursor_ = kNoCursor;
  return Current();
}

TBod* TBody::Prev() {
  if (cursor_ == kNoCursor) return nullptr;
  --cursor_;  // from the first point this lands on kNoCursor
  return Current();
}

TBod* TBody::Current() const { return Item(cursor_); }

namespace {

// Room for a growth record with this many points right behind it.
void* GrowthStorage(size_t recordSize, int32_t points) {
  return ::operator new(recordSize + static_cast<size_t>(points) * sizeof(TBod));
}

}  // namespace

void TBody::StartGrowth(int32_t firstCapacity) {
  // A list started empty keeps its first block in the same allocation as the record.
  static_assert(sizeof(TGrowth) % alignof(TBod) == 0);
  void* storage = GrowthStorage(sizeof(TGrowth), firstCapacity);
  auto* growth = ::new (storage) TGrowth;
  char* points = static_cast<char*>(storage) + sizeof(TGrowth);
  for (int32_t i = 0; i < firstCapacity; ++i) ::new (points + static_cast<size_t>(i) * sizeof(TBod)) TBod;
  growth->first = std::launder(reinterpret_cast<TBod*>(points));
  growth->firstCapacity = firstCapacity;
  growth_ = growth;
  size_ |= kGrownBit;
}

void TBody::GrowPacked() {
  // The packed block stays where it is, as the first block.
  auto* growth = ::new (GrowthStorage(sizeof(TGrowth), 0)) TGrowth;
  growth->first = packed_;
  growth->firstCapacity = Count();
  growth->firstApart = true;
  growth_ = growth;
  size_ |= kGrownBit;
}

TBod* TBody::AppendSlot() {
  const int32_t count = Count();
  if (!Grown()) {
    if (count == 0) {
      StartGrowth(kFirstBlock);
    } else {
      GrowPacked();
    }
  }
  TGrowth& growth = *growth_;
  if (count == growth.Capacity()) growth.later.push_back(std::make_unique<TBod[]>(static_cast<size_t>(count)));
  SetCount(count + 1);
  return growth.Slot(count);
}

void TBody::Reserve(int32_t count) {
  if (Grown() || packed_ != nullptr || count <= 0) return;
  StartGrowth(count);
}

void TBody::AfterRemoval() {
  const int32_t count = Count();
  if (Grown()) {
    // A later block left empty goes, so a list shrunk point by point gives its memory back.
    TGrowth& growth = *growth_;
    if (!growth.later.empty() && count <= growth.Capacity() / 2) growth.later.pop_back();
  } else if (count == 0) {
    ReleaseStorage();  // an empty packed list holds no block
  }
}

void TBody::ClearKeepingBlocks() {
  if (!Grown() && packed_ != nullptr) GrowPacked();
  SetCount(0);
  cursor_ = kNoCursor;
}

TBod* TBody::PackedCopy() const {
  const int32_t count = Count();
  if (count == 0) return nullptr;
  TBod* points = NewPackedBlock(count);
  if (!Grown()) {
    std::uninitialized_copy_n(packed_, count, points);
    return points;
  }
  // Block by block: the first, then each later one as many as all before it.
  const TGrowth& growth = *growth_;
  int32_t copied = std::min(count, growth.firstCapacity);
  std::uninitialized_copy_n(growth.first, copied, points);
  for (size_t block = 0; copied < count; ++block) {
    const int32_t n = std::min(count - copied, growth.firstCapacity << block);
    std::uninitialized_copy_n(growth.later[block].get(), n, points + copied);
    copied += n;
  }
  return points;
}

void TBody::ShrinkToFit() {
  // A packed list stays as it is, with any room that points deleted from it left behind.
  if (!Grown()) return;
  TBod* points = PackedCopy();
  const uint32_t count = size_ & kCountBits;
  const int32_t cursor = cursor_;
  ReleaseStorage();
  packed_ = points;
  size_ = count;
  cursor_ = cursor;
}

void TBody::AssignPacked(const TBody& source) {
  TBod* points = source.PackedCopy();
  const uint32_t count = source.size_ & kCountBits;
  ReleaseStorage();
  packed_ = points;
  size_ = count;
  cursor_ = kNoCursor;
}

void TBody::Add(std::unique_ptr<TBod> point) { *AppendSlot() = *point; }

TBod* TBody::Add(double x, double y, int32_t flag) {
  TBod* point = AppendSlot();
  *point = TBod{x, y, static_cast<int8_t>(flag)};
  return point;
}

void TBody::DeleteLast() {
  const int32_t count = Count();
  if (count == 0) return;
  if (cursor_ == count - 1) cursor_ = kNoCursor;
  SetCount(count - 1);
  AfterRemoval();
}

void TBody::DeleteAll() {
  ReleaseStorage();
  cursor_ = kNoCursor;
}

void TBody::DeleteCurrent() {
  if (cursor_ == kNoCursor) return;
  const int32_t count = Count();
  for (int32_t i = cursor_; i + 1 < count; ++i) *Item(i) = *Item(i + 1);
  cursor_ = kNoCursor;
  SetCount(count - 1);
  AfterRemoval();
}

std::unique_ptr<TBody> TBody::Clone() {
  auto copy = std::make_unique<TBody>();
  copy->AssignPacked(*this);
  cursor_ = kNoCursor;  // as a walk over the list would leave it
  return copy;
}

void TBody::ReadCoordinate(double value) {
  const int32_t count = Count();
  if (count > 0 && Item(count - 1)->y == NotYetReadMark) {
    Item(count - 1)->y = value;
  } else {
    Add(value, NotYetReadMark);
  }
}

AnsiString TBody::ToText(const TFormatSettings& fs) const {
  AnsiString text;
  for (int32_t i = 0; i < Count(); ++i) {
    const TBod* p = Item(i);
    if (!text.empty()) text += '\\';
    text += FloatToStr(p->x, fs);
    text += '\\';
    text += FloatToStr(p->y, fs);
  }
  return text;
}
void TBody::FromText(std::string_view text, const TFormatSettings& fs) {
  DeleteAll();
  if (text.empty()) return;
  std::vector<std::string_view> values;
  for (size_t start = 0;;) {
    const size_t sep = text.find('\\', start);
    values.push_back(text.substr(start, sep == std::string_view::npos ? sep : sep - start));
    if (sep == std::string_view::npos) break;
    start = sep + 1;
  }
  for (size_t i = 0; i + 1 < values.size(); i += 2) {
    const double x = StrToFloat(values[i], fs);
    Add(x, StrToFloat(values[i + 1], fs));
  }
}

void ReadPointValue(TBody& points, std::string_view text, bool acceptDecimalComma) {
  if (text.empty()) return;
  const AnsiString number = acceptDecimalComma ? ReplaceFirst(text, ",", ".") : AnsiString(text);
  points.ReadCoordinate(StrToFloat(number, FileFormat));
}
