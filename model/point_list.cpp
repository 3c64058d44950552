#include "model/point_list.h"

#include <utility>

#include "model/number_functions.h"
#include "platform/text/numbers.h"

TBody::TBody(TBody&& other) noexcept { *this = std::move(other); }

TBody& TBody::operator=(TBody&& other) noexcept {
  if (this == &other) return *this;
  first_ = std::move(other.first_);
  later_ = std::move(other.later_);
  count_ = std::exchange(other.count_, 0);
  firstCapacity_ = std::exchange(other.firstCapacity_, 0);
  cursor_ = std::exchange(other.cursor_, kNoCursor);
  return *this;
}

TBod* TBody::First() {
  cursor_ = count_ == 0 ? kNoCursor : 0;
  return Current();
}

TBod* TBody::Last() {
  if (count_ == 0) return nullptr;
  cursor_ = count_ - 1;
  return Current();
}

TBod* TBody::Next() {
  if (cursor_ == kNoCursor) return nullptr;
  ++cursor_;
  if (cursor_ >= count_) cursor_ = kNoCursor;
  return Current();
}

TBod* TBody::Prev() {
  if (cursor_ == kNoCursor) return nullptr;
  --cursor_;  // from the first point this lands on kNoCursor
  return Current();
}

TBod* TBody::Current() const { return Item(cursor_); }

TBod* TBody::AppendSlot() {
  if (firstCapacity_ == 0) Reserve(kFirstBlock);
  if (count_ == Capacity()) {
    if (later_ == nullptr) later_ = std::make_unique<std::vector<std::unique_ptr<TBod[]>>>();
    later_->push_back(std::make_unique<TBod[]>(static_cast<size_t>(count_)));
  }
  return Item(count_++);
}

void TBody::Reserve(int32_t count) {
  if (firstCapacity_ != 0 || count <= 0) return;
  first_ = std::make_unique<TBod[]>(static_cast<size_t>(count));
  firstCapacity_ = count;
}

void TBody::DropLastLaterBlock() {
  later_->pop_back();
  if (later_->empty()) later_.reset();
}

void TBody::ReleaseStorage() {
  later_.reset();
  first_.reset();
  firstCapacity_ = 0;
}

void TBody::ShrinkToFit() {
  if (count_ == firstCapacity_ && later_ == nullptr) return;
  auto points = std::make_unique<TBod[]>(static_cast<size_t>(count_));
  for (int32_t i = 0; i < count_; ++i) points[static_cast<size_t>(i)] = *Item(i);
  const int32_t count = count_;
  ReleaseStorage();
  if (count > 0) {
    first_ = std::move(points);
    firstCapacity_ = count;
  }
}

void TBody::AssignPacked(const TBody& source) {
  DeleteAll();
  Reserve(source.count_);
  for (int32_t i = 0; i < source.count_; ++i) first_[static_cast<size_t>(i)] = *source.Item(i);
  count_ = source.count_;
}

void TBody::Add(std::unique_ptr<TBod> point) { *AppendSlot() = *point; }

TBod* TBody::Add(double x, double y, int32_t flag) {
  TBod* point = AppendSlot();
  *point = TBod{x, y, flag};
  return point;
}

void TBody::DeleteLast() {
  if (count_ == 0) return;
  if (cursor_ == count_ - 1) cursor_ = kNoCursor;
  --count_;
  // A later block left empty goes, so a list shrunk point by point gives its memory back.
  if (later_ != nullptr && count_ <= Capacity() / 2) DropLastLaterBlock();
}

void TBody::DeleteAll() {
  count_ = 0;
  ReleaseStorage();
  cursor_ = kNoCursor;
}

void TBody::DeleteCurrent() {
  if (cursor_ == kNoCursor) return;
  for (int32_t i = cursor_; i + 1 < count_; ++i) *Item(i) = *Item(i + 1);
  cursor_ = kNoCursor;
  --count_;
  if (later_ != nullptr && count_ <= Capacity() / 2) DropLastLaterBlock();
}

std::unique_ptr<TBody> TBody::Clone() {
  auto copy = std::make_unique<TBody>();
  copy->Reserve(count_);
  for (TBod* p = First(); p != nullptr; p = Next()) copy->Add(p->x, p->y, p->flag);
  return copy;
}

void TBody::ReadCoordinate(double value) {
  if (count_ > 0 && Item(count_ - 1)->y == NotYetReadMark) {
    Item(count_ - 1)->y = value;
  } else {
    Add(value, NotYetReadMark);
  }
}

AnsiString TBody::ToText(const TFormatSettings& fs) const {
  AnsiString text;
  for (int32_t i = 0; i < count_; ++i) {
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
