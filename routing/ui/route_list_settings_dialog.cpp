/*
 * Edits how the route list shows its rows: whether details appear, and up to what length and climb
 * a route without a given difficulty counts as easy or medium. The settings live in plain fields
 * that other code reads directly, while the widgets hold a working copy. Execute copies fields to
 * widgets, runs the dialog and copies back only after OK. The same fields are loaded and stored
 * through the steps that RegisterState hands over, so they are usable without the dialog ever
 * being opened.
 */
#include "routing/ui/route_list_settings_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/settings/reg_ini_file.h"
#include "platform/ui/digits_only_filter.h"
#include "platform/ui/modal.h"
#include "preferences/form_state_steps.h"
#include "preferences/ui/dialog_components.h"
#include "routing/ui/button_row.h"

TFNastTras* FNastTras = nullptr;

namespace {

const AnsiString Section = "FNastTras";
constexpr int KmLimit = 100000;
constexpr int ClimbLimit = 1000000;

// Makes a named spin box from 0 to the given maximum. Qt clips values outside the range, so a
// stored climb of 2000000 is shown as 1000000, and that becomes the setting if the user presses
// OK.
QSpinBox* Limit(QWidget* parent, const char* name, int step, int maximum) {
  auto* spin = Named(new QSpinBox(parent), name);
  spin->setRange(0, maximum);
  spin->setSingleStep(step);
  return spin;
}

}  // namespace

// The widgets belong to the dialog as their Qt parent, so nothing here deletes them.
TFNastTras::TFNastTras(QWidget* parent)
    : QDialog(parent),
      CBDetaily(Named(new QCheckBox(Utf8Text("Zobrazovat detaily o trasách"), this), "CBDetaily")),
      CBAutoNarocnost(Named(new QCheckBox(Utf8Text("Není-li zadána náročnost trasy, vyplň ji automaticky"), this),
                            "CBAutoNarocnost")),
      CBAutoTyp(Named(new QCheckBox(Utf8Text("Není-li zadán typ kola, vyplň jej automaticky"), this), "CBAutoTyp")),
      LLehka(Named(new QLabel(Utf8Text("Lehká:"), this), "LLehka")),
      LLehkaVzdalenost(Named(new QLabel(Utf8Text("vzdálenost do"), this), "LLehkaVzdalenost")),
      SELehkaVzdalenost(Limit(this, "SELehkaVzdalenost", 1, KmLimit)),
      LLehkeStoupani(Named(new QLabel(Utf8Text("km, stoupání do"), this), "LLehkeStoupani")),
      SELehkeStoupani(Limit(this, "SELehkeStoupani", 50, ClimbLimit)),
      LLehkaM(Named(new QLabel(Utf8Text("m"), this), "LLehkaM")),
      LStredni(Named(new QLabel(Utf8Text("Střední:"), this), "LStredni")),
      LStredniVzdalenost(Named(new QLabel(Utf8Text("vzdálenost do"), this), "LStredniVzdalenost")),
      SEStredniVzdalenost(Limit(this, "SEStredniVzdalenost", 1, KmLimit)),
      LStredniStoupani(Named(new QLabel(Utf8Text("km, stoupání do"), this), "LStredniStoupani")),
      SEStredniStoupani(Limit(this, "SEStredniStoupani", 50, ClimbLimit)),
      LStredniM(Named(new QLabel(Utf8Text("m"), this), "LStredniM")),
      BOK(Named(new QPushButton(Utf8Text("OK"), this), "BOK")),
      BStorno(Named(new QPushButton(Utf8Text("Storno"), this), "BStorno")) {
  setObjectName("FNastTras");
  setWindowTitle(Utf8Text("Nastavení zobrazení tras"));
  BOK->setDefault(true);
  auto* limits = new QGridLayout;
  limits->addWidget(LLehka, 0, 0);
  limits->addWidget(LLehkaVzdalenost, 0, 1);
  limits->addWidget(SELehkaVzdalenost, 0, 2);
  limits->addWidget(LLehkeStoupani, 0, 3);
  limits->addWidget(SELehkeStoupani, 0, 4);
  limits->addWidget(LLehkaM, 0, 5);
  limits->addWidget(LStredni, 1, 0);
  limits->addWidget(LStredniVzdalenost, 1, 1);
  limits->addWidget(SEStredniVzdalenost, 1, 2);
  limits->addWidget(LStredniStoupani, 1, 3);
  limits->addWidget(SEStredniStoupani, 1, 4);
  limits->addWidget(LStredniM, 1, 5);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(CBDetaily);
  layout->addWidget(CBAutoNarocnost);
  layout->addWidget(CBAutoTyp);
  layout->addLayout(limits);
  layout->addLayout(ButtonRow({BOK, BStorno}));
  // Hidden but still in use: Execute fills it and reads it back, so the stored AutoTyp passes
  // through an OK unchanged.
  CBAutoTyp->hide();

  // One filter serves all four boxes. It is attached to their inner line edits, because those
  // receive the typed keys.
  auto* digits = new TDigitsOnly(this);
  for (QSpinBox* spin : {SELehkaVzdalenost, SELehkeStoupani, SEStredniVzdalenost, SEStredniStoupani})
    spin->findChild<QLineEdit*>()->installEventFilter(digits);
  connect(BOK, &QPushButton::clicked, this, &TFNastTras::BOKClick);
  connect(BStorno, &QPushButton::clicked, this, &TFNastTras::BStornoClick);
}

