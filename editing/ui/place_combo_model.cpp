#include "editing/ui/place_combo_model.h"

#include <QIcon>

#include "model/place.h"
#include "platform/graphics/qt_image_list.h"
#include "platform/graphics/qt_string.h"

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

void TPlaceComboModel::SetItem(int row, TUzel* place) {
  // Most places have a name, which is their caption: compared without a copy.
  const bool named = !place->Name.empty();
  if (row < Count()) {
    const TItem& item = items_[static_cast<size_t>(row)];
    if (named && item.Place == place && item.Icon == place->PlaceType && item.Caption == place->Name) return;
  }
  const AnsiString caption = named ? place->Name : place->DisplayName();
  if (row >= Count()) {
    beginInsertRows(QModelIndex(), Count(), Count());
    items_.push_back({caption, place->PlaceType, place});
    if (!lowered_.empty()) AppendLowered(caption);
    endInsertRows();
    return;
  }
  TItem& item = items_[static_cast<size_t>(row)];
  if (item.Caption == caption && item.Icon == place->PlaceType && item.Place == place) return;
  if (item.Caption != caption) {
    item.Caption = caption;
    if (!lowered_.empty()) SetLowered(static_cast<size_t>(row), caption);
  }
  item.Icon = place->PlaceType;
  item.Place = place;
  emit dataChanged(index(row), index(row));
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
  if (lowered_.size() != items_.size()) {
    lowered_.clear();
    firstUnits_.clear();
    lowered_.reserve(items_.size());
    firstUnits_.reserve(items_.size());
    for (const TItem& item : items_) AppendLowered(item.Caption);
  }
  const QString wanted = text.toLower();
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
  firstUnits_.emplace_back();
  SetLowered(lowered_.size() - 1, caption);
}
