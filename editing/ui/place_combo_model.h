#pragma once
// The items of an end-place box: caption, pictogram (the place type) and the place, over a
// plain vector so that a box holding every place of a large map is refreshed item by item
// instead of being rebuilt, and typed-ahead without converting every caption per key.

#include <QAbstractListModel>
#include <QString>
#include <span>
#include <vector>

#include "platform/text/ansi_string.h"

class TImageList;
class TUzel;

class TPlaceComboModel : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  const TImageList* Icons = nullptr;  // not owned; may be null

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  int Count() const { return static_cast<int>(items_.size()); }
  TUzel* Place(int row) const;
  int RowOf(const TUzel* place) const;
  // Item row becomes the place: its caption, icon and data are written only where they
  // differ. row == Count() appends.
  void SetItem(int row, TUzel* place);
  // Items from row on are deleted.
  void Truncate(int row);
  // The items become the places, in order, as SetItem for each row and Truncate after them
  // would make them, with one notice of the rows changed, one of those appended and one of
  // those deleted: a box told of 100,000 rows one by one lays itself out as often.
  void Assign(std::span<TUzel* const> places);
  // The first row whose caption begins with text, case ignored; -1 when none.
  int FirstBeginningWith(const QString& text) const;

 private:
  struct TItem {
    AnsiString Caption;
    int Icon = -1;
    TUzel* Place = nullptr;
  };
  static AnsiString CaptionOf(const TUzel& place);
  // Item row becomes the place; false when it already was.
  bool Rewrite(size_t row, TUzel* place);
  std::vector<TItem> items_;
  // Lower-cased captions for the type-ahead, made when first asked for; empty: not made.
  // Beside them their first UTF-16 units (0 for an empty caption), which a search scans
  // before it compares a whole caption.
  mutable std::vector<QString> lowered_;
  mutable std::vector<char16_t> firstUnits_;
  void SetLowered(size_t row, const AnsiString& caption) const;
  void AppendLowered(const AnsiString& caption) const;
};
