/*
 * Manages the single block behind a list of ways: growing it, shifting pointers within it and
 * releasing it. An edit that needs more room allocates the new block first, fills it where there
 * is something to keep, and only then frees the old one, so a failed allocation leaves the list
 * unchanged. A null block counts as size and capacity 0, so the first insertion takes the ordinary
 * growth path. Only the pointers are copied or dropped; the ways themselves are never deleted
 * here.
 */
#include "model/place_ways.h"

#include <algorithm>
#include <new>
#include <stdexcept>

#include "model/bulk_slabs.h"

TPlaceWays& TPlaceWays::operator=(const TPlaceWays& other) {
  if (this != &other) assign(other.begin(), other.end());
  return *this;
}

// Without the self-check, a list moved onto itself would free its block and end up empty.
TPlaceWays& TPlaceWays::operator=(TPlaceWays&& other) noexcept {
  if (this != &other) {
    Free(block_);
    block_ = other.block_;
    other.block_ = nullptr;
  }
  return *this;
}

void TPlaceWays::push_back(THrana* way) {
  if (size() == capacity()) Reallocate(GrownCapacity(1));
  WaysOf(block_)[block_->count++] = way;
}

TPlaceWays::iterator TPlaceWays::insert(const_iterator at, THrana* const* first, THrana* const* last) {
  // Kept as an offset because growing frees the block that the iterator points into.
  const size_t offset = static_cast<size_t>(at - begin());
  const size_t added = static_cast<size_t>(last - first);
  // Also keeps an empty insert into a list without a block from reaching the count update below.
  if (added == 0) return begin() + offset;
  const size_t count = size();
  if (count + added > capacity()) {
    TBlock* grown = Allocate(GrownCapacity(added));
    THrana** to = WaysOf(grown);
    THrana* const* from = begin();
    to = std::copy(from, from + offset, to);
    to = std::copy(first, last, to);
    std::copy(from + offset, from + count, to);
    Free(block_);
    block_ = grown;
  } else {
    THrana** ways = WaysOf(block_);
    // Copied from the back because the ranges overlap: going forward would overwrite ways not yet
    // moved.
    std::copy_backward(ways + offset, ways + count, ways + count + added);
    std::copy(first, last, ways + offset);
  }
  block_->count = static_cast<uint32_t>(count + added);
  return begin() + offset;
}

TPlaceWays::iterator TPlaceWays::erase(const_iterator first, const_iterator last) {
  const size_t offset = static_cast<size_t>(first - begin());
  if (first != last) {
    THrana** ways = WaysOf(block_);
    // With A B C D, erasing B and C moves D to index 1 and leaves a count of 2; the room stays.
    std::copy(last, const_iterator(ways + block_->count), ways + offset);
    block_->count -= static_cast<uint32_t>(last - first);
  }
  return begin() + offset;
}

void TPlaceWays::reserve(size_t count) {
  if (count > max_size()) throw std::length_error("TPlaceWays::reserve");
  if (count > capacity()) Reallocate(count);
}

void TPlaceWays::resize(size_t count) {
  const size_t before = size();
  // Growing from 3 ways to 5 with room for 4 asks for 2 more and gets room for 6.
  if (count > capacity()) Reallocate(GrownCapacity(count - before));
  // Still null only when a list without a block is resized to 0.
  if (block_ == nullptr) return;
  if (count > before) std::fill(WaysOf(block_) + before, WaysOf(block_) + count, nullptr);
  block_->count = static_cast<uint32_t>(count);
}

void TPlaceWays::assign(THrana* const* first, THrana* const* last) {
  const size_t count = static_cast<size_t>(last - first);
  if (count > max_size()) throw std::length_error("TPlaceWays::assign");
  if (count > capacity()) {
    // Takes exactly the room needed, without the doubling that push_back gets.
    TBlock* made = Allocate(count);
    Free(block_);
    block_ = made;
  }
  if (block_ == nullptr) return;
  std::copy(first, last, WaysOf(block_));
  block_->count = static_cast<uint32_t>(count);
}

bool TPlaceWays::Equal(std::span<THrana* const> a, std::span<THrana* const> b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

TPlaceWays::TBlock* TPlaceWays::Allocate(size_t capacity) {
  void* memory = BulkOrHeapAllocate(sizeof(TBlock) + capacity * sizeof(THrana*), alignof(THrana*));
  // The cast loses nothing, as callers keep the capacity within max_size().
  return ::new (memory) TBlock{0, static_cast<uint32_t>(capacity)};
}

void TPlaceWays::Free(TBlock* block) noexcept {
  if (block != nullptr) BulkOrHeapFree(block);
}

size_t TPlaceWays::GrownCapacity(size_t added) const {
  const size_t count = size();
  // Compared by subtraction so that a huge added cannot wrap the sum.
  if (max_size() - count < added) throw std::length_error("TPlaceWays");
  return std::min(count + std::max(count, added), max_size());
}

// The capacity must be at least the current size, since every way is copied over.
void TPlaceWays::Reallocate(size_t capacity) {
  TBlock* grown = Allocate(capacity);
  if (block_ != nullptr) {
    std::copy(WaysOf(block_), WaysOf(block_) + block_->count, WaysOf(grown));
    grown->count = block_->count;
  }
  Free(block_);
  block_ = grown;
}
