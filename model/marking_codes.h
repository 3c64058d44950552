#pragma once
// A way's list of marking codes of one family (hiking, cycle or ski trail), duplicates
// allowed. Text form: each code followed by ";" (1;4;), the empty list as the empty text.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/text/ansi_string.h"

class TZnaceni {
 public:
  // Reads the codes in list order; a code is read as a value, as the list may keep it in
  // fewer bytes than an int32_t.
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = int32_t;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = int32_t;

    const_iterator() = default;
    int32_t operator*() const { return list_->CodeAt(index_); }
    const_iterator& operator++() {
      ++index_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++index_;
      return before;
    }
    friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.index_ == b.index_; }

   private:
    friend class TZnaceni;
    const_iterator(const TZnaceni* list, int32_t index) : list_(list), index_(index) {}

    const TZnaceni* list_ = nullptr;
    int32_t index_ = 0;
  };

  TZnaceni() = default;
  TZnaceni(const TZnaceni&) = delete;
  TZnaceni& operator=(const TZnaceni&) = delete;
  TZnaceni(TZnaceni&& other) noexcept : word_(std::exchange(other.word_, 0)) {}
  TZnaceni& operator=(TZnaceni&& other) noexcept {
    if (this != &other) {
      Release();
      word_ = std::exchange(other.word_, 0);
    }
    return *this;
  }
  ~TZnaceni() { Release(); }

  int32_t Count() const { return IsOutside() ? Outside()->Count : InsideCount(); }
  bool IsEmpty() const { return Count() == 0; }
  // The main code of the family: the first code, 0 for an empty list.
  int32_t FirstCode() const { return IsEmpty() ? 0 : CodeAt(0); }
  void Add(int32_t code);
  void Clear() { Release(); }
  bool Contains(int32_t code) const;

  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, Count()}; }

  AnsiString ToText() const;
  // Replaces the codes by those of the text: items end with ";", an item "0" is skipped and
  // codes of 100 and above are dropped. An item that does not convert (a last item without
  // its ";" among them) raises EConvertError and leaves the list as it was.
  void FromText(std::string_view text);
  std::unique_ptr<TZnaceni> Clone() const;

 private:
  // A way's lists hold no code, one or a few nearly always, and codes that files give run
  // from 1 to 99: up to kInside codes of one signed byte each stay inside the list's one
  // word, marked by its lowest bit, with their count in the next three bits and the codes in
  // the bytes above. A longer list, or one with a code outside a byte, is a block of its own
  // that the word points to; a block's address is even. The empty list is the word 0.
  static constexpr int32_t kInside = 7;
  static constexpr uint64_t kInsideMark = 1;

  // A block's codes follow its header.
  struct TBlock {
    int32_t Count;
    int32_t Capacity;
    int32_t* Codes() { return reinterpret_cast<int32_t*>(this + 1); }
  };
  static_assert(alignof(TBlock) >= 2 && sizeof(TBlock) % alignof(int32_t) == 0);

  bool IsOutside() const { return word_ != 0 && (word_ & kInsideMark) == 0; }
  TBlock* Outside() const { return reinterpret_cast<TBlock*>(static_cast<uintptr_t>(word_)); }
  int32_t InsideCount() const { return static_cast<int32_t>((word_ >> 1) & 7); }
  static bool FitsInside(int32_t code) { return code >= INT8_MIN && code <= INT8_MAX; }
  int32_t CodeAt(int32_t i) const {
    if (IsOutside()) return Outside()->Codes()[i];
    return static_cast<int8_t>(static_cast<uint8_t>(word_ >> (8 * (i + 1))));
  }
  // Moves the codes into a block with room for at least capacity codes.
  void MoveOutside(int32_t capacity);
  void Release();

  uint64_t word_ = 0;
};
