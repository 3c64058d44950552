/*
 * Edits one point as two numbers: latitude and longitude for a point of a shape, distance and
 * height for a point of a profile. E1 and E2 hold the values in every case, and the minute and
 * second panels are views derived from them. Typing in a panel is converted back into E1 or E2,
 * while the Filling flag stops this when the program fills the panel itself. For editing, the
 * caller puts the old values into E1 and E2 before Execute and reads the new ones there after it
 * returns true.
 */
#include "editing/ui/point_entry_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editing/number_keys.h"
#include "editing/point_notations.h"
#include "editing/ui/named_control.h"
#include "language/message_texts.h"
#include "platform/graphics/qt_string.h"
#include "platform/ui/modal.h"
#include "preferences/form_state_steps.h"

// The constructor does not set this pointer, so it stays null until the dialog's creator assigns
// it.
TFProfilTvar* FProfilTvar = nullptr;

namespace {

QString Text(const char* utf8) { return Utf8Text(utf8); }

// A maxLength of 0 leaves Qt's default limit in place.
QLineEdit* Field(const char* name, int maxLength) {
  auto* edit = Named(new QLineEdit, name);
  if (maxLength > 0) edit->setMaxLength(maxLength);
  return edit;
}

// The order matters: item 0 is the positive hemisphere and item 1 the negative one, as
// SetHemisphere and IsNegative expect.
QComboBox* Hemisphere(const char* name, const char* positive, const char* negative) {
  auto* box = Named(new QComboBox, name);
  box->addItem(Text(positive));
  box->addItem(Text(negative));
  return box;
}

AnsiString FieldText(const QLineEdit* edit) { return FromQString(edit->text()); }

void SetHemisphere(QComboBox* box, bool negative) { box->setCurrentIndex(negative ? 1 : 0); }

bool IsNegative(const QComboBox* box) { return box->currentIndex() == 1; }

}  // namespace

