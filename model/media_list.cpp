/*
 * Holds plain pointers to media items in a vector that is created when the first item is added.
 * Reading goes through Items, which stands in an empty vector for a missing one, and adding goes
 * through OwnItems, which creates it. Lookup and removal by position share their predicates, so a
 * number found with one names the same item in the other. DeleteAll is the only operation that
 * frees items; the rest just rearrange pointers. A list can be saved as names and rebuilt by
 * looking them up in a master list.
 */
#include "model/media_list.h"

#include <algorithm>
#include <unordered_set>

#include "model/record_escape.h"

namespace {

// Add accepts null, so the predicates have to test for it.
bool IsWinterPhoto(const TData* item) { return item != nullptr && item->Kind == mkWinterPhoto; }
bool IsTextItem(const TData* item) { return item != nullptr && item->IsText(); }

}  // namespace

const std::vector<TData*>& TUkazateleNaData::Items() const {
  // One empty vector is shared by all lists, hence const.
  static const std::vector<TData*> none;
  return items_ != nullptr ? *items_ : none;
}

std::vector<TData*>& TUkazateleNaData::OwnItems() {
  if (items_ == nullptr) items_ = std::make_unique<std::vector<TData*>>();
  return *items_;
}

TData* TUkazateleNaData::Item(int32_t index) const {
  const std::vector<TData*>& items = Items();
  // The cast turns a negative index into a very large one, so a single comparison rejects both
  // ends.
  return static_cast<uint32_t>(index) < items.size() ? items[static_cast<uint32_t>(index)] : nullptr;
}

int32_t TUkazateleNaData::TextCount() const {
  return static_cast<int32_t>(std::count_if(Items().begin(), Items().end(), IsTextItem));
}

int32_t TUkazateleNaData::WinterPhotoCount() const {
  return static_cast<int32_t>(std::count_if(Items().begin(), Items().end(), IsWinterPhoto));
}

int32_t TUkazateleNaData::SummerPhotoCount() const {
  return static_cast<int32_t>(std::count_if(Items().begin(), Items().end(), [](const TData* item) {
    return item != nullptr && item->Kind == mkSummerPhoto;
  }));
}

template <class Pred>
TData* TUkazateleNaData::NthWhere(int32_t n, Pred pred) const {
  for (TData* item : Items()) {
    // n counts down only on matches, because && skips the decrement otherwise. For text, winter
    // photo, text and n = 1, the first text lowers n to 0, the photo is passed over and the second
    // text is returned. A negative n finds nothing.
    if (pred(item) && n-- == 0) return item;
  }
  return nullptr;
}

template <class Pred>
void TUkazateleNaData::RemoveNthWhere(int32_t n, Pred pred) {
  if (items_ == nullptr) return;
  for (auto it = items_->begin(); it != items_->end(); ++it) {
    if (pred(*it) && n-- == 0) {
      items_->erase(it);
      // Erasing invalidates the iterator, so the loop must end here.
      return;
    }
  }
}

TData* TUkazateleNaData::WinterPhoto(int32_t n) const { return NthWhere(n, IsWinterPhoto); }
TData* TUkazateleNaData::TextItem(int32_t n) const { return NthWhere(n, IsTextItem); }
void TUkazateleNaData::RemoveWinterPhoto(int32_t n) { RemoveNthWhere(n, IsWinterPhoto); }
void TUkazateleNaData::RemoveText(int32_t n) { RemoveNthWhere(n, IsTextItem); }

void TUkazateleNaData::Remove(const TData* item) {
  if (items_ == nullptr) return;
  const auto it = std::find(items_->begin(), items_->end(), item);
  // Only the first occurrence goes; an item listed twice stays in the list once.
  if (it != items_->end()) items_->erase(it);
}

TData* TUkazateleNaData::FindByName(std::string_view name) const {
  for (TData* item : Items()) {
    if (item == nullptr) continue;
    if (item->FileName == name) return item;
    // The length test makes name and ".jpg" fill the text exactly: "a.jpg" finds photo "a", but
    // "ab.jpg" does not. List order decides between the two rules, so an earlier photo "a" wins
    // over a later item "a.jpg".
    if (item->IsPhoto() && name.size() == item->FileName.size() + 4 && name.starts_with(item->FileName) &&
        name.ends_with(".jpg")) {
      return item;
    }
  }
  return nullptr;
}

// For the owning list only: on a clone or a place's list it would free items that others still
// refer to.
void TUkazateleNaData::DeleteAll() {
  if (items_ == nullptr) return;
  std::unordered_set<const TData*> freed;  // an item listed twice is freed once
  while (!items_->empty()) {
    TData* item = items_->back();
    items_->pop_back();
    if (item != nullptr && freed.insert(item).second) delete item;
  }
  items_.reset();
}

std::unique_ptr<TUkazateleNaData> TUkazateleNaData::Clone() const {
  auto copy = std::make_unique<TUkazateleNaData>();
  // Copies the pointers, not the items, so the clone is usable only as long as the owner keeps
  // them.
  if (items_ != nullptr && !items_->empty()) copy->items_ = std::make_unique<std::vector<TData*>>(*items_);
  return copy;
}

AnsiString TUkazateleNaData::NamesText() const {
  AnsiString text;
  for (const TData* item : Items()) {
    if (item == nullptr) continue;
    text += EscapeRecordText(item->FileName, MediaNameSeparators);
    text += ';';
  }
  return text;
}

void TUkazateleNaData::SetFromNames(std::string_view text, const TUkazateleNaData& master) {
  // master must be a different list, as this would empty it before the lookups.
  items_.reset();
  for (size_t end = text.find(';'); end != std::string_view::npos; end = text.find(';')) {
    // The text is cut before it is unescaped, so a ";" belonging to a name does not split it. A
    // repeated name is added again each time.
    if (TData* item = master.FindByName(UnescapeRecordText(text.substr(0, end)))) OwnItems().push_back(item);
    text.remove_prefix(end + 1);
  }
}
