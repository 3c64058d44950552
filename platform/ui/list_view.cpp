/*
 * Changes the rows, columns and selection of a list and reports this to its observers, in
 * before/after pairs where the structure changes. Reports go through Notify, which is silent while
 * updating_ is above zero; BeginUpdate and EndUpdate call the observers directly and so put one
 * reset around the whole batch. Rows pass their own calls on to the list that owns them. The
 * selection methods all end in SelectRows, the one place that writes selected_ and fires
 * OnSelectItem.
 */
#include "platform/ui/list_view.h"

#include <algorithm>
#include <set>

int TListItem::SubItemImage(int subItem) const {
  return subItem >= 0 && subItem < static_cast<int>(SubItemImages.size()) ? SubItemImages[static_cast<size_t>(subItem)]
                                                                          : -1;
}

void TListItem::SetSelected(bool selected) { owner_->SetItemSelected(this, selected); }

void TListItem::SetChecked(bool checked) { owner_->SetItemChecked(this, checked); }

int TListItem::Index() const { return owner_->IndexOf(this); }

void TListItem::Update() { owner_->NotifyItemChanged(this); }

void TListView::AddColumn(const AnsiString& caption, int width) {
  Reset([&] { columns_.push_back({caption, width}); });
}

void TListView::SetColumnCaption(int i, const AnsiString& caption) {
  Reset([&] { columns_.at(static_cast<size_t>(i)).Caption = caption; });
}

void TListView::SetColumnAlignment(int i, TAlignment alignment) {
  Reset([&] { columns_.at(static_cast<size_t>(i)).Alignment = alignment; });
}

void TListView::SetColumnWidth(int i, int width) {
  TListColumn& column = columns_.at(static_cast<size_t>(i));
  // Returning on an equal width ends the round trip when a view reports back the width it was just
  // given. A real change is told on its own, without a reset of the whole view.
  if (column.Width == width) return;
  column.Width = width;
  Notify([i](TListViewObserver& o) { o.ColumnWidthChanged(i); });
}

void TListView::ClearColumns() {
  Reset([&] { columns_.clear(); });
}

TListItem* TListView::Add() { return Insert(Count()); }

TListItem* TListView::Insert(int index) {
  // With 3 rows, index 7 becomes 3 and appends, and index -1 becomes 0.
  index = std::clamp(index, 0, Count());
  Notify([index](TListViewObserver& o) { o.BeforeInsert(index, index); });
  // The row's constructor is private and open to this class as a friend, so std::make_unique could
  // not call it.
  TListItem* item = items_.insert(items_.begin() + index, std::unique_ptr<TListItem>(new TListItem(this)))->get();
  Notify([](TListViewObserver& o) { o.AfterInsert(); });
  return item;
}

void TListView::Delete(int index) {
  if (index < 0 || index >= Count()) return;
  // Read before the erase, which destroys the row. Observers learn of the lost selection only
  // after the removal is complete; OnSelectItem does not fire for a deleted row.
  const bool wasSelected = items_[static_cast<size_t>(index)]->selected_;
  Notify([index](TListViewObserver& o) { o.BeforeRemove(index, index); });
  items_.erase(items_.begin() + index);
  Notify([](TListViewObserver& o) { o.AfterRemove(); });
  if (wasSelected) Notify([](TListViewObserver& o) { o.SelectionChanged(); });
}

void TListView::DeleteIf(const std::function<bool(const TListItem& row)>& remove) {
  bool selectionLost = false;
  // The test runs between BeforeReset and AfterReset. It also notes whether a selected row goes,
  // because afterwards that row can no longer be asked.
  Reset([&] {
    std::erase_if(items_, [&](const std::unique_ptr<TListItem>& row) {
      if (!remove(*row)) return false;
      selectionLost = selectionLost || row->selected_;
      return true;
    });
  });
  if (selectionLost) Notify([](TListViewObserver& o) { o.SelectionChanged(); });
}

void TListView::Clear() {
  Reset([&] { items_.clear(); });
}

int TListView::IndexOf(const TListItem* item) const {
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i].get() == item) return static_cast<int>(i);
  return -1;
}

TListItem* TListView::FindData(const void* data) const {
  for (const auto& item : items_)
    if (item->Data == data) return item.get();
  return nullptr;
}

void TListView::BeginUpdate() {
  // Only the outermost call reports. It loops over the observers itself because updating_ is
  // already 1 here and Notify would stay silent.
  if (updating_++ == 0)
    for (TListViewObserver* o : observers_) o->BeforeReset();
}

void TListView::EndUpdate() {
  // An inner EndUpdate only lowers the count, and one without a BeginUpdate does nothing.
  if (updating_ == 0 || --updating_ > 0) return;
  for (TListViewObserver* o : observers_) o->AfterReset();
  // Selection changes made during the batch were not reported, so observers are told once to read
  // the selection again.
  for (TListViewObserver* o : observers_) o->SelectionChanged();
}

void TListView::SetMultiSelect(bool multiSelect) {
  Reset([&] { multiSelect_ = multiSelect; });
  // Leaving multi-selection keeps the first selected row: with rows 2 and 5 selected, row 5 is
  // deselected.
  if (!multiSelect_ && SelCount() > 1) SetItemIndex(ItemIndex());
}

TListItem* TListView::Selected() const {
  for (const auto& item : items_)
    if (item->selected_) return item.get();
  return nullptr;
}

int TListView::SelCount() const {
  return static_cast<int>(std::count_if(items_.begin(), items_.end(), [](const auto& item) { return item->selected_; }));
}

