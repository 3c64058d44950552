#pragma once
// The headers of a region's saved routes, read from its route list without the map: the
// trip diary chooses a trip's route from them. The list owns its headers.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/text/ansi_string.h"
#include "routing/route_header.h"

class THlavickyTras {
 public:
  THlavickyTras() = default;
  THlavickyTras(const THlavickyTras&) = delete;
  THlavickyTras& operator=(const THlavickyTras&) = delete;
  ~THlavickyTras() = default;

  // Takes ownership.
  void Add(THlavickaTrasy* header) { headers_.emplace_back(header); }
  int32_t Count() const { return static_cast<int32_t>(headers_.size()); }
  // 0-based; null outside the list.
  THlavickaTrasy* Item(int32_t index) const;

  // Adds one header (ID, name, length, climb, descent) per route record of the file. A file
  // that cannot be opened adds nothing. False when the file cannot be opened or a record is
  // cut short or holds a number that does not convert; the headers before it are kept.
  bool LoadFromFile(const AnsiString& fileName);
  // The same over the bytes of a route list.
  bool LoadFromData(std::string_view data);

 private:
  std::vector<std::unique_ptr<THlavickaTrasy>> headers_;
};
