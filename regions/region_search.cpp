// The main window's place search and the filled lists of the workbench and the media dialog.

#include <algorithm>
#include <string_view>
#include <vector>

#include "model/constants.h"
#include "model/name_tables.h"
#include "model/text_functions.h"
#include "platform/ui/list_view.h"
#include "platform/ui/progress_bar.h"
#include "regions/list_walk.h"
#include "regions/region.h"

namespace {

// How often a list fill moves the progress bar.
constexpr int32_t kProgressEvery = 100;

// Long enough to be looked for inside names and at the start of place type names.
constexpr size_t kShortSearchText = 2;

// Removes accents first and then the case, so "Říčany" is compared as "ricany".
AnsiString SearchForm(std::string_view text) { return AnsiLowerCase(RemoveDiacritics(text)); }

bool StartsWith(std::string_view text, std::string_view start) { return text.starts_with(start); }
bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The row keeps the place's address, so the place must live as long as the row is used. SearchDone
// marks the place as listed, which stops the way pass of FindPlacesByText from adding it a second
// time.
void AddPlaceRow(TListView& list, TUzel& place, const AnsiString& caption) {
  TListItem* row = list.Add();
  row->Caption = caption;
  row->ImageIndex = place.PlaceType;
  row->Data = &place;
  place.SearchDone = true;
}

// The first way at the place with a name other than name; null when there is none.
const THrana* CrossingWay(const TUzel& place, const AnsiString& name) {
  for (const THrana* way : place.Ways) {
    // Slots can be null and ways can be unnamed; neither can name a crossing, so both are passed
    // over.
    if (way != nullptr && !way->Name.empty() && way->Name != name) return way;
  }
  return nullptr;
}

// Runs fill over the list's elements with the bar moved after every hundredth one.
template <class List, class Fill>
void FillWithProgress(List& list, TProgressBar* progress, int share, Fill fill) {
  // With 250 elements the bar is stepped at 100 and at 200; the last 50 bring no step of their own
  // from here.
  TProgressShare bar(progress, share);
  const int32_t count = list.Count();
  int32_t n = 0;
  ForEachElement(list, [&](auto& element) {
    fill(element);
    if (++n % kProgressEvery == 0) bar.Step(n, count);
  });
}

// The workbench's list of the elements whose lower-cased display name begins with the filter.
template <class List, class FillRow>
void FillByName(TListView& view, List& elements, const AnsiString& filter, bool fullLists, TProgressBar* progress,
                int share, FillRow fillRow) {
  view.BeginUpdate();
  view.Clear();
  const AnsiString start = AnsiLowerCase(filter);
  // An empty filter without fullLists leaves the view cleared, so a long list is not filled before
  // something is typed.
  if (fullLists || !start.empty()) {
    FillWithProgress(elements, progress, share, [&](auto& element) {
      // An empty filter lists everything: no name need be lower-cased for it.
      if (start.empty() || StartsWith(AnsiLowerCase(element.DisplayName()), start)) fillRow(element, *view.Add());
    });
  }
  view.EndUpdate();
}

}  // namespace

// Searches in two passes: places by their own or their type's name, then the ends of ways whose
// name matches, shown as crossings. SearchDone links the passes, so the order matters. An empty
// text is the beginning of every name and therefore lists all places not of a suppressed type.
void TOblast::FindPlacesByText(TListView& list, const AnsiString& text, bool editMode, const TNazvyKonstant& names) {
  list.BeginUpdate();
  list.Clear();
  if (editMode && text == "(") {
    // The early return has to close the update opened above, or the list would stay in its
    // updating state.
    list.EndUpdate();
    return;
  }
  const AnsiString key = AnsiLowerCase(text);
  // "ab" matches just the beginnings of names, while "abc" is also looked for inside names and at
  // the start of type names. This keeps very short texts from matching nearly everything.
  const bool longKey = key.size() > kShortSearchText;
  ForEachElement(*Places, [&](TUzel& place) {
    // Cleared before the type check, so no mark of an earlier search survives. A suppressed place
    // stays unmarked and can still appear below as a crossing.
    place.SearchDone = false;
    if (place.IsSuppressedType()) return;
    const AnsiString name = SearchForm(place.DisplayName());
    const AnsiString type = SearchForm(NameAt(names.PlaceTypeNames, place.PlaceType));
    if (StartsWith(name, key) || (longKey && (Contains(name, key) || StartsWith(type, key)))) {
      AddPlaceRow(list, place, place.DisplayName());
    }
  });
  ForEachElement(*Ways, [&](THrana& way) {
    const AnsiString name = SearchForm(way.Name);
    if (!StartsWith(name, key) && !(longKey && Contains(name, key))) return;
    for (int n = 1; n <= 2; ++n) {
      TUzel* place = way.Place(n);
      // A place found by its own name, or already added for another matching way, gets no second
      // row.
      if (place == nullptr || place->SearchDone) continue;
      // A matching way alone does not list its end: the place needs another named way, giving a
      // caption such as "Dlouhá x Krátká".
      if (const THrana* crossing = CrossingWay(*place, way.Name)) {
        AddPlaceRow(list, *place, way.Name + " x " + crossing->Name);
      }
    }
  });
  list.EndUpdate();
}

