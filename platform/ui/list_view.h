#pragma once
// The contents of a list view, kept apart from any widget so that logic fills and reads it
// headless: columns, rows with a caption, sub-item texts, images and a data pointer,
// selection, check marks and sorting. A Qt view shows it through TListViewModel.
//
// Texts, images and Data are plain fields that a view reads when it paints; after changing
// those of a row already shown, call Update on it (or fill between BeginUpdate and
// EndUpdate). Selection and check marks go through methods, which tell the views.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/text/ansi_string.h"
#include "platform/text/string_list.h"

class TImageList;
class TListView;

// How a column's texts are aligned.
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

struct TListColumn {
  AnsiString Caption;
  int Width = 50;  // pixels
  TAlignment Alignment = taLeftJustify;
};

class TListItem {
 public:
  AnsiString Caption;
  TStringList SubItems;  // the texts of columns 1, 2, ...
  int ImageIndex = -1;   // in the view's SmallImages; -1 none
  std::vector<int> SubItemImages;  // per sub-item; missing or -1 none
  void* Data = nullptr;  // not owned

  int SubItemImage(int subItem) const;
  bool Selected() const { return selected_; }
  bool Checked() const { return checked_; }
  void SetSelected(bool selected);
  void SetChecked(bool checked);
  int Index() const;
  // Tells the views that the texts or images changed.
  void Update();
  TListView* Owner() const { return owner_; }

 private:
  friend class TListView;
  explicit TListItem(TListView* owner) : owner_(owner) {}
  TListView* owner_;
  bool selected_ = false;
  bool checked_ = false;
};

// What a view is told. Structural changes come in before/after pairs.
class TListViewObserver {
 public:
  virtual ~TListViewObserver() = default;
  virtual void BeforeInsert(int first, int last) = 0;
  virtual void AfterInsert() = 0;
  virtual void BeforeRemove(int first, int last) = 0;
  virtual void AfterRemove() = 0;
  // Anything at all may change: columns, rows, order.
  virtual void BeforeReset() = 0;
  virtual void AfterReset() = 0;
  virtual void ItemChanged(int index) = 0;
  virtual void SelectionChanged() = 0;
  virtual void ColumnWidthChanged(int column) = 0;
};

// Runs its handlers after rows came, and after rows went or the list was rebuilt: what a
// window needs to keep its buttons in step with its list.
class TRowChangeObserver : public TListViewObserver {
 public:
  TRowChangeObserver(std::function<void()> inserted, std::function<void()> removed)
      : inserted_(std::move(inserted)), removed_(std::move(removed)) {}
  void BeforeInsert(int, int) override {}
  void AfterInsert() override { inserted_(); }
  void BeforeRemove(int, int) override {}
  void AfterRemove() override { removed_(); }
  void BeforeReset() override {}
  void AfterReset() override { removed_(); }
  void ItemChanged(int) override {}
  void SelectionChanged() override {}
  void ColumnWidthChanged(int) override {}

 private:
  std::function<void()> inserted_;
  std::function<void()> removed_;
};

class TListView {
 public:
  // -1 / 0 / 1 as a before b; the column is the one sorted by.
  using TCompare = std::function<int(const TListItem& a, const TListItem& b, int column)>;

  TListView() = default;
  TListView(const TListView&) = delete;
  TListView& operator=(const TListView&) = delete;

  // Columns.
  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  const TListColumn& Column(int i) const { return columns_.at(static_cast<size_t>(i)); }
  void AddColumn(const AnsiString& caption, int width);
  void SetColumnCaption(int i, const AnsiString& caption);
  void SetColumnWidth(int i, int width);
  void SetColumnAlignment(int i, TAlignment alignment);
  void ClearColumns();

  // Rows. Items are owned by the list and stay where they are in memory until deleted.
  int Count() const { return static_cast<int>(items_.size()); }
  TListItem* Item(int i) const { return items_.at(static_cast<size_t>(i)).get(); }
  TListItem* Add();
  TListItem* Insert(int index);  // clamped to 0..Count
  void Delete(int index);
  // Removes every row for which remove is true, in one change; the others keep their order.
  void DeleteIf(const std::function<bool(const TListItem& row)>& remove);
  void Clear();
  int IndexOf(const TListItem* item) const;
  // The first row whose Data is data; null when none.
  TListItem* FindData(const void* data) const;

  // Changes between the outermost BeginUpdate and EndUpdate reach the views as one reset.
  void BeginUpdate();
  void EndUpdate();

  // Selection. Without MultiSelect, selecting a row deselects the others.
  bool MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(bool multiSelect);
  TListItem* Selected() const;  // the first selected row
  int SelCount() const;
  int ItemIndex() const;  // of Selected(); -1 when none
  // Selects only that row; -1 selects none.
  void SetItemIndex(int index);
  void ClearSelection();
  // What a view's user selected: exactly these rows.
  void SelectRows(const std::vector<int>& rows);

  bool Checkboxes() const { return checkboxes_; }
  void SetCheckboxes(bool checkboxes);

  const TImageList* SmallImages() const { return smallImages_; }
  void SetSmallImages(const TImageList* images);

  // Sorting. A click on a column header sorts by that column; a second click on the same
  // column reverses the order. Sorting is stable and uses OnCompare.
  TCompare OnCompare;
  int SortColumn() const { return sortColumn_; }
  bool SortDescending() const { return sortDescending_; }
  void SetSort(int column, bool descending);
  void ColumnClick(int column);
  // Sorts by the current column and direction (after refilling, say); nothing without
  // OnCompare.
  void Sort();
  // Sorts by any order, ascending.
  void CustomSort(const std::function<int(const TListItem& a, const TListItem& b)>& compare);
  // Puts the rows in the order given: row i becomes the one that stood at order[i]. order must
  // hold every index once. For sorts that compute their keys themselves.
  void Reorder(const std::vector<int>& order);

  // Events, fired for changes by the program and by the user alike.
  std::function<void(TListItem* item, bool selected)> OnSelectItem;
  std::function<void(TListItem* item)> OnItemChecked;
  // While set, the user edits captions in place; the handler takes the edited text.
  std::function<void(TListItem* item, const AnsiString& caption)> OnEdited;
  std::function<void(int column)> OnColumnClick;

  void AddObserver(TListViewObserver* observer);
  void RemoveObserver(TListViewObserver* observer);

 private:
  friend class TListItem;
  void SetItemSelected(TListItem* item, bool selected);
  void SetItemChecked(TListItem* item, bool checked);
  void NotifyItemChanged(const TListItem* item);
  void Reset(const std::function<void()>& change);
  template <typename F>
  void Notify(F f) {
    if (updating_ == 0)
      for (TListViewObserver* o : observers_) f(*o);
  }

  std::vector<TListColumn> columns_;
  std::vector<std::unique_ptr<TListItem>> items_;
  std::vector<TListViewObserver*> observers_;
  int updating_ = 0;
  bool multiSelect_ = false;
  bool checkboxes_ = false;
  const TImageList* smallImages_ = nullptr;
  int sortColumn_ = -1;
  bool sortDescending_ = false;
};
