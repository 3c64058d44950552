/*
 * Builds the dialog once and resets it on every Execute: the combo box is refilled from the given
 * name tables, the text fields are emptied and OK is disabled. From then on signals drive it: a
 * choice or a typed text enables OK, and a changed time ticks CBSmer. Execute returns
 * DialogResult, which is set to true only in BOKClick, so closing the window in another way counts
 * as cancelled. The entered values stay in the public controls until the next Execute resets them.
 */
#include "routing/ui/route_ways_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/graphics/image_list.h"
#include "platform/graphics/qt_image_list.h"
#include "platform/graphics/qt_string.h"
#include "platform/ui/modal.h"
#include "preferences/ui/dialog_components.h"
#include "routing/ui/button_row.h"

TFCesty* FCesty = nullptr;

namespace {

// Where the itinerary's icon list keeps the way-type, hiking and ski pictograms.
constexpr int FirstWayTypeIcon = 133;
// Codes are added to these bases: hiking codes 1 to 12 give icons 111 to 122, ski codes 0 to 10
// give 123 to 133 and way types 1 to 11 give 134 to 144, so the ranges touch without overlapping.
constexpr int FirstHikingIcon = 110;
constexpr int FirstSkiIcon = 123;
// "!9:00;1;_": an optional hour digit, two minute digits.
const char* const TimeMask = "0:99;_";

QLineEdit* TimeEdit(QWidget* parent, const char* name) {
  auto* edit = Named(new QLineEdit(parent), name);
  edit->setInputMask(QString::fromLatin1(TimeMask));
  edit->setMaxLength(4);
  return edit;
}

}  // namespace

// Members are initialised in the order of their declaration, so GBAkce and PCas must stay declared
// before the controls that take them as parents.
TFCesty::TFCesty(QWidget* parent)
    : QDialog(parent),
      GBAkce(Named(new QGroupBox(Utf8Text("Akce"), this), "GBAkce")),
      RBPridat(Named(new QRadioButton(Utf8Text("Přidat vlastnost"), GBAkce), "RBPridat")),
      RBOdebrat(Named(new QRadioButton(Utf8Text("Odebrat vlastnost"), GBAkce), "RBOdebrat")),
      LVlastnosti(Named(new QLabel(Utf8Text("Druh a značení"), this), "LVlastnosti")),
      CVlastnosti(Named(new QComboBox(this), "CVlastnosti")),
      LCislaTras(Named(new QLabel(Utf8Text("Název značení (odděleno mezerou)"), this), "LCislaTras")),
      ECislaTras(Named(new QLineEdit(this), "ECislaTras")),
      LNazev(Named(new QLabel(Utf8Text("Název cesty (odděleno mezerou)"), this), "LNazev")),
      ENazev(Named(new QLineEdit(this), "ENazev")),
      LPoznamka(Named(new QLabel(Utf8Text("Poznámka (odděleno mezerou)"), this), "LPoznamka")),
      EPoznamka(Named(new QLineEdit(this), "EPoznamka")),
      CBSmer(Named(new QCheckBox(Utf8Text("Otočit cesty ve směru trasy"), this), "CBSmer")),
      PCas(Named(new QWidget(this), "PCas")),
      LCasTam(Named(new QLabel(Utf8Text("Mezi cesty rozděl čas tam [h:m]"), PCas), "LCasTam")),
      ECasTam(TimeEdit(PCas, "ECasTam")),
      LCasZpet(Named(new QLabel(Utf8Text("Mezi cesty rozděl čas zpět [h:m]"), PCas), "LCasZpet")),
      ECasZpet(TimeEdit(PCas, "ECasZpet")),
      BOK(Named(new QPushButton(Utf8Text("OK"), this), "BOK")),
      BStorno(Named(new QPushButton(Utf8Text("Storno"), this), "BStorno")) {
  setObjectName("FCesty");
  setWindowTitle(Utf8Text("Vlastnosti cest v trase"));
  RBPridat->setChecked(true);
  auto* action = new QVBoxLayout(GBAkce);
  action->addWidget(RBPridat);
  action->addWidget(RBOdebrat);
  auto* times = new QFormLayout(PCas);
  times->setContentsMargins(0, 0, 0, 0);
  times->addRow(LCasTam, ECasTam);
  times->addRow(LCasZpet, ECasZpet);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(GBAkce);
  for (QWidget* widget : std::initializer_list<QWidget*>{LVlastnosti, CVlastnosti, LCislaTras, ECislaTras, LNazev,
                                                         ENazev, LPoznamka, EPoznamka, CBSmer, PCas})
    layout->addWidget(widget);
  layout->addLayout(ButtonRow({BOK, BStorno}));
  // The times are not divided among the ways in this edition.
  PCas->hide();

  // currentIndexChanged and textChanged also fire on changes made by code, which is why Execute
  // blocks them while it resets these controls.
  connect(CVlastnosti, &QComboBox::currentIndexChanged, this, &TFCesty::CVlastnostiChange);
  for (QLineEdit* edit : {ECislaTras, ENazev, EPoznamka})
    connect(edit, &QLineEdit::textChanged, this, &TFCesty::CVlastnostiChange);
  // clicked reports only the user's own click, so the setChecked calls in Execute and
  // ECasTamChange do not enable OK.
  connect(CBSmer, &QCheckBox::clicked, this, &TFCesty::CVlastnostiChange);
  for (QLineEdit* edit : {ECasTam, ECasZpet}) connect(edit, &QLineEdit::textChanged, this, &TFCesty::ECasTamChange);
  connect(BOK, &QPushButton::clicked, this, &TFCesty::BOKClick);
  connect(BStorno, &QPushButton::clicked, this, &TFCesty::BStornoClick);
}

