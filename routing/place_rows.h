#pragma once
// Rows of the place lists (the via, avoid and places lists): each carries its place as the
// row's data, the place type as its image and a caption.

#include "platform/text/ansi_string.h"
#include "platform/ui/list_view.h"

class TUzel;

// The row's place; null for a row without one.
TUzel* PlaceOfRow(const TListItem& row);
inline TUzel* PlaceOfRow(const TListView& list, int index) { return PlaceOfRow(*list.Item(index)); }

// A new row at index (clamped) for place with the caption.
TListItem* InsertPlaceRow(TListView& list, int index, TUzel& place, const AnsiString& caption);

// A new row for place before the first row whose caption is not below its display name
// (locale-aware, case-sensitive), or at the end.
TListItem* InsertPlaceRowByName(TListView& list, TUzel& place);

// Exchanges the two rows' data, image, caption and selected state.
void SwapListItems(TListItem& a, TListItem& b);

// Every row's caption becomes its place's display name and its image the place type, after
// a place was edited or an edit undone.
void RefreshPlaceCaptions(TListView& list);
