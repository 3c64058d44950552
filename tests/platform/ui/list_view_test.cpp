/*
 * Exercises the list view's rows, selection, check marks, sorting and change notices without any
 * widget. Fill adds rows within one update, Captions folds the row order into a string, and
 * TRecorder writes each observer call as a short code, so a whole order or sequence of events is
 * compared at once. Callbacks such as OnSelectItem and OnCompare are set directly on the list,
 * while observers are registered and removed again.
 */
#include "platform/ui/list_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Rows captioned by the texts; column 1 holds a number for sorting.
void Fill(TListView& list, const std::vector<std::pair<std::string, int>>& rows) {
  // The bracket turns all the additions into a single reset for observers. It nests, so Fill may
  // be called inside another update.
  list.BeginUpdate();
  for (const auto& [caption, number] : rows) {
    TListItem* item = list.Add();
    item->Caption = caption;
    item->SubItems.Add(std::to_string(number));
  }
  list.EndUpdate();
}

std::string Captions(const TListView& list) {
  std::string out;
  for (int i = 0; i < list.Count(); ++i) out += list.Item(i)->Caption;
  return out;
}

// Records what a view would be told.
struct TRecorder : TListViewObserver {
  // A plus or minus is followed by the first and last row with nothing between, so "+00" is the
  // insertion of row 0 alone. A closing dot marks the call after the change.
  std::vector<std::string> Seen;
  void BeforeInsert(int first, int last) override { Seen.push_back("+" + std::to_string(first) + std::to_string(last)); }
  void AfterInsert() override { Seen.push_back("+."); }
  void BeforeRemove(int first, int last) override { Seen.push_back("-" + std::to_string(first) + std::to_string(last)); }
  void AfterRemove() override { Seen.push_back("-."); }
  void BeforeReset() override { Seen.push_back("r"); }
  void AfterReset() override { Seen.push_back("r."); }
  void ItemChanged(int index) override { Seen.push_back("c" + std::to_string(index)); }
  void SelectionChanged() override { Seen.push_back("s"); }
  void ColumnWidthChanged(int column) override { Seen.push_back("w" + std::to_string(column)); }
};

}  // namespace

TEST(ListView, RowsHoldTextsImagesAndData) {
  TListView list;
  list.AddColumn("N\xE1zev", 120);
  list.AddColumn("D\xE9lka", 60);
  int payload = 5;
  TListItem* a = list.Add();
  a->Caption = "Brno";
  a->SubItems.Add("12");
  a->ImageIndex = 3;
  a->SubItemImages = {7};
  a->Data = &payload;
  TListItem* first = list.Insert(0);
  first->Caption = "Aš";
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list.IndexOf(a), 1);
  EXPECT_EQ(a->Index(), 1);
  EXPECT_EQ(list.FindData(&payload), a);
  // Null is matched like any other value: the row inserted at the top never had its Data set.
  EXPECT_EQ(list.FindData(nullptr), first);
  EXPECT_EQ(a->SubItemImage(0), 7);
  EXPECT_EQ(a->SubItemImage(1), -1);
  EXPECT_EQ(list.Column(0).Caption, "N\xE1zev");
  EXPECT_EQ(list.Column(1).Width, 60);
  list.Delete(0);
  EXPECT_EQ(list.Item(0), a) << "items stay put in memory";
  list.Delete(5);  // outside: nothing
  EXPECT_EQ(list.Count(), 1);
}

TEST(ListView, DeleteIfRemovesRowsInOneChangeAndKeepsTheOthersInOrder) {
  TListView list;
  Fill(list, {{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}});
  TRecorder recorder;
  list.AddObserver(&recorder);
  list.DeleteIf([](const TListItem& row) { return row.Caption == "b" || row.Caption == "d"; });
  EXPECT_EQ(Captions(list), "ac");
  // Two separate rows go in one reset rather than two removals. No "s" follows, since no row was
  // selected.
  EXPECT_EQ(recorder.Seen, (std::vector<std::string>{"r", "r."}));
  // Losing the selected row is a change of the selection too.
  list.SetItemIndex(1);
  recorder.Seen.clear();
  list.DeleteIf([](const TListItem& row) { return row.Caption == "c"; });
  EXPECT_EQ(Captions(list), "a");
  // The selection notice comes after the reset has ended, when the rows are already in their final
  // state.
  EXPECT_EQ(recorder.Seen, (std::vector<std::string>{"r", "r.", "s"}));
  EXPECT_EQ(list.Selected(), nullptr);
  // The recorder is declared after the list and so destroyed before it; it must be unregistered
  // while both exist.
  list.RemoveObserver(&recorder);
}

TEST(ListView, SingleSelectionKeepsOneRowAndReportsEachChange) {
  TListView list;
  Fill(list, {{"a", 1}, {"b", 2}, {"c", 3}});
  std::vector<std::string> events;
  list.OnSelectItem = [&](TListItem* item, bool selected) { events.push_back(item->Caption + (selected ? "+" : "-")); };
  list.SetItemIndex(1);
  list.Item(2)->SetSelected(true);
  EXPECT_EQ(list.Selected(), list.Item(2));
  EXPECT_EQ(list.SelCount(), 1);
  EXPECT_EQ(list.ItemIndex(), 2);
  list.SetItemIndex(-1);
  EXPECT_EQ(list.Selected(), nullptr);
  EXPECT_EQ(list.ItemIndex(), -1);
  // The old row is reported as deselected before the new one is reported as selected.
  EXPECT_EQ(events, (std::vector<std::string>{"b+", "b-", "c+", "c-"}));
}

