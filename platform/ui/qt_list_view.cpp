/*
 * Presents a TListView to Qt as a flat table and keeps list and widget in step both ways.
 * TListViewModel observes the list and turns its reports into Qt's begin/end calls and signals of
 * its own. TListViewSync answers those signals by writing columns and selection to the view, and
 * carries the user's selection, header clicks and resizes back to the list. Two flags stop echoes:
 * showing_ while the sync writes to the view, and changing_ while the model is between a before
 * and an after report. TQtListView puts list, model and sync into one widget.
 */
#include "platform/ui/qt_list_view.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTreeView>
#include <vector>

#include "platform/graphics/qt_image_list.h"
#include "platform/graphics/qt_string.h"

namespace {

// Left-aligned columns keep the view's own default, so no role value is given for them.
QVariant ColumnAlignment(const TListColumn& column) {
  switch (column.Alignment) {
    case taRightJustify: return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    case taCenter: return QVariant::fromValue(Qt::Alignment(Qt::AlignHCenter | Qt::AlignVCenter));
    case taLeftJustify: break;
  }
  return {};
}

}  // namespace

TListViewModel::TListViewModel(TListView& list, QObject* parent) : QAbstractItemModel(parent), list_(list) {
  list_.AddObserver(this);
}

TListViewModel::~TListViewModel() { list_.RemoveObserver(this); }

QModelIndex TListViewModel::index(int row, int column, const QModelIndex& parent) const {
  // Rows have no children, so a valid parent gives no index, just as it gives zero rows and
  // columns.
  if (parent.isValid() || row < 0 || row >= list_.Count() || column < 0 || column >= columnCount()) return {};
  return createIndex(row, column);
}

QModelIndex TListViewModel::parent(const QModelIndex&) const { return {}; }

int TListViewModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : list_.Count(); }

int TListViewModel::columnCount(const QModelIndex& parent) const {
  // A list without columns still presents one, so that its captions can be shown.
  return parent.isValid() ? 0 : std::max(1, list_.ColumnCount());
}

QVariant TListViewModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= list_.Count()) return {};
  const TListItem& item = *list_.Item(index.row());
  const int column = index.column();
  switch (role) {
    case Qt::EditRole:
    case Qt::DisplayRole:
      if (column == 0) return ToQString(item.Caption);
      // Column 0 is the caption, so column 2 reads SubItems[1]; a row with fewer sub-items leaves
      // the cell empty.
      if (column - 1 < item.SubItems.Count()) return ToQString(item.SubItems[column - 1]);
      return {};
    case Qt::DecorationRole: {
      const TImageList* images = list_.SmallImages();
      if (images == nullptr) return {};
      const QPixmap pixmap = ImageListPixmap(*images, column == 0 ? item.ImageIndex : item.SubItemImage(column - 1));
      return pixmap.isNull() ? QVariant() : QVariant(pixmap);
    }
    case Qt::CheckStateRole:
      if (column == 0 && list_.Checkboxes()) return item.Checked() ? Qt::Checked : Qt::Unchecked;
      return {};
    case Qt::TextAlignmentRole:
      // The model presents one column even when the list has none, and Column would throw for it.
      if (column < list_.ColumnCount()) return ColumnAlignment(list_.Column(column));
      return {};
    default:
      return {};
  }
}

bool TListViewModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (index.isValid() && index.column() == 0 && role == Qt::EditRole && list_.OnEdited) {
    // The model does not store the text itself: the handler decides what becomes of the caption,
    // and a changed caption is reported through the row's Update.
    list_.OnEdited(list_.Item(index.row()), FromQString(value.toString()));
    return true;
  }
  if (!index.isValid() || index.column() != 0 || role != Qt::CheckStateRole || !list_.Checkboxes()) return false;
  // The view repaints through the list's ItemChanged report, so no dataChanged is sent here.
  list_.Item(index.row())->SetChecked(value.toInt() == Qt::Checked);
  return true;
}

QVariant TListViewModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section >= list_.ColumnCount()) return {};
  if (role == Qt::TextAlignmentRole) return ColumnAlignment(list_.Column(section));
  if (role != Qt::DisplayRole) return {};
  return ToQString(list_.Column(section).Caption);
}

Qt::ItemFlags TListViewModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (index.column() == 0 && list_.Checkboxes()) flags |= Qt::ItemIsUserCheckable;
  // Captions become editable as soon as a handler is set, because OnEdited is looked up at each
  // call.
  if (index.column() == 0 && list_.OnEdited) flags |= Qt::ItemIsEditable;
  return flags;
}

void TListViewModel::BeforeInsert(int first, int last) {
  changing_ = true;
  beginInsertRows({}, first, last);
}

void TListViewModel::AfterInsert() {
  endInsertRows();
  changing_ = false;
}

void TListViewModel::BeforeRemove(int first, int last) {
  // Raised before Qt is told: the selection model drops the departing rows inside beginRemoveRows,
  // and its signal would otherwise make TakeSelection change the list in the middle of the
  // removal.
  changing_ = true;
  beginRemoveRows({}, first, last);
}

void TListViewModel::AfterRemove() {
  endRemoveRows();
  changing_ = false;
}

void TListViewModel::BeforeReset() {
  changing_ = true;
  beginResetModel();
}

void TListViewModel::AfterReset() {
  endResetModel();
  // Lowered only after endResetModel, during which Qt clears the view's selection; that clearing
  // must not reach the list. The two signals then bring the columns and the list's own selection
  // back to the view.
  changing_ = false;
  emit ListReset();
  emit ListSelectionChanged();
}

