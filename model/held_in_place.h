#pragma once
// An owned part of an element that lives inside the element instead of in a block of its own:
// a map of many elements saves one allocation per part. It reads like an owning pointer that is
// never null: -> and * reach the part (from a const element too, as through the pointer), and
// giving it a new object moves that object's contents in, so the part keeps its address.

#include <cstddef>
#include <memory>
#include <utility>

template <class T>
class THeldInPlace {
 public:
  THeldInPlace() = default;
  THeldInPlace(const THeldInPlace&) = delete;
  THeldInPlace& operator=(const THeldInPlace&) = delete;

  T* operator->() const { return &value_; }
  T& operator*() const { return value_; }
  T* get() const { return &value_; }

  // The contents of replacement, which must not be null, take the place of the part's own.
  THeldInPlace& operator=(std::unique_ptr<T> replacement) {
    value_ = std::move(*replacement);
    return *this;
  }

  explicit operator bool() const { return true; }
  friend bool operator==(const THeldInPlace&, std::nullptr_t) { return false; }

 private:
  mutable T value_;
};
