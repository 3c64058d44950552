#pragma once
// Numbers looked up by pointer in one flat table with linear probing: for the search graph's
// hundred thousand places a node-based map costs a cache miss per node and per lookup.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

template <class T>
class TPointerIndex {
 public:
  // Room for count entries without growing.
  void Reserve(size_t count) {
    if (count * 2 > slots_.size()) Rehash(std::bit_ceil(count * 2 < 16 ? size_t{16} : count * 2));
  }

  // Adds the pointer with its number unless it is there; false when it was.
  bool Insert(const T* key, int32_t value) {
    if ((size_ + 1) * 2 > slots_.size()) Rehash(slots_.empty() ? 16 : slots_.size() * 2);
    TSlot& slot = SlotOf(key);
    if (slot.Key == key) return false;
    slot = {key, value};
    ++size_;
    return true;
  }

  // Sets the number of a pointer already added.
  void Set(const T* key, int32_t value) { SlotOf(key).Value = value; }

  // The pointer's number; -1 when it was never added (null never is).
  int32_t Find(const T* key) const {
    if (slots_.empty() || key == nullptr) return -1;
    for (size_t i = Home(key);; i = (i + 1) & mask_) {
      const TSlot& slot = slots_[i];
      if (slot.Key == key) return slot.Value;
      if (slot.Key == nullptr) return -1;
    }
  }

 private:
  struct TSlot {
    const T* Key = nullptr;
    int32_t Value = -1;
  };

  size_t Home(const T* key) const {
    // Fibonacci hashing of the address; its low bits are alignment and carry nothing.
    return static_cast<size_t>((reinterpret_cast<uintptr_t>(key) * 0x9E3779B97F4A7C15ull) >> shift_) & mask_;
  }
  TSlot& SlotOf(const T* key) {
    size_t i = Home(key);
    while (slots_[i].Key != nullptr && slots_[i].Key != key) i = (i + 1) & mask_;
    return slots_[i];
  }
  void Rehash(size_t room) {
    std::vector<TSlot> old(room, TSlot{});
    old.swap(slots_);
    mask_ = room - 1;
    shift_ = 64 - std::countr_zero(room);
    for (const TSlot& slot : old) {
      if (slot.Key != nullptr) SlotOf(slot.Key) = slot;
    }
  }

  std::vector<TSlot> slots_;
  size_t size_ = 0;
  size_t mask_ = 0;
  int shift_ = 64;
};