TEST(ListView, MultiSelectKeepsSeveralRows) {
  TListView list;
  Fill(list, {{"a", 1}, {"b", 2}, {"c", 3}});
  list.SetMultiSelect(true);
  list.SelectRows({0, 2});
  list.Item(1)->SetSelected(true);
  EXPECT_EQ(list.SelCount(), 3);
  list.Item(0)->SetSelected(false);
  // With rows 1 and 2 still selected, Selected gives the upper one. That is also the row kept when
  // multi-select ends.
  EXPECT_EQ(list.Selected(), list.Item(1));
  list.SetMultiSelect(false);
  EXPECT_EQ(list.SelCount(), 1) << "leaving multi-select keeps the first";
  EXPECT_EQ(list.Selected(), list.Item(1));
}

TEST(ListView, CheckMarksReportTheirChange) {
  TListView list;
  list.SetCheckboxes(true);
  Fill(list, {{"a", 1}});
  int reported = 0;
  list.OnItemChecked = [&](TListItem*) { ++reported; };
  list.Item(0)->SetChecked(true);
  // Setting the same state again is no change, so the count stays at one.
  list.Item(0)->SetChecked(true);
  EXPECT_TRUE(list.Item(0)->Checked());
  EXPECT_EQ(reported, 1);
}

TEST(ListView, ColumnClickSortsAndASecondClickReverses) {
  TListView list;
  list.AddColumn("name", 50);
  list.AddColumn("number", 50);
  Fill(list, {{"c", 2}, {"a", 3}, {"b", 1}, {"d", 2}});
  list.OnCompare = [](const TListItem& x, const TListItem& y, int column) {
    if (column == 0) return x.Caption.compare(y.Caption);
    // Only the sign of the result matters, and the numbers here are small enough for the
    // subtraction not to overflow.
    return std::stoi(x.SubItems[0]) - std::stoi(y.SubItems[0]);
  };
  std::vector<int> clicked;
  list.OnColumnClick = [&](int column) { clicked.push_back(column); };

  list.ColumnClick(0);
  EXPECT_EQ(Captions(list), "abcd");
  list.ColumnClick(0);
  EXPECT_EQ(Captions(list), "dcba");
  EXPECT_TRUE(list.SortDescending());
  list.ColumnClick(1);
  // The order before this click was "dcba", so d stays ahead of c where both have 2.
  EXPECT_EQ(Captions(list), "bdca") << "a new column sorts ascending; equal keys keep their order";
  list.ColumnClick(1);
  // Descending order is not the ascending one turned round: d still precedes c, because equal keys
  // keep their order in this direction too.
  EXPECT_EQ(Captions(list), "adcb");
  EXPECT_EQ(clicked, (std::vector<int>{0, 0, 1, 1}));

  list.Add()->Caption = "e";
  // Add appends without sorting, so the new row is still at index 4. Its number has to be there
  // before Sort, because the comparison reads SubItems[0].
  list.Item(4)->SubItems.Add("9");
  list.Sort();
  EXPECT_EQ(Captions(list), "eadcb") << "resorting keeps column and direction";
}

TEST(ListView, SortingKeepsTheSelectedRow) {
  TListView list;
  Fill(list, {{"b", 0}, {"a", 0}});
  list.SetItemIndex(0);
  // CustomSort brings its own comparison, so neither columns nor OnCompare are needed.
  list.CustomSort([](const TListItem& x, const TListItem& y) { return x.Caption.compare(y.Caption); });
  EXPECT_EQ(list.Selected()->Caption, "b");
  // The selection belongs to the row, not to the index: b moves from 0 to 1 and stays selected.
  EXPECT_EQ(list.ItemIndex(), 1);
}

TEST(ListView, ViewsAreToldOfEachChangeAndOfAnUpdateOnceAtItsEnd) {
  TListView list;
  TRecorder recorder;
  list.AddObserver(&recorder);
  TListItem* item = list.Add();
  item->Update();
  list.Delete(0);
  list.BeginUpdate();
  list.BeginUpdate();
  Fill(list, {{"a", 1}});  // nested
  list.Add();
  list.EndUpdate();
  EXPECT_EQ(recorder.Seen.back(), "r") << "nothing until the outermost EndUpdate";
  list.EndUpdate();
  list.AddColumn("x", 10);
  list.SetColumnWidth(0, 30);
  list.SetColumnWidth(0, 30);
  list.SetItemIndex(0);
  list.RemoveObserver(&recorder);
  list.Clear();
  // The nested updates give one "r", "r." and "s" together. Adding a column is a reset of its own,
  // the repeated width of 30 is not reported, and Clear leaves no trace because the recorder was
  // removed first.
  EXPECT_EQ(recorder.Seen, (std::vector<std::string>{"+00", "+.", "c0", "-00", "-.", "r", "r.", "s", "r", "r.", "w0", "s"}));
}
