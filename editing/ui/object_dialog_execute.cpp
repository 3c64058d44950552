// The object editor's call: Execute, filling the fields, the kind and type with the name
// mode they bring, the ID proposals and OK.

#include <array>

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "editing/number_keys.h"
#include "editing/object_checks.h"
#include "editing/ui/combo_type_ahead.h"
#include "editing/ui/editor_names.h"
#include "editing/ui/object_dialog.h"
#include "editing/ui/preview_map_view.h"
#include "editing/ui/typed_keys.h"
#include "language/message_texts.h"
#include "model/map_object.h"
#include "model/map_object_list.h"
#include "model/name_tables.h"
#include "model/ui/message_box.h"
#include "platform/graphics/qt_string.h"
#include "platform/text/numbers.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_list_view.h"
#include "regions/region.h"

namespace {

// Refills the box with its signals blocked and leaves the first name selected. CTypSelect depends
// on that choice, while FormShow sets its own index afterwards.
template <size_t N>
void FillBox(QComboBox& box, const std::array<AnsiString, N>& names) {
  const QSignalBlocker quiet(&box);
  box.clear();
  for (const AnsiString& name : names) box.addItem(ToQString(name));
  box.setCurrentIndex(names.empty() ? -1 : 0);
}

}  // namespace

// Runs one editing session on an object that the handlers change directly, so cancelling an edit
// means copying Backup over it. The object keeps its address, and pointers to it stay valid. A
// cancelled new object is left as it stands, and the false result tells the caller. Mode 2 writes
// no journal line even though OK sets Confirmed.
bool TFObjekt::Execute(int mode, TOblast* region, TStat* catalogue, TEntita* object, TNazvyKonstant* names,
                       TImageList* imageList) {
  // The form is reused, so flags left by the previous session must be cleared before anything
  // reads them.
  Confirmed = false;
  Panning = DraggingMarker = InsertArmed = MouseOverMap = false;
  Mode = mode;
  Region = region;
  Catalogue = catalogue;
  Object = object;
  Names = names;
  Images = imageList;
  PrepareControls();
  if (Mode == 0)
    Object->ID = NextFreeId();
  else if (Mode == 1)
    Backup = Object->Clone();
  FillBox(*CTyp, EditorNames(Names).ObjectKindNames);
  FillTypes();
  if (Mode == 0) Preview.Clear(clBtnFace);
  // Stays set until FormShow has filled the fields, so that setting texts does not write back into
  // Object. It is set again after the modal loop, and the change handlers then ignore late
  // signals.
  Filling = true;
  ExecuteModal(*this);
  Filling = true;
  THledani->stop();
  TPreview->stop();
  // An edit is journalled as the old text, "@@@" and the new text, which is why Backup must live
  // until here; a new object has just its final text.
  if (Confirmed && Mode == 1)
    Region->AddJournalEntry("UPRAVA " + Backup->ToText() + "@@@" + Object->ToText());
  else if (Confirmed && Mode == 0)
    Region->AddJournalEntry("VYTVORENI " + Object->ToText());
  else if (!Confirmed && Mode == 1)
    Backup->CopyTo(*Object, false);
  Backup.reset();
  return Confirmed;
}

// The ID can be changed only while the object is new; the Min and Max buttons are hidden with it,
// since they write into the same field. Viewing leaves OK as the one closing button and gives it
// the focus.
void TFObjekt::PrepareControls() {
  const bool view = Mode == 2;
  EID->setReadOnly(Mode != 0);
  BMinID->setVisible(Mode == 0);
  BMaxID->setVisible(Mode == 0);
  for (QWidget* w : std::initializer_list<QWidget*>{CTyp, CDruh, RBNazevNezobrazovat, RBNazevVodorovne,
                                                    RBNazevRotovane, LVTvar})
    w->setEnabled(!view);
  ENazev->setReadOnly(view);
  MPoznamka->setReadOnly(view);
  PTvarOvladani->setVisible(!view);
  BStorno->setVisible(!view);
  BOK->setDefault(true);
  Preview.Icons = Images;
  Preview.DpiFactor = ImageDpiFactor();
  (view ? static_cast<QWidget*>(BOK) : ENazev)->setFocus();
}

