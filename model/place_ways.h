#pragma once
// The ways that meet at a place: a vector of way pointers one pointer wide, null while it never
// held any, to one block with its count, its room and the pointers. A place lists about three
// ways, and a std::vector would carry three words in the place and a heap block with malloc's
// header and rounding besides. Lists filled while a map is read lie in its slabs
// (model/bulk_slabs.h). It keeps std::vector's operations and their meaning, growth by doubling
// included; iterators are plain pointers, invalidated as a vector's are.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

class THrana;

class TPlaceWays {
 public:
  using value_type = THrana*;
  using size_type = size_t;
  using difference_type = ptrdiff_t;
  using reference = THrana*&;
  using const_reference = THrana* const&;
  using pointer = THrana**;
  using const_pointer = THrana* const*;
  using iterator = THrana**;
  using const_iterator = THrana* const*;

  TPlaceWays() = default;
  TPlaceWays(std::initializer_list<THrana*> ways) { assign(ways.begin(), ways.end()); }
  TPlaceWays(const TPlaceWays& other) { assign(other.begin(), other.end()); }
  TPlaceWays(TPlaceWays&& other) noexcept : block_(other.block_) { other.block_ = nullptr; }
  TPlaceWays& operator=(const TPlaceWays& other);
  TPlaceWays& operator=(TPlaceWays&& other) noexcept;
  TPlaceWays& operator=(std::initializer_list<THrana*> ways) {
    assign(ways.begin(), ways.end());
    return *this;
  }
  ~TPlaceWays() { Free(block_); }

  size_t size() const { return block_ != nullptr ? block_->count : 0; }
  bool empty() const { return size() == 0; }
  size_t capacity() const { return block_ != nullptr ? block_->capacity : 0; }
  static size_t max_size() { return UINT32_MAX; }

  THrana** data() { return block_ != nullptr ? WaysOf(block_) : nullptr; }
  THrana* const* data() const { return block_ != nullptr ? WaysOf(block_) : nullptr; }
  iterator begin() { return data(); }
  iterator end() { return data() + size(); }
  const_iterator begin() const { return data(); }
  const_iterator end() const { return data() + size(); }
  const_iterator cbegin() const { return begin(); }
  const_iterator cend() const { return end(); }

  THrana*& operator[](size_t i) { return WaysOf(block_)[i]; }
  THrana* operator[](size_t i) const { return WaysOf(block_)[i]; }
  THrana*& front() { return WaysOf(block_)[0]; }
  THrana* front() const { return WaysOf(block_)[0]; }
  THrana*& back() { return WaysOf(block_)[block_->count - 1]; }
  THrana* back() const { return WaysOf(block_)[block_->count - 1]; }

  void push_back(THrana* way);
  void pop_back() { --block_->count; }
  iterator insert(const_iterator at, THrana* way) { return insert(at, &way, &way + 1); }
  // The ways of [first, last), which must not lie in this list.
  iterator insert(const_iterator at, THrana* const* first, THrana* const* last);
  iterator erase(const_iterator at) { return erase(at, at + 1); }
  iterator erase(const_iterator first, const_iterator last);
  // Keeps the room, as a vector does.
  void clear() {
    if (block_ != nullptr) block_->count = 0;
  }
  void reserve(size_t count);
  // New entries are null.
  void resize(size_t count);
  // The ways of [first, last), which must not lie in this list.
  void assign(THrana* const* first, THrana* const* last);
  void swap(TPlaceWays& other) noexcept {
    TBlock* block = block_;
    block_ = other.block_;
    other.block_ = block;
  }

  friend bool operator==(const TPlaceWays& a, std::span<THrana* const> b) { return Equal(a, b); }
  friend bool operator==(const TPlaceWays& a, const TPlaceWays& b) { return Equal(a, b); }

 private:
  // The pointers follow.
  struct TBlock {
    uint32_t count;
    uint32_t capacity;
  };
  static_assert(sizeof(TBlock) == sizeof(THrana*));

  static THrana** WaysOf(TBlock* block) { return reinterpret_cast<THrana**>(block + 1); }

  static bool Equal(std::span<THrana* const> a, std::span<THrana* const> b);
  // A block with room for capacity ways and none in it.
  static TBlock* Allocate(size_t capacity);
  static void Free(TBlock* block) noexcept;
  // The room a list of size ways grows to for added more, as a vector's grows.
  size_t GrownCapacity(size_t added) const;
  // Moves the ways to a block of capacity.
  void Reallocate(size_t capacity);

  TBlock* block_ = nullptr;
};
