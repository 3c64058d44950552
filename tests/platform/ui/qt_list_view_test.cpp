/*
 * Checks that a Qt tree of rows and the toolkit-free list behind it stay in step. Changes made on
 * the list are read back through the Qt model, header and selection, and changes made on the Qt
 * side are read back from the list. The fixture fills two columns and three rows before each test
 * and reaches both sides through the one view object.
 */
#include "platform/ui/qt_list_view.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPixmap>
#include <vector>

#include "platform/graphics/image_list.h"

namespace {

class QtListView : public ::testing::Test {
 protected:
  void SetUp() override {
    list.AddColumn("M\xEDsto", 120);
    list.AddColumn("Km", 40);
    // Captions are Windows-1250 bytes, where 9A is š; the model has to hand them to Qt as Unicode.
    for (const char* name : {"Brno", "A\x9A", "Cheb"}) {
      TListItem* item = list.Add();
      item->Caption = name;
      // The new row is already counted, so the second column reads 1, 2, 3.
      item->SubItems.Add(std::to_string(list.Count()));
    }
  }
  std::vector<int> ViewRows() {
    std::vector<int> rows;
    for (const QModelIndex& i : view.selectionModel()->selectedRows()) rows.push_back(i.row());
    // Qt promises no order for the selected rows, so they are sorted before being compared.
    std::sort(rows.begin(), rows.end());
    return rows;
  }
  // The view must be declared first: members are initialised in order, and the two references
  // below are taken from it.
  TQtListView view;
  TListView& list = view.List();
  TListViewModel& model = view.Model();
};

}  // namespace

TEST_F(QtListView, ShowsCaptionsSubItemsAndHeaders) {
  ASSERT_EQ(model.rowCount(), 3);
  ASSERT_EQ(model.columnCount(), 2);
  EXPECT_EQ(model.data(model.index(1, 0), Qt::DisplayRole).toString(), QString::fromUtf8("Aš"));
  EXPECT_EQ(model.data(model.index(2, 1), Qt::DisplayRole).toString(), "3");
  EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QString::fromUtf8("Místo"));
  EXPECT_FALSE(model.data(model.index(0, 0), Qt::CheckStateRole).isValid()) << "no check boxes";
  EXPECT_EQ(view.header()->sectionSize(0), 120);
  list.Item(0)->SubItems.Add("extra");  // more sub-items than columns: not shown, no harm
  EXPECT_FALSE(model.index(0, 2).isValid());
}

TEST_F(QtListView, AColumnOfFiguresIsAlignedRightWithItsHeader) {
  // An invalid value leaves the alignment to Qt's default.
  EXPECT_FALSE(model.data(model.index(0, 1), Qt::TextAlignmentRole).isValid());
  list.SetColumnAlignment(1, taRightJustify);
  const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
  EXPECT_EQ(model.data(model.index(0, 1), Qt::TextAlignmentRole).value<Qt::Alignment>(), right);
  EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>(), right);
  EXPECT_FALSE(model.data(model.index(0, 0), Qt::TextAlignmentRole).isValid());
}

TEST_F(QtListView, RowsAddedAndRemovedReachTheView) {
  // The caption is set after the row has been inserted, and the model still shows it when asked.
  list.Insert(1)->Caption = "Jihlava";
  EXPECT_EQ(model.rowCount(), 4);
  EXPECT_EQ(model.data(model.index(1, 0), Qt::DisplayRole).toString(), "Jihlava");
  list.Delete(0);
  // Rows move up after a deletion, so this removes Jihlava, not Brno a second time.
  list.Delete(0);
  EXPECT_EQ(model.rowCount(), 2);
  list.Clear();
  EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(QtListView, SelectionGoesBothWays) {
  std::vector<std::string> events;
  list.OnSelectItem = [&](TListItem* item, bool selected) { events.push_back(item->Caption + (selected ? "+" : "-")); };
  // This goes through Qt's selection model, as a click on the row would.
  view.selectionModel()->select(model.index(2, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  EXPECT_EQ(list.ItemIndex(), 2);
  list.SetItemIndex(0);
  EXPECT_EQ(ViewRows(), (std::vector<int>{0}));
  EXPECT_EQ(view.currentIndex().row(), 0);
  // Each change is reported once. Moving the selection from the list updates the view without the
  // view's own signal coming back as a second event.
  EXPECT_EQ(events, (std::vector<std::string>{"Cheb+", "Cheb-", "Brno+"}));

  list.SetMultiSelect(true);
  EXPECT_EQ(view.selectionMode(), QAbstractItemView::ExtendedSelection);
  EXPECT_EQ(ViewRows(), (std::vector<int>{0})) << "a rebuilt view shows the selection again";
  // Select without Clear adds row 1 to row 0, which is still selected.
  view.selectionModel()->select(model.index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  EXPECT_EQ(list.SelCount(), 2);
}

TEST_F(QtListView, HeaderClicksSortAndWidthsGoBothWays) {
  list.OnCompare = [](const TListItem& a, const TListItem& b, int) { return a.Caption.compare(b.Caption); };
  list.SetItemIndex(0);  // Brno
  // Emitting the header's signal stands in for a mouse click; the first one sorts ascending and
  // the second reverses.
  emit view.header()->sectionClicked(0);
  EXPECT_EQ(list.Item(0)->Caption, "A\x9A");
  emit view.header()->sectionClicked(0);
  EXPECT_EQ(list.Item(0)->Caption, "Cheb");
  EXPECT_EQ(model.data(model.index(0, 0), Qt::DisplayRole).toString(), "Cheb");
  // The descending order is Cheb, Brno, Aš, so the selection has moved from row 0 to row 1 along
  // with its item.
  EXPECT_EQ(ViewRows(), (std::vector<int>{1})) << "Brno stays selected";

  // A width changed in the header reaches the list, and one set on the list below reaches the
  // header.
  view.header()->resizeSection(1, 77);
  EXPECT_EQ(list.Column(1).Width, 77);
  list.SetColumnWidth(0, 150);
  EXPECT_EQ(view.header()->sectionSize(0), 150);
}

TEST_F(QtListView, CheckBoxesAndImages) {
  TImageList images(16, 16);
  images.AddSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1 1"><rect width="1" height="1"/></svg>)");
  list.SetSmallImages(&images);
  list.SetCheckboxes(true);
  list.Item(1)->ImageIndex = 0;
  TListItem* checked = nullptr;
  list.OnItemChecked = [&](TListItem* item) { checked = item; };

  EXPECT_TRUE(model.flags(model.index(0, 0)) & Qt::ItemIsUserCheckable);
  EXPECT_EQ(model.data(model.index(0, 0), Qt::CheckStateRole).toInt(), Qt::Unchecked);
  // Writing the check state through the model is how a user's tick arrives, so it must also fire
  // OnItemChecked.
  EXPECT_TRUE(model.setData(model.index(0, 0), Qt::Checked, Qt::CheckStateRole));
  EXPECT_TRUE(list.Item(0)->Checked());
  EXPECT_EQ(checked, list.Item(0));
  EXPECT_EQ(model.data(model.index(0, 0), Qt::CheckStateRole).toInt(), Qt::Checked);

  // Row 0 was given no image index and has no picture, while row 1 shows image 0.
  EXPECT_FALSE(model.data(model.index(0, 0), Qt::DecorationRole).isValid());
  const QPixmap pixmap = model.data(model.index(1, 0), Qt::DecorationRole).value<QPixmap>();
  EXPECT_EQ(pixmap.width(), 16);
  // The images are local to this test and die before the fixture's view, so the list has to let go
  // of them here.
  list.SetSmallImages(nullptr);
}
