/*
 * Asks what to print of an itinerary and keeps the choices in plain members between showings.
 * Execute copies the members into the boxes, shows the dialog and copies the boxes back, while
 * ReadState and WriteState move only the members to and from the store. Two handlers keep the
 * boxes consistent: a ticked way column implies that unnamed junctions are printed. Columns, the
 * boxes from ColumnBoxes() and the stored "Sloupce" text all share one order.
 */
#include "output/ui/itinerary_print_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/graphics/qt_string.h"
#include "platform/printer/printer_setup.h"
#include "platform/printer/qt_printer.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/ui/modal.h"
#include "preferences/form_state_steps.h"
#include "preferences/ui/dialog_components.h"
#include "routing/ui/button_row.h"

TFTiskItinerare* FTiskItinerare = nullptr;

namespace {

constexpr const char* Section = "FTiskItinerare";
// Index of CBDelkaUseku in ColumnBoxes(): 0 to 4 are the place columns, 5 to 9 the way columns. It
// has to follow any change of that order.
constexpr size_t FirstWayColumn = 5;

QCheckBox* Box(QWidget* parent, const char* name, const char* caption) {
  auto* box = Named(new QCheckBox(Utf8Text(caption), parent), name);
  box->setChecked(true);
  return box;
}

}  // namespace

// The widgets are created in the order of their declaration, which is also Qt's default order for
// the Tab key. The printer is only pointed to, not owned.
TFTiskItinerare::TFTiskItinerare(QWidget* parent)
    : QDialog(parent),
      LNadpis(Named(new QLabel(Utf8Text("Nadpis"), this), "LNadpis")),
      ENadpis(Named(new QLineEdit(this), "ENadpis")),
      LTisknout(Named(new QLabel(Utf8Text("Tisknout"), this), "LTisknout")),
      CBNazev(Box(this, "CBNazev", "Název místa")),
      CBVyska(Box(this, "CBVyska", "Nadmořskou výšku")),
      CBSirka(Box(this, "CBSirka", "Zeměpinou šířku")),
      CBDelka(Box(this, "CBDelka", "Zeměpisnou délku")),
      CBPoznamkaMista(Box(this, "CBPoznamkaMista", "Poznámku k místu (pouze na šířku)")),
      CBDelkaUseku(Box(this, "CBDelkaUseku", "Délka úseku")),
      CBDruhCesty(Box(this, "CBDruhCesty", "Druh cesty")),
      CBPesiZnaceni(Box(this, "CBPesiZnaceni", "Pěší značení")),
      CBSportZnaceni(Box(this, "CBSportZnaceni", "Sportovní značení")),
      CBPoznamkaCesty(Box(this, "CBPoznamkaCesty", "Poznámku k cestě (pouze na šířku)")),
      CBNepojmenovane(Box(this, "CBNepojmenovane", "Tisknout nepojmenované křižovatky")),
      CBAutoNazev(Box(this, "CBAutoNazev", "Pojmenovávat nepojmenované křižovatky podle změny cesty")),
      BTiskarna(Named(new QPushButton(Utf8Text("&Nastavní tisku..."), this), "BTiskarna")),
      BOK(Named(new QPushButton(Utf8Text("&Tisk"), this), "BOK")),
      BStorno(Named(new QPushButton(Utf8Text("&Storno"), this), "BStorno")),
      PrinterObject(&Printer()) {
  setObjectName("FTiskItinerare");
  setWindowTitle(Utf8Text("Tisk itineráře"));
  // Columns has no initial value in the class, so without this Execute could copy undefined values
  // into the boxes.
  Columns.fill(true);
  BOK->setDefault(true);
  LNadpis->setBuddy(ENadpis);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(LNadpis);
  layout->addWidget(ENadpis);
  layout->addWidget(LTisknout);
  for (QCheckBox* box : ColumnBoxes()) layout->addWidget(box);
  layout->addWidget(CBNepojmenovane);
  layout->addWidget(CBAutoNazev);
  auto* setup = new QHBoxLayout;
  setup->addWidget(BTiskarna);
  setup->addStretch(1);
  layout->addLayout(setup);
  layout->addLayout(ButtonRow({BOK, BStorno}));
  // Also when the program sets the boxes, as the rule between them must hold then too.
  connect(CBNepojmenovane, &QCheckBox::toggled, this, &TFTiskItinerare::CBNepojmenovaneClick);
  const auto boxes = ColumnBoxes();
  for (size_t i = FirstWayColumn; i < boxes.size(); ++i) {
    QCheckBox* box = boxes[i];
    connect(box, &QCheckBox::toggled, this, [this, box] { CBDelkaUsekuClick(box); });
  }
  connect(BTiskarna, &QPushButton::clicked, this, &TFTiskItinerare::BTiskarnaClick);
  connect(BOK, &QPushButton::clicked, this, &TFTiskItinerare::BOKClick);
  connect(BStorno, &QPushButton::clicked, this, &TFTiskItinerare::BStornoClick);
}

