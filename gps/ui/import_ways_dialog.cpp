/*
 * Gathers the attributes that all imported ways will share and runs the import with them. Execute
 * refills the combos and marking lists from the name tables and shows the dialog; BOKClick turns
 * the widgets back into codes and passes them on with the file list. The code mapping rests on
 * position: combo indexes are codes as they stand, while a marking row is one less than its code.
 * The length coefficient and the profile choice are not reset by Execute, so they last from one
 * showing to the next and are saved with the open folder.
 */
#include "gps/ui/import_ways_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <optional>

#include "gps/batch_import.h"
#include "gps/ui/import_dialog_support.h"
#include "gps/ui/import_file_list.h"
#include "language/message_texts.h"
#include "mapview/pictograms.h"
#include "model/name_tables.h"
#include "platform/graphics/qt_string.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/text/encoding.h"
#include "platform/ui/list_view.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_list_view.h"
#include "preferences/form_state_steps.h"
#include "preferences/ui/dialog_components.h"

TFImportCest* FImportCest = nullptr;

namespace {

constexpr const char* kSection = "FImportCest";
constexpr int kMaxNote = 256;

QLabel* Label(const char* name, const char* caption, QWidget* parent) {
  return Named(new QLabel(Utf8Text(caption), parent), name);
}

// Builds a list with a check box per row, so several markings can be chosen independently of the
// selection. The header is hidden because the label above already says what the list holds.
TQtListView* MarkingList(const char* name, QWidget* parent) {
  auto* list = Named(new TQtListView(parent), name);
  list->List().AddColumn(Utf8ToAnsi("Značení"), 160);
  list->List().SetCheckboxes(true);
  list->header()->hide();
  return list;
}

// Codes first..last of a marking table, row j showing the code's pictogram.
void FillMarkings(TListView& list, std::span<const AnsiString> names, size_t first, size_t last, const TImageList* icons,
                  int iconBase) {
  // Clearing also discards the check marks of an earlier showing, as they belong to the rows.
  list.Clear();
  list.SetSmallImages(icons);
  // Stops at whichever comes first, last or the end of the table: with 8 names and the range 1 to
  // 10, codes 1 to 7 get rows. An empty table gives an empty list.
  for (size_t code = first; code <= last && code < names.size(); ++code) {
    TListItem* row = list.Add();
    row->Caption = names[code];
    // The offset is the code, not the row: code 1 in row 0 shows icon iconBase + 1. Without icons,
    // -1 means no picture.
    row->ImageIndex = icons != nullptr ? iconBase + static_cast<int>(code) : -1;
  }
}

// Returns the codes in ascending order, or nothing when no row is checked.
std::vector<int32_t> CheckedCodes(const TListView& list) {
  std::vector<int32_t> codes;
  // Row j stands for code j + 1, which holds only while FillMarkings is called with first = 1.
  // Checked rows 0 and 3 give codes 1 and 4.
  for (int j = 0; j < list.Count(); ++j)
    if (list.Item(j)->Checked()) codes.push_back(j + 1);
  return codes;
}

}  // namespace

// The filter is plain ASCII and so needs no conversion to the ANSI encoding. The inputs have this
// dialog as parent, and Qt deletes them with it.
TFImportCest::TFImportCest(QWidget* parent)
    : TImportDialog(parent, kSection, "Hromadný import cest", "Soubor",
                    "OziExplorer (*.plt;*.txt)|*.plt;*.txt|GPS eXchange (*.gpx)|*.gpx|Gps utility (*.gps)|*.gps|"
                    "GoogleEarth (*.kml;*.kmz)|*.kml;*.kmz"),
      CTyp(Named(new QComboBox(this), "CTyp")),
      LVZnaceniSport(MarkingList("LVZnaceniSport", this)),
      LVZnaceniPesi(MarkingList("LVZnaceniPesi", this)),
      ECislaTras(Named(new QLineEdit(this), "ECislaTras")),
      ENazev(Named(new QLineEdit(this), "ENazev")),
      MPoznamka(Named(new QLineEdit(this), "MPoznamka")),
      CSpecialniCesta(Named(new QComboBox(this), "CSpecialniCesta")),
      SEKoeficientDelky(Named(new QSpinBox(this), "SEKoeficientDelky")),
      CBImportProfilu(Named(new QCheckBox(Utf8Text("Import profilu"), this), "CBImportProfilu")) {
  MPoznamka->setMaxLength(kMaxNote);
  // The spin box holds whole percent to add to the length, and Qt clamps values set from code to
  // the same range.
  SEKoeficientDelky->setRange(0, 10);
  // A starting value only; the read step below replaces it when the store has one.
  CBImportProfilu->setChecked(true);
  // Insert and Delete act while the file list has the focus, unlike in the object import.
  Files->TakeKeysOn(*LVSoubory);

  auto* attributes = new QGridLayout;
  attributes->addWidget(Label("LTyp", "Druh", this), 0, 0);
  attributes->addWidget(CTyp, 0, 1, 1, 2);
  attributes->addWidget(Label("LZnaceniSport", "Sportovní značení", this), 1, 0);
  attributes->addWidget(Label("LZnaceniPesi", "Pěší značení", this), 1, 2);
  attributes->addWidget(LVZnaceniSport, 2, 0, 1, 2);
  attributes->addWidget(LVZnaceniPesi, 2, 2);
  attributes->addWidget(Label("LCislaTras", "Název značení (odděl mezerou)", this), 3, 0);
  attributes->addWidget(ECislaTras, 3, 1, 1, 2);
  attributes->addWidget(Label("LNazev", "Název cesty", this), 4, 0);
  attributes->addWidget(ENazev, 4, 1, 1, 2);
  attributes->addWidget(Label("LPoznamka", "Krátká poznámka", this), 5, 0);
  attributes->addWidget(MPoznamka, 5, 1, 1, 2);
  attributes->addWidget(Label("LSpecialni", "Speciální", this), 6, 0);
  attributes->addWidget(CSpecialniCesta, 6, 1, 1, 2);
  auto* coefficient = new QHBoxLayout;
  coefficient->addWidget(Label("LKoeficient", "Koeficient délky", this));
  coefficient->addWidget(Label("LPlus", "+", this));
  coefficient->addWidget(SEKoeficientDelky);
  coefficient->addWidget(Label("LProcent", "%", this));
  coefficient->addStretch(1);
  coefficient->addWidget(CBImportProfilu);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label("LSoubory", "Importované soubory", this));
  layout->addLayout(Files->FileLayout(), 1);
  layout->addLayout(attributes);
  layout->addLayout(coefficient);
  layout->addLayout(Files->ButtonLayout());

  connect(BOK, &QPushButton::clicked, this, &TFImportCest::BOKClick);
  resize(560, 600);
}

