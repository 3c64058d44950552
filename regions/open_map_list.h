#pragma once
// The open maps: catalogue headers in the order they were chosen. The list only points at
// headers that the catalogue's own list owns.

#include <cstdint>
#include <vector>

#include "regions/region_header.h"

class TOpenHeaders {
 public:
  TOpenHeaders() = default;
  TOpenHeaders(const TOpenHeaders&) = delete;
  TOpenHeaders& operator=(const TOpenHeaders&) = delete;

  int32_t Count() const { return static_cast<int32_t>(headers_.size()); }
  // The 0-based header; null outside the list.
  THlavickaOblasti* Item(int32_t index) const {
    return static_cast<uint32_t>(index) < headers_.size() ? headers_[static_cast<uint32_t>(index)] : nullptr;
  }
  void Add(THlavickaOblasti* header) {
    if (header != nullptr) headers_.push_back(header);
  }
  // Removes every entry of the header; nothing is freed.
  void Remove(const THlavickaOblasti* header) { std::erase(headers_, header); }
  // Empties the list; nothing is freed.
  void Clear() { headers_.clear(); }
  // The first header with this ID, or null.
  THlavickaOblasti* FindById(int32_t id) const {
    for (THlavickaOblasti* header : headers_) {
      if (header->ID == id) return header;
    }
    return nullptr;
  }

  auto begin() const { return headers_.begin(); }
  auto end() const { return headers_.end(); }

 private:
  std::vector<THlavickaOblasti*> headers_;
};