// The order is a contract: position i here is Columns[i] and character i of the stored text.
std::array<QCheckBox*, PrintColumnCount> TFTiskItinerare::ColumnBoxes() const {
  return {CBNazev,      CBVyska,     CBSirka,       CBDelka,        CBPoznamkaMista,
          CBDelkaUseku, CBDruhCesty, CBPesiZnaceni, CBSportZnaceni, CBPoznamkaCesty};
}

bool TFTiskItinerare::Execute(const AnsiString& heading) {
  DialogResult = false;
  const auto boxes = ColumnBoxes();
  // Ticking boxes here already triggers the handlers, so the junctions box is set after the
  // columns. With Columns[5] true and UnnamedJunctions false, ticking column 5 keeps the junctions
  // ticked, then the next line unticks them and clears columns 5 to 9. In the opposite order the
  // column would win.
  for (size_t i = 0; i < boxes.size(); ++i) boxes[i]->setChecked(Columns[i]);
  CBNepojmenovane->setChecked(UnnamedJunctions);
  CBAutoNazev->setChecked(AutoNaming);
  ENadpis->setText(ToQString(heading));
  ENadpis->setFocus();
  ExecuteModal(*this);
  for (size_t i = 0; i < boxes.size(); ++i) Columns[i] = boxes[i]->isChecked();
  UnnamedJunctions = CBNepojmenovane->isChecked();
  AutoNaming = CBAutoNazev->isChecked();
  return DialogResult;
}

// Reads the field itself, as no member keeps the heading; the next Execute replaces it.
AnsiString TFTiskItinerare::Heading() const { return FromQString(ENadpis->text()); }

// Changes only the members; the boxes follow at the next Execute. A missing key ticks all ten
// columns, while a stored "101" sets columns 0 to 2 to true, false, true. Any character other than
// "1" counts as false.
void TFTiskItinerare::ReadState(const TRegIniFile& store) {
  const AnsiString flags = store.ReadString(Section, "Sloupce", "1111111111");
  for (size_t i = 0; i < Columns.size() && i < flags.size(); ++i) Columns[i] = flags[i] == '1';
  UnnamedJunctions = store.ReadBool(Section, "Nepojmenovane", UnnamedJunctions);
  AutoNaming = store.ReadBool(Section, "AutoNazev", AutoNaming);
}

void TFTiskItinerare::WriteState(TRegIniFile& store) const {
  AnsiString flags;
  for (bool column : Columns) flags += column ? '1' : '0';
  store.WriteString(Section, "Sloupce", flags);
  store.WriteBool(Section, "Nepojmenovane", UnnamedJunctions);
  store.WriteBool(Section, "AutoNazev", AutoNaming);
}

void TFTiskItinerare::RegisterState(TFormStateSteps& steps) {
  steps.RegisterRead(Section, [this](const TRegIniFile& store) { ReadState(store); });
  steps.RegisterWrite(Section, [this](TRegIniFile& store) { WriteState(store); });
}

// Each box unticked here calls CBDelkaUsekuClick, which ignores unticked boxes, so the two
// handlers cannot call each other endlessly.
void TFTiskItinerare::CBNepojmenovaneClick() {
  if (CBNepojmenovane->isChecked()) return;
  const auto boxes = ColumnBoxes();
  for (size_t i = FirstWayColumn; i < boxes.size(); ++i) boxes[i]->setChecked(false);
}

void TFTiskItinerare::CBDelkaUsekuClick(QCheckBox* sender) {
  if (sender->isChecked()) CBNepojmenovane->setChecked(true);
}

void TFTiskItinerare::BTiskarnaClick() { ExecutePrinterSetup(*PrinterObject, this); }

// Set before closing, because Execute returns this flag and not the dialog's own result code.
void TFTiskItinerare::BOKClick() {
  DialogResult = true;
  accept();
}

void TFTiskItinerare::BStornoClick() { reject(); }
