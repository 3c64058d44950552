// The way editor's point lists: adding, editing, removing, moving and reversing points, the
// markers of a single selection, and reversing the whole way.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "editing/point_rows.h"
#include "editing/point_values.h"
#include "editing/ui/place_combo_model.h"
#include "editing/ui/point_entry_dialog.h"
#include "editing/ui/point_list_editing.h"
#include "editing/ui/way_dialog.h"
#include "language/message_texts.h"
#include "mapview/map_view.h"
#include "model/time_text.h"
#include "model/ui/message_box.h"
#include "model/way.h"
#include "platform/graphics/qt_string.h"
#include "platform/ui/qt_list_view.h"
#include "routing/profile.h"

namespace {

// The point-entry dialog's kinds.
constexpr int kProfilePoint = 0;
constexpr int kShapePoint = 1;

AnsiString Field(const QLineEdit* edit) { return FromQString(edit->text()); }

}  // namespace

// The new point goes to the end, because a shape's order is the course of the way and cannot be
// told from the coordinates. The move buttons or a drag take it elsewhere.
void TFCesta::AddShapePoint() {
  if (Mode == 2 || FProfilTvar == nullptr || !FProfilTvar->Execute(kShapePoint, false)) return;
  TListView& rows = LVTvar->List();
  InsertPointRow(rows, rows.Count(), Field(FProfilTvar->E1), Field(FProfilTvar->E2));
  ShapeFromList(false, true);
}

// Profile points are ordered by distance, so the typed distance decides the row: 2 goes between 1
// and 3.
void TFCesta::AddProfilePoint() {
  if (Mode == 2 || FProfilTvar == nullptr || !FProfilTvar->Execute(kProfilePoint, false)) return;
  TListView& rows = LVProfil->List();
  const int at = ProfileInsertIndex(rows, ValueOfText(Field(FProfilTvar->E1)));
  TListItem* row = InsertPointRow(rows, at, Field(FProfilTvar->E1), Field(FProfilTvar->E2));
  ProfileFromList();
  // Selected after the profile has been computed, so that the marker is drawn on the new curve.
  rows.SetItemIndex(row->Index());
}

// Works on exactly one selected row and changes it in place, since new coordinates do not alter
// its position in the order.
void TFCesta::EditShapePoint() {
  TListView& rows = LVTvar->List();
  if (Mode == 2 || FProfilTvar == nullptr || rows.SelCount() != 1) return;
  TListItem* row = rows.Selected();
  // Fills the entry dialog with the row's present values, so it has to come before Execute.
  PutPointValues(*row);
  if (!FProfilTvar->Execute(kShapePoint, true)) return;
  row->SubItems[0] = Field(FProfilTvar->E1);
  row->SubItems[1] = Field(FProfilTvar->E2);
  row->Update();
  ShapeFromList(false, true);
}

// A changed distance may belong elsewhere in the list, so the row is removed and inserted anew.
// Cancelling the entry dialog returns before anything is removed.
void TFCesta::EditProfilePoint() {
  TListView& rows = LVProfil->List();
  if (Mode == 2 || FProfilTvar == nullptr || rows.SelCount() != 1) return;
  TListItem* row = rows.Selected();
  PutPointValues(*row);
  if (!FProfilTvar->Execute(kProfilePoint, true)) return;
  rows.Delete(row->Index());
  // Searched after the deletion, so the old row neither counts nor shifts the index. The pointer
  // to it must not be used from here on.
  const int at = ProfileInsertIndex(rows, ValueOfText(Field(FProfilTvar->E1)));
  TListItem* moved = InsertPointRow(rows, at, Field(FProfilTvar->E1), Field(FProfilTvar->E2));
  ProfileFromList();
  rows.SetItemIndex(moved->Index());
}

void TFCesta::DeleteShapePoints() {
  if (Mode == 2) return;
  // The way is rewritten just when rows were really removed.
  if (DeleteSelectedRows(LVTvar->List(), Messages->Text("OdstranitBod"))) ShapeFromList(false, true);
}

void TFCesta::DeleteProfilePoints() {
  if (Mode == 2) return;
  if (DeleteSelectedRows(LVProfil->List(), Messages->Text("OdstranitBod"))) ProfileFromList();
}

void TFCesta::BTvarPridejClick() { AddShapePoint(); }
void TFCesta::BTvarUpravClick() { EditShapePoint(); }
void TFCesta::BTvarOdstranClick() { DeleteShapePoints(); }
void TFCesta::BProfilPridejClick() { AddProfilePoint(); }
void TFCesta::BProfilUpravClick() { EditProfilePoint(); }
void TFCesta::BProfilOdstranClick() { DeleteProfilePoints(); }

// Moves the current row one up, in the profile or the shape. The test covers both no row (-1) and
// the first one, which has nowhere to go.
void TFCesta::BProfilPredClick(bool fromProfile) {
  if (Mode == 2) return;
  TListView& rows = (fromProfile ? LVProfil : LVTvar)->List();
  const int i = rows.ItemIndex();
  if (i <= 0) return;
  SwapPointRows(rows, i, i - 1);
  if (fromProfile)
    ProfileFromList();
  else
    ShapeFromList(false, true);
}

