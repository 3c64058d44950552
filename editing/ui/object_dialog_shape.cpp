// The object editor's vertices: the list's operations, the import of a track, the preview
// map and the mouse on it (picking, dragging and inserting vertices, panning, zooming).

#include <QLineEdit>
#include <QPushButton>
#include <QWheelEvent>

#include "editing/point_rows.h"
#include "editing/point_values.h"
#include "editing/ui/object_dialog.h"
#include "editing/ui/open_file_choice.h"
#include "editing/ui/point_entry_dialog.h"
#include "editing/ui/point_list_editing.h"
#include "editing/ui/preview_map_view.h"
#include "gps/gps_shape.h"
#include "gps/import_error.h"
#include "gps/way_import.h"
#include "language/message_texts.h"
#include "mapview/map_view.h"
#include "model/map_object.h"
#include "model/ui/message_box.h"
#include "model/way.h"
#include "model/way_list.h"
#include "platform/files/path_names.h"
#include "platform/graphics/qt_string.h"
#include "platform/ui/qt_list_view.h"

namespace {

// The chosen filter only narrows what the dialog lists; the import goes by the file's extension,
// also under the last entry.
constexpr const char* kImportFilter =
    "OziExplorer (*.txt *.plt);;GPS eXchange (*.gpx);;Gps utility (*.gps);;GoogleEarth (*.kml *.kmz);;"
    "Všechny soubory (*.*)";
// The point-entry dialog's kind for a shape point.
constexpr int kShapePoint = 1;
// Pixels around the mouse in which a vertex is picked.
constexpr int kPickRadius = 5;

AnsiString Field(const QLineEdit* edit) { return FromQString(edit->text()); }

// Clears first, so that exactly one row is selected when LVTvarSelectItem looks at the count and
// places the marker. The row must not be null.
void SelectOnly(TQtListView& view, TListItem* row) {
  view.List().ClearSelection();
  row->SetSelected(true);
  view.scrollTo(view.Model().index(row->Index(), 0));
}

}  // namespace

// Filling is set because ShapeFromList returns at once under it, so half-filled rows cannot
// overwrite the vertices. The earlier value is put back for FormShow, which is still filling.
void TFObjekt::FillVertexRows() {
  const bool filling = Filling;
  Filling = true;
  FillShapeRows(LVTvar->List(), *Object->Vertices);
  Filling = filling;
}

// Carries the rows over into the object's vertices; list operations change the rows first and then
// call this. recreate builds a new map, which is zoomed to the object anyway, fit zooms the
// existing one, and redraw comes last to show the result. Reversing asks for no fit, as the same
// points cover the same extent.
void TFObjekt::ShapeFromList(bool recreate, bool fit, bool redraw) {
  if (Filling) return;
  ShapeFromRows(LVTvar->List(), *Object->Vertices);
  if (recreate) CreatePreview();
  if (fit && PreviewMap() != nullptr) {
    PreviewMap()->ZoomToObject(Object);
    PreviewMap()->UpdateScrollBars();
  }
  if (redraw) DrawPreview();
}

// ---- The list's operations.

void TFObjekt::BTvarPridejClick() {
  if (Mode == 2 || FProfilTvar == nullptr || !FProfilTvar->Execute(kShapePoint, false)) return;
  TListView& rows = LVTvar->List();
  InsertPointRow(rows, rows.Count(), Field(FProfilTvar->E1), Field(FProfilTvar->E2));
  ShapeFromList(false, true, true);
}

void TFObjekt::BTvarUpravClick() {
  TListView& rows = LVTvar->List();
  // Editing needs exactly one row, as the dialog holds a single pair of values.
  if (Mode == 2 || FProfilTvar == nullptr || rows.SelCount() != 1) return;
  TListItem* row = rows.Selected();
  // Puts the row's present values into the entry dialog, so it has to come before Execute.
  PutPointValues(*row);
  if (!FProfilTvar->Execute(kShapePoint, true)) return;
  row->SubItems[0] = Field(FProfilTvar->E1);
  row->SubItems[1] = Field(FProfilTvar->E2);
  row->Update();
  if (TMapa* map = PreviewMap()) {
    // The columns run latitude, then longitude, so x comes from column 1 and y from column 0: a
    // row of 50 and 14 takes y from the 50 and x from the 14.
    map->MarkerPoint.x = RowValue(*row, 1);
    map->MarkerPoint.y = RowValue(*row, 0);
  }
  ShapeFromList(false, true, true);
}

