#pragma once
// The media IDs an element's record names: empty for nearly every element and read only when
// a map is loaded, so the list is one pointer wide and its IDs are a block of their own only
// once the first comes. It takes and reads as the std::vector<int32_t> it holds.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class TMediaIdList {
 public:
  using value_type = int32_t;
  using iterator = std::vector<int32_t>::iterator;
  using const_iterator = std::vector<int32_t>::const_iterator;

  TMediaIdList() = default;
  TMediaIdList(const TMediaIdList& other) { *this = other.ids(); }
  TMediaIdList(TMediaIdList&&) noexcept = default;
  TMediaIdList(std::initializer_list<int32_t> ids) { *this = std::vector<int32_t>(ids); }
  TMediaIdList& operator=(const TMediaIdList& other) {
    if (this != &other) *this = other.ids();
    return *this;
  }
  TMediaIdList& operator=(TMediaIdList&&) noexcept = default;
  TMediaIdList& operator=(std::vector<int32_t> ids) {
    if (ids.empty()) {
      ids_.reset();
    } else if (ids_ != nullptr) {
      *ids_ = std::move(ids);
    } else {
      ids_ = std::make_unique<std::vector<int32_t>>(std::move(ids));
    }
    return *this;
  }
  TMediaIdList& operator=(std::initializer_list<int32_t> ids) { return *this = std::vector<int32_t>(ids); }

  operator const std::vector<int32_t>&() const { return ids(); }
  const std::vector<int32_t>& ids() const { return ids_ != nullptr ? *ids_ : Empty(); }

  bool empty() const { return ids_ == nullptr || ids_->empty(); }
  size_t size() const { return ids_ != nullptr ? ids_->size() : 0; }
  const_iterator begin() const { return ids().begin(); }
  const_iterator end() const { return ids().end(); }
  int32_t operator[](size_t i) const { return (*ids_)[i]; }
  int32_t& back() { return ids_->back(); }
  int32_t back() const { return ids_->back(); }
  void push_back(int32_t id) {
    if (ids_ == nullptr) ids_ = std::make_unique<std::vector<int32_t>>();
    ids_->push_back(id);
  }
  void clear() { ids_.reset(); }

  friend bool operator==(const TMediaIdList& a, const TMediaIdList& b) { return a.ids() == b.ids(); }
  friend bool operator==(const TMediaIdList& a, const std::vector<int32_t>& b) { return a.ids() == b; }

 private:
  static const std::vector<int32_t>& Empty() {
    static const std::vector<int32_t> empty;
    return empty;
  }

  std::unique_ptr<std::vector<int32_t>> ids_;  // null for the empty list
};
