#pragma once
// What the editors' point lists share: the entry dialog preset with a row's two values, the
// selected rows removed after one question, and a row dragged within its list.

#include <QEvent>
#include <QPoint>
#include <functional>

#include "platform/text/ansi_string.h"

class TListItem;
class TListView;
class TQtListView;

// The point-entry dialog's fields take the row's two values.
void PutPointValues(const TListItem& row);
// Asks once for all selected rows and removes them on Yes; true when they went.
bool DeleteSelectedRows(TListView& rows, const AnsiString& question);

// The mouse-down and drag state of a point list (drag and drop within the list).
struct TRowDrag {
  int Row = -1;
  QPoint Start;
  bool Moving = false;
};
// The list viewport's mouse event; a drag that ends on the list calls dropped with the row
// under the mouse (-1: none). True when the event was taken.
bool PointListMouse(TQtListView& view, QEvent* event, TRowDrag& drag, const std::function<void(int target)>& dropped);
