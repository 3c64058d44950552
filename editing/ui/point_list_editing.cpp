/*
 * Helpers for lists of points whose rows hold their two values as the first two sub-items. One
 * copies a row into the entry dialog, one deletes the selected rows after a single question, and
 * PointListMouse turns raw viewport events into a row drag. That drag's state lives in the
 * caller's TRowDrag, so the same object must be passed for press, move and release. The last two
 * turn a pixel of the preview map into rounded latitude and longitude text.
 */
#include "editing/ui/point_list_editing.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>

#include "editing/point_rows.h"
#include "editing/point_values.h"
#include "editing/ui/point_entry_dialog.h"
#include "mapview/map_view.h"
#include "model/ui/message_box.h"
#include "platform/graphics/qt_string.h"
#include "platform/ui/qt_list_view.h"

void PutPointValues(const TListItem& row) {
  FProfilTvar->E1->setText(ToQString(row.SubItems.Count() > 0 ? row.SubItems[0] : AnsiString()));
  FProfilTvar->E2->setText(ToQString(row.SubItems.Count() > 1 ? row.SubItems[1] : AnsiString()));
}

bool DeleteSelectedRows(TListView& rows, const AnsiString& question) {
  if (rows.SelCount() == 0 || FZprava == nullptr || FZprava->Execute(question, 0, 2) != 0) return false;
  // From the last row up, because a deletion shifts the rows below it and would make an ascending
  // loop skip some.
  for (int i = rows.Count() - 1; i >= 0; --i) {
    if (rows.Item(i)->Selected()) rows.Delete(i);
  }
  return true;
}

bool PointListMouse(TQtListView& view, QEvent* event, TRowDrag& drag, const std::function<void(int target)>& dropped) {
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
    return false;
  auto* mouse = static_cast<QMouseEvent*>(event);
  const QPoint at = mouse->position().toPoint();
  switch (type) {
    case QEvent::MouseButtonPress:
      drag = {};
      if (mouse->button() == Qt::LeftButton) {
        drag.Row = view.indexAt(at).row();
        drag.Start = at;
      }
      return false;
    case QEvent::MouseMove:
      if (drag.Row >= 0 && (mouse->buttons() & Qt::LeftButton) &&
          (at - drag.Start).manhattanLength() >= QApplication::startDragDistance())
        drag.Moving = true;
      return drag.Moving;
    case QEvent::MouseButtonRelease: {
      const bool ended = drag.Moving && mouse->button() == Qt::LeftButton;
      // Reset before the callback, so dropped already runs with no drag pending; ended keeps the
      // outcome.
      drag = {};
      if (ended) dropped(view.indexAt(at).row());
      return ended;
    }
    default:
      return false;
  }
}

void DropMarkerOnVertexRow(TMapa& map, TListView& rows, int x, int y) {
  const TBod point = map.SetMarkerFromPixel(x, y);
  if (TListItem* row = rows.Selected()) {
    // The point's y is the latitude and goes first, x the longitude.
    row->SubItems[0] = RoundedValueText(point.y, CoordinateDecimals);
    row->SubItems[1] = RoundedValueText(point.x, CoordinateDecimals);
    row->Update();
  }
}

TListItem* InsertVertexRowAtPixel(const TMapa& map, TListView& rows, int at, int x, int y) {
  double lon = 0;
  double lat = 0;
  map.PixelToGeo(x, y, lon, lat);
  return InsertPointRow(rows, at, RoundedValueText(lat, CoordinateDecimals), RoundedValueText(lon, CoordinateDecimals));
}
