/*
 * Asks where along a way a dividing place lies and hands the answer back through public members.
 * Execute fills the controls from ProposedSplit and blocks in a modal loop; meanwhile the event
 * filter screens what is typed into the distance field, and BOKClick has CheckWaySplit turn that
 * text into values. Distance, TimeThere and TimeBack are written only when the check passes, so
 * after a false return they still hold what an earlier run left. BOKClick works on the way that
 * Execute stored, so Execute has to come first.
 */
#include "editing/ui/way_split_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "editing/number_keys.h"
#include "editing/ui/named_control.h"
#include "editing/way_split_values.h"
#include "language/message_texts.h"
#include "model/place.h"
#include "model/time_text.h"
#include "model/ui/message_box.h"
#include "model/way.h"
#include "platform/graphics/qt_string.h"
#include "platform/text/numbers.h"
#include "platform/ui/modal.h"

TFRozdeleni* FRozdeleni = nullptr;

namespace {

QString Text(const char* utf8) { return Utf8Text(utf8); }

// A number of km as the dialog shows it: rounded to metres.
QString KmText(double km) { return ToQString(FloatToStr(static_cast<double>(RoundHalfAway(km * 1000)) / 1000)); }

QString TimeText(double minutes) { return ToQString(MinutesToText(minutes)); }

}  // namespace

