#pragma once
// A way's list of marking codes of one family (hiking, cycle or ski trail), duplicates
// allowed. Text form: each code followed by ";" (1;4;), the empty list as the empty text.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/text/ansi_string.h"

class TZnaceni {
 public:
  TZnaceni() = default;
  TZnaceni(const TZnaceni&) = delete;
  TZnaceni& operator=(const TZnaceni&) = delete;

  int32_t Count() const { return static_cast<int32_t>(codes_.size()); }
  bool IsEmpty() const { return codes_.empty(); }
  // The main code of the family: the first code, 0 for an empty list.
  int32_t FirstCode() const { return codes_.empty() ? 0 : codes_.front(); }
  void Add(int32_t code) { codes_.push_back(code); }
  void Clear() { codes_.clear(); }
  bool Contains(int32_t code) const;

  auto begin() const { return codes_.begin(); }
  auto end() const { return codes_.end(); }

  AnsiString ToText() const;
  // Replaces the codes by those of the text: items end with ";", an item "0" is skipped and
  // codes of 100 and above are dropped. An item that does not convert (a last item without
  // its ";" among them) raises EConvertError and leaves the list as it was.
  void FromText(std::string_view text);
  std::unique_ptr<TZnaceni> Clone() const;

 private:
  std::vector<int32_t> codes_;
};