// Goes by the index shown in CTyp, not by Object->Kind, so CTyp must be set first. A kind other
// than area or line has no types: the box is emptied and its index becomes -1.
void TFObjekt::FillTypes() {
  const TNazvyKonstant& n = EditorNames(Names);
  const int kind = CTyp->currentIndex();
  if (kind == okArea) {
    FillBox(*CDruh, n.AreaTypeNames);
  } else if (kind == okLine) {
    FillBox(*CDruh, n.LineTypeNames);
  } else {
    const QSignalBlocker quiet(CDruh);
    CDruh->clear();
  }
}

void TFObjekt::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

// The order matters: the kind decides which names CDruh holds, and the type can be selected only
// after they are in. A kind outside the list shows as the first one and a type outside it as no
// selection; with 10 names, type 12 gives -1. Object keeps its own values, because Filling is set.
void TFObjekt::FormShow() {
  Filling = true;
  EID->setText(ToQString(IntToStr(Object->ID)));
  {
    const QSignalBlocker quiet(CTyp);
    CTyp->setCurrentIndex(Object->Kind >= 0 && Object->Kind < CTyp->count() ? Object->Kind : 0);
  }
  FillTypes();
  {
    const QSignalBlocker quiet(CDruh);
    CDruh->setCurrentIndex(Object->Type >= 0 && Object->Type < CDruh->count() ? Object->Type : -1);
  }
  MPoznamka->setText(ToQString(Object->Note));
  ENazev->setText(ToQString(Object->Name));
  ShowNameMode();
  FillVertexRows();
  CreatePreview();
  DrawPreview();
  Filling = false;
}

// Restores the earlier Filling instead of clearing it, since FormShow calls this in the middle of
// its own filling. A mode other than middle or along is shown as hidden.
void TFObjekt::ShowNameMode() {
  const bool filling = Filling;
  Filling = true;
  RBNazevVodorovne->setChecked(Object->NameDisplayMode == ndmMiddle);
  RBNazevRotovane->setChecked(Object->NameDisplayMode == ndmAlong);
  RBNazevNezobrazovat->setChecked(Object->NameDisplayMode != ndmMiddle && Object->NameDisplayMode != ndmAlong);
  Filling = filling;
}

// ---- Field changes.

void TFObjekt::EIDChange() {
  if (Filling) return;
  // Empty text leaves the ID alone too, so the field and the object can differ; BOKClick therefore
  // passes the text itself to the check.
  const AnsiString text = FromQString(EID->text());
  int id = 0;
  // A text beyond the range of an ID keeps the ID as it was.
  if (!text.empty() && TryStrToInt(text, id)) Object->ID = id;
}

int32_t TFObjekt::LowestFreeId() { return LowestFreeObjectId(*Region->Objects); }

int32_t TFObjekt::NextFreeId() { return NextObjectId(*Region->Objects, Object); }

// Setting the text raises textChanged, and EIDChange then stores the number in the object.
void TFObjekt::BMinIDClick() { EID->setText(ToQString(IntToStr(LowestFreeId()))); }

void TFObjekt::BMaxIDClick() { EID->setText(ToQString(IntToStr(NextFreeId()))); }

void TFObjekt::MPoznamkaChange() {
  if (Filling) return;
  Object->Note = FromQString(MPoznamka->text());
}

void TFObjekt::ENazevChange() {
  if (Filling) return;
  Object->Name = FromQString(ENazev->text());
  // Starting a running timer restarts it: letters typed at 0, 400 and 900 ms give one redraw at
  // about 1900 ms.
  TPreview->start();
}

void TFObjekt::TPreviewTimer() {
  TPreview->stop();
  DrawPreview();
}

void TFObjekt::RBNazevNezobrazovatClick() {
  if (Filling) return;
  Object->NameDisplayMode = RBNazevRotovane->isChecked() ? ndmAlong : RBNazevVodorovne->isChecked() ? ndmMiddle : ndmHidden;
  DrawPreview();
}

