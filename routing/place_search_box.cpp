/*
 * Fills the places list for the typed text, offers the rest of a matching caption as a selected
 * tail, and takes that tail off again. The two functions share no state: the caller keeps the text
 * and the selection between them.
 */
#include "routing/place_search_box.h"

#include "model/text_functions.h"
#include "platform/ui/list_view.h"
#include "regions/region.h"

namespace {

AnsiString SearchKey(const AnsiString& text) { return AnsiLowerCase(RemoveDiacritics(text)); }

}  // namespace

TPlaceCompletion CompletePlaceSearch(TOblast& map, TListView& places, const AnsiString& text, bool editMode,
                                     const TNazvyKonstant& names) {
  TPlaceCompletion completion;
  if (text.empty()) {
    places.Clear();
    return completion;
  }
  const AnsiString key = SearchKey(text);
  map.FindPlacesByText(places, key, editMode, names);
  for (int i = 0; i < places.Count(); ++i) {
    const AnsiString& caption = places.Item(i)->Caption;
    if (SearchKey(caption).compare(0, key.size(), key) != 0) continue;
    places.SetItemIndex(i);
    completion.Completed = true;
    completion.Text = caption;
    completion.SelStart = static_cast<int>(key.size());
    completion.SelLength = static_cast<int>(caption.size() - key.size());
    return completion;
  }
  // No caption begins with the key, so a row is selected but Completed stays false and the text is
  // left as typed.
  if (places.Count() > 0) places.SetItemIndex(0);
  return completion;
}

bool RemoveCompletion(AnsiString& text, int selStart, int selLength, int& caret) {
  // Widened to size_t so that the sum of two large ints cannot overflow. For a text of 7
  // characters, start 3 with length 4 passes and start 3 with length 2 does not.
  if (selLength <= 0 || selStart < 0 || static_cast<size_t>(selStart) + static_cast<size_t>(selLength) != text.size()) {
    return false;
  }
  text.erase(static_cast<size_t>(selStart));
  caret = selStart;
  return true;
}
