#pragma once
// The search box over the places list: the places whose names begin with the typed text, and
// the completion of the text to the first of them.

#include "platform/text/ansi_string.h"

class TListView;
class TOblast;
struct TNazvyKonstant;

// What the box shows after the text changed.
struct TPlaceCompletion {
  bool Completed = false;  // Text holds a row's whole caption
  AnsiString Text;
  int SelStart = 0;   // the completed part is selected, so that typing on replaces it
  int SelLength = 0;
};

// Refills places from the map for text (emptied for an empty text) and selects the first row
// whose caption, without accents and in lower case, begins with the text so treated, or
// else the first row.
TPlaceCompletion CompletePlaceSearch(TOblast& map, TListView& places, const AnsiString& text, bool editMode,
                                     const TNazvyKonstant& names);

// Backspace over a completion: when the selection reaches the end of the text it is removed
// and the caret goes where it began (true); otherwise nothing changes (false).
bool RemoveCompletion(AnsiString& text, int selStart, int selLength, int& caret);
