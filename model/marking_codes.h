#pragma once
// A way's list of marking codes of one family (hiking, cycle or ski trail), duplicates
// allowed. Text form: each code followed by ";" (1;4;), the empty list as the empty text.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/text/ansi_string.h"

class TZnaceni {
 public:
  TZnaceni() = default;
  TZnaceni(const TZnaceni&) = delete;
  TZnaceni& operator=(const TZnaceni&) = delete;
  TZnaceni(TZnaceni&& other) noexcept { TakeFrom(other); }
  TZnaceni& operator=(TZnaceni&& other) noexcept {
    if (this != &other) {
      Release();
      TakeFrom(other);
    }
    return *this;
  }
  ~TZnaceni() { Release(); }

  int32_t Count() const { return count_; }
  bool IsEmpty() const { return count_ == 0; }
  // The main code of the family: the first code, 0 for an empty list.
  int32_t FirstCode() const { return count_ == 0 ? 0 : Codes()[0]; }
  void Add(int32_t code);
  void Clear() {
    Release();
    count_ = 0;
  }
  bool Contains(int32_t code) const;

  const int32_t* begin() const { return Codes(); }
  const int32_t* end() const { return Codes() + count_; }

  AnsiString ToText() const;
  // Replaces the codes by those of the text: items end with ";", an item "0" is skipped and
  // codes of 100 and above are dropped. An item that does not convert (a last item without
  // its ";" among them) raises EConvertError and leaves the list as it was.
  void FromText(std::string_view text);
  std::unique_ptr<TZnaceni> Clone() const;

 private:
  // A way's lists hold no code or one or two nearly always: those stay inside the list.
  static constexpr int32_t kInside = 2;

  const int32_t* Codes() const { return capacity_ > kInside ? outside_ : inside_; }
  int32_t* Codes() { return capacity_ > kInside ? outside_ : inside_; }
  void Release() {
    if (capacity_ > kInside) delete[] outside_;
    capacity_ = kInside;
  }
  void TakeFrom(TZnaceni& other) {
    count_ = std::exchange(other.count_, 0);
    capacity_ = std::exchange(other.capacity_, kInside);
    if (capacity_ > kInside) {
      outside_ = other.outside_;
    } else {
      std::copy(other.inside_, other.inside_ + kInside, inside_);
    }
  }

  int32_t count_ = 0;
  int32_t capacity_ = kInside;
  union {
    int32_t inside_[kInside] = {};
    int32_t* outside_;  // when capacity_ is above kInside
  };
};
