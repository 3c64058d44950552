/*
 * Ties list rows to places through the untyped Data pointer, which InsertPlaceRow sets and
 * PlaceOfRow casts back. Rows do not own their places, so a place must outlive its row.
 */
#include "routing/place_rows.h"

#include <utility>

#include "model/place.h"

TUzel* PlaceOfRow(const TListItem& row) { return static_cast<TUzel*>(row.Data); }

TListItem* InsertPlaceRow(TListView& list, int index, TUzel& place, const AnsiString& caption) {
  TListItem* row = list.Insert(index);
  row->Caption = caption;
  row->ImageIndex = place.PlaceType;
  row->Data = &place;
  row->Update();
  return row;
}

// The search expects captions already in ascending order: with "A" and "C" listed, "B" goes to
// index 1.
TListItem* InsertPlaceRowByName(TListView& list, TUzel& place) {
  const AnsiString name = place.DisplayName();
  int at = 0;
  while (at < list.Count() && AnsiCompareStr(list.Item(at)->Caption, name) < 0) ++at;
  return InsertPlaceRow(list, at, place, name);
}

void SwapListItems(TListItem& a, TListItem& b) {
  if (&a == &b) return;
  std::swap(a.Data, b.Data);
  std::swap(a.ImageIndex, b.ImageIndex);
  std::swap(a.Caption, b.Caption);
  a.Update();
  b.Update();
  // Both states are read before either is set, since selecting one row may deselect the other.
  const bool aSelected = a.Selected();
  const bool bSelected = b.Selected();
  a.SetSelected(bSelected);
  b.SetSelected(aSelected);
}

void RefreshPlaceCaptions(TListView& list) {
  list.BeginUpdate();
  for (int i = 0; i < list.Count(); ++i) {
    TListItem& row = *list.Item(i);
    // Rows without a place keep their caption, and no row moves even if its new name sorts
    // elsewhere.
    if (const TUzel* place = PlaceOfRow(row)) {
      row.Caption = place->DisplayName();
      row.ImageIndex = place->PlaceType;
    }
  }
  list.EndUpdate();
}