bool TFNastTras::Execute() {
  // Must be reset on each run, or a cancel after an earlier OK would still count as OK.
  DialogResult = false;
  CBDetaily->setChecked(Detaily);
  CBAutoNarocnost->setChecked(AutoNarocnost);
  CBAutoTyp->setChecked(AutoTyp);
  SELehkaVzdalenost->setValue(LehkaVzdalenost);
  SELehkeStoupani->setValue(LehkeStoupani);
  SEStredniVzdalenost->setValue(StredniVzdalenost);
  SEStredniStoupani->setValue(StredniStoupani);
  CBDetaily->setFocus();
  ExecuteModal(*this);
  // After a cancel the fields keep their old values, and the next run overwrites whatever was left
  // in the widgets.
  if (DialogResult) {
    Detaily = CBDetaily->isChecked();
    AutoNarocnost = CBAutoNarocnost->isChecked();
    AutoTyp = CBAutoTyp->isChecked();
    LehkaVzdalenost = SELehkaVzdalenost->value();
    LehkeStoupani = SELehkeStoupani->value();
    StredniVzdalenost = SEStredniVzdalenost->value();
    StredniStoupani = SEStredniStoupani->value();
  }
  return DialogResult;
}

// Each field is its own default, so an entry absent from the store leaves the present value.
// Numbers are taken as stored, without a range check; the spin boxes clip them once the dialog is
// opened.
void TFNastTras::ReadState(const TRegIniFile& store) {
  Detaily = store.ReadBool(Section, "Detaily", Detaily);
  AutoNarocnost = store.ReadBool(Section, "AutoNarocnost", AutoNarocnost);
  AutoTyp = store.ReadBool(Section, "AutoTyp", AutoTyp);
  LehkaVzdalenost = store.ReadInteger(Section, "LehkaVzdalenost", LehkaVzdalenost);
  LehkeStoupani = store.ReadInteger(Section, "LehkeStoupani", LehkeStoupani);
  StredniVzdalenost = store.ReadInteger(Section, "StredniVzdalenost", StredniVzdalenost);
  StredniStoupani = store.ReadInteger(Section, "StredniStoupani", StredniStoupani);
}

// Keys must match those in ReadState, or a setting would silently fall back to its default at the
// next start.
void TFNastTras::WriteState(TRegIniFile& store) const {
  store.WriteBool(Section, "Detaily", Detaily);
  store.WriteBool(Section, "AutoNarocnost", AutoNarocnost);
  store.WriteBool(Section, "AutoTyp", AutoTyp);
  store.WriteInteger(Section, "LehkaVzdalenost", LehkaVzdalenost);
  store.WriteInteger(Section, "LehkeStoupani", LehkeStoupani);
  store.WriteInteger(Section, "StredniVzdalenost", StredniVzdalenost);
  store.WriteInteger(Section, "StredniStoupani", StredniStoupani);
}

// Both lambdas hold a pointer to this dialog, which therefore has to outlive their use.
void TFNastTras::RegisterState(TFormStateSteps& steps) {
  steps.RegisterRead("FNastTras", [this](const TRegIniFile& store) { ReadState(store); });
  steps.RegisterWrite("FNastTras", [this](TRegIniFile& store) { WriteState(store); });
}

void TFNastTras::BOKClick() {
  // The one place that reports success; closing the window or pressing Storno leaves the false set
  // by Execute.
  DialogResult = true;
  accept();
}

void TFNastTras::BStornoClick() { reject(); }
