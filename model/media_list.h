#pragma once
// A list of media items. The region's list owns its items and frees them with DeleteAll; a
// place's list and every Clone only refer to items the region owns. Nearly every place's list
// is empty, so the list is one pointer until its first item comes.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "model/media_item.h"
#include "platform/text/ansi_string.h"

class TUkazateleNaData {
 public:
  TUkazateleNaData() = default;
  TUkazateleNaData(const TUkazateleNaData&) = delete;
  TUkazateleNaData& operator=(const TUkazateleNaData&) = delete;
  TUkazateleNaData(TUkazateleNaData&&) noexcept = default;
  TUkazateleNaData& operator=(TUkazateleNaData&&) noexcept = default;

  int32_t Count() const { return static_cast<int32_t>(Items().size()); }
  // The 0-based item; null outside the list.
  TData* Item(int32_t index) const;
  void Add(TData* item) { OwnItems().push_back(item); }

  int32_t TextCount() const;
  int32_t WinterPhotoCount() const;
  int32_t SummerPhotoCount() const;
  // The photos shown and counted as a place's photos: the winter ones.
  int32_t PhotoCount() const { return WinterPhotoCount(); }
  // The n-th (0-based) winter photo or text item; null when there is none.
  TData* WinterPhoto(int32_t n) const;
  TData* TextItem(int32_t n) const;
  // Remove without freeing, the others keeping their order; nothing when there is none.
  void RemoveWinterPhoto(int32_t n);
  void RemoveText(int32_t n);
  void Remove(const TData* item);

  // The first item whose file name is name, or a photo whose file name + ".jpg" is; exact.
  TData* FindByName(std::string_view name) const;

  // Frees every item, the last first, and empties the list.
  void DeleteAll();
  // Empties the list; the items are not freed.
  void Clear() { items_.reset(); }
  std::unique_ptr<TUkazateleNaData> Clone() const;

  // Each file name followed by ";", as a place's one-line record names its media; a ";" or
  // "|" inside a name is escaped (model/record_escape.h).
  AnsiString NamesText() const;
  // Empties the list, then appends for each name of such a text (each ends at a ";") what
  // FindByName finds in master; names not found, and text after the last ";", are skipped.
  void SetFromNames(std::string_view text, const TUkazateleNaData& master);

 private:
  template <class Pred>
  TData* NthWhere(int32_t n, Pred pred) const;
  template <class Pred>
  void RemoveNthWhere(int32_t n, Pred pred);

  const std::vector<TData*>& Items() const;
  std::vector<TData*>& OwnItems();

  std::unique_ptr<std::vector<TData*>> items_;  // null while empty
};