// The widgets are created without a parent. Installing the layouts below gives them one, and from
// then on the dialog or PCas deletes them.
TFRozdeleni::TFRozdeleni(QWidget* parent)
    : QDialog(parent),
      Messages(new TMessageTexts("FRozdeleni", this)),
      LDelka(Named(new QLabel(Text("Vzdálenost dělícího místa [km]")), "LDelka")),
      EDelka(Named(new QLineEdit, "EDelka")),
      LOdMista(Named(new QLabel(Text("Od místa")), "LOdMista")),
      RBMisto1(Named(new QRadioButton, "RBMisto1", -1)),
      RBMisto2(Named(new QRadioButton, "RBMisto2", -1)),
      LDelkaCesty2(Named(new QLabel(Text("Aktuální delka cesty [km]")), "LDelkaCesty2")),
      LDelkaCesty(Named(new QLabel, "LDelkaCesty", -1)),
      PCas(Named(new QWidget, "PCas")),
      LAktCasTam2(Named(new QLabel(Text("Aktuální čas tam [h:m]")), "LAktCasTam2")),
      LAktCasTam(Named(new QLabel, "LAktCasTam", -1)),
      LCasTam(Named(new QLabel(Text("Čas k dělícímu místu tam [h:m]")), "LCasTam")),
      ECasTam(Named(new QLineEdit, "ECasTam")),
      LAktCasZpet2(Named(new QLabel(Text("Aktuální čas zpět [h:m]")), "LAktCasZpet2")),
      LAktCasZpet(Named(new QLabel, "LAktCasZpet", -1)),
      LCasZpet(Named(new QLabel(Text("Čas od dělícího místa zpět [h:m]")), "LCasZpet")),
      ECasZpet(Named(new QLineEdit, "ECasZpet")),
      BOK(Named(new QPushButton(Text("OK")), "BOK")),
      BStorno(Named(new QPushButton(Text("Storno")), "BStorno")) {
  setObjectName("FRozdeleni");
  setWindowTitle(Text("Rozdělení cesty místem"));
  BOK->setDefault(true);
  // BOKClick takes the times from CheckWaySplit and not from these two boxes, so typing here would
  // have no effect.
  ECasTam->setReadOnly(true);
  ECasZpet->setReadOnly(true);

  auto* times = new QGridLayout(PCas);
  times->setContentsMargins(0, 0, 0, 0);
  times->addWidget(LAktCasTam2, 0, 0);
  times->addWidget(LAktCasTam, 0, 1);
  times->addWidget(LCasTam, 1, 0);
  times->addWidget(ECasTam, 1, 1);
  times->addWidget(LAktCasZpet2, 2, 0);
  times->addWidget(LAktCasZpet, 2, 1);
  times->addWidget(LCasZpet, 3, 0);
  times->addWidget(ECasZpet, 3, 1);

  auto* fields = new QGridLayout;
  fields->addWidget(LDelka, 0, 0);
  fields->addWidget(EDelka, 0, 1);
  fields->addWidget(LOdMista, 1, 0, Qt::AlignTop);
  // Both buttons end up under the same parent, which makes them exclude each other; BOKClick
  // therefore needs to ask only RBMisto2.
  auto* ends = new QVBoxLayout;
  ends->addWidget(RBMisto1);
  ends->addWidget(RBMisto2);
  fields->addLayout(ends, 1, 1);
  fields->addWidget(LDelkaCesty2, 2, 0);
  fields->addWidget(LDelkaCesty, 2, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(BOK);
  buttons->addWidget(BStorno);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(PCas);
  layout->addLayout(buttons);
  // The dialog follows its layout's size hint and cannot be resized by hand, so it closes up
  // around the panel that FormCreate hides.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  EDelka->installEventFilter(this);
  connect(BOK, &QPushButton::clicked, this, &TFRozdeleni::BOKClick);
  connect(BStorno, &QPushButton::clicked, this, &TFRozdeleni::BStornoClick);
  FormCreate();
}

void TFRozdeleni::FormCreate() { PCas->setVisible(false); }

// way must not be null and must stay alive until the modal loop ends, because BOKClick reads it
// again.
bool TFRozdeleni::Execute(THrana* way, TUzel* place) {
  Way = way;
  const TWaySplitValues proposal = ProposedSplit(*way, place);
  RBMisto1->setText(way->Place1 != nullptr ? ToQString(way->Place1->DisplayName()) : QString());
  RBMisto2->setText(way->Place2 != nullptr ? ToQString(way->Place2->DisplayName()) : QString());
  // The distance is proposed from end place 1, so a choice of place 2 left from an earlier run
  // must not survive.
  RBMisto1->setChecked(true);
  // An OK without typing works from this rounded text: 1.23456 km becomes 1235 / 1000.
  EDelka->setText(KmText(proposal.Distance));
  LDelkaCesty->setText(ToQString(FloatToStr(way->Length)));
  ECasTam->setText(TimeText(proposal.TimeThere));
  ECasZpet->setText(TimeText(proposal.TimeBack));
  LAktCasTam->setText(TimeText(way->TimeThere));
  LAktCasZpet->setText(TimeText(way->TimeBack));
  // Only BOKClick sets this to true, so Storno, Escape and the window's close button all give
  // false.
  Result = false;
  EDelka->setFocus();
  // With everything selected, the first character typed replaces the proposal.
  EDelka->selectAll();
  ExecuteModal(*this);
  return Result;
}

char32_t TFRozdeleni::EDelkaKeyPress(char32_t key) const {
  // The selection is replaced by what is typed, so a '.' there does not count.
  QString kept = EDelka->text();
  // With ".5" selected in "12.5", the key is judged against "12". Without a selection
  // selectionStart is -1, hence the test first.
  if (EDelka->hasSelectedText()) kept.remove(EDelka->selectionStart(), EDelka->selectedText().size());
  return DecimalBoxKey(FromQString(kept), key);
}

void TFRozdeleni::BOKClick() {
  TWaySplitValues values;
  // The distance may be typed from either end but comes back measured from place 1: 3 km from
  // place 2 on a 10 km way gives 7.
  const TWaySplitCheck check = CheckWaySplit(*Way, FromQString(EDelka->text()), RBMisto2->isChecked(), values);
  // An empty key means the input is valid. Otherwise the dialog stays open with the focus on the
  // field at fault, even when there is no message box to say why.
  if (!check.MessageKey.empty()) {
    if (FZprava != nullptr) FZprava->Execute(Messages->Text(check.MessageKey), 2, 0);
    switch (check.Focus) {
      case TWaySplitField::Distance:
        EDelka->setFocus();
        break;
      case TWaySplitField::TimeThere:
        ECasTam->setFocus();
        break;
      case TWaySplitField::TimeBack:
        ECasZpet->setFocus();
        break;
    }
    return;
  }
  Distance = values.Distance;
  TimeThere = values.TimeThere;
  TimeBack = values.TimeBack;
  Result = true;
  accept();
}

void TFRozdeleni::BStornoClick() { reject(); }

bool TFRozdeleni::eventFilter(QObject* watched, QEvent* event) {
  if (watched != EDelka || event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const QString typed = static_cast<QKeyEvent*>(event)->text();
  // Keys without text, such as the arrows, and control characters below 32, such as Backspace (8),
  // are not input to be screened.
  if (typed.isEmpty() || typed.at(0).unicode() < 32) return QDialog::eventFilter(watched, event);
  const char32_t c = typed.toUcs4().value(0);
  const char32_t passed = EDelkaKeyPress(c);
  if (passed == 0) return true;
  // The event still carries the original character, so a replacement is inserted by hand and the
  // event is swallowed. Like typing, insert overwrites the selection.
  if (passed != c) {
    EDelka->insert(QString(QChar(static_cast<char16_t>(passed))));
    return true;
  }
  return QDialog::eventFilter(watched, event);
}
