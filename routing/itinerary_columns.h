#pragma once
// The itinerary lists' columns: their captions, and which are shown at what width by the
// itinerary preferences.

#include <array>

#include "platform/text/ansi_string.h"
#include "preferences/preference_values.h"

class TListView;

// The column "Čas", which only lists filled with a speed model have.
inline constexpr int ItineraryTimeColumn = 2;
// The width, in 96-dpi pixels, column i of the main list gets when it is shown and has no
// width to keep: its caption whole, and a typical cell (a place name of 25 letters with its
// pictogram, "1 234.5 km", "12:34", a position in seconds).
int ItineraryColumnDesignWidth(int i);

// The captions of the 23 columns in list order, in the model's 8-bit encoding.
const std::array<AnsiString, ItineraryColumnCount>& ItineraryColumnCaptions();
// Adds the columns at their design width for a list shown at ppi pixels per inch; without
// withTime the time column is left out, as in the diary's list.
void AddItineraryColumns(TListView& view, bool withTime, int ppi = 96);

// The diary list's column for column i of the main list; -1 for the time column.
int DiaryItineraryColumn(int i);

// Applies ItinerarSloupec and ItinerarSirkaSloupce to the main window's itinerary list
// (shown at mainPpi pixels per inch) and, when given, to the diary's (at diaryPpi): a hidden
// column gets width 0 in both; a stored width is scaled to each list's resolution; a shown
// column without a stored width keeps its width and has it stored, in 96-dpi units. Columns
// a list lacks are passed over.
void ApplyItineraryColumns(TListView& mainList, int mainPpi, TListView* diaryList, int diaryPpi,
                           TNastaveni& settings);
