/*
 * Edits one service record in a modal dialog. Execute loads the name lists, copies the record into
 * the fields and waits; BOKClick checks the price and only then writes the fields back and sets
 * Confirmed, which Execute returns. The bike, component and currency boxes each work through a
 * TBikeBox, and ChangeList runs their add and remove buttons. The record pointer is kept from
 * Execute on, so the record must live as long as the dialog is shown.
 */
#include "diary/ui/record_dialog.h"

#include <QComboBox>
#include <cmath>
#include <QDateEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "diary/figure_rounding.h"
#include "diary/name_list_file.h"
#include "diary/service_record.h"
#include "diary/ui/bike_box.h"
#include "diary/ui/dialog_buttons.h"
#include "diary/ui/note_edit.h"
#include "diary/ui/qt_date.h"
#include "language/message_texts.h"
#include "model/ui/message_box.h"
#include "platform/graphics/qt_string.h"
#include "platform/text/numbers.h"
#include "platform/ui/modal.h"

TFZaznam* FZaznam = nullptr;

namespace {

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

QLabel* Caption(const char* name, const char* text, QWidget* parent) {
  auto* label = new QLabel(Text(text), parent);
  label->setObjectName(name);
  return label;
}

QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
  auto* button = new QPushButton(Text(caption), parent);
  button->setObjectName(name);
  return button;
}

// The box takes free text, and NoInsert keeps Enter from putting that text into its list; names
// join the list through the add button.
QComboBox* NameBox(const char* name, QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  return box;
}

}  // namespace

