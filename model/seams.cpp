/*
 * Keeps a list of region and place ID pairs and converts it to and from text. The first Add
 * allocates the list and a Delete that empties it frees it again, so Count treats a null pointer
 * as zero and Item and the loops rely on Count. FromText and Clone fill a separate object through
 * Add instead of touching the source list.
 */
#include "model/seams.h"

#include "platform/text/numbers.h"

TSev* TSvy::Item(int32_t index) const {
  // A negative index becomes a huge unsigned number, so one comparison rejects both ends, and with
  // no list nothing is dereferenced.
  return static_cast<uint32_t>(index) < static_cast<uint32_t>(Count()) ? (*seams_)[static_cast<uint32_t>(index)].get()
                                                                       : nullptr;
}

TSev* TSvy::Add(int32_t regionId, int32_t placeId) {
  if (seams_ == nullptr) seams_ = std::make_unique<std::vector<std::unique_ptr<TSev>>>();
  seams_->push_back(std::make_unique<TSev>(TSev{regionId, placeId}));
  // Each seam has its own allocation, so this pointer survives growth of the vector until the seam
  // itself is removed.
  return seams_->back().get();
}

void TSvy::Delete(const TSev* seam) {
  if (seams_ == nullptr) return;
  // Compares addresses, not IDs: another seam with the same pair stays.
  std::erase_if(*seams_, [seam](const std::unique_ptr<TSev>& held) { return held.get() == seam; });
  if (seams_->empty()) seams_.reset();
}

AnsiString TSvy::ToText() const {
  AnsiString text;
  for (int32_t i = 0; i < Count(); ++i) {
    const TSev* seam = Item(i);
    text += IntToStr(seam->RegionId) + "-" + IntToStr(seam->PlaceId) + ";";
  }
  return text;
}

void TSvy::FromText(std::string_view text) {
  TSvy parsed;
  while (!text.empty()) {
    const size_t end = text.find(';');
    // A rest without ";" is no seam: its empty number fails like any other.
    const std::string_view item = end == std::string_view::npos ? std::string_view{} : text.substr(0, end);
    const size_t dash = item.find('-');
    const std::string_view region = dash == std::string_view::npos ? std::string_view{} : item.substr(0, dash);
    const std::string_view place = dash == std::string_view::npos ? item : item.substr(dash + 1);
    const int32_t regionId = StrToInt(region);
    parsed.Add(regionId, StrToInt(place));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  // Reached only after every item has converted, so a throwing StrToInt never touches seams_.
  seams_ = std::move(parsed.seams_);
}

std::unique_ptr<TSvy> TSvy::Clone() const {
  auto copy = std::make_unique<TSvy>();
  for (int32_t i = 0; i < Count(); ++i) copy->Add(Item(i)->RegionId, Item(i)->PlaceId);
  return copy;
}
