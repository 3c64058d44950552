#include "model/point_list.h"

#include "model/number_functions.h"
#include "platform/text/numbers.h"

TBod* TBody::First() {
  cursor_ = points_.empty() ? kNoCursor : 0;
  return Current();
}

TBod* TBody::Last() {
  if (points_.empty()) return nullptr;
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

void TBody::Add(std::unique_ptr<TBod> point) { points_.push_back(std::move(point)); }

TBod* TBody::Add(double x, double y, int32_t flag) {
  points_.push_back(std::make_unique<TBod>(TBod{x, y, flag}));
  return points_.back().get();
}

void TBody::DeleteLast() {
  if (points_.empty()) return;
  if (cursor_ == Count() - 1) cursor_ = kNoCursor;
  points_.pop_back();
}

void TBody::DeleteAll() {
  while (!points_.empty()) points_.pop_back();  // the last first
  cursor_ = kNoCursor;
}

void TBody::DeleteCurrent() {
  if (cursor_ == kNoCursor) return;
  for (int32_t i = cursor_; i + 1 < Count(); ++i) {
    *points_[static_cast<size_t>(i)] = *points_[static_cast<size_t>(i + 1)];
  }
  points_.pop_back();
  cursor_ = kNoCursor;
}

std::unique_ptr<TBody> TBody::Clone() {
  auto copy = std::make_unique<TBody>();
  for (TBod* p = First(); p != nullptr; p = Next()) copy->Add(p->x, p->y, p->flag);
  return copy;
}

void TBody::ReadCoordinate(double value) {
  if (!points_.empty() && points_.back()->y == NotYetReadMark) {
    points_.back()->y = value;
  } else {
    Add(value, NotYetReadMark);
  }
}

AnsiString TBody::ToText(const TFormatSettings& fs) const {
  AnsiString text;
  for (const auto& p : points_) {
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
