// The way editor's keyboard: the key filters of its boxes, the type-ahead of its drop-down
// lists, the letters that tick markings, and the keys and drags of the point lists.

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTimer>

#include "editing/number_keys.h"
#include "editing/ui/place_combo_model.h"
#include "editing/ui/way_dialog.h"
#include "platform/graphics/qt_string.h"
#include "platform/ui/qt_list_view.h"

namespace {

char32_t TypedKey(const QKeyEvent& event) {
  const QList<uint> code = event.text().toUcs4();
  return code.isEmpty() ? 0 : static_cast<char32_t>(code.first());
}

// A filter's answer for a line edit: the key kept, replaced or dropped; true when handled.
bool FilterKey(QLineEdit& edit, char32_t typed, char32_t passed) {
  if (passed == 0) return true;
  if (passed == typed) return false;
  edit.insert(QString::fromUcs4(&passed, 1));
  return true;
}

}  // namespace

void TFCesta::CTypKeyPress(QComboBox& box, char32_t key) {
  THledani->stop();
  const bool place = &box == CUzel1 || &box == CUzel2;
  PendingRecompute = place;
  TypeAheadText += FromQString(QString::fromUcs4(&key, 1).toLower());
  const QString wanted = ToQString(TypeAheadText);
  int found = -1;
  if (place) {
    found = static_cast<TPlaceComboModel*>(box.model())->FirstBeginningWith(wanted);
  } else {
    for (int i = 0; i < box.count() && found < 0; ++i) {
      if (box.itemText(i).toLower().startsWith(wanted)) found = i;
    }
  }
  if (found >= 0) {
    {
      const QSignalBlocker quiet(&box);
      box.setCurrentIndex(found);
    }
    if (&box == CUzel1) CUzel1Select();
    if (&box == CUzel2) CUzel2Select();
    if (&box == CTyp) CTypSelect();
    if (&box == CSpecialniCesta) CSpecialniCestaSelect();
  }
  THledani->start();
}

void TFCesta::ToggleMarking(TListView& list, int code) {
  if (Mode == 2 || code < 1 || code > list.Count()) return;
  TListItem* row = list.Item(code - 1);
  row->SetChecked(!row->Checked());
}

void TFCesta::LVZnaceniPesiKeyPress(char32_t key) { ToggleMarking(LVZnaceniPesi->List(), HikingMarkingKeyCode(key)); }

void TFCesta::LVZnaceniSportKeyPress(char32_t key) { ToggleMarking(LVZnaceniSport->List(), SkiMarkingKeyCode(key)); }

bool TFCesta::ListMouse(TQtListView& view, QEvent* event, TRowDrag& drag) {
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
      const bool dropped = drag.Moving && mouse->button() == Qt::LeftButton;
      drag = {};
      if (dropped) LVTvarDragDrop(view.List(), view.indexAt(at).row());
      return dropped;
    }
    default:
      return false;
  }
}

bool TFCesta::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::FocusIn) {
    // Entering another field ends a type-ahead search; the ID, the coefficient and the point
    // lists leave it running.
    if (watched != EID && watched != SEKoeficientDelky && watched != LVTvar && watched != LVProfil) THledaniTimer();
    return QDialog::eventFilter(watched, event);
  }
  for (TQtListView* list : {LVZnaceniPesi, LVZnaceniSport, LVTvar, LVProfil}) {
    if (watched != list->viewport()) continue;
    if (type == QEvent::MouseMove) LVZnaceniPesiMouseMove();
    if (list == LVTvar && Mode != 2) return ListMouse(*LVTvar, event, shapeDrag_);
    if (list == LVProfil && Mode != 2) return ListMouse(*LVProfil, event, profileDrag_);
    return QDialog::eventFilter(watched, event);
  }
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
    RowChosen(static_cast<TQtListView*>(watched)->List(), 0);
    return true;
  }
  const char32_t key = TypedKey(*keyEvent);
  if (key == 0 || key < 32) return QDialog::eventFilter(watched, event);
  if (watched == EID) return FilterKey(*EID, key, DigitBoxKey(key));
  if (watched == EDelka) {
    QString kept = EDelka->text();
    if (EDelka->hasSelectedText()) kept.remove(EDelka->selectionStart(), EDelka->selectedText().size());
    return FilterKey(*EDelka, key, DecimalBoxKey(FromQString(kept), key));
  }
  if (watched == ECislaTras) return FilterKey(*ECislaTras, key, TrailNamesKey(key));
  if (watched == SEKoeficientDelky) return DigitBoxKey(key) == 0;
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
      CTypKeyPress(*box, key);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}
