#pragma once
// Seams: a place continues as a given place of a neighbouring map. Text form: for each seam
// its map ID, "-", its place ID and ";" (12-345;13-7;).

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/text/ansi_string.h"

struct TSev {
  int32_t RegionId = 0;
  int32_t PlaceId = 0;
};

class TSvy {
 public:
  TSvy() = default;
  TSvy(const TSvy&) = delete;
  TSvy& operator=(const TSvy&) = delete;
  TSvy(TSvy&&) noexcept = default;
  TSvy& operator=(TSvy&&) noexcept = default;

  int32_t Count() const { return seams_ != nullptr ? static_cast<int32_t>(seams_->size()) : 0; }
  // The 0-based seam; null outside the list.
  TSev* Item(int32_t index) const;
  TSev* Add(int32_t regionId, int32_t placeId);
  // Takes the seam out and frees it; nothing when the list does not hold it.
  void Delete(const TSev* seam);
  void DeleteAll() { seams_.reset(); }

  AnsiString ToText() const;
  // Replaces the seams by those of the text. Every item must end with ";"; an item that does
  // not convert raises EConvertError and leaves the seams as they were.
  void FromText(std::string_view text);
  std::unique_ptr<TSvy> Clone() const;

 private:
  // Null while there is no seam, as for most places.
  std::unique_ptr<std::vector<std::unique_ptr<TSev>>> seams_;
};
