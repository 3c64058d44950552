// The mouse on the way editor's two pictures: picking, dragging and inserting points, panning
// and zooming the preview map, and the new picture sizes after a resize.

#include <QComboBox>
#include <QScrollBar>
#include <QTabWidget>
#include <QWheelEvent>

#include "editing/point_rows.h"
#include "editing/point_values.h"
#include "editing/ui/point_list_editing.h"
#include "editing/ui/preview_map_view.h"
#include "editing/ui/way_dialog.h"
#include "mapview/map_view.h"
#include "model/way.h"
#include "platform/ui/qt_list_view.h"
#include "routing/profile.h"

namespace {

// Pixels around the mouse in which a point is picked.
constexpr int kPickRadius = 5;

// Clearing first leaves exactly one row selected, which the selection handlers require before they
// show a marker. The row must not be null.
void SelectOnly(TQtListView& view, TListItem* row) {
  TListView& list = view.List();
  list.ClearSelection();
  row->SetSelected(true);
  view.setFocus();
  view.scrollTo(view.Model().index(row->Index(), 0));
}

// Matches by the address of the point, not by its coordinates, so two points at the same spot stay
// apart.
TListItem* RowOfData(TListView& list, const void* data) { return data != nullptr ? list.FindData(data) : nullptr; }

}  // namespace

// Tries three things in order: dragging the marker of a selected row, picking a point near the
// mouse, and panning. When viewing, the first two are skipped and the press pans even on top of a
// point.
void TFCesta::PBMapaMouseDown(Qt::MouseButton button, int x, int y) {
  TMapa* map = PreviewMap();
  if (map == nullptr || button != Qt::LeftButton) return;
  DownX = LastX = x;
  DownY = LastY = y;
  TListView& rows = LVTvar->List();
  if (map->IsOnMarker(x, y) && rows.SelCount() > 0 && Mode != 2) {
    DraggingMarker = true;
    Preview.ShowDragRect(x, y);
    return;
  }
  TBod* near = map->PointNear(x, y, Way->Shape.get(), kPickRadius);
  if (near != nullptr && Mode != 2) {
    if (TListItem* row = RowOfData(rows, near)) SelectOnly(*LVTvar, row);
    // A point under the mouse ends the press here even if no row belongs to it, so the map does
    // not pan.
    return;
  }
  Panning = Preview.BeginPan(x, y);
}

void TFCesta::PBMapaMouseMove(int x, int y) { FollowPreviewMouse(x, y); }

// Qt sends the double-click before the second release, so the flag waits for that release, which
// brings the position of the new point.
void TFCesta::PBMapaDblClick() { InsertArmed = true; }

// Finishes whatever the press or the double-click began. A marker drag goes before an insertion,
// and an insertion before the end of a pan.
void TFCesta::PBMapaMouseUp(Qt::MouseButton button, int x, int y) {
  TMapa* map = PreviewMap();
  if (map == nullptr || button != Qt::LeftButton) return;
  TListView& rows = LVTvar->List();
  if (DraggingMarker) {
    Preview.HideDragRect();
    DropMarkerOnVertexRow(*map, rows, x, y);
    ShapeFromList(false, true);
  } else if (InsertArmed && Mode != 2) {
    TListItem* row = InsertVertexRowAtPixel(*map, rows, map->NearestWaySegment(x, y, Way), x, y);
    // Stored without drawing, since selecting the new row brings the redraw together with its
    // marker.
    ShapeFromList(false, false);
    SelectOnly(*LVTvar, row);
  } else if (Panning) {
    Preview.EndPan();
  }
  // Cleared whichever branch ran, so a leftover flag cannot affect the next click.
  Panning = DraggingMarker = InsertArmed = false;
  IMapa->PBMapa->unsetCursor();
}

// Despite its name it serves four lists: eventFilter calls it when the mouse moves over one of
// them, which means it has left the map.
void TFCesta::LVZnaceniPesiMouseMove() { MouseOverMap = false; }

