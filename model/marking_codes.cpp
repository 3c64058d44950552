#include "model/marking_codes.h"

#include <algorithm>

#include "platform/text/numbers.h"

bool TZnaceni::Contains(int32_t code) const { return std::find(codes_.begin(), codes_.end(), code) != codes_.end(); }

AnsiString TZnaceni::ToText() const {
  AnsiString text;
  for (int32_t code : codes_) text += IntToStr(code) + ";";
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
  codes_ = std::move(parsed);
}

std::unique_ptr<TZnaceni> TZnaceni::Clone() const {
  auto copy = std::make_unique<TZnaceni>();
  copy->codes_ = codes_;
  return copy;
}