void TFObjekt::BTvarOdstranClick() {
  if (Mode == 2) return;
  // The vertices are rewritten only if rows were really deleted.
  if (DeleteSelectedRows(LVTvar->List(), Messages->Text("OdstranitBod"))) ShapeFromList(false, true, true);
}

void TFObjekt::BTvarPredClick() {
  TListView& rows = LVTvar->List();
  const int i = rows.ItemIndex();
  // Covers both no current row (-1) and the first row, which has nothing above it.
  if (Mode == 2 || i <= 0) return;
  SwapPointRows(rows, i, i - 1);
  ShapeFromList(false, true, true);
}

void TFObjekt::BTvarZaClick() {
  TListView& rows = LVTvar->List();
  const int i = rows.ItemIndex();
  // With 4 rows, index 3 is the last and has nothing to swap with.
  if (Mode == 2 || i < 0 || i >= rows.Count() - 1) return;
  SwapPointRows(rows, i, i + 1);
  ShapeFromList(false, true, true);
}

void TFObjekt::BTvarOtocClick() {
  if (Mode == 2) return;
  ReverseShapeRows(LVTvar->List());
  ShapeFromList(false, false, true);
}

void TFObjekt::LVTvarDragDrop(int target) {
  if (Mode == 2 || !DropSelectedRow(LVTvar->List(), target)) return;
  ShapeFromList(true, false, true);
}

void TFObjekt::LVTvarKeyUp(int key) {
  if (key == Qt::Key_Insert && BTvarPridej->isEnabled() && Mode != 2) BTvarPridejClick();
  if (key == Qt::Key_Delete && BTvarOdstran->isEnabled() && Mode != 2) BTvarOdstranClick();
}

void TFObjekt::LVTvarMouseMove() { MouseOverMap = false; }

// The marker stands for a single selected vertex. When the selection becomes empty the flag is
// cleared without drawing, so a clear followed by a select, as in SelectOnly, draws once.
void TFObjekt::LVTvarSelectItem(TListItem* item, bool selected) {
  if (Mode == 2) return;
  TMapa* map = PreviewMap();
  if (map == nullptr) return;
  TListView& rows = LVTvar->List();
  if (selected && item != nullptr && rows.SelCount() == 1) {
    map->ShowMarker = true;
    map->MarkerPoint.x = RowValue(*item, 1);
    map->MarkerPoint.y = RowValue(*item, 0);
    DrawPreview();
  } else if (map->ShowMarker) {
    map->ShowMarker = false;
    if (rows.SelCount() > 1) DrawPreview();
  }
}

// ---- The import.

void TFObjekt::BTvarImportClick() {
  if (Mode == 2) return;
  const AnsiString file = ChooseOpenFile(this, kImportFilter, OpenFolder);
  if (file.empty()) return;
  // Lower case makes ".GPX" and ".gpx" choose the same importer.
  const AnsiString extension = LowerCase(ExtractFileExt(file));
  try {
    if (extension == ".gps") {
      Object->Vertices->DeleteAll();
      ImportShapeFromGps(*Object->Vertices, file, true);
    } else if (TUkazateleNaHrany ways; ImportWaysByExtension(extension, ways, file, 0, 0, false)) {
      THrana* first = ways.First();
      // Only the first way's shape is used. It is cloned because the ways are deleted next; after
      // that, first is compared with null but no longer followed.
      if (first != nullptr) Object->Vertices = first->Shape->Clone();
      ways.DeleteAll();
      if (first == nullptr) return;
    } else {
      return;
    }
  } catch (const EImportError& error) {
    if (FZprava != nullptr) FZprava->Execute(error.what(), 2, 0);
    return;
  }
  // The rows must be rebuilt before the map is used again: a click looks up a row by its vertex
  // pointer, and the import has replaced the vertices.
  FillVertexRows();
  CreatePreview();
  DrawPreview();
}