TFImportCest::~TFImportCest() = default;

void TFImportCest::RegisterStateSteps(TFormStateSteps& steps) {
  // The closures capture this, so the dialog must outlive steps.
  steps.RegisterRead(kSection, [this](const TRegIniFile& store) {
    // The current value is passed as the default, so a missing entry leaves the widget unchanged.
    // A stored 25 would end as 10 because of the range.
    SEKoeficientDelky->setValue(store.ReadInteger(kSection, "KoeficientDelky", SEKoeficientDelky->value()));
    CBImportProfilu->setChecked(store.ReadBool(kSection, "ImportProfilu", CBImportProfilu->isChecked()));
    Files->OpenFolder = store.ReadString(kSection, "AdresarOtevreni", Files->OpenFolder);
  });
  steps.RegisterWrite(kSection, [this](TRegIniFile& store) {
    store.WriteInteger(kSection, "KoeficientDelky", SEKoeficientDelky->value());
    store.WriteBool(kSection, "ImportProfilu", CBImportProfilu->isChecked());
    store.WriteString(kSection, "AdresarOtevreni", Files->OpenFolder);
  });
}

bool TFImportCest::Execute(TOblast* region, TListView* wayList, const TNazvyKonstant& names) {
  // Sets Region and Names for BOKClick and empties the file list, before the combos are filled.
  Begin(region, wayList, names);
  FillNameCombo(*CTyp, names.WayTypeNames, Icons, WayTypeIconBase);
  // Has to follow FillNameCombo, which gives item 0 the icon at WayTypeIconBase.
  CTyp->setItemIcon(0, QIcon());  // way type 0 has no pictogram
  CTyp->setCurrentIndex(0);
  // Code 0 is left out of both marking lists, so an unmarked way is expressed by checking nothing.
  FillMarkings(LVZnaceniSport->List(), names.SkiMarkingNames, 1, 10, Icons, SkiMarkingIconBase);
  FillMarkings(LVZnaceniPesi->List(), names.HikingMarkingNames, 1, 12, Icons, HikingMarkingIconBase);
  // Filled without pictograms; item 0 is preselected below, so the code passed on is 0 unless the
  // user changes it.
  FillNameCombo(*CSpecialniCesta, names.SpecialWayNames, nullptr, -1);
  CSpecialniCesta->setCurrentIndex(0);
  MPoznamka->clear();
  ECislaTras->clear();
  ENazev->clear();
  CTyp->setFocus();
  return ShowModally();
}

void TFImportCest::BOKClick() {
  // Without a region or name tables from Begin the click is ignored and the dialog stays open.
  if (Region == nullptr || Names == nullptr) return;
  TWayImportChoices choices;
  // An index of -1, which Qt returns for an empty combo, would be passed on unchanged here and for
  // Special.
  choices.WayType = CTyp->currentIndex();
  choices.Name = FromQString(ENazev->text());
  choices.Special = CSpecialniCesta->currentIndex();
  choices.BriefNote = FromQString(MPoznamka->text());
  choices.TrailNumbers = FromQString(ECislaTras->text());
  // Read from the rows at the moment of the click, so the lists must still be as Execute filled
  // them.
  choices.SkiCodes = CheckedCodes(LVZnaceniSport->List());
  choices.HikingCodes = CheckedCodes(LVZnaceniPesi->List());
  choices.CoefficientPercent = SEKoeficientDelky->value();
  choices.ImportProfiles = CBImportProfilu->isChecked();
  std::optional<TImportFault> fault;
  // A Lookup set on the dialog takes precedence over the default elevation source. It is passed
  // whether or not profiles are imported.
  const bool imported = ImportWayFiles(*Region, Files->Files(), choices, ElementList, fault,
                                       Lookup != nullptr ? Lookup : DefaultElevationLookup());
  // Reached after success and failure alike: a fault is shown, then the dialog closes and Execute
  // returns imported.
  Finish(imported, fault);
}