void TFCesta::IProfilMouseDown(Qt::MouseButton button, int x, int y) {
  TProfil* profile = PreviewProfile.get();
  if (profile == nullptr || button != Qt::LeftButton) return;
  DownX = LastX = x;
  DownY = LastY = y;
  TListView& rows = LVProfil->List();
  if (profile->IsOnMarker(x, y) && rows.SelCount() > 0 && Mode != 2) {
    DraggingMarker = true;
    // During a drag just this rectangle is repainted; the curve is not computed again until the
    // button is released.
    ProfileRect = {true, x, y};
    PBProfil->update();
    return;
  }
  TBod* near = profile->FindPointNear(x, y, *Way->Profile, kPickRadius);
  if (near != nullptr && Mode != 2) {
    if (TListItem* row = RowOfData(rows, near)) SelectOnly(*LVProfil, row);
  }
}

void TFCesta::IProfilMouseMove(int x, int y) {
  if (DraggingMarker) {
    ProfileRect = {true, x, y};
    PBProfil->update();
  }
  LastX = x;
  LastY = y;
}

void TFCesta::PBProfilDblClick() { InsertArmed = true; }

// Moves the dragged profile point or inserts a new one. The rows must stay in order of distance,
// so a position that would break the order is not taken.
void TFCesta::IProfilMouseUp(Qt::MouseButton button, int x, int y) {
  TProfil* profile = PreviewProfile.get();
  if (profile == nullptr || button != Qt::LeftButton) return;
  TListView& rows = LVProfil->List();
  if (DraggingMarker) {
    const TBod marker = profile->SetMarkerAtPixel(x, y);
    ProfileRect.Shown = false;
    PBProfil->update();
    if (TListItem* row = rows.Selected()) {
      const int i = row->Index();
      // The point may move between its neighbours; 0 and the way's length stand in for a missing
      // one. With rows at 1, 2.5 and 4, the middle one can go to 3.1, but at 4.3 it is refused.
      const double lower = i > 0 ? RowValue(*rows.Item(i - 1), 0) : 0;
      const double upper = i + 1 < rows.Count() ? RowValue(*rows.Item(i + 1), 0) : Way->Length;
      if (lower < marker.x && marker.x < upper) {
        row->SubItems[0] = RoundedValueText(marker.x, DistanceDecimals);
        row->SubItems[1] = RoundedValueText(marker.y, 0);
        row->Update();
        // Read back from the row, so that the marker sits on the rounded values that are stored,
        // not on the raw pixel.
        profile->MarkerPoint.x = RowValue(*row, 0);
        profile->MarkerPoint.y = RowValue(*row, 1);
        ProfileFromList();
      } else {
        // Refused: the row was not touched, and the marker returns to its values.
        profile->MarkerPoint.x = RowValue(*row, 0);
        profile->MarkerPoint.y = RowValue(*row, 1);
        RedrawPreview();
      }
    }
  } else if (InsertArmed && Mode != 2) {
    double km = 0;
    double height = 0;
    profile->PixelToValues(x, y, km, height);
    // A new point lies strictly inside the way; a double-click at or beyond its ends adds nothing.
    if (0 < km && km < Way->Length) {
      const AnsiString distance = RoundedValueText(km, DistanceDecimals);
      // The place in the list is found from the rounded distance, the value the row will hold, so
      // order and shown numbers agree.
      TListItem* row = InsertPointRow(rows, ProfileInsertIndex(rows, ValueOfText(distance)), distance,
                                      RoundedValueText(height, 0));
      // The profile takes in the new row before the selection puts the marker on it.
      ProfileFromList();
      SelectOnly(*LVProfil, row);
    }
  }
  DraggingMarker = InsertArmed = false;
}

void TFCesta::FormResize() {
  // Ignored while the fields are being filled and while there is no map.
  if (Filling || PreviewMap() == nullptr) return;
  ProfileImage.SetSize(PBProfil->width(), PBProfil->height());
  Preview.Resize(IMapa->PBMapa->width(), IMapa->PBMapa->height());
  // The curve was computed for the old picture size, so a new profile is made after SetSize.
  if (WayRoute != nullptr) CreateProfile();
  RedrawPreview();
}
