/*
 * Gathers default attributes for places and imports the listed files with them. Execute clears the
 * inputs and shows the dialog, and BOKClick checks the height before anything is imported. Beside
 * that runs a type-ahead search in the kind combo: eventFilter turns key presses into CTypKeyPress
 * calls, which collect SearchText until THledani times out and empties it. The combo index is the
 * place kind code.
 */
#include "gps/ui/import_places_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <optional>

#include "gps/batch_import.h"
#include "gps/ui/import_dialog_support.h"
#include "gps/ui/import_file_list.h"
#include "language/message_texts.h"
#include "model/name_tables.h"
#include "model/ui/message_box.h"
#include "platform/graphics/qt_string.h"
#include "platform/text/encoding.h"
#include "platform/text/numbers.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_list_view.h"
#include "preferences/form_state_steps.h"
#include "preferences/ui/dialog_components.h"

TFImportMist* FImportMist = nullptr;

namespace {

constexpr const char* kSection = "FImportMist";
constexpr int kMaxNote = 256;
constexpr int kSearchPauseMs = 2000;

QLabel* Label(const char* name, const char* caption, QWidget* parent) {
  return Named(new QLabel(Utf8Text(caption), parent), name);
}

}  // namespace

TFImportMist::TFImportMist(QWidget* parent)
    : TImportDialog(parent, kSection, "Hromadný import míst", "Soubor",
                    Utf8ToAnsi("GPS eXchange (*.gpx)|*.gpx|GoogleEarth (*.kml;*.kmz)|*.kml;*.kmz|"
                               "OziExplorer Waypoint File (*.wpt)|*.wpt|Všechny soubory (*.*)|*.*")),
      ENazev(Named(new QLineEdit(this), "ENazev")),
      CTyp(Named(new QComboBox(this), "CTyp")),
      EVyska(Named(new QLineEdit(this), "EVyska")),
      MPoznamka(Named(new QLineEdit(this), "MPoznamka")),
      THledani(Named(new QTimer(this), "THledani")) {
  MPoznamka->setMaxLength(kMaxNote);
  THledani->setInterval(kSearchPauseMs);
  // Fires once, two seconds after the last typed character, since each key press restarts it.
  THledani->setSingleShot(true);
  // Two separate filters are in play: the file list watches LVSoubory for Insert and Delete, this
  // dialog watches the combo for letters.
  Files->TakeKeysOn(*LVSoubory);
  CTyp->installEventFilter(this);

  auto* defaults = new QGridLayout;
  defaults->addWidget(Label("LNazev", "Název", this), 0, 0);
  defaults->addWidget(ENazev, 0, 1);
  defaults->addWidget(Label("LTyp", "Druh místa", this), 1, 0);
  defaults->addWidget(CTyp, 1, 1);
  defaults->addWidget(Label("LVyska", "Nadmořská výška [m n.m.]", this), 2, 0);
  defaults->addWidget(EVyska, 2, 1);
  defaults->addWidget(Label("LPoznamka", "Krátká poznámka", this), 3, 0);
  defaults->addWidget(MPoznamka, 3, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(defaults);
  layout->addWidget(Label("LSoubory", "Importované soubory", this));
  layout->addLayout(Files->FileLayout(), 1);
  layout->addLayout(Files->ButtonLayout());

  connect(BOK, &QPushButton::clicked, this, &TFImportMist::BOKClick);
  connect(THledani, &QTimer::timeout, this, &TFImportMist::THledaniTimer);
  resize(520, 460);
}

TFImportMist::~TFImportMist() = default;

void TFImportMist::RegisterStateSteps(TFormStateSteps& steps) {
  RegisterImportFolderState(steps, kSection, Files->OpenFolder);
}

bool TFImportMist::Execute(TOblast* region, TListView* placeList, const TNazvyKonstant& names) {
  Begin(region, placeList, names);
  // Kind i shows pictogram i, as the icons start at 0; with Icons null the kinds appear as text.
  FillNameCombo(*CTyp, names.PlaceTypeNames, Icons, 0);
  CTyp->setCurrentIndex(0);
  MPoznamka->clear();
  EVyska->clear();
  ENazev->clear();
  CTyp->setFocus();
  return ShowModally();
}

// Extends the search text and selects the first kind that begins with it, ignoring case. After "h"
// and then "r" it looks for "hr". Without a match the selection stays, and the text keeps its new
// letter until the pause clears it.
void TFImportMist::CTypKeyPress(char key) {
  // Stopped first so that the old pause cannot run out between two letters.
  THledani->stop();
  SearchText += AnsiLowerCase(std::string(1, key));
  if (Names != nullptr) {
    for (size_t i = 0; i < Names->PlaceTypeNames.size(); ++i) {
      // rfind with position 0 can match only at the start of the name, so this is a prefix test.
      if (AnsiLowerCase(Names->PlaceTypeNames[i]).rfind(SearchText, 0) == 0) {
        CTyp->setCurrentIndex(static_cast<int>(i));
        break;
      }
    }
  }
  THledani->start();
}

void TFImportMist::THledaniTimer() {
  // Has an effect when the call comes from FocusIn while the timer is still running.
  THledani->stop();
  SearchText.clear();
}

bool TFImportMist::eventFilter(QObject* watched, QEvent* event) {
  if (watched != CTyp) return false;
  // Returning to the combo starts a new search instead of adding to letters typed before.
  if (event->type() == QEvent::FocusIn) THledaniTimer();
  if (event->type() != QEvent::KeyPress) return false;
  const QString text = static_cast<QKeyEvent*>(event)->text();
  // Arrows, Enter and other keys without printable text stay with the combo.
  if (text.isEmpty() || !text[0].isPrint()) return false;
  const AnsiString typed = FromQString(text);
  if (typed.empty()) return false;
  // The search takes one byte per key press, which suits a single-byte encoding of the typed text.
  CTypKeyPress(typed[0]);
  return true;  // the combo's own search would move the selection too
}

void TFImportMist::BOKClick() {
  if (Region == nullptr || Names == nullptr) return;
  TPlaceImportDefaults defaults;
  defaults.Kind = CTyp->currentIndex();
  defaults.Name = FromQString(ENazev->text());
  defaults.Note = FromQString(MPoznamka->text());
  // Trimmed, so a height of blanks counts as not given.
  defaults.Altitude = FromQString(EVyska->text().trimmed());
  double altitude = 0;
  // An empty height is allowed. Text that is no number, such as "abc", brings a message and
  // returns to the field with the dialog open and nothing imported; the parsed value is dropped,
  // as the import receives the text.
  if (!defaults.Altitude.empty() && !TryStrToFloat(defaults.Altitude, altitude)) {
    if (FZprava != nullptr) FZprava->Execute(Messages->Text("VyskaNeniCislo"), 1, 0);
    EVyska->setFocus();
    return;
  }
  std::optional<TImportFault> fault;
  const bool imported = ImportPlaceFiles(*Region, Files->Files(), defaults, ElementList, *Names, fault);
  Finish(imported, fault);
}