bool TFCesty::Execute(TNazvyKonstant names) {
  DialogResult = false;
  {
    // Filling the controls is no choice of the user's.
    const QSignalBlocker quiet(CVlastnosti);
    CVlastnosti->clear();
    if (images_ != nullptr) CVlastnosti->setIconSize(QSize(images_->Width(), images_->Height()));
    // A row gets its caption even when there is no picture for it, so row numbers do not depend on
    // the image list.
    auto add = [this](const AnsiString& caption, int icon) {
      const bool shown = images_ != nullptr && icon >= 0 && icon < images_->Count();
      CVlastnosti->addItem(shown ? QIcon(ImageListPixmap(*images_, icon)) : QIcon(), ToQString(caption));
    };
    // The order of the three loops fixes what a row index means: 0 to 11 are way types, 12 to 23
    // hiking codes 1 to 12, and 24 to 34 ski codes 0 to 10. Row 26, for instance, is ski code 2.
    for (int type = 0; type < 12; ++type) add(names.WayTypeNames[type], type == 0 ? -1 : FirstWayTypeIcon + type);
    for (int code = 1; code <= 12; ++code) add(names.HikingMarkingNames[code], FirstHikingIcon + code);
    for (int code = 0; code <= 10; ++code) add(names.SkiMarkingNames[code], FirstSkiIcon + code);
    // The first row added to an empty combo box becomes the current one, so the choice is cleared
    // after filling.
    CVlastnosti->setCurrentIndex(-1);
  }
  for (QLineEdit* edit : {ECislaTras, EPoznamka, ENazev}) {
    const QSignalBlocker quiet(edit);
    edit->clear();
  }
  RBPridat->setChecked(true);
  // Setting the times can run ECasTamChange, which ticks CBSmer; the box must therefore be cleared
  // after them, not before.
  ECasTam->setText("0:00");
  ECasZpet->setText("0:00");
  CBSmer->setChecked(false);
  BOK->setEnabled(false);
  CVlastnosti->setFocus();
  ExecuteModal(*this);
  return DialogResult;
}

void TFCesty::CVlastnostiChange() { BOK->setEnabled(true); }

void TFCesty::ECasTamChange() { CBSmer->setChecked(true); }

void TFCesty::BOKClick() {
  DialogResult = true;
  accept();
}

void TFCesty::BStornoClick() { reject(); }
