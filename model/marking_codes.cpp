#include "model/marking_codes.h"

#include <algorithm>
#include <vector>

#include "platform/text/numbers.h"

bool TZnaceni::Contains(int32_t code) const { return std::find(begin(), end(), code) != end(); }

void TZnaceni::Add(int32_t code) {
  if (count_ == capacity_) {
    auto* grown = new int32_t[static_cast<size_t>(capacity_) * 2];
    std::copy(begin(), end(), grown);
    Release();
    outside_ = grown;
    capacity_ = count_ * 2;
  }
  Codes()[count_++] = code;
}

AnsiString TZnaceni::ToText() const {
  AnsiString text;
  for (int32_t code : *this) text += IntToStr(code) + ";";
  return text;
}

void TZnaceni::FromText(std::string_view text) {
  std::vector<int32_t> parsed;
  while (!text.empty()) {
    const size_t end = text.find(';');
    const std::string_view item = end == std::string_view::npos ? std::string_view{} : text.substr(0, end);
    if (item != "0") {
      const int32_t code = StrToInt(item);
      if (code < 100) parsed.push_back(code);
    }
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  Clear();
  for (int32_t code : parsed) Add(code);
}

std::unique_ptr<TZnaceni> TZnaceni::Clone() const {
  auto copy = std::make_unique<TZnaceni>();
  for (int32_t code : *this) copy->Add(code);
  return copy;
}