void TFCesta::BProfilZaClick(bool fromProfile) {
  if (Mode == 2) return;
  TListView& rows = (fromProfile ? LVProfil : LVTvar)->List();
  const int i = rows.ItemIndex();
  // No current row, or already the last one.
  if (i < 0 || i >= rows.Count() - 1) return;
  SwapPointRows(rows, i, i + 1);
  if (fromProfile)
    ProfileFromList();
  else
    ShapeFromList(false, true);
}

// The keys follow the buttons: a disabled button disables its key too.
void TFCesta::LVTvarKeyUp(int key) {
  if (key == Qt::Key_Insert && BTvarPridej->isEnabled()) AddShapePoint();
  if (key == Qt::Key_Delete && BTvarOdstran->isEnabled()) DeleteShapePoints();
}

void TFCesta::LVProfilKeyUp(int key) {
  if (key == Qt::Key_Insert && BProfilPridej->isEnabled()) AddProfilePoint();
  if (key == Qt::Key_Delete && BProfilOdstran->isEnabled()) DeleteProfilePoints();
}

void TFCesta::LVTvarDragDrop(TListView& list, int target) {
  if (Mode == 2 || !DropSelectedRow(list, target)) return;
  // One handler serves both lists, so the list's address tells which part of the way to store.
  if (&list == &LVProfil->List())
    ProfileFromList();
  else
    ShapeFromList(false, true);
}

// The marker stands for a single selected point; with several selected, or none, it is switched
// off.
void TFCesta::LVTvarSelectItem(TListItem* item, bool selected) {
  if (Mode == 2) return;
  TMapa* map = PreviewMap();
  TListView& rows = LVTvar->List();
  if (selected && item != nullptr && rows.SelCount() == 1 && map != nullptr) {
    map->ShowMarker = true;
    // The columns are crossed: a shape row's second value is the map's x and its first is y.
    // Profile rows are not crossed.
    map->MarkerPoint.x = RowValue(*item, 1);
    map->MarkerPoint.y = RowValue(*item, 0);
    RedrawPreview();
  } else if (map != nullptr && map->ShowMarker) {
    map->ShowMarker = false;
    // With one row or none selected no drawing is done here; a row selected next draws the map
    // itself, which saves a second redraw.
    if (rows.SelCount() > 1) RedrawPreview();
  }
}

void TFCesta::LVProfilSelectItem(TListItem* item, bool selected) {
  if (Mode == 2) return;
  TListView& rows = LVProfil->List();
  TProfil* profile = PreviewProfile.get();
  // The same rule as for the shape, but the profile may not exist yet while the way is incomplete.
  if (selected && item != nullptr && rows.SelCount() == 1 && profile != nullptr) {
    profile->MarkerOn = true;
    profile->MarkerPoint.x = RowValue(*item, 0);
    profile->MarkerPoint.y = RowValue(*item, 1);
    RedrawPreview();
  } else if (profile != nullptr && profile->MarkerOn) {
    profile->MarkerOn = false;
    if (rows.SelCount() > 1) RedrawPreview();
  }
}

// Turns the order of the shape alone; ends, times and profile stay.
void TFCesta::BTvarOtocClick() {
  if (Mode == 2) return;
  ReverseShapeRows(LVTvar->List());
  ShapeFromList(false, true);
}

// Turns profile and shape, leaving the ends and the times. The length is handed over because
// profile distances count from the start of the way and have to be counted from its other end.
void TFCesta::BOtocVseClick() {
  if (Mode == 2) return;
  ReverseProfileRows(LVProfil->List(), Way->Length);
  ProfileFromList();
  ReverseShapeRows(LVTvar->List());
  ShapeFromList(false, true);
}

// Makes the way run from its second place to its first: boxes, places, IDs, profile, shape and
// both times change together, followed by a single rebuild of the preview.
void TFCesta::BOtocMistaClick() {
  if (Mode == 2) return;
  {
    // Without the blockers the first setCurrentIndex could run PlaceChosen while both boxes show
    // the same place.
    const QSignalBlocker quiet1(CUzel1);
    const QSignalBlocker quiet2(CUzel2);
    const int first = CUzel1->currentIndex();
    CUzel1->setCurrentIndex(CUzel2->currentIndex());
    CUzel2->setCurrentIndex(first);
  }
  // Kept because the next line overwrites Place1.
  TUzel* first = Way->Place1;
  Way->SetPlace(1, Way->Place2);
  Way->SetPlace(2, first);
  std::swap(Way->Place1Id, Way->Place2Id);
  ReverseProfileRows(LVProfil->List(), Way->Length);
  ReverseShapeRows(LVTvar->List());
  // Keeps the time handlers from parsing the texts back and redrawing a half-turned way. It must
  // be false again before ProfileFromList and ShapeFromList, which store nothing while it is set.
  Filling = true;
  std::swap(Way->TimeThere, Way->TimeBack);
  ECasTam->setText(ToQString(MinutesToText(Way->TimeThere)));
  ECasZpet->setText(ToQString(MinutesToText(Way->TimeBack)));
  Filling = false;
  ProfileFromList();
  // No drawing here, since RecomputePreview rebuilds the map straight after.
  ShapeFromList(false, false);
  RecomputePreview();
}

// Enter in a point list leads here from eventFilter; the list's address tells which editor to
// open, and the second argument is not used.
void TFCesta::RowChosen(TListView& list, int) {
  if (&list == &LVTvar->List()) EditShapePoint();
  if (&list == &LVProfil->List()) EditProfilePoint();
}