// Members are initialised in the order in which the class declares them. The three TBikeBox
// objects bind to the boxes and buttons by reference, so they must stay declared after those
// widgets.
TFZaznam::TFZaznam(QWidget* parent)
    : QDialog(parent),
      Messages(new TMessageTexts("FZaznam", this)),
      LDatum(Caption("LDatum", "Datum [d. m. yyyy]", this)),
      DTDatum(new QDateEdit(this)),
      CKolo(NameBox("CKolo", this)),
      BPridatKolo(Button("BPridatKolo", "Přidat", this)),
      BOdstranitKolo(Button("BOdstranitKolo", "Odstranit", this)),
      CKomponenta(NameBox("CKomponenta", this)),
      BPridatKomp(Button("BPridatKomp", "Přidat", this)),
      BOdstranitKomp(Button("BOdstranitKomp", "Odstranit", this)),
      ECena(new QLineEdit(Text("0.0"), this)),
      CMena(NameBox("CMena", this)),
      BPridatMenu(Button("BPridatMenu", "Přidat", this)),
      BOdstranitMenu(Button("BOdstranitMenu", "Odstranit", this)),
      MPoznamka(new QPlainTextEdit(this)),
      bikes_(std::make_unique<TBikeBox>(*CKolo, *BPridatKolo, *BOdstranitKolo)),
      components_(std::make_unique<TBikeBox>(*CKomponenta, *BPridatKomp, *BOdstranitKomp)),
      currencies_(std::make_unique<TBikeBox>(*CMena, *BPridatMenu, *BOdstranitMenu)) {
  setObjectName("FZaznam");
  setWindowTitle(Text("Servisní záznam"));
  DTDatum->setObjectName("DTDatum");
  DTDatum->setDisplayFormat("d.M.yyyy");
  DTDatum->setCalendarPopup(true);
  ECena->setObjectName("ECena");
  ECena->installEventFilter(this);
  MPoznamka->setObjectName("MPoznamka");
  MakeNoteEdit(*MPoznamka);
  // Room for four lines of text and 10 pixels more.
  MPoznamka->setFixedHeight(MPoznamka->fontMetrics().lineSpacing() * 4 + 10);
  const TOkCancelButtons buttons = MakeOkCancelButtons(this);
  BOK = buttons.OK;
  BStorno = buttons.Cancel;

  auto* grid = new QGridLayout;
  grid->addWidget(LDatum, 0, 0);
  grid->addWidget(DTDatum, 1, 0);
  // One entry for each captioned field; null buttons mark the price, which has no name list.
  const struct {
    const char* name;
    const char* caption;
    QWidget* field;
    QPushButton* add;
    QPushButton* remove;
  } rows[] = {{"LKolo", "Kolo", CKolo, BPridatKolo, BOdstranitKolo},
              {"LKomponenta", "Komponenta", CKomponenta, BPridatKomp, BOdstranitKomp},
              {"LCena", "Cena", ECena, nullptr, nullptr},
              {"LMena", "Měna", CMena, BPridatMenu, BOdstranitMenu}};
  // Rows 0 and 1 hold the date. Each entry then takes two rows, the caption above the field: the
  // bike gets 2 and 3, the component 4 and 5. The buttons stand beside the field, in columns 1 and
  // 2.
  int row = 2;
  for (const auto& r : rows) {
    grid->addWidget(Caption(r.name, r.caption, this), row++, 0);
    grid->addWidget(r.field, row, 0);
    if (r.add != nullptr) {
      grid->addWidget(r.add, row, 1);
      grid->addWidget(r.remove, row, 2);
    }
    ++row;
  }
  grid->setColumnStretch(0, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(Caption("LPopis", "Popis", this));
  layout->addWidget(MPoznamka);
  layout->addLayout(buttons.Row);
  resize(380, sizeHint().height());

  connect(BOK, &QPushButton::clicked, this, &TFZaznam::BOKClick);
  connect(BStorno, &QPushButton::clicked, this, &TFZaznam::BStornoClick);
  connect(CKolo, &QComboBox::editTextChanged, this, [this] { CKoloChange(); });
  connect(BPridatKolo, &QPushButton::clicked, this, &TFZaznam::BPridatKoloClick);
  connect(BOdstranitKolo, &QPushButton::clicked, this, &TFZaznam::BOdstranitKoloClick);
  connect(CKomponenta, &QComboBox::editTextChanged, this, [this] { CKomponentaChange(); });
  connect(BPridatKomp, &QPushButton::clicked, this, &TFZaznam::BPridatKompClick);
  connect(BOdstranitKomp, &QPushButton::clicked, this, &TFZaznam::BOdstranitKompClick);
  connect(CMena, &QComboBox::editTextChanged, this, [this] { CMenaChange(); });
  connect(BPridatMenu, &QPushButton::clicked, this, &TFZaznam::BPridatMenuClick);
  connect(BOdstranitMenu, &QPushButton::clicked, this, &TFZaznam::BOdstranitMenuClick);
}

// Defined here because the header only declares TBikeBox, and unique_ptr needs the whole type to
// delete it.
TFZaznam::~TFZaznam() = default;

bool TFZaznam::Execute(TZaznam* record) {
  Record = record;
  // The lists are read anew for each record, before the record's own names go into the boxes.
  bikes_->Load(BikeListPath());
  components_->Load(ComponentListPath());
  currencies_->Load(CurrencyListPath());
  DTDatum->setDate(ToQDate(record->Date));
  CKolo->setEditText(ToQString(record->Bike));
  // Qt sends no editTextChanged when the text stays the same, as with two records of one bike in a
  // row, so the handler is also called directly.
  CKoloChange();
  CKomponenta->setEditText(ToQString(record->Component));
  CKomponentaChange();
  CMena->setEditText(ToQString(record->Currency));
  CMenaChange();
  SetNoteText(*MPoznamka, ToQString(record->Description));
  // The price is shown to two decimals, and OK reads it back from this text, so a confirmed record
  // holds the rounded figure.
  ECena->setText(ToQString(FloatToStr(RoundTo2(record->Price))));
  DTDatum->setFocus();
  // Reset before showing, so that any way out other than OK returns false.
  Confirmed = false;
  ExecuteModal(*this);
  return Confirmed;
}

void TFZaznam::BOKClick() {
  // The price first, so that a text that is not a number leaves the record as it was.
  double price = 0;
  if (!TryStrToFloat(FromQString(ECena->text()), price)) {
    if (FZprava != nullptr) FZprava->Execute(Messages->Text("NeplatnaCena"), 2, 0);
    ECena->setFocus();
    return;
  }
  const TDateTime date = FromQDate(DTDatum->date());
  const AnsiString bike = BoxName(*CKolo);
  // Must run before the date and bike are overwritten, as it compares them with the old ones. Only
  // whole days count: a record dated 45000.5 and the picker's 45000 are the same day, and the
  // distance stays.
  if (std::floor(date) != std::floor(Record->Date) || bike != Record->Bike) Record->Distance = 0;
  Record->Date = date;
  Record->Bike = bike;
  Record->Component = BoxName(*CKomponenta);
  Record->Currency = BoxName(*CMena);
  Record->Description = FromQString(MPoznamka->toPlainText());
  Record->Price = price;
  Confirmed = true;
  accept();
}

void TFZaznam::BStornoClick() { reject(); }

// Control characters such as Backspace or Ctrl+V pass, so pasted text is not filtered here and is
// judged by BOKClick. Otherwise digits and a single decimal point are let through: after "12.5" a
// further "." or "," is refused.
bool TFZaznam::ECenaKeyPress(QChar& key) const {
  if (key.unicode() < 0x20) return true;
  if (key == ',') key = '.';
  if (key.isDigit()) return true;
  return key == '.' && !ECena->text().contains('.');
}

// Returning true swallows the key. A "5" goes on to the edit as it is, an "x" is dropped, and a
// "," is swallowed while a "." is inserted in its place.
bool TFZaznam::eventFilter(QObject* watched, QEvent* event) {
  if (watched != ECena || event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  // Keys without text, such as the arrows, are left to the edit.
  if (key->text().isEmpty()) return false;
  QChar typed = key->text().front();
  if (!ECenaKeyPress(typed)) return true;
  if (typed == key->text().front()) return false;
  ECena->insert(QString(typed));
  return true;
}

// The member pointer selects adding or removing, so the check of the save is written once for the
// three lists. The path serves only the message.
void TFZaznam::ChangeList(TBikeBox& box, void (TBikeBox::*change)(), const AnsiString& path) {
  (box.*change)();
  if (!box.LastSaveOk() && FZprava != nullptr) FZprava->Execute(Messages->Text("SeznamNeulozen") + " " + path, 2, 0);
}

void TFZaznam::CKoloChange() { bikes_->TextChanged(); }
void TFZaznam::CKomponentaChange() { components_->TextChanged(); }
void TFZaznam::CMenaChange() { currencies_->TextChanged(); }

void TFZaznam::BPridatKoloClick() { ChangeList(*bikes_, &TBikeBox::Add, BikeListPath()); }
void TFZaznam::BOdstranitKoloClick() { ChangeList(*bikes_, &TBikeBox::Remove, BikeListPath()); }
void TFZaznam::BPridatKompClick() { ChangeList(*components_, &TBikeBox::Add, ComponentListPath()); }
void TFZaznam::BOdstranitKompClick() { ChangeList(*components_, &TBikeBox::Remove, ComponentListPath()); }
void TFZaznam::BPridatMenuClick() { ChangeList(*currencies_, &TBikeBox::Add, CurrencyListPath()); }
void TFZaznam::BOdstranitMenuClick() { ChangeList(*currencies_, &TBikeBox::Remove, CurrencyListPath()); }
