/*
 * Writes a list view as HTML in one pass: first it decides which columns are shown, then it writes
 * the header row and the data rows by that same decision. Pictogram links come from a helper that
 * lives for one table and saves an icon's file as a side effect of the first request for its link.
 * A file that cannot be saved is reported, but the table is still completed.
 */
#include "output/html_table.h"

#include <set>

#include "output/page_images.h"
#include "platform/graphics/image_list.h"
#include "platform/text/numbers.h"
#include "platform/ui/list_view.h"

namespace {

const char* AlignmentWord(TAlignment alignment) {
  switch (alignment) {
    case taRightJustify: return "right";
    case taCenter: return "center";
    default: return "left";
  }
}

// The pictogram source of one icon, saving its file when it is first met.
class TPictogramFiles {
 public:
  TPictogramFiles(std::string_view listName, const TTablePictograms& where, const TImageList* icons,
                  const THtmlAppearance& look, std::vector<AnsiString>& failures)
      : listName_(listName), where_(where), icons_(icons), look_(look), failures_(failures) {}

  // In e-mail mode it returns before icons_ is touched, which is why the list may be null there.
  // Otherwise icons_ must be set.
  AnsiString Source(int index) {
    if (where_.EmailMode) return PictogramBaseUrl + EmailPictogramName(listName_, index) + ".gif";
    const AnsiString name = AnsiString(listName_) + IntToStr(index) + PictureExtension(look_);
    // The index is recorded before saving, so a failed file is tried and reported once per table,
    // however many rows use the icon. The link is returned even then.
    if (done_.insert(index).second) {
      if (!SaveImage(where_.FolderPath + name, IconOnBackground(*icons_, index, look_.TableBackground), false,
                     look_))
        failures_.push_back(where_.FolderPath + name);
    }
    return AnsiString(where_.DiaryMode ? "../" : "./") + HtmlEscape(where_.FolderName) + "/" + HtmlEscape(name);
  }

 private:
  std::string_view listName_;
  const TTablePictograms& where_;
  const TImageList* icons_;
  const THtmlAppearance& look_;
  std::vector<AnsiString>& failures_;
  std::set<int> done_;
};

}  // namespace

void WriteTable(THtmlPage& page, const TListView& view, std::string_view listName,
                const std::vector<bool>& itineraryColumns, const TTablePictograms& pictograms,
                const TImageList* icons, const THtmlAppearance& look, std::vector<AnsiString>& failures) {
  const bool itinerary = listName == ItineraryListName;
  const int columns = view.ColumnCount();
  std::vector<bool> shown(static_cast<size_t>(columns));
  int headers = 0;
  for (int c = 0; c < columns; ++c) {
    const size_t i = static_cast<size_t>(c);
    // An itinerary ignores the width, so a ticked column appears even when its width is 0.
    shown[i] = itinerary ? i < itineraryColumns.size() && itineraryColumns[i] : view.Column(c).Width > 0;
    if (shown[i]) ++headers;
  }
  TPictogramFiles files(listName, pictograms, icons, look, failures);
  // A table may not stand inside a paragraph: "</p>" after it would be an end tag without start.
  page.Put("  <table>\n    <tr>\n");
  for (int c = 0; c < columns; ++c) {
    if (!shown[static_cast<size_t>(c)]) continue;
    const TListColumn& column = view.Column(c);
    page.Put(column.Alignment == taCenter ? "      <th style='text-align: center;'>"
                                          : "      <th style='text-align: left;'>");
    page.Escaped(column.Caption);
    page.Put("</th>\n");
  }
  page.Put("    </tr>\n");
  for (int r = 0; r < view.Count(); ++r) {
    const TListItem& row = *view.Item(r);
    page.Put("    <tr>\n");
    int cells = 0;
    // Column 0 is the caption and column c is sub-item c - 1, so a row with two sub-items reaches
    // columns 0 to 2. The bound keeps short rows from reading past their sub-items.
    for (int c = 0; c < columns && c <= row.SubItems.Count(); ++c) {
      if (!shown[static_cast<size_t>(c)]) continue;
      const AnsiString& text = c == 0 ? row.Caption : row.SubItems[c - 1];
      const int image = c == 0 ? row.ImageIndex : row.SubItemImage(c - 1);
      page.Put(AnsiString("      <td style='text-align: ") + AlignmentWord(view.Column(c).Alignment) + "'>");
      // Without an icon list there is no picture to save, so no pictogram to link.
      if (image >= 0 && (icons != nullptr || pictograms.EmailMode)) {
        page.Put("<img src='" + files.Source(image) + "'>");
        if (!text.empty()) page.Put(" ");
      }
      page.Escaped(text);
      page.Put("</td>\n");
      ++cells;
    }
    // Fills a short row up to the header count: with four shown columns and two sub-items, three
    // cells are written above and one empty cell here.
    for (; cells < headers; ++cells) page.Put("      <td></td>\n");
    page.Put("    </tr>\n");
  }
  page.Put("  </table>\n\n");
}
