#pragma once
// What the editors' point lists share: the entry dialog preset with a row's two values, the
// selected rows removed after one question, a row dragged within its list, and the shape
// vertices dragged or inserted on the preview map.

#include <QEvent>
#include <QPoint>
#include <functional>

#include "platform/text/ansi_string.h"

class TListItem;
class TListView;
class TMapa;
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

// The marker dragged on the preview dropped at pixel x, y: the marker moves there and the
// selected vertex row, if any, takes its latitude and longitude.
void DropMarkerOnVertexRow(TMapa& map, TListView& rows, int x, int y);
// A vertex at pixel x, y inserted as row at; the new row.
TListItem* InsertVertexRowAtPixel(const TMapa& map, TListView& rows, int at, int x, int y);