// Reports the whole row, since a changed row does not say which of its texts or images differ.
void TListViewModel::ItemChanged(int row) { emit dataChanged(index(row, 0), index(row, columnCount() - 1)); }

void TListViewModel::SelectionChanged() { emit ListSelectionChanged(); }

void TListViewModel::ColumnWidthChanged(int column) { emit ListColumnWidthChanged(column); }

namespace {
// Only a tree view has a header here; for other views the result is null and the header wiring is
// skipped.
QHeaderView* HeaderOf(QAbstractItemView& view) {
  auto* tree = qobject_cast<QTreeView*>(&view);
  return tree != nullptr ? tree->header() : nullptr;
}
}  // namespace

TListViewSync::TListViewSync(QAbstractItemView& view, TListViewModel& model)
    : QObject(&view), view_(view), model_(model) {
  // Must come first: setting the model gives the view the selection model that is connected below.
  view_.setModel(&model_);
  view_.setSelectionBehavior(QAbstractItemView::SelectRows);
  connect(view_.selectionModel(), &QItemSelectionModel::selectionChanged, this, &TListViewSync::TakeSelection);
  connect(&model_, &TListViewModel::ListSelectionChanged, this, &TListViewSync::ShowSelection);
  connect(&model_, &TListViewModel::ListReset, this, &TListViewSync::ShowColumns);
  if (QHeaderView* header = HeaderOf(view_)) {
    header->setSectionsClickable(true);
    connect(header, &QHeaderView::sectionClicked, this, [this](int column) { model_.List().ColumnClick(column); });
    connect(header, &QHeaderView::sectionResized, this, [this](int column, int, int width) {
      // Only the user's resizes go to the list, and not those of the single column presented when
      // the list has none.
      if (!showing_ && column < model_.List().ColumnCount()) model_.List().SetColumnWidth(column, width);
    });
    connect(&model_, &TListViewModel::ListColumnWidthChanged, this, [this, header](int column) {
      // resizeSection emits sectionResized at once, and the flag keeps that from being taken for
      // the user's drag.
      showing_ = true;
      header->resizeSection(column, model_.List().Column(column).Width);
      showing_ = false;
    });
  }
  // The list may have been filled before the view was attached, so its present state is shown
  // right away.
  ShowColumns();
  ShowSelection();
}

void TListViewSync::ShowColumns() {
  const TListView& list = model_.List();
  // The selection mode is set again after each reset because SetMultiSelect reaches the view as
  // one.
  view_.setSelectionMode(list.MultiSelect() ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
  if (QHeaderView* header = HeaderOf(view_)) {
    showing_ = true;
    for (int i = 0; i < list.ColumnCount(); ++i) header->resizeSection(i, list.Column(i).Width);
    showing_ = false;
  }
}

// Rebuilds the view's selection from the rows' flags, one range across all columns per selected
// row, and replaces what the view had.
void TListViewSync::ShowSelection() {
  const TListView& list = model_.List();
  QItemSelection selection;
  int first = -1;
  for (int i = 0; i < list.Count(); ++i) {
    if (!list.Item(i)->Selected()) continue;
    selection.select(model_.index(i, 0), model_.index(i, model_.columnCount() - 1));
    if (first < 0) first = i;
  }
  showing_ = true;
  view_.selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  // NoUpdate moves the current row to the first selected one without altering the selection just
  // made.
  if (first >= 0) view_.selectionModel()->setCurrentIndex(model_.index(first, 0), QItemSelectionModel::NoUpdate);
  showing_ = false;
}

void TListViewSync::TakeSelection() {
  // Lets through only what the user selected, not the sync's own writes or Qt's adjustments while
  // the model changes.
  if (showing_ || model_.Changing()) return;
  std::vector<int> rows;
  for (const QModelIndex& index : view_.selectionModel()->selectedRows()) rows.push_back(index.row());
  // selectedRows promises no order, so the rows are sorted before they are passed on.
  std::sort(rows.begin(), rows.end());
  // The list answers a change with SelectionChanged, and ShowSelection then writes its state back,
  // so the view also follows what a handler altered.
  model_.List().SelectRows(rows);
}

TQtListView::TQtListView(QWidget* parent)
    : QTreeView(parent), list_(std::make_unique<TListView>()), model_(new TListViewModel(*list_, this)) {
  // These settings make the tree look like a flat list: no expanding, equal row heights, focus
  // drawn across the row.
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setUniformRowHeights(true);
  setAllColumnsShowFocus(true);
  // A stretched last column would not keep the width the list gives it.
  header()->setStretchLastSection(false);
  // The sync makes itself a child of this view, which deletes it.
  new TListViewSync(*this, *model_);
}

void TQtListView::FillWithFirstColumn(int frame) {
  fillFrame_ = frame;
  FitFirstColumn();
}

void TQtListView::resizeEvent(QResizeEvent* event) {
  QTreeView::resizeEvent(event);
  FitFirstColumn();
}

void TQtListView::FitFirstColumn() {
  // A negative frame turns the fitting off.
  if (fillFrame_ < 0 || list_->ColumnCount() == 0) return;
  // A widget 300 wide with a frame of 20 gives a first column of 280, and one narrower than the
  // frame gives 0. The width is set on the list, which passes it to the header.
  list_->SetColumnWidth(0, std::max(0, width() - fillFrame_));
}

TQtListView::~TQtListView() {
  // The model observes the list: it goes first.
  setModel(nullptr);
  // As a child, the model would otherwise be deleted by the base class destructor, after list_ is
  // gone, and its own destructor still calls RemoveObserver on that list.
  delete model_;
}
