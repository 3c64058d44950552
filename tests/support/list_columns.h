#pragma once
// Whether a list's columns show their captions and typical cells whole at their present
// widths, measured as the view itself would size them.

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <string>
#include <vector>

#include "platform/graphics/qt_string.h"
#include "platform/ui/qt_list_view.h"

// A row of typical cells, column 0 first, with the list's picture 0 when it has pictures; its
// index.
inline int AddTypicalRow(TQtListView& view, const std::vector<AnsiString>& cells) {
  TListItem& row = *view.List().Add();
  row.Caption = cells.empty() ? AnsiString() : cells[0];
  row.ImageIndex = view.List().SmallImages() != nullptr ? 0 : -1;
  for (size_t i = 1; i < cells.size(); ++i) row.SubItems.Add(cells[i]);
  return row.Index();
}

// One line per shown column that is narrower than its caption or the row's cell needs.
inline std::vector<std::string> CutColumns(TQtListView& view, int row) {
  QApplication::processEvents();
  std::vector<std::string> cut;
  const TListView& list = view.List();
  const QAbstractItemView& items = view;
  for (int i = 0; i < list.ColumnCount(); ++i) {
    const int width = list.Column(i).Width;
    if (width == 0) continue;
    const int caption = view.isHeaderHidden() ? 0 : view.header()->sectionSizeHint(i);
    const int cell = items.sizeHintForIndex(view.Model().index(row, i)).width();
    if (width < caption || width < cell) {
      cut.push_back(view.objectName().toStdString() + " column " + std::to_string(i) + " \"" +
                    ToQString(list.Column(i).Caption).toStdString() + "\": " + std::to_string(width) +
                    " px, caption needs " + std::to_string(caption) + ", cell " + std::to_string(cell));
    }
  }
  return cut;
}
