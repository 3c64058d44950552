#pragma once
// A plain vector of element pointers that never owns them: hit-test results, selections and
// the ways that meet at a place.

#include <algorithm>
#include <cstdint>
#include <vector>

template <class T>
class TPointerVector {
 public:
  // The 0-based element; null when the index, taken as unsigned, is not below the count, so
  // a negative index gives null too.
  T* Item(int32_t index) const {
    return static_cast<uint32_t>(index) < items_.size() ? items_[static_cast<uint32_t>(index)] : nullptr;
  }
  void Add(T* element) { items_.push_back(element); }
  // Empties the vector; the elements are not freed.
  void Clear() { items_.clear(); }
  int32_t Count() const { return static_cast<int32_t>(items_.size()); }
  bool Contains(const T* element) const { return std::find(items_.begin(), items_.end(), element) != items_.end(); }

  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::vector<T*> items_;
};
