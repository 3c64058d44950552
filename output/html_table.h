#pragma once
// A list view written as a table of a web page, with the rows' icons as pictograms saved
// beside the page (or, in a page sent by e-mail, taken from the product's site).

#include <string_view>
#include <vector>

#include "output/html_appearance.h"
#include "output/page_conventions.h"

class TImageList;
class TListView;

// The component name that makes a list an itinerary: its columns are shown by their ticks.
inline constexpr std::string_view ItineraryListName = "LVItinerar";

struct TTablePictograms {
  AnsiString FolderPath;  // where pictograms are saved, ending with "/"
  AnsiString FolderName;  // the folder as the links name it
  bool DiaryMode = false;  // the page lies one folder below the pictograms' parent
  bool EmailMode = false;  // nothing saved; pictograms from the product's site
};

// Columns of the list named ItineraryListName are shown by itineraryColumns (a column past
// its end is not shown), those of other lists by a width above 0. icons may be null for a
// list without images. Pictograms are saved once: an existing file is kept. The names of
// pictogram files that could not be written are appended to failures.
void WriteTable(THtmlPage& page, const TListView& view, std::string_view listName,
                const std::vector<bool>& itineraryColumns, const TTablePictograms& pictograms,
                const TImageList* icons, const THtmlAppearance& look, std::vector<AnsiString>& failures);