// With nothing selected, Selected gives null, which matches no row, so IndexOf returns -1.
int TListView::ItemIndex() const { return IndexOf(Selected()); }

void TListView::SetItemIndex(int index) {
  if (index >= 0 && index < Count())
    SelectRows({index});
  else
    SelectRows({});
}

void TListView::ClearSelection() { SelectRows({}); }

// Makes the selection exactly the given rows, ignoring those out of range and repeats. Without
// multi-selection the first valid row given wins: {9, 3, 1} on a list of 5 rows selects row 3
// alone. OnSelectItem fires once per row whose state changes, while the observers hear one
// SelectionChanged at the end, or none when nothing changed.
void TListView::SelectRows(const std::vector<int>& rows) {
  std::set<int> wanted;
  for (int row : rows)
    if (row >= 0 && row < Count() && (multiSelect_ || wanted.empty())) wanted.insert(row);
  bool changed = false;
  // Deselections first, as a list view reports them.
  for (int i = 0; i < Count(); ++i) {
    TListItem* item = Item(i);
    if (item->selected_ && wanted.count(i) == 0) {
      item->selected_ = false;
      changed = true;
      if (OnSelectItem) OnSelectItem(item, false);
    }
  }
  for (int i : wanted) {
    if (i >= Count()) continue;  // a handler may have deleted rows
    TListItem* item = Item(i);
    if (!item->selected_) {
      item->selected_ = true;
      changed = true;
      if (OnSelectItem) OnSelectItem(item, true);
    }
  }
  if (changed) Notify([](TListViewObserver& o) { o.SelectionChanged(); });
}

void TListView::SetItemSelected(TListItem* item, bool selected) {
  if (item->selected_ == selected) return;
  std::vector<int> rows;
  // The other selected rows are kept only with multi-selection. With row 1 selected, selecting row
  // 4 passes {1, 4} then, but {4} otherwise; passing row 1 as well would let it win in SelectRows
  // and shut row 4 out.
  for (int i = 0; i < Count(); ++i)
    if (Item(i) == item ? selected : (Item(i)->selected_ && multiSelect_)) rows.push_back(i);
  SelectRows(rows);
}

void TListView::SetItemChecked(TListItem* item, bool checked) {
  if (item->checked_ == checked) return;
  item->checked_ = checked;
  // The views are told before the handler runs, and the row is not touched after it.
  NotifyItemChanged(item);
  if (OnItemChecked) OnItemChecked(item);
}

void TListView::NotifyItemChanged(const TListItem* item) {
  // A row that is not in this list gives -1 and is not reported.
  const int index = IndexOf(item);
  if (index >= 0) Notify([index](TListViewObserver& o) { o.ItemChanged(index); });
}

void TListView::SetCheckboxes(bool checkboxes) {
  Reset([&] { checkboxes_ = checkboxes; });
}

void TListView::SetSmallImages(const TImageList* images) {
  Reset([&] { smallImages_ = images; });
}

// Only records the order; the rows move at the next Sort.
void TListView::SetSort(int column, bool descending) {
  sortColumn_ = column;
  sortDescending_ = descending;
}

// Clicks on columns 2, 2 and 1 sort by 2 ascending, by 2 descending, then by 1 ascending, if
// column 2 was not the sort column before.
void TListView::ColumnClick(int column) {
  if (column == sortColumn_) {
    sortDescending_ = !sortDescending_;
  } else {
    sortColumn_ = column;
    sortDescending_ = false;
  }
  // The handler runs after the new order is recorded and before the rows are sorted, so it can
  // still change it with SetSort.
  if (OnColumnClick) OnColumnClick(column);
  Sort();
}

void TListView::Sort() {
  if (!OnCompare) return;
  // Copies keep one column and direction for the whole sort, whatever OnCompare does to the list's
  // settings.
  const int column = sortColumn_;
  const bool descending = sortDescending_;
  CustomSort([this, column, descending](const TListItem& a, const TListItem& b) {
    const int order = OnCompare(a, b, column);
    // Negating leaves 0 as it is, so equal rows keep their relative order in a descending sort
    // too.
    return descending ? -order : order;
  });
}

void TListView::CustomSort(const std::function<int(const TListItem& a, const TListItem& b)>& compare) {
  Reset([&] {
    std::stable_sort(items_.begin(), items_.end(), [&compare](const auto& a, const auto& b) { return compare(*a, *b) < 0; });
  });
  // The selection flags travel with the rows, so the indexes of the selected rows may have
  // changed. Pointers to the rows stay valid, as only their owning pointers are moved.
  Notify([](TListViewObserver& o) { o.SelectionChanged(); });
}

// With order {2, 0, 1} the row at 2 comes first, then those at 0 and 1. Each row is moved out of
// the old list, so an index given twice would leave a null row, and a row left out would be
// destroyed.
void TListView::Reorder(const std::vector<int>& order) {
  Reset([&] {
    std::vector<std::unique_ptr<TListItem>> reordered;
    reordered.reserve(items_.size());
    for (int from : order) reordered.push_back(std::move(items_.at(static_cast<size_t>(from))));
    items_ = std::move(reordered);
  });
  Notify([](TListViewObserver& o) { o.SelectionChanged(); });
}

void TListView::AddObserver(TListViewObserver* observer) { observers_.push_back(observer); }

void TListView::RemoveObserver(TListViewObserver* observer) { std::erase(observers_, observer); }

// During a BeginUpdate batch both reports are silent and only the change itself runs.
void TListView::Reset(const std::function<void()>& change) {
  Notify([](TListViewObserver& o) { o.BeforeReset(); });
  change();
  Notify([](TListViewObserver& o) { o.AfterReset(); });
}
