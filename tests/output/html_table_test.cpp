// A list view as a table of a web page: which columns show, cells padded to the header,
// alignments, pictograms saved once on the table's colour, and e-mail pictogram addresses.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "output/html_table.h"
#include "platform/files/file_system.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/image_list.h"
#include "platform/ui/list_view.h"
#include "tests/platform/files/scratch_folder.h"

namespace {

// The red square covers pixels 4 to 11 both ways, so the corners of the 16 x 16 icon stay
// transparent and show whatever colour lies beneath.
constexpr const char* kSquare =
    "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'><rect x='4' y='4' width='8' height='8' "
    "fill='#ff0000'/></svg>";

// Tests fill the list view, set the pictogram options and read the table back as text. The icons
// come from one shared list, and pictogram files go to the scratch folder.
class HtmlTable : public ::testing::Test {
 protected:
  HtmlTable() : icons(16, 16) {
    // The tests use icon indexes up to 134, so the list must be longer than that.
    for (int i = 0; i < 140; ++i) icons.AddSvg(kSquare);
    pictograms.FolderPath = dir.Path();
    pictograms.FolderName = "Obrazky";
  }

  // Columns a (width 40), b (width 0, right-aligned), c (width 30, centred).
  void ThreeColumns() {
    view.AddColumn("a", 40);
    // Width 0 hides this column in an ordinary list, but an itinerary goes by its ticks and can
    // still show it.
    view.AddColumn("b", 0);
    view.SetColumnAlignment(1, taRightJustify);
    view.AddColumn("c", 30);
    view.SetColumnAlignment(2, taCenter);
  }

  // The returned item lets a test set its pictograms afterwards. Fewer sub-items than columns are
  // allowed, which gives a short row.
  TListItem* Row(const char* caption, std::vector<const char*> subItems) {
    TListItem* item = view.Add();
    item->Caption = caption;
    for (const char* s : subItems) item->SubItems.Add(s);
    return item;
  }

  // Each call starts a new page, but failures and saved pictograms carry over from one call to the
  // next within a test.
  std::string Write(std::string_view listName, std::vector<bool> ticks = {}) {
    THtmlPage page;
    WriteTable(page, view, listName, ticks, pictograms, &icons, look, failures);
    return page.Bytes();
  }

