/*
 * Serves a list of places to a Qt view and keeps three parallel vectors in step: the items, their
 * lower-cased captions and the first unit of each. SetItem and Assign overwrite rows through
 * Rewrite, which reports whether anything changed, so that unchanged rows cause no notice. The two
 * search vectors are either empty or as long as the items; FirstBeginningWith fills them on demand
 * and later edits maintain them.
 */
#include "editing/ui/place_combo_model.h"

#include <QIcon>
#include <algorithm>

#include "model/place.h"
#include "platform/graphics/qt_image_list.h"
#include "platform/graphics/qt_string.h"

// A flat list: a valid parent is an item, and items have no children.
int TPlaceComboModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Count(); }

QVariant TPlaceComboModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= Count()) return {};
  const TItem& item = items_[static_cast<size_t>(index.row())];
  if (role == Qt::DisplayRole || role == Qt::EditRole) return ToQString(item.Caption);
  if (role == Qt::DecorationRole && Icons != nullptr && item.Icon >= 0) return QIcon(ImageListPixmap(*Icons, item.Icon));
  return {};
}

TUzel* TPlaceComboModel::Place(int row) const {
  return row >= 0 && row < Count() ? items_[static_cast<size_t>(row)].Place : nullptr;
}

int TPlaceComboModel::RowOf(const TUzel* place) const {
  if (place == nullptr) return -1;
  for (size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].Place == place) return static_cast<int>(i);
  }
  return -1;
}

AnsiString TPlaceComboModel::CaptionOf(const TUzel& place) {
  return place.Name.empty() ? place.DisplayName() : place.Name;
}

bool TPlaceComboModel::Rewrite(size_t row, TUzel* place) {
  TItem& item = items_[row];
  // The same pointer is not enough to skip the row, since the place may have been renamed or given
  // another type since it was stored.
  if (item.Place == place && item.Icon == place->PlaceType) {
    // Most places have a name, which is their caption: compared without a copy.
    if (!place->Name.empty() ? item.Caption == place->Name : item.Caption == place->DisplayName()) return false;
  }
  AnsiString caption = CaptionOf(*place);
  if (item.Caption != caption) {
    item.Caption = std::move(caption);
    // Search entries are touched only once they exist; otherwise the next search makes them from
    // the new captions.
    if (!lowered_.empty()) SetLowered(row, item.Caption);
  }
  item.Icon = place->PlaceType;
  item.Place = place;
  return true;
}

void TPlaceComboModel::SetItem(int row, TUzel* place) {
  if (row < Count()) {
    if (Rewrite(static_cast<size_t>(row), place)) emit dataChanged(index(row), index(row));
    return;
  }
  const AnsiString caption = CaptionOf(*place);
  // Qt requires the vector to grow between the begin and end calls; the caption is worked out
  // beforehand.
  beginInsertRows(QModelIndex(), Count(), Count());
  items_.push_back({caption, place->PlaceType, place});
  if (!lowered_.empty()) AppendLowered(caption);
  endInsertRows();
}

void TPlaceComboModel::Assign(std::span<TUzel* const> places) {
  // Rows present both before and after are rewritten, then the tail is added or cut. Going from 5
  // rows to 3 places gives kept = 3 and Truncate(3) removes rows 3 and 4; going from 3 to 5
  // inserts rows 3 and 4, and Truncate(5) returns at once.
  const size_t kept = std::min(places.size(), items_.size());
  int firstChanged = -1, lastChanged = -1;
  for (size_t row = 0; row < kept; ++row) {
    if (!Rewrite(row, places[row])) continue;
    if (firstChanged < 0) firstChanged = static_cast<int>(row);
    lastChanged = static_cast<int>(row);
  }
  // One range spans the first to the last change: changes in rows 2 and 7 announce 2 to 7,
  // unchanged rows between them included.
  if (firstChanged >= 0) emit dataChanged(index(firstChanged), index(lastChanged));
  if (places.size() > items_.size()) {
    beginInsertRows(QModelIndex(), Count(), static_cast<int>(places.size()) - 1);
    items_.reserve(places.size());
    for (size_t row = kept; row < places.size(); ++row) {
      TUzel* place = places[row];
      items_.push_back({CaptionOf(*place), place->PlaceType, place});
      if (!lowered_.empty()) AppendLowered(items_.back().Caption);
    }
    endInsertRows();
  }
  Truncate(static_cast<int>(places.size()));
}

void TPlaceComboModel::Truncate(int row) {
  if (row >= Count()) return;
  beginRemoveRows(QModelIndex(), row, Count() - 1);
  items_.resize(static_cast<size_t>(row));
  if (!lowered_.empty()) {
    lowered_.resize(static_cast<size_t>(row));
    firstUnits_.resize(static_cast<size_t>(row));
  }
  endRemoveRows();
}

int TPlaceComboModel::FirstBeginningWith(const QString& text) const {
  // Differing sizes mean that the captions were not made yet, or were emptied by a truncation to
  // zero and items followed.
  if (lowered_.size() != items_.size()) {
    lowered_.clear();
    firstUnits_.clear();
    lowered_.reserve(items_.size());
    firstUnits_.reserve(items_.size());
    for (const TItem& item : items_) AppendLowered(item.Caption);
  }
  const QString wanted = text.toLower();
  // Empty text matches the first row, or gives -1 in an empty list; leaving here also keeps
  // front() off an empty string.
  if (wanted.isEmpty()) return lowered_.empty() ? -1 : 0;
  const char16_t first = wanted.front().unicode();
  for (size_t i = 0; i < lowered_.size(); ++i) {
    if (firstUnits_[i] == first && lowered_[i].startsWith(wanted)) return static_cast<int>(i);
  }
  return -1;
}

void TPlaceComboModel::SetLowered(size_t row, const AnsiString& caption) const {
  lowered_[row] = ToQString(caption).toLower();
  firstUnits_[row] = lowered_[row].isEmpty() ? u'\0' : lowered_[row].front().unicode();
}

void TPlaceComboModel::AppendLowered(const AnsiString& caption) const {
  lowered_.emplace_back();
  // Both vectors grow before SetLowered, which writes by index into each.
  firstUnits_.emplace_back();
  SetLowered(lowered_.size() - 1, caption);
}
