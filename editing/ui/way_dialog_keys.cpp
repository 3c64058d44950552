// The way editor's keyboard: the key filters of its boxes, the type-ahead of its drop-down
// lists, the letters that tick markings, and the keys and drags of the point lists.

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimer>

#include "editing/number_keys.h"
#include "editing/ui/combo_type_ahead.h"
#include "editing/ui/point_list_editing.h"
#include "editing/ui/typed_keys.h"
#include "editing/ui/way_dialog.h"
#include "platform/graphics/qt_string.h"
#include "platform/ui/qt_list_view.h"

// One key of a type-ahead search, shared by four boxes. The timer is stopped during the work and
// started again at the end, so the collected text lasts until a pause in typing.
void TFCesta::CTypKeyPress(QComboBox& box, char32_t key) {
  THledani->stop();
  const bool place = &box == CUzel1 || &box == CUzel2;
  // Only the place boxes call for a recompute. If a row is found, PlaceChosen does it and clears
  // the flag; if none is, THledaniTimer does it later.
  PendingRecompute = place;
  const int found = ComboTypeAhead(box, TypeAheadText, key);
  if (found >= 0) {
    {
      // The handler is called by hand below. With the signals blocked it runs once, and it also
      // runs when the found row was already the current one.
      const QSignalBlocker quiet(&box);
      box.setCurrentIndex(found);
    }
    if (&box == CUzel1) CUzel1Select();
    if (&box == CUzel2) CUzel2Select();
    if (&box == CTyp) CTypSelect();
    if (&box == CSpecialniCesta) CSpecialniCestaSelect();
  }
  // Must come last, because PlaceChosen stops this timer.
  THledani->start();
}

// Code 3 flips row 2. A key without a marking gives a code outside the rows and is ignored.
void TFCesta::ToggleMarking(TListView& list, int code) {
  if (Mode == 2 || code < 1 || code > list.Count()) return;
  TListItem* row = list.Item(code - 1);
  row->SetChecked(!row->Checked());
}

void TFCesta::LVZnaceniPesiKeyPress(char32_t key) { ToggleMarking(LVZnaceniPesi->List(), HikingMarkingKeyCode(key)); }

void TFCesta::LVZnaceniSportKeyPress(char32_t key) { ToggleMarking(LVZnaceniSport->List(), SkiMarkingKeyCode(key)); }

// The drag's state belongs to the caller, one for each list, because a drag stretches over several
// events.
bool TFCesta::ListMouse(TQtListView& view, QEvent* event, TRowDrag& drag) {
  return PointListMouse(view, event, drag, [this, &view](int target) { LVTvarDragDrop(view.List(), target); });
}

// Returning true swallows the event; the calls to QDialog let it go on to the widget.
bool TFCesta::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::FocusIn) {
    // Entering another field ends a type-ahead search; the ID, the coefficient and the point
    // lists leave it running.
    if (watched != EID && watched != SEKoeficientDelky && watched != LVTvar && watched != LVProfil) THledaniTimer();
    return QDialog::eventFilter(watched, event);
  }
  for (TQtListView* list : {LVZnaceniPesi, LVZnaceniSport, LVTvar, LVProfil}) {
    // A scrolling view gets its mouse events on the viewport, so the comparison is with that and
    // not with the list itself.
    if (watched != list->viewport()) continue;
    if (type == QEvent::MouseMove) LVZnaceniPesiMouseMove();
    if (list == LVTvar && Mode != 2) return ListMouse(*LVTvar, event, shapeDrag_);
    if (list == LVProfil && Mode != 2) return ListMouse(*LVProfil, event, profileDrag_);
    return QDialog::eventFilter(watched, event);
  }
  // Insert and Delete act on release; the press takes the other path below.
  if (type == QEvent::KeyRelease) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (watched == LVTvar) LVTvarKeyUp(key);
    if (watched == LVProfil) LVProfilKeyUp(key);
    return QDialog::eventFilter(watched, event);
  }
  if (type != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const auto* keyEvent = static_cast<QKeyEvent*>(event);
  if ((watched == LVTvar || watched == LVProfil) &&
      (keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter)) {
    // Enter opens the selected point. It is swallowed because OK is the default button and would
    // otherwise close the dialog.
    RowChosen(static_cast<TQtListView*>(watched)->List(), 0);
    return true;
  }
  const char32_t key = TypedKey(*keyEvent);
  // Keys that type nothing, and control characters such as Backspace (8), keep their usual effect.
  if (key == 0 || key < 32) return QDialog::eventFilter(watched, event);
  if (watched == EID) return FilterKey(*EID, key, DigitBoxKey(key));
  if (watched == EDelka) {
    // The text already in the box takes part in the decision, not just the key.
    return FilterKey(*EDelka, key, DecimalBoxKey(FromQString(TextKeptByTyping(*EDelka)), key));
  }
  if (watched == ECislaTras) return FilterKey(*ECislaTras, key, TrailNamesKey(key));
  // The spin box is no line edit and cannot go through FilterKey, so a refused key is simply
  // swallowed.
  if (watched == SEKoeficientDelky) return DigitBoxKey(key) == 0;
  // Swallowed whether or not the letter has a marking, so the view's own search by letter does not
  // move the current row.
  if (watched == LVZnaceniPesi) {
    LVZnaceniPesiKeyPress(key);
    return true;
  }
  if (watched == LVZnaceniSport) {
    LVZnaceniSportKeyPress(key);
    return true;
  }
  for (QComboBox* box : {CTyp, CUzel1, CUzel2, CSpecialniCesta}) {
    if (watched == box) {
      // Replaces the combo box's own keyboard search, which must not see the key as well.
      CTypKeyPress(*box, key);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}