void TOblast::FillPlaceList(TListView& list, const AnsiString& filter, const TNazvyKonstant& names, bool fullLists,
                            TProgressBar* progress, int share) {
  FillByName(list, *Places, filter, fullLists, progress, share, [&](TUzel& place, TListItem& row) { place.FillListItem(row, names); });
}

// Narrows a filled list by deleting rows, which spares a refill. It relies on each row's Data
// being the address of its place. False means that the filter wants places the list lacks; the
// rows are then unchanged and the list has to be filled anew.
bool TOblast::NarrowPlaceList(TListView& list, const AnsiString& filter, bool fullLists) {
  const AnsiString start = AnsiLowerCase(filter);
  // Sorted addresses of the places the filter lists, looked up for each row.
  std::vector<const void*> listed;
  if (fullLists || !start.empty()) {
    listed.reserve(static_cast<size_t>(Places->Count()));
    ForEachElement(*Places, [&](TUzel& place) {
      // Lower-casing keeps the length, so the name's beginning alone is compared.
      if (start.empty() || AnsiLowerCase(std::string_view(place.DisplayName()).substr(0, start.size())) == start)
        listed.push_back(&place);
    });
  }
  // The binary search below needs the addresses in order.
  std::sort(listed.begin(), listed.end());
  const auto isListed = [&](const TListItem& row) { return std::binary_search(listed.begin(), listed.end(), row.Data); };
  size_t kept = 0;
  for (int i = 0; i < list.Count(); ++i) kept += isListed(*list.Item(i)) ? 1 : 0;
  // Rows A, B, C and a filter listing B, C give kept 2 of 2, and A is deleted. If the filter lists
  // B, D, kept is 1 of 2 and nothing is deleted. The count works because a place has one row at
  // most.
  if (kept != listed.size()) return false;
  if (kept != static_cast<size_t>(list.Count())) list.DeleteIf([&](const TListItem& row) { return !isListed(row); });
  return true;
}

void TOblast::FillObjectList(TListView& list, const AnsiString& filter, const TNazvyKonstant& names, bool fullLists,
                             TProgressBar* progress, int share) {
  FillByName(list, *Objects, filter, fullLists, progress, share,
             [&](TEntita& object, TListItem& row) { object.FillListItem(row, names); });
}

// Lists ways by the names of their two ends, in either direction: the filters "a" and "b" find a
// way from A to B as well as one from B to A. One empty filter accepts any name at its end.
void TOblast::FillWayList(TListView& list, const AnsiString& filter1, const AnsiString& filter2, bool fullLists,
                          TProgressBar* progress, int share) {
  list.BeginUpdate();
  list.Clear();
  const AnsiString start1 = AnsiLowerCase(filter1);
  const AnsiString start2 = AnsiLowerCase(filter2);
  // A missing end counts as an empty name, which passes an empty filter but no other.
  const auto endName = [](const TUzel* place) { return place != nullptr ? AnsiLowerCase(place->DisplayName()) : AnsiString(); };
  if (fullLists || !start1.empty() || !start2.empty()) {
    FillWithProgress(*Ways, progress, share, [&](THrana& way) {
      // Without filters every way is listed, so the two names need not be fetched and lower-cased
      // for each one.
      if (start1.empty() && start2.empty()) {
        way.FillListItem(*list.Add());
        return;
      }
      const AnsiString name1 = endName(way.Place1);
      const AnsiString name2 = endName(way.Place2);
      if ((StartsWith(name1, start1) && StartsWith(name2, start2)) ||
          (StartsWith(name2, start1) && StartsWith(name1, start2))) {
        way.FillListItem(*list.Add());
      }
    });
  }
  list.EndUpdate();
}

// Splits the media in one walk; null slots and items that are neither winter photos nor texts get
// no row.
void TOblast::FillMediaLists(TListView& photos, TListView& texts) {
  photos.BeginUpdate();
  texts.BeginUpdate();
  photos.Clear();
  texts.Clear();
  for (int32_t i = 0; i < Media->Count(); ++i) {
    TData* item = Media->Item(i);
    if (item == nullptr) continue;
    if (item->Kind == mkWinterPhoto) {
      item->FillListItem(*photos.Add());
    } else if (item->IsText()) {
      item->FillListItem(*texts.Add());
    }
  }
  texts.EndUpdate();
  photos.EndUpdate();
}
