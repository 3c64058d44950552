#pragma once
// Qt views of a TListView: the item model adapter, the selection and header wiring for any
// item view, and the report-style list view widget the forms use.

#include <QAbstractItemModel>
#include <QObject>
#include <QTreeView>
#include <memory>

#include "platform/ui/list_view.h"

class QAbstractItemView;

// A flat table model over the list: column 0 the caption, then the sub-items; images from the
// list's SmallImages; check marks in column 0 when the list has check boxes.
class TListViewModel : public QAbstractItemModel, private TListViewObserver {
  Q_OBJECT

 public:
  explicit TListViewModel(TListView& list, QObject* parent = nullptr);
  ~TListViewModel() override;

  TListView& List() const { return list_; }
  // Between the list's before and after notices, when views must not take the model's
  // selection for the user's.
  bool Changing() const { return changing_; }

  QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 signals:
  // The list's selection changed, or the rows were rebuilt and the views must show it again.
  void ListSelectionChanged();
  void ListColumnWidthChanged(int column);
  void ListReset();

 private:
  void BeforeInsert(int first, int last) override;
  void AfterInsert() override;
  void BeforeRemove(int first, int last) override;
  void AfterRemove() override;
  void BeforeReset() override;
  void AfterReset() override;
  void ItemChanged(int index) override;
  void SelectionChanged() override;
  void ColumnWidthChanged(int column) override;

  TListView& list_;
  bool changing_ = false;
};

// Keeps an item view and its TListViewModel in step: selection both ways, and for views with
// a header, column widths both ways and header clicks to TListView::ColumnClick.
class TListViewSync : public QObject {
  Q_OBJECT

 public:
  TListViewSync(QAbstractItemView& view, TListViewModel& model);

 private:
  void ShowSelection();
  void TakeSelection();
  void ShowColumns();
  QAbstractItemView& view_;
  TListViewModel& model_;
  bool showing_ = false;
};

// The list view of the forms: report style, whole rows selected, header clicks sort.
class TQtListView : public QTreeView {
  Q_OBJECT

 public:
  explicit TQtListView(QWidget* parent = nullptr);
  ~TQtListView() override;

  TListView& List() { return *list_; }
  TListViewModel& Model() { return *model_; }

  // From now on column 0 is as wide as the list less frame pixels each time the list's size
  // changes, as a one-column list of names fills its panel; negative: the column keeps its
  // width.
  void FillWithFirstColumn(int frame);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FitFirstColumn();

  std::unique_ptr<TListView> list_;
  TListViewModel* model_;
  int fillFrame_ = -1;
};
