#pragma once
// A list of map headers that owns them: the catalogue's list of installed maps and the
// other header lists built from it.

#include <cstdint>
#include <memory>
#include <vector>

#include "regions/region_header.h"

class THlavicky {
 public:
  THlavicky() = default;
  THlavicky(const THlavicky&) = delete;
  THlavicky& operator=(const THlavicky&) = delete;
  ~THlavicky() { DeleteAll(); }

  int32_t Count() const { return static_cast<int32_t>(headers_.size()); }
  // The 0-based header; null outside the list.
  THlavickaOblasti* Item(int32_t index) const {
    return static_cast<uint32_t>(index) < headers_.size() ? headers_[static_cast<uint32_t>(index)].get() : nullptr;
  }
  THlavickaOblasti* Add(std::unique_ptr<THlavickaOblasti> header) {
    headers_.push_back(std::move(header));
    return headers_.back().get();
  }
  // The first header with this ID, or null.
  THlavickaOblasti* FindById(int32_t id) const {
    for (const auto& header : headers_) {
      if (header != nullptr && header->ID == id) return header.get();
    }
    return nullptr;
  }
  // Frees the headers, the last first, and empties the list.
  void DeleteAll() {
    while (!headers_.empty()) headers_.pop_back();
  }

 private:
  std::vector<std::unique_ptr<THlavickaOblasti>> headers_;
};