// ---- The preview.

void TFObjekt::CreatePreview() {
  Preview.Icons = Images;
  Preview.DpiFactor = ImageDpiFactor();
  // The picture takes the widget's present size before the map is created and zoomed to the
  // object.
  Preview.Image.SetSize(IMapa->PBMapa->width(), IMapa->PBMapa->height());
  TMapa& map = Preview.Create(Region, Catalogue);
  // A viewed object is not announced to the map as being edited.
  if (Mode != 2) map.EditedObject = Object;
  map.ZoomToObject(Object);
  map.UpdateScrollBars();
}

void TFObjekt::DrawPreview() { Preview.Redraw(); }

void TFObjekt::FormResize() {
  // A resize can arrive while the form is still filling or before its first map exists; FormShow
  // then creates the preview at the current size.
  if (Filling || PreviewMap() == nullptr) return;
  Preview.Resize(IMapa->PBMapa->width(), IMapa->PBMapa->height());
  DrawPreview();
}

void TFObjekt::IMapaMouseDown(Qt::MouseButton button, int x, int y) {
  TMapa* map = PreviewMap();
  if (map == nullptr || button != Qt::LeftButton) return;
  // Kept so that IMapaMouseUp can tell a plain click from a drag.
  DownX = LastX = x;
  DownY = LastY = y;
  TListView& rows = LVTvar->List();
  if (Mode != 2) {
    // Tested before the vertices, because the marker lies on the selected one: the other way
    // round, pressing on it would just select the row again and never start a drag.
    if (map->IsOnMarker(x, y) && rows.SelCount() > 0) {
      DraggingMarker = true;
      Preview.ShowDragRect(x, y);
      return;
    }
    // A vertex 3 pixels to the side is picked, one 8 pixels away is not. A press on a vertex ends
    // here and never pans; elsewhere it begins a pan, which is also what viewing allows.
    if (TBod* near = map->PointNear(x, y, Object->Vertices.get(), kPickRadius)) {
      if (TListItem* row = rows.FindData(near)) SelectOnly(*LVTvar, row);
      return;
    }
  }
  Panning = Preview.BeginPan(x, y);
}

void TFObjekt::IMapaMouseMove(int x, int y) { FollowPreviewMouse(x, y); }

// Qt sends the double click before the final release, so this only arms the insertion and
// IMapaMouseUp carries it out.
void TFObjekt::PBMapaDblClick() { InsertArmed = true; }

void TFObjekt::IMapaMouseUp(Qt::MouseButton button, int x, int y) {
  TMapa* map = PreviewMap();
  if (map == nullptr || button != Qt::LeftButton) return;
  TListView& rows = LVTvar->List();
  if (DraggingMarker) {
    Preview.HideDragRect();
    DropMarkerOnVertexRow(*map, rows, x, y);
    ShapeFromList(false, false, true);
  } else if (InsertArmed && Mode != 2) {
    // The nearest segment of the object decides between which vertices the new row goes.
    TListItem* row = InsertVertexRowAtPixel(*map, rows, map->NearestObjectSegment(x, y, Object), x, y);
    // Stores the new vertex without drawing; selecting its row next moves the marker and redraws,
    // with the vertex already in the shape.
    ShapeFromList(false, false, false);
    SelectOnly(*LVTvar, row);
  } else if (Panning) {
    Preview.EndPan();
  }
  // Cleared after every left release, whichever branch ran, so that no drag or armed insertion
  // carries over to the next press.
  Panning = DraggingMarker = InsertArmed = false;
  IMapa->PBMapa->unsetCursor();
  // A press and release on the same pixel counts as a click and moves the focus to OK; after a
  // drag the focus stays where it was.
  if (x == DownX && y == DownY) BOK->setFocus();
}
