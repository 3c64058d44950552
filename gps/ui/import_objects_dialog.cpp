/*
 * Collects one set of object attributes and applies it to all the listed files in a single import
 * call. Execute resets most of the inputs and shows the dialog; the kind combo decides what the
 * type combo offers, and BOKClick gathers the choices, runs the import and closes through Finish.
 * Combo indexes serve directly as kind and type codes, so the name tables must stay in code order.
 */
#include "gps/ui/import_objects_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

#include "gps/batch_import.h"
#include "gps/ui/import_dialog_support.h"
#include "gps/ui/import_file_list.h"
#include "language/message_texts.h"
#include "model/map_object.h"
#include "model/name_tables.h"
#include "platform/graphics/qt_string.h"
#include "platform/text/encoding.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_list_view.h"
#include "preferences/form_state_steps.h"
#include "preferences/ui/dialog_components.h"
#include "regions/region.h"

TFImportObj* FImportObj = nullptr;

namespace {

constexpr const char* kSection = "FImportObj";

QLabel* Label(const char* name, const char* caption, QWidget* parent) {
  return Named(new QLabel(Utf8Text(caption), parent), name);
}

}  // namespace

TFImportObj::TFImportObj(QWidget* parent)
    : TImportDialog(parent, kSection, "Hromadný import objektů", "Cesta",
                    Utf8ToAnsi("OziExplorer (*.txt; *.plt)|*.txt;*.plt|GPS eXchange (*.gpx)|*.gpx|Gps utility "
                               "(*.gps)|*.gps|GoogleEarth (*.kml;*.kmz)|*.kml;*.kmz|Všechny soubory (*.*)|*.*")),
      CTyp(Named(new QComboBox(this), "CTyp")),
      CDruh(Named(new QComboBox(this), "CDruh")),
      ENazev(Named(new QLineEdit(this), "ENazev")),
      EPoznamka(Named(new QLineEdit(this), "EPoznamka")),
      CBNazev(Named(new QCheckBox(Utf8Text("Název objektu převzít z názvu souboru"), this), "CBNazev")),
      CBPoznamka(Named(new QCheckBox(Utf8Text("Poznámku objektu převzít z názvu souboru"), this), "CBPoznamka")) {
  // Insert and Delete work while the browse button has the focus, not the list.
  Files->TakeKeysOn(*BProchazet);

  auto* choices = new QGridLayout;
  choices->addWidget(Label("LTyp", "Typ objektu", this), 0, 0);
  choices->addWidget(CTyp, 0, 1);
  choices->addWidget(Label("LDruh", "Druh", this), 1, 0);
  choices->addWidget(CDruh, 1, 1);
  choices->addWidget(Label("LNazev", "Název objektů", this), 2, 0);
  choices->addWidget(ENazev, 2, 1);
  choices->addWidget(CBNazev, 3, 1);
  choices->addWidget(Label("LPoznamka", "Poznámka objektů", this), 4, 0);
  choices->addWidget(EPoznamka, 4, 1);
  choices->addWidget(CBPoznamka, 5, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(choices);
  layout->addWidget(Label("LSoubory", "Importované soubory", this));
  layout->addLayout(Files->FileLayout(), 1);
  layout->addLayout(Files->ButtonLayout());

  // activated is emitted for the user's choices only, not for setCurrentIndex, so code that sets
  // the kind must call FillTypeCombo itself.
  connect(CTyp, &QComboBox::activated, this, &TFImportObj::CTypSelect);
  connect(BOK, &QPushButton::clicked, this, &TFImportObj::BOKClick);
  resize(520, 480);
}

TFImportObj::~TFImportObj() = default;

void TFImportObj::RegisterStateSteps(TFormStateSteps& steps) {
  // The steps keep a reference to OpenFolder, so Files has to outlive them.
  RegisterImportFolderState(steps, kSection, Files->OpenFolder);
}

bool TFImportObj::Execute(TOblast* region, TListView* objectList, const TNazvyKonstant& names) {
  // Must come first: it sets Names, which FillTypeCombo reads.
  Begin(region, objectList, names);
  // A null icon list gives text-only items.
  FillNameCombo(*CTyp, names.ObjectKindNames, nullptr, -1);
  CTyp->setCurrentIndex(okArea);
  // Needed because the line above does not trigger CTypSelect; without it the type combo would
  // keep the entries of the previous showing.
  FillTypeCombo();
  CBNazev->setChecked(false);
  ENazev->clear();
  EPoznamka->clear();
  return ShowModally();
}

// Empties the combo first, so a kind that is neither area nor line ends with no items. The first
// type is then selected, or index -1 when there is nothing to select.
void TFImportObj::FillTypeCombo() {
  CDruh->clear();
  if (Names == nullptr) return;
  if (CTyp->currentIndex() == okArea) FillNameCombo(*CDruh, Names->AreaTypeNames, nullptr, -1);
  if (CTyp->currentIndex() == okLine) FillNameCombo(*CDruh, Names->LineTypeNames, nullptr, -1);
  CDruh->setCurrentIndex(CDruh->count() > 0 ? 0 : -1);
}

int TFImportObj::NextObjectId() const { return Region != nullptr ? Region->Objects->MaxId() + 1 : 0; }

void TFImportObj::CTypSelect() { FillTypeCombo(); }

void TFImportObj::BOKClick() {
  // Both are set by Begin; a click without them does nothing and leaves the dialog open.
  if (Region == nullptr || Names == nullptr) return;
  TObjectImportChoices choices;
  choices.Kind = CTyp->currentIndex();
  choices.Type = CDruh->currentIndex();  // -1 for labels, whose list is empty
  choices.Name = FromQString(ENazev->text());
  choices.Note = FromQString(EPoznamka->text());
  // The typed name is passed along even when this is set, leaving the importer to choose between
  // them.
  choices.NameFromFile = CBNazev->isChecked();
  choices.NoteFromFile = CBPoznamka->isChecked();
  std::optional<TImportFault> fault;
  const bool imported = ImportObjectFiles(*Region, Files->Files(), choices, ElementList, *Names, fault);
  // Closes the dialog even when a file failed; the fault is shown first, and Execute returns
  // whatever the importer reported as imported.
  Finish(imported, fault);
}