// Kind and Type must already be stored in Object, because the name mode is worked out from them
// and the current mode.
void TFObjekt::TypeChosen() {
  Object->NameDisplayMode = NameDisplayModeFor(Object->Kind, Object->Type, Object->NameDisplayMode);
  ShowNameMode();
  DrawPreview();
}

// A new kind brings a new type list, so the old type cannot be kept: changing to a line selects
// and stores type 0, changing to a label stores -1.
void TFObjekt::CTypSelect() {
  if (Filling) return;
  Object->Kind = CTyp->currentIndex();
  FillTypes();
  Object->Type = CDruh->currentIndex();
  TypeChosen();
}

void TFObjekt::CDruhSelect() {
  if (Filling) return;
  Object->Type = CDruh->currentIndex();
  TypeChosen();
}

void TFObjekt::CDruhClick() { MouseOverMap = false; }

// A kind found by typing is applied at once, because the type list depends on it. A type found by
// typing is only shown; it reaches Object when the timer fires or CDruh loses the focus, which
// saves a redraw for each key.
void TFObjekt::CDruhKeyPress(QComboBox& box, char32_t key) {
  THledani->stop();
  const int found = ComboTypeAhead(box, TypeAheadText, key);
  if (found >= 0 && found != box.currentIndex()) {
    {
      const QSignalBlocker quiet(&box);
      box.setCurrentIndex(found);
    }
    if (&box == CTyp) CTypSelect();
  }
  THledani->start();
}

// Both combos share TypeAheadText, so letters typed in one must not continue in the other.
void TFObjekt::CDruhEnter() {
  THledani->stop();
  TypeAheadText.clear();
}

void TFObjekt::THledaniTimer() {
  THledani->stop();
  TypeAheadText.clear();
  CDruhSelect();
}

// ---- OK and closing.

void TFObjekt::BOKClick() {
  // A failed check keeps the form open with the user's input in place. Viewing skips the checks,
  // since nothing could be changed.
  if (Mode != 2 && !NoCheckFailed(FirstFailedObjectCheck(FromQString(EID->text()), *Object, *Region->Objects)))
    return;
  Confirmed = true;
  accept();
}


// The focus and mouse tests at the top only take note and let the event go on. Returning true
// later keeps a key from the control and the dialog.
bool TFObjekt::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::FocusIn && watched == CDruh) CDruhEnter();
  // Stores a type still waiting for the timer before the user goes on to another control.
  if (type == QEvent::FocusOut && watched == CDruh && THledani->isActive()) THledaniTimer();
  if (type == QEvent::MouseButtonPress && (watched == CTyp || watched == CDruh)) CDruhClick();
  if (type == QEvent::MouseMove && (watched == LVTvar->viewport() || watched == MPoznamka)) LVTvarMouseMove();
  if (watched == LVTvar->viewport() && Mode != 2)
    return PointListMouse(*LVTvar, event, rowDrag_, [this](int target) { LVTvarDragDrop(target); });
  if (type == QEvent::KeyRelease && watched == LVTvar) {
    LVTvarKeyUp(static_cast<QKeyEvent*>(event)->key());
    return QDialog::eventFilter(watched, event);
  }
  if (type != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const auto* keyEvent = static_cast<QKeyEvent*>(event);
  // Taken here, because otherwise Enter would press OK, the default button, instead of editing the
  // vertex.
  if (watched == LVTvar && (keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter)) {
    BTvarUpravClick();
    return true;
  }
  const char32_t key = TypedKey(*keyEvent);
  // Control codes such as Tab (9) keep their normal effect; the filters below see printable
  // characters only.
  if (key == 0 || key < 32) return QDialog::eventFilter(watched, event);
  if (watched == EID) return FilterKey(*EID, key, DigitBoxKey(key));
  if (watched == CTyp || watched == CDruh) {
    CDruhKeyPress(*static_cast<QComboBox*>(watched), key);
    // Consumed, so that the combo's own keyboard search does not move the selection a second time.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}