  TScratchFolder dir;
  TImageList icons;
  TListView view;
  TTablePictograms pictograms;
  THtmlAppearance look;
  std::vector<AnsiString> failures;
};

TEST_F(HtmlTable, OtherListsShowColumnsByWidthAndPadShortRows) {
  ThreeColumns();
  // Sub-items belong to columns by position, shown or not: "hidden" falls to column b and
  // disappears with it, and "z" stays under c.
  Row("x", {"hidden", "z"});
  // The row has no text for column c, so it gets an empty cell without a style and the row keeps
  // as many cells as the header.
  Row("short", {});
  EXPECT_EQ(Write("LVStatistika"),
            "  <table>\r\n    <tr>\r\n"
            "      <th style='text-align: left;'>a</th>\r\n"
            "      <th style='text-align: center;'>c</th>\r\n"
            "    </tr>\r\n"
            "    <tr>\r\n"
            "      <td style='text-align: left'>x</td>\r\n"
            "      <td style='text-align: center'>z</td>\r\n"
            "    </tr>\r\n"
            "    <tr>\r\n"
            "      <td style='text-align: left'>short</td>\r\n"
            "      <td></td>\r\n"
            "    </tr>\r\n"
            "  </table>\r\n\r\n");
}

TEST_F(HtmlTable, ItineraryColumnsByTheirTicksEvenAtWidthZero) {
  ThreeColumns();
  // The text holds each of the five characters that HTML needs escaped, so one cell checks them
  // all.
  Row("x", {"<b>&\"'", "z"});
  // There are two ticks for three columns: a is switched off, b is on despite width 0, and c has
  // no tick and stays out.
  const std::string table = Write(ItineraryListName, {false, true});
  // A right-aligned column has a left header and right cells; user text is escaped.
  EXPECT_NE(table.find("<th style='text-align: left;'>b</th>"), std::string::npos);
  EXPECT_NE(table.find("<td style='text-align: right'>&lt;b&gt;&amp;&quot;&#39;</td>"), std::string::npos);
  EXPECT_EQ(table.find(">a</th>"), std::string::npos);
  EXPECT_EQ(table.find(">c</th>"), std::string::npos);  // past the ticks
}

TEST_F(HtmlTable, PictogramsAreSavedOnceOnTheTableColourAndNeverOverwritten) {
  view.AddColumn("a", 40);
  view.AddColumn("b", 40);
  TListItem* first = Row("Lom", {"1,5"});
  first->ImageIndex = 97;
  // This list is matched to the sub-items, so icon 3 goes to the first sub-item and not to the
  // caption.
  first->SubItemImages = {3};
  TListItem* second = Row("", {""});
  // The same icon again, in a cell without text: the cell links the same file, with no space after
  // the picture.
  second->ImageIndex = 97;
  // A file of this name is already there. Its text must survive, which shows that an existing
  // pictogram is linked without being written again.
  WriteNative(dir / "LVItinerar3.jpg", "kept");
  const std::string table = Write(ItineraryListName, {true, true});
  EXPECT_NE(table.find("<td style='text-align: left'><img src='./Obrazky/LVItinerar97.jpg'> Lom</td>"),
            std::string::npos);
  EXPECT_NE(table.find("<td style='text-align: left'><img src='./Obrazky/LVItinerar97.jpg'></td>"),
            std::string::npos);
  EXPECT_NE(table.find("<img src='./Obrazky/LVItinerar3.jpg'> 1,5</td>"), std::string::npos);
  EXPECT_EQ(ReadNative(dir / "LVItinerar3.jpg"), "kept");
  TBitmap saved;
  // The file is saved under FolderPath, while the link in the page is made from FolderName, so the
  // two must mean the same folder.
  ASSERT_TRUE(FileExists(dir / "LVItinerar97.jpg"));
  EXPECT_TRUE(failures.empty());

  // The bitmap form, in the diary's folder layout.
  look.Jpeg = false;
  // The diary's pages lie one folder deeper, so the link begins with ../ instead of ./.
  pictograms.DiaryMode = true;
  const std::string diary = Write(ItineraryListName, {true, true});
  EXPECT_NE(diary.find("<img src='../Obrazky/LVItinerar97.bmp'>"), std::string::npos);
  ASSERT_TRUE(saved.LoadFromFile(dir / "LVItinerar97.bmp"));
  EXPECT_EQ(saved.Width(), 16);
  // The corner is the table's background, not transparent black.
  const TColor corner = saved.Canvas().Pixel(0, 0);
  // The mask keeps the three colour channels and drops the top byte, which is no part of the
  // comparison.
  EXPECT_EQ(corner & 0xFFFFFF, look.TableBackground);
}

TEST_F(HtmlTable, EmailModeLinksThePictogramsOfTheSiteAndSavesNothing) {
  view.AddColumn("a", 40);
  TListItem* way = Row("x", {});
  // Icon 134 stands for cesta1.gif on the site; in e-mail mode the address replaces the link to a
  // local file.
  way->ImageIndex = 134;
  pictograms.EmailMode = true;
  const std::string table = Write("LVTrasa");
  EXPECT_NE(table.find("<img src='" + PictogramBaseUrl + "cesta1.gif'> x"), std::string::npos);
  EXPECT_FALSE(FileExists(dir / "LVTrasa134.jpg"));
}

TEST_F(HtmlTable, APictogramThatCannotBeWrittenIsReported) {
  view.AddColumn("a", 40);
  Row("x", {})->ImageIndex = 5;
  pictograms.FolderPath = dir / "missing/";
  Write("LVStatistika");
  // The failure is reported by its full path, once for the one file.
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0], dir / "missing/LVStatistika5.jpg");
}

TEST_F(HtmlTable, AListWithoutIconsHasNoPictograms) {
  view.AddColumn("a", 40);
  Row("x", {});
  // Write() passes the fixture's icons, so this test calls WriteTable itself to hand over a null
  // list.
  THtmlPage page;
  WriteTable(page, view, "LVServis", {}, pictograms, nullptr, look, failures);
  EXPECT_EQ(page.Bytes().find("<img"), std::string::npos);
}

}  // namespace
