#include "editing/clipboard_records.h"

#include <memory>
#include <string_view>

#include "model/map_object.h"
#include "model/one_line_record.h"
#include "model/place.h"
#include "model/way.h"
#include "regions/region.h"

namespace {

// The clipboard's record of the kind read into a new element with ID -1, for the editor to
// number; null when the clipboard holds no such record or the record is refused.
template <class T, class... Context>
std::unique_ptr<T> PastedRecord(TClipboardText& clipboard, std::string_view prefix, Context&... context) {
  const AnsiString text = clipboard.Paste();
  if (!HasRecordPrefix(text, prefix)) return nullptr;
  auto element = std::make_unique<T>();
  // A refused record has linked nothing, so the element can simply go.
  if (!element->FromText(text, context...)) return nullptr;
  element->ID = -1;
  return element;
}

}  // namespace

void CopyPlace(TClipboardText& clipboard, const TUzel& place) { clipboard.Copy(place.ToText()); }

void CopyWay(TClipboardText& clipboard, const THrana& way) { clipboard.Copy(way.ToText()); }

void CopyObject(TClipboardText& clipboard, const TEntita& object) { clipboard.Copy(object.ToText()); }

TUzel* PastePlace(TClipboardText& clipboard, TOblast& region, const TNewPlaceEditor& edit) {
  std::unique_ptr<TUzel> place = PastedRecord<TUzel>(clipboard, PlaceRecordPrefix, *region.Media);
  if (place == nullptr || !edit(*place)) return nullptr;
  TUzel* pasted = place.release();
  region.Places->InsertSortedByName(pasted);
  return pasted;
}

THrana* PasteWay(TClipboardText& clipboard, TOblast& region, const TNewWayEditor& edit) {
  std::unique_ptr<THrana> way = PastedRecord<THrana>(clipboard, WayRecordPrefix, *region.Places);
  if (way == nullptr) return nullptr;
  THrana* pasted = way.release();
  region.Ways->Add(pasted);
  if (edit(*pasted)) return pasted;
  // The editor unlinks a cancelled new way itself; whatever it left is unlinked here, so
  // that no place keeps a pointer to the freed way.
  for (int n : {1, 2}) {
    if (TUzel* end = pasted->Place(n); end != nullptr) end->RemoveWay(pasted);
  }
  region.Ways->Delete(pasted);
  return nullptr;
}

TEntita* PasteObject(TClipboardText& clipboard, TOblast& region, const TNewObjectEditor& edit) {
  std::unique_ptr<TEntita> object = PastedRecord<TEntita>(clipboard, ObjectRecordPrefix);
  if (object == nullptr) return nullptr;
  TEntita* pasted = object.release();
  region.Objects->Add(pasted);
  if (edit(*pasted)) return pasted;
  region.Objects->Delete(pasted);
  return nullptr;
}