// The widgets are created without a parent. Adding them to the layouts makes them children of the
// panels and the dialog, which then delete them.
TFProfilTvar::TFProfilTvar(QWidget* parent)
    : QDialog(parent),
      Messages(new TMessageTexts("FProfilTvar", this)),
      L1(Named(new QLabel, "L1", -1)),
      L2(Named(new QLabel, "L2", -1)),
      LZapis(Named(new QLabel(Text("Zápis")), "LZapis")),
      CZapis(Named(new QComboBox, "CZapis")),
      PDesetiny(Named(new QWidget, "PDesetiny")),
      E1(Field("E1", 0)),
      E2(Field("E2", 0)),
      PMinuty(Named(new QWidget, "PMinuty")),
      ESirka5(Field("ESirka5", 2)),
      ESirka6(Field("ESirka6", 7)),
      CSirka7(Hemisphere("CSirka7", "N", "S")),
      EDelka5(Field("EDelka5", 2)),
      EDelka6(Field("EDelka6", 7)),
      CDelka7(Hemisphere("CDelka7", "E", "W")),
      PVteriny(Named(new QWidget, "PVteriny")),
      ESirka1(Field("ESirka1", 2)),
      ESirka2(Field("ESirka2", 2)),
      ESirka3(Field("ESirka3", 5)),
      CSirka4(Hemisphere("CSirka4", "s.š.", "j.š.")),
      EDelka1(Field("EDelka1", 2)),
      EDelka2(Field("EDelka2", 2)),
      EDelka3(Field("EDelka3", 5)),
      CDelka4(Hemisphere("CDelka4", "v.d.", "z.d.")),
      BOK(Named(new QPushButton(Text("&OK")), "BOK")),
      BStorno(Named(new QPushButton(Text("&Storno")), "BStorno")) {
  setObjectName("FProfilTvar");
  // The positions 0, 1 and 2 are the notation numbers tested in ShowPanels and saved with the form
  // state, so the order must not change. The first item also changes the current index, but no
  // handler is connected yet.
  CZapis->addItems({Text("Desetiny"), Text("Minuty"), Text("Vteřiny")});
  BOK->setDefault(true);

  auto* decimal = new QVBoxLayout(PDesetiny);
  decimal->setContentsMargins(0, 0, 0, 0);
  decimal->addWidget(E1);
  decimal->addWidget(E2);
  auto* minutes = new QGridLayout(PMinuty);
  minutes->setContentsMargins(0, 0, 0, 0);
  // Places the cells of a row from left to right, starting at column 0.
  const auto addRow = [](QGridLayout* grid, int row, std::initializer_list<QWidget*> cells) {
    int column = 0;
    for (QWidget* cell : cells) grid->addWidget(cell, row, column++);
  };
  addRow(minutes, 0, {ESirka5, new QLabel(Text("°")), ESirka6, new QLabel("'"), CSirka7});
  addRow(minutes, 1, {EDelka5, new QLabel(Text("°")), EDelka6, new QLabel("'"), CDelka7});
  auto* seconds = new QGridLayout(PVteriny);
  seconds->setContentsMargins(0, 0, 0, 0);
  addRow(seconds, 0, {ESirka1, new QLabel(Text("°")), ESirka2, new QLabel("'"), ESirka3, new QLabel("''"), CSirka4});
  addRow(seconds, 1, {EDelka1, new QLabel(Text("°")), EDelka2, new QLabel("'"), EDelka3, new QLabel("''"), CDelka4});

  auto* labels = new QVBoxLayout;
  labels->addWidget(L1);
  labels->addWidget(L2);
  auto* values = new QHBoxLayout;
  values->addLayout(labels);
  values->addWidget(PDesetiny, 1);
  values->addWidget(PMinuty, 1);
  values->addWidget(PVteriny, 1);
  auto* notation = new QHBoxLayout;
  notation->addWidget(LZapis);
  notation->addWidget(CZapis, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(BOK);
  buttons->addWidget(BStorno);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(notation);
  layout->addLayout(values);
  layout->addLayout(buttons);
  // Ties the window to its size hint, so it adapts when ShowPanels exchanges the panels.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // eventFilter sees the keys of these fields before the fields do.
  for (QLineEdit* edit : {E1, E2, ESirka3, EDelka3, ESirka6, EDelka6, ESirka1, ESirka2, EDelka1, EDelka2, ESirka5,
                          EDelka5})
    edit->installEventFilter(this);
  // textEdited is not sent for setText, so E1Change can correct the text without calling itself,
  // and values converted from the panels do not pass through it.
  for (QLineEdit* edit : {E1, E2})
    connect(edit, &QLineEdit::textEdited, this, [this, edit](const QString&) { E1Change(*edit); });
  // textChanged is sent for setText too, which is why the handlers below have to check Filling.
  for (QLineEdit* edit : {ESirka1, ESirka2, ESirka3})
    connect(edit, &QLineEdit::textChanged, this, [this](const QString&) { ESirka1Change(); });
  for (QLineEdit* edit : {EDelka1, EDelka2, EDelka3})
    connect(edit, &QLineEdit::textChanged, this, [this](const QString&) { EDelka1Change(); });
  for (QLineEdit* edit : {ESirka5, ESirka6})
    connect(edit, &QLineEdit::textChanged, this, [this](const QString&) { ESirka5Change(); });
  for (QLineEdit* edit : {EDelka5, EDelka6})
    connect(edit, &QLineEdit::textChanged, this, [this](const QString&) { EDelka5Change(); });
  // A change of hemisphere runs the same conversion as a change of the numbers.
  connect(CSirka4, &QComboBox::currentIndexChanged, this, [this](int) { ESirka1Change(); });
  connect(CDelka4, &QComboBox::currentIndexChanged, this, [this](int) { EDelka1Change(); });
  connect(CSirka7, &QComboBox::currentIndexChanged, this, [this](int) { ESirka5Change(); });
  connect(CDelka7, &QComboBox::currentIndexChanged, this, [this](int) { EDelka5Change(); });
  connect(CZapis, &QComboBox::currentIndexChanged, this, [this](int) { CZapisChange(); });
  connect(BOK, &QPushButton::clicked, this, &TFProfilTvar::BOKClick);
  connect(BStorno, &QPushButton::clicked, this, &TFProfilTvar::BStornoClick);
}

// Both steps keep a pointer to this dialog, so it has to exist whenever they are run.
void TFProfilTvar::RegisterStateSteps(TFormStateSteps& steps) {
  steps.RegisterRead("FProfilTvar", [this](const TRegIniFile& store) {
    const int notation = store.ReadInteger("FProfilTvar", "Zapis", 0);
    // Keeps CZapisChange from running during the restore; Execute fills and shows the right panel
    // later.
    const QSignalBlocker quiet(CZapis);
    // A stored number outside the list, for example 7, falls back to 0, the decimal notation.
    CZapis->setCurrentIndex(notation >= 0 && notation < CZapis->count() ? notation : 0);
  });
  steps.RegisterWrite("FProfilTvar",
                      [this](TRegIniFile& store) { store.WriteInteger("FProfilTvar", "Zapis", CZapis->currentIndex()); });
}

// Kind 1 is a point of a shape; another kind is treated as a point of a profile. Without edit both
// values start at 0.0, otherwise the texts already in E1 and E2 are kept.
bool TFProfilTvar::Execute(int kind, bool edit) {
  Confirmed = false;
  kind_ = kind;
  ShowPanels(kind);
  if (!edit) {
    E1->setText("0.0");
    E2->setText("0.0");
  }
  // Must follow the setting of E1 and E2, from which both panels are computed.
  ShowSeconds();
  ShowMinutes();
  // The dialog is not shown yet, so isVisible would be false for every panel; isVisibleTo tells
  // which one will appear.
  if (PDesetiny->isVisibleTo(this))
    E1->setFocus();
  else if (PVteriny->isVisibleTo(this))
    ESirka1->setFocus();
  else
    ESirka5->setFocus();
  const bool shape = kind == 1;
  setWindowTitle(ToQString(Messages->Text(shape ? (edit ? "UpravaBoduTvaru" : "NovyBodTvaru")
                                                : (edit ? "UpravaBoduProfilu" : "NovyBodProfilu"))));
  L1->setText(ToQString(Messages->Text(shape ? "Sirka" : "Vzdalenost")));
  L2->setText(ToQString(Messages->Text(shape ? "Delka" : "Vyska")));
  ExecuteModal(*this);
  return Confirmed;
}

// Exactly one panel is shown for notations 0 to 2. A profile uses the decimal fields whatever the
// notation says: kind 0 with notation 2 shows PDesetiny, kind 1 with notation 2 shows PVteriny.
void TFProfilTvar::ShowPanels(int kind) {
  const bool shape = kind == 1;
  const int notation = CZapis->currentIndex();
  LZapis->setVisible(shape);
  CZapis->setVisible(shape);
  PDesetiny->setVisible(!shape || notation == 0);
  PMinuty->setVisible(shape && notation == 1);
  PVteriny->setVisible(shape && notation == 2);
}

void TFProfilTvar::BOKClick() {
  // Execute has set this to false beforehand, so Storno or closing the window counts as a refusal.
  Confirmed = true;
  accept();
}

void TFProfilTvar::BStornoClick() { reject(); }

void TFProfilTvar::CZapisChange() {
  // Edits in one panel reach E1 and E2 but not the other panel, so the newly chosen one is
  // recomputed before it is shown.
  if (CZapis->currentIndex() == 1) ShowMinutes();
  if (CZapis->currentIndex() == 2) ShowSeconds();
  // Uses the kind remembered by Execute, since the signal brings just the notation.
  ShowPanels(kind_);
}

// FixDecimalField corrects the text in place and reports what it did, which decides where the
// cursor goes.
void TFProfilTvar::E1Change(QLineEdit& edit) {
  AnsiString text = FieldText(&edit);
  switch (FixDecimalField(text)) {
    case TDecimalFixUp::LonePoint:
      edit.setText(ToQString(text));
      // The cursor stays behind the point so that the decimals can be typed next.
      edit.setCursorPosition(static_cast<int>(text.size()));
      break;
    case TDecimalFixUp::Emptied:
      edit.setText(ToQString(text));
      // The replacement text is selected as a whole, so the next key overwrites it.
      edit.selectAll();
      break;
    case TDecimalFixUp::None:
      break;
  }
}

void TFProfilTvar::ShowSeconds() {
  // Without the flag, each setText would start a conversion from half-changed fields: with 49
  // already set but old minutes of 10, E1 would become about 49.1667. The earlier state is
  // restored at the end.
  const bool filling = Filling;
  Filling = true;
  const TSecondsFields latitude = SecondsFieldsOf(FieldText(E1));
  ESirka1->setText(ToQString(latitude.Degrees));
  ESirka2->setText(ToQString(latitude.Minutes));
  ESirka3->setText(ToQString(latitude.Seconds));
  SetHemisphere(CSirka4, latitude.Negative);
  const TSecondsFields longitude = SecondsFieldsOf(FieldText(E2));
  EDelka1->setText(ToQString(longitude.Degrees));
  EDelka2->setText(ToQString(longitude.Minutes));
  EDelka3->setText(ToQString(longitude.Seconds));
  SetHemisphere(CDelka4, longitude.Negative);
  Filling = filling;
}

// Fills the minute panel under the same guard as ShowSeconds. Both read E1 and E2 and leave them
// unchanged.
void TFProfilTvar::ShowMinutes() {
  const bool filling = Filling;
  Filling = true;
  const TMinutesFields latitude = MinutesFieldsOf(FieldText(E1));
  ESirka5->setText(ToQString(latitude.Degrees));
  ESirka6->setText(ToQString(latitude.Minutes));
  SetHemisphere(CSirka7, latitude.Negative);
  const TMinutesFields longitude = MinutesFieldsOf(FieldText(E2));
  EDelka5->setText(ToQString(longitude.Degrees));
  EDelka6->setText(ToQString(longitude.Minutes));
  SetHemisphere(CDelka7, longitude.Negative);
  Filling = filling;
}

// Called for the degrees, minutes, seconds and hemisphere of the latitude. 50, 15 and 36 give 50 +
// 0.25 + 0.01 = 50.26, and item 1 of the hemisphere box makes it -50.26.
void TFProfilTvar::ESirka1Change() {
  if (Filling) return;
  E1->setText(ToQString(
      DecimalOfSeconds(FieldText(ESirka1), FieldText(ESirka2), FieldText(ESirka3), IsNegative(CSirka4))));
}

// The longitude goes to E2 in the same way.
void TFProfilTvar::EDelka1Change() {
  if (Filling) return;
  E2->setText(ToQString(
      DecimalOfSeconds(FieldText(EDelka1), FieldText(EDelka2), FieldText(EDelka3), IsNegative(CDelka4))));
}

// Minutes may carry decimals: 50 and 24.6 give 50 + 0.41 = 50.41.
void TFProfilTvar::ESirka5Change() {
  if (Filling) return;
  E1->setText(ToQString(DecimalOfMinutes(FieldText(ESirka5), FieldText(ESirka6), IsNegative(CSirka7))));
}

void TFProfilTvar::EDelka5Change() {
  if (Filling) return;
  E2->setText(ToQString(DecimalOfMinutes(FieldText(EDelka5), FieldText(EDelka6), IsNegative(CDelka7))));
}

// Checks each typed character before the field gets it. Returning true swallows the key, and the
// base class handles the rest.
bool TFProfilTvar::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto* edit = qobject_cast<QLineEdit*>(watched);
  const auto* key = static_cast<QKeyEvent*>(event);
  const QString typed = key->text();
  // Keys without text, such as the arrows, and control characters below 32, such as Enter and
  // Backspace, are passed on.
  if (edit == nullptr || typed.isEmpty() || typed.at(0).unicode() < 32) return QDialog::eventFilter(watched, event);
  // Takes the whole code point, as a character outside the basic plane arrives as two QChar units.
  const char32_t c = typed.toUcs4().value(0);
  const bool decimal = edit == E1 || edit == E2 || edit == ESirka3 || edit == EDelka3 || edit == ESirka6 ||
                       edit == EDelka6;
  // The selection is replaced by what is typed, so a '.' there does not count.
  QString kept = edit->text();
  // With "49.5" and ".5" selected, "49" is kept, so a new '.' is allowed.
  if (edit->hasSelectedText()) kept.remove(edit->selectionStart(), edit->selectedText().size());
  const char32_t passed = decimal ? DecimalBoxKey(FromQString(kept), c) : DigitBoxKey(c);
  // Zero means that the character is refused in this field.
  if (passed == 0) return true;
  // The check may answer with another character than the one typed. That one is inserted by hand,
  // replacing the selection as typing would, and the original key is dropped.
  if (passed != c) {
    edit->insert(QString(QChar(static_cast<char16_t>(passed))));
    return true;
  }
  return QDialog::eventFilter(watched, event);
}
