#include "diary/ui/trip_dialog.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>

#include "diary/diary.h"
#include "diary/figure_rounding.h"
#include "diary/map_trip_routes.h"
#include "diary/name_list_file.h"
#include "diary/trip.h"
#include "diary/trip_file_route.h"
#include "diary/trip_route_choice.h"
#include "diary/ui/bike_box.h"
#include "diary/ui/note_edit.h"
#include "diary/ui/open_folder_state.h"
#include "diary/ui/qt_date.h"
#include "diary/ui/weather_boxes.h"
#include "diary/ui/weather_icons.h"
#include "gps/gps_data.h"
#include "gps/navigation_file.h"
#include "gps/track_route.h"
#include "language/message_texts.h"
#include "model/constants.h"
#include "model/name_tables.h"
#include "model/ui/message_box.h"
#include "platform/files/file_system.h"
#include "platform/files/path_names.h"
#include "platform/graphics/image_list.h"
#include "platform/graphics/qt_image_list.h"
#include "platform/graphics/qt_string.h"
#include "platform/text/numbers.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_progress_bar.h"
#include "preferences/form_state_steps.h"
#include "preferences/ui/settings_dialog.h"
#include "regions/catalogue.h"
#include "regions/region.h"
#include "routing/route.h"
#include "routing/route_header_list.h"

TFVylet* FVylet = nullptr;

namespace {

const char* const kOpenFilter =
    "Vše podporované (*.t;*.gpx;*.kml;*.kmz;*.plt);;Samostatné trasy (*.t);;GPS eXchange (*.gpx);;"
    "GoogleEarth (*.kml *.kmz);;OziExplorer (*.plt)";

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

AnsiString TimeText(TDateTime t) { return FormatDateTime("hh:nn:ss", t); }

QLineEdit* NumberEdit(const char* name, QWidget* parent) {
  auto* edit = new QLineEdit("0.0", parent);
  edit->setObjectName(name);
  return edit;
}

// Hours of one or two digits, minutes and seconds.
QLineEdit* TimeEdit(const char* name, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setInputMask("90:00:00;_");
  edit->setText("00:00:00");
  return edit;
}

QLabel* Caption(const char* name, const char* text, QWidget* parent) {
  auto* label = new QLabel(Text(text), parent);
  label->setObjectName(name);
  return label;
}

AnsiString EditText(const QLineEdit& edit) { return Trim(FromQString(edit.text())); }

// The time in a masked edit; nothing when it does not convert.
std::optional<TDateTime> TimeOf(const QLineEdit& edit) {
  try {
    return StrToTime(EditText(edit));
  } catch (const EConvertError&) {
    return std::nullopt;
  }
}

// A number field as the diary reads it: empty is 0.
bool NumberOf(const QLineEdit& edit, double& value) {
  const AnsiString text = EditText(edit);
  if (text.empty()) {
    value = 0;
    return true;
  }
  return TryStrToFloat(text, value);
}

void SetNumber(QLineEdit& edit, double value) { edit.setText(ToQString(R1Text(value))); }

}  // namespace

TFVylet::TFVylet(QWidget* parent)
    : QDialog(parent),
      Messages(new TMessageTexts("FVylet", this)),
      LDatum(Caption("LDatum", "Datum [d. m. yyyy]", this)),
      DTDatum(new QDateEdit(this)),
      ENazev(new QLineEdit(this)),
      MPoznamka(new QPlainTextEdit(this)),
      CPocasi(new QComboBox(this)),
      CVitr(new QComboBox(this)),
      EOd(TimeEdit("EOd", this)),
      EDo(TimeEdit("EDo", this)),
      EDelka(NumberEdit("EDelka", this)),
      GBTrasa(new QGroupBox(Text("Trasa"), this)),
      RBTrasaNe(new QRadioButton(Text("Žádná trasa"), GBTrasa)),
      RBTrasaZip(new QRadioButton(Text("Načtená trasa"), GBTrasa)),
      RBTrasaReg(new QRadioButton(Text("Načíst trasu z mapy"), GBTrasa)),
      PTrasa(new QWidget(GBTrasa)),
      COblast(new QComboBox(PTrasa)),
      CTrasa(new QComboBox(PTrasa)),
      RBTrasaSoubor(new QRadioButton(Text("Načíst trasu ze souboru (t, gpx, kml, kmz, plt)"), GBTrasa)),
      ESoubor(new QLineEdit(GBTrasa)),
      BProchazet(new QPushButton(Text("&Procházet..."), GBTrasa)),
      GBTachometr(new QGroupBox(Text("Další údaje"), this)),
      EAVS(NumberEdit("EAVS", GBTachometr)),
      EMAX(NumberEdit("EMAX", GBTachometr)),
      ECas(TimeEdit("ECas", GBTachometr)),
      ENastVyska(NumberEdit("ENastVyska", GBTachometr)),
      ESjetaVyska(NumberEdit("ESjetaVyska", GBTachometr)),
      EKadence(NumberEdit("EKadence", GBTachometr)),
      EEnergie(NumberEdit("EEnergie", GBTachometr)),
      EPrumTep(NumberEdit("EPrumTep", GBTachometr)),
      EMaxTep(NumberEdit("EMaxTep", GBTachometr)),
      ECasNizkehoTepu(TimeEdit("ECasNizkehoTepu", GBTachometr)),
      ECasStrednihoTepu(TimeEdit("ECasStrednihoTepu", GBTachometr)),
      ECasVysokehoTepu(TimeEdit("ECasVysokehoTepu", GBTachometr)),
      CKolo(new QComboBox(GBTachometr)),
      BPridat(new QPushButton(Text("Přidat"), GBTachometr)),
      BOdstranit(new QPushButton(Text("Odstranit"), GBTachometr)),
      ProgressWidget(new QProgressBar(this)),
      BOK(new QPushButton(Text("&OK"), this)),
      BStorno(new QPushButton(Text("&Storno"), this)),
      bikes_(std::make_unique<TBikeBox>(*CKolo, *BPridat, *BOdstranit)) {
  setObjectName("FVylet");
  Icons = &WeatherIcons();
  ReadGpsFile = LoadNavigationFile;
  setWindowTitle(Text("Výlet"));
  const std::pair<QObject*, const char*> names[] = {
      {DTDatum, "DTDatum"}, {ENazev, "ENazev"},         {MPoznamka, "MPoznamka"},
      {CPocasi, "CPocasi"}, {CVitr, "CVitr"},           {GBTrasa, "GBTrasa"},
      {RBTrasaNe, "RBTrasaNe"}, {RBTrasaZip, "RBTrasaZip"}, {RBTrasaReg, "RBTrasaReg"},
      {PTrasa, "PTrasa"},   {COblast, "COblast"},       {CTrasa, "CTrasa"},
      {RBTrasaSoubor, "RBTrasaSoubor"}, {ESoubor, "ESoubor"}, {BProchazet, "BProchazet"},
      {GBTachometr, "GBTachometr"}, {CKolo, "CKolo"},   {BPridat, "BPridat"},
      {BOdstranit, "BOdstranit"}, {ProgressWidget, "Progress"}, {BOK, "BOK"},
      {BStorno, "BStorno"}};
  for (const auto& [object, name] : names) object->setObjectName(name);
  PTrasa->setProperty("Tag", -1);
  DTDatum->setDisplayFormat("d.M.yyyy");
  DTDatum->setCalendarPopup(true);
  CKolo->setEditable(true);
  CKolo->setInsertPolicy(QComboBox::NoInsert);
  COblast->setEditable(false);
  ProgressWidget->setTextVisible(false);
  BOK->setDefault(true);
  progressBinding_ = std::make_unique<TQtProgressBinding>(Progress, *ProgressWidget);

  auto* top = new QGridLayout;
  top->addWidget(LDatum, 0, 0);
  top->addWidget(DTDatum, 1, 0);
  top->addWidget(Caption("LNazev", "Název výletu", this), 0, 1, 1, 3);
  top->addWidget(ENazev, 1, 1, 1, 3);
  top->addWidget(Caption("LPocasi", "Počasí", this), 2, 0);
  top->addWidget(CPocasi, 3, 0);
  top->addWidget(Caption("LVitr", "Vítr", this), 2, 1);
  top->addWidget(CVitr, 3, 1);
  top->addWidget(Caption("LOd", "Od [h:m:s]", this), 2, 2);
  top->addWidget(EOd, 3, 2);
  top->addWidget(Caption("LDo", "Do [h:m:s]", this), 2, 3);
  top->addWidget(EDo, 3, 3);
  top->addWidget(Caption("LDelka", "Vzdálenost [km]", this), 4, 0);
  top->addWidget(EDelka, 5, 0);
  top->addWidget(Caption("LPoznamka", "Popis", this), 6, 0, 1, 4);
  top->addWidget(MPoznamka, 7, 0, 1, 4);
  MPoznamka->setFixedHeight(MPoznamka->fontMetrics().lineSpacing() * 4 + 10);

  auto* mapPanel = new QGridLayout(PTrasa);
  mapPanel->setContentsMargins(20, 0, 0, 0);
  mapPanel->addWidget(Caption("LOblast", "Mapa", PTrasa), 0, 0);
  mapPanel->addWidget(COblast, 0, 1);
  mapPanel->addWidget(Caption("LTrasa", "Trasa", PTrasa), 1, 0);
  mapPanel->addWidget(CTrasa, 1, 1);
  mapPanel->setColumnStretch(1, 1);
  auto* fileRow = new QHBoxLayout;
  fileRow->setContentsMargins(20, 0, 0, 0);
  fileRow->addWidget(Caption("LSoubor", "Soubor", GBTrasa));
  fileRow->addWidget(ESoubor, 1);
  fileRow->addWidget(BProchazet);
  auto* route = new QVBoxLayout(GBTrasa);
  route->addWidget(RBTrasaNe);
  route->addWidget(RBTrasaZip);
  route->addWidget(RBTrasaReg);
  route->addWidget(PTrasa);
  route->addWidget(RBTrasaSoubor);
  route->addLayout(fileRow);

  auto* further = new QGridLayout(GBTachometr);
  const std::pair<const char*, QWidget*> rows[] = {
      {"Průměrná rychlost [km/h]", EAVS},      {"Maximální rychlost [km/h]", EMAX},
      {"Čistý čas [h:m:s]", ECas},             {"Nastoupaná výška [m]", ENastVyska},
      {"Sjetá výška [m]", ESjetaVyska},        {"Průměrná frekvence šlapání", EKadence},
      {"Výdej energie [kJ]", EEnergie},        {"Průměrný tep [t/min]", EPrumTep},
      {"Maximální tep [t/min]", EMaxTep},      {"Doba nízkého tepu [h:m:s]", ECasNizkehoTepu},
      {"Doba středního tepu [h:m:s]", ECasStrednihoTepu}, {"Doba vysokého tepu [h:m:s]", ECasVysokehoTepu},
      {"Kolo", CKolo}};
  int row = 0;
  for (const auto& [caption, edit] : rows) {
    const AnsiString name = "L" + FromQString(edit->objectName()).substr(1);
    further->addWidget(Caption(name.c_str(), caption, GBTachometr), row / 2 * 2, row % 2);
    further->addWidget(edit, row / 2 * 2 + 1, row % 2);
    ++row;
  }
  auto* bikeButtons = new QHBoxLayout;
  bikeButtons->addWidget(BPridat);
  bikeButtons->addWidget(BOdstranit);
  further->addLayout(bikeButtons, row / 2 * 2 + 1, 1);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(ProgressWidget, 1);
  bottom->addWidget(BOK);
  bottom->addWidget(BStorno);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(GBTrasa);
  layout->addWidget(GBTachometr);
  layout->addStretch(1);
  layout->addLayout(bottom);

  for (QLineEdit* edit : {EDelka, EAVS, EMAX, ENastVyska, ESjetaVyska, EKadence, EEnergie, EPrumTep, EMaxTep}) {
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textChanged, this, [this, edit] { EDelkaChange(*edit); });
  }
  for (QComboBox* box : {CPocasi, COblast, CTrasa, CVitr}) box->installEventFilter(this);
  for (QLineEdit* edit : {ECas, ECasNizkehoTepu, ECasStrednihoTepu, ECasVysokehoTepu}) edit->installEventFilter(this);

  connect(BOK, &QPushButton::clicked, this, &TFVylet::BOKClick);
  connect(BStorno, &QPushButton::clicked, this, &TFVylet::BStornoClick);
  connect(COblast, &QComboBox::activated, this, [this](int) { COblastChange(); });
  connect(CTrasa, &QComboBox::activated, this, [this](int) { CTrasaChange(); });
  connect(RBTrasaReg, &QRadioButton::clicked, this, &TFVylet::RBTrasaRegClick);
  connect(RBTrasaNe, &QRadioButton::clicked, this, &TFVylet::RBTrasaNeClick);
  connect(RBTrasaZip, &QRadioButton::clicked, this, &TFVylet::RBTrasaNeClick);
  connect(RBTrasaSoubor, &QRadioButton::clicked, this, &TFVylet::RBTrasaSouborClick);
  connect(ESoubor, &QLineEdit::textChanged, this, [this] { ESouborChange(); });
  connect(BProchazet, &QPushButton::clicked, this, &TFVylet::BProchazetClick);
  connect(CKolo, &QComboBox::editTextChanged, this, [this] { CKoloChange(); });
  connect(BPridat, &QPushButton::clicked, this, &TFVylet::BPridatClick);
  connect(BOdstranit, &QPushButton::clicked, this, &TFVylet::BOdstranitClick);
  FormCreate();
}

TFVylet::~TFVylet() = default;

void TFVylet::FormCreate() {
  GBTachometr->hide();
  MakeNoteEdit(*MPoznamka);
  layout()->activate();
  resize(std::max(minimumSizeHint().width(), 460), minimumSizeHint().height());
}

void TFVylet::RegisterStateSteps(TFormStateSteps& steps) { RegisterOpenFolderState(steps, "FVylet", OpenFolder); }

bool TFVylet::Execute(TDenik* diary, int32_t mode, TStat* catalogue, TVylet* trip, const AnsiString& routeFile,
                      const TNazvyKonstant* names) {
  RouteChanged = false;
  if (FNast != nullptr) MapsFolder = FNast->ProstrediSlozkaMap;
  bikes_->Load(BikeListPath());
  Confirmed = false;
  Diary = diary;
  Catalogue = catalogue;
  Mode = mode;
  Trip = trip;
  FillWeatherBox(*CPocasi, names, Icons);
  FillWindBox(*CVitr, names, Icons);

  DTDatum->setDate(ToQDate(trip->Date));
  ENazev->setText(ToQString(trip->Name));
  const std::pair<QLineEdit*, double> numbers[] = {
      {EDelka, trip->Distance}, {EAVS, trip->AverageSpeed}, {EMAX, trip->MaxSpeed},
      {ENastVyska, trip->Climb}, {ESjetaVyska, trip->Descent}, {EKadence, trip->Cadence},
      {EEnergie, trip->Energy}, {EPrumTep, trip->AveragePulse}, {EMaxTep, trip->MaxPulse}};
  for (const auto& [edit, value] : numbers) edit->setText(ToQString(FloatToStr(value)));
  CPocasi->setCurrentIndex(trip->Weather >= 0 && trip->Weather < CPocasi->count() ? trip->Weather : 0);
  CVitr->setCurrentIndex(trip->Wind >= 0 && trip->Wind < CVitr->count() ? trip->Wind : 0);
  ESoubor->setText(ToQString(trip->RouteFilePath));
  SetNoteText(*MPoznamka, ToQString(trip->Note));
  const std::pair<QLineEdit*, TDateTime> times[] = {
      {EOd, trip->StartTime},         {EDo, trip->EndTime},
      {ECas, trip->RideTime},         {ECasVysokehoTepu, trip->HighZoneTime},
      {ECasStrednihoTepu, trip->MediumZoneTime}, {ECasNizkehoTepu, trip->LowZoneTime}};
  for (const auto& [edit, value] : times) edit->setText(ToQString(TimeText(value)));
  CKolo->setEditText(ToQString(trip->Bike));
  CKoloChange();

  {
    const QSignalBlocker quiet(COblast);
    COblast->clear();
    if (catalogue != nullptr)
      for (int32_t i = 0; i < catalogue->Headers->Count(); ++i) {
        const THlavickaOblasti* header = catalogue->Headers->Item(i);
        if (header != nullptr) COblast->addItem(ToQString(header->Name), header->ID);
      }
    COblast->model()->sort(0);
    COblast->setCurrentIndex(-1);
  }
  FillRouteCombo();

  const bool stored = !trip->ArchiveMember.empty();
  RBTrasaZip->setVisible(stored);
  (stored ? RBTrasaZip : RBTrasaNe)->setChecked(true);
  RBTrasaNeClick();
  DTDatum->setFocus();
  if (!routeFile.empty()) LoadRouteFile(routeFile);
  ExecuteModal(*this);
  return Confirmed;
}

void TFVylet::FillRouteCombo() {
  const QSignalBlocker quiet(CTrasa);
  CTrasa->clear();
  if (COblast->currentIndex() < 0 || Catalogue == nullptr) return;
  const THlavickaOblasti* header = Catalogue->Headers->FindById(COblast->currentData().toInt());
  if (header == nullptr) return;
  RouteHeaders = std::make_unique<THlavickyTras>();
  RouteHeaders->LoadFromFile(MapsFolder + header->FileStem + RouteListExtension);
  for (int32_t i = 0; i < RouteHeaders->Count(); ++i) CTrasa->addItem(ToQString(RouteHeaders->Item(i)->Name), i);
  CTrasa->model()->sort(0);
  CTrasa->setCurrentIndex(-1);
}

void TFVylet::COblastChange() { FillRouteCombo(); }

void TFVylet::CTrasaChange() {
  if (CTrasa->currentIndex() < 0 || RouteHeaders == nullptr) return;
  const THlavickaTrasy* route = RouteHeaders->Item(CTrasa->currentData().toInt());
  if (route == nullptr) return;
  ENazev->setText(COblast->currentText() + ": " + CTrasa->currentText());
  if (route->Length > 0) SetNumber(*EDelka, route->Length);
  if (route->Climb > 0) SetNumber(*ENastVyska, route->Climb);
  if (route->Descent > 0) SetNumber(*ESjetaVyska, route->Descent);
}

bool TFVylet::COblastKeyPress(QComboBox& box, QChar key) {
  const QString typed = QString(key).toLower();
  for (int i = 0; i < box.count(); ++i)
    if (box.itemText(i).toLower().startsWith(typed)) {
      box.setCurrentIndex(i);
      if (&box == COblast) COblastChange();
      if (&box == CTrasa) CTrasaChange();
      return true;
    }
  return false;
}

bool TFVylet::EDelkaKeyPress(const QLineEdit& edit, QChar& key) {
  if (key == ',') key = '.';
  if (key.isDigit() || key == '\b' || (key.unicode() < 0x20)) return true;
  return key == '.' && !edit.text().contains('.');
}

void TFVylet::EDelkaChange(QLineEdit& edit) {
  if (edit.text() != ".") return;
  const QSignalBlocker quiet(&edit);
  edit.setText("0.");
  edit.setCursorPosition(2);
}

void TFVylet::RBTrasaRegClick() {
  PTrasa->setEnabled(true);
  ESoubor->clear();
  ESoubor->setEnabled(false);
  BProchazet->setEnabled(false);
}

void TFVylet::RBTrasaNeClick() {
  PTrasa->setEnabled(false);
  COblast->setCurrentIndex(-1);
  FillRouteCombo();
  ESoubor->clear();
  ESoubor->setEnabled(false);
  BProchazet->setEnabled(false);
}

void TFVylet::RBTrasaSouborClick() {
  PTrasa->setEnabled(false);
  ESoubor->setEnabled(true);
  BProchazet->setEnabled(true);
}

void TFVylet::ESouborChange() {
  if (COblast->currentIndex() < 0) return;
  COblast->setCurrentIndex(-1);
  FillRouteCombo();
}

void TFVylet::BProchazetClick() {
  QFileDialog dialog(this, Text("Otevřít"), ToQString(OpenFolder), Text(kOpenFilter));
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (ExecuteModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const AnsiString chosen = FromQString(dialog.selectedFiles().first());
  OpenFolder = ExtractFilePath(chosen);
  LoadRouteFile(chosen);
}

void TFVylet::CKoloChange() { bikes_->TextChanged(); }
void TFVylet::BPridatClick() { bikes_->Add(); }
void TFVylet::BOdstranitClick() { bikes_->Remove(); }

namespace {

// Distance, average speed and ride time as the consistency rules see them.
struct TRideFigures {
  double D = 0;
  double V = 0;
  double T = 0;
  bool HasD = false;
  bool HasV = false;
  bool HasT = false;
};

TRideFigures RideFigures(const QLineEdit& distance, const QLineEdit& speed, const QLineEdit& time) {
  TRideFigures f;
  f.HasD = NumberOf(distance, f.D) && f.D > 0;
  f.HasV = NumberOf(speed, f.V) && f.V > 0;
  const std::optional<TDateTime> t = TimeOf(time);
  f.HasT = time.text() != "00:00:00" && t.has_value();
  f.T = t.value_or(0);
  return f;
}

}  // namespace

void TFVylet::EDelkaExit() {
  const TRideFigures f = RideFigures(*EDelka, *EAVS, *ECas);
  if (!f.HasD) return;
  if (f.HasV && !f.HasT)
    ECas->setText(ToQString(TimeText(f.D / (f.V * 24))));
  else if (!f.HasV && f.HasT)
    SetNumber(*EAVS, f.D / (f.T * 24));
}

void TFVylet::EAVSExit() {
  const TRideFigures f = RideFigures(*EDelka, *EAVS, *ECas);
  if (!f.HasV) return;
  if (f.HasD && !f.HasT)
    ECas->setText(ToQString(TimeText(f.D / (f.V * 24))));
  else if (!f.HasD && f.HasT)
    SetNumber(*EDelka, f.T * f.V * 24);
}

void TFVylet::ECasExit() {
  const TRideFigures f = RideFigures(*EDelka, *EAVS, *ECas);
  if (!f.HasT) return;
  if (f.HasD && !f.HasV)
    SetNumber(*EAVS, f.D / (f.T * 24));
  else if (!f.HasD && f.HasV)
    SetNumber(*EDelka, f.T * f.V * 24);
}

void TFVylet::LoadRouteFile(const AnsiString& path) {
  ESoubor->setText(ToQString(path));
  TTripFileRoute read = ReadTripFileRoute(path, MapsFolder, &Progress, 90, ReadGpsFile);
  const std::unique_ptr<TTrasa>& route = read.Route;
  if (read.FromTrack) {
    if (read.HighestSpeed != 0) SetNumber(*EMAX, read.HighestSpeed);
    if (read.First.Time != 0) EOd->setText(ToQString(TimeText(read.First.Time)));
    if (read.First.Date != 0) DTDatum->setDate(ToQDate(read.First.Date));
    if (read.Last.Time != 0) EDo->setText(ToQString(TimeText(read.Last.Time)));
    if (read.RideTime() != 0) ECas->setText(ToQString(TimeText(read.RideTime())));
  }
  if (route == nullptr) {
    // The fields keep what they hold; only the file is taken.
    Progress.SetPosition(0);
    RBTrasaSoubor->setChecked(true);
    RBTrasaSouborClick();
    ShowMessage(Messages->Text("SouborBezTrasy"));
    return;
  }
  SetNumber(*EDelka, route->Length);
  SetNumber(*ENastVyska, route->GetClimb());
  SetNumber(*ESjetaVyska, route->GetDescent());
  EDelkaExit();
  if (ENazev->text().isEmpty()) ENazev->setText(ToQString(route->DisplayName(path)));
  Progress.SetPosition(0);
  RBTrasaSoubor->setChecked(true);
  RBTrasaSouborClick();
}

void TFVylet::ShowMessage(const AnsiString& text) {
  if (FZprava != nullptr) FZprava->Execute(text, 3, 0);
}

bool TFVylet::ReadFields(TVylet& t, AnsiString& problem) const {
  const std::pair<const QLineEdit*, double*> numbers[] = {
      {EDelka, &t.Distance},     {EAVS, &t.AverageSpeed}, {EMAX, &t.MaxSpeed},
      {ENastVyska, &t.Climb},    {ESjetaVyska, &t.Descent}, {EKadence, &t.Cadence},
      {EEnergie, &t.Energy},     {EPrumTep, &t.AveragePulse}, {EMaxTep, &t.MaxPulse}};
  for (const auto& [edit, value] : numbers)
    if (!NumberOf(*edit, *value)) {
      problem = FromQString(edit->text());
      return false;
    }
  const std::pair<const QLineEdit*, TDateTime*> times[] = {
      {ECas, &t.RideTime},
      {ECasVysokehoTepu, &t.HighZoneTime},
      {ECasStrednihoTepu, &t.MediumZoneTime},
      {ECasNizkehoTepu, &t.LowZoneTime}};
  for (const auto& [edit, value] : times) {
    const std::optional<TDateTime> time = TimeOf(*edit);
    if (!time) {
      problem = FromQString(edit->text());
      return false;
    }
    *value = *time;
  }
  // Start and end that do not convert are stored as none.
  t.StartTime = TimeOf(*EOd).value_or(0);
  t.EndTime = TimeOf(*EDo).value_or(0);
  // The picker's day with the time of day the trip had.
  t.Date = FromQDate(DTDatum->date()) + (Trip->Date - std::floor(Trip->Date));
  t.Name = FromQString(ENazev->text());
  t.Weather = std::max(CPocasi->currentIndex(), 0);
  t.Wind = std::max(CVitr->currentIndex(), 0);
  t.Note = FromQString(MPoznamka->toPlainText());
  t.Bike = BoxName(*CKolo);
  return true;
}

void TFVylet::BOKClick() {
  const bool byMap = RBTrasaReg->isChecked();
  const bool byFile = RBTrasaSoubor->isChecked();
  if (byMap && COblast->currentIndex() < 0) return ShowMessage(Messages->Text("ZvolteOblast"));
  if (byMap && CTrasa->currentIndex() < 0) return ShowMessage(Messages->Text("ZvolteTrasu"));
  if (byFile && !FileExists(FromQString(ESoubor->text()))) return ShowMessage(Messages->Text("ZvolteSoubor"));
  if (ENazev->text().isEmpty()) return ShowMessage(Messages->Text("VyplnNazevVyletu"));

  TVylet edited;
  Trip->CopyTo(edited);
  AnsiString problem;
  if (!ReadFields(edited, problem)) return ShowMessage(Messages->Text("NeplatnyUdaj") + " \"" + problem + "\"");
  TTripRouteChoice choice = TTripRouteChoice::Stored;
  if (byMap) {
    choice = TTripRouteChoice::Map;
    edited.MapId = COblast->currentData().toInt();
    edited.RouteId = RouteHeaders->Item(CTrasa->currentData().toInt())->ID;
  } else if (byFile) {
    choice = TTripRouteChoice::File;
    edited.RouteFilePath = FromQString(ESoubor->text());
    edited.MapId = edited.RouteId = -1;
  } else if (RBTrasaNe->isChecked()) {
    choice = TTripRouteChoice::None;
  }
  TStat noMaps;
  TMapTripRoutes files(Catalogue != nullptr ? *Catalogue : noMaps, MapsFolder, &Progress);
  bool changed = false;
  const AnsiString workingCopy = Diary != nullptr ? Diary->WorkingCopyPath : AnsiString();
  if (!ApplyTripRouteChoice(workingCopy, edited, choice, files, &Progress, changed)) {
    Progress.SetPosition(0);
    return ShowMessage(Messages->Text("TrasuNelzeUlozit"));
  }
  edited.CopyTo(*Trip);
  Confirmed = true;
  RouteChanged = changed;
  Progress.SetPosition(0);
  accept();
}

void TFVylet::BStornoClick() { reject(); }

bool TFVylet::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    if (watched == EDelka) EDelkaExit();
    if (watched == EAVS) EAVSExit();
    if (watched == ECas || watched == ECasNizkehoTepu || watched == ECasStrednihoTepu || watched == ECasVysokehoTepu)
      ECasExit();
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (key->text().isEmpty()) return false;
  QChar typed = key->text().front();
  if (auto* box = qobject_cast<QComboBox*>(watched)) return typed.isPrint() && COblastKeyPress(*box, typed);
  auto* edit = qobject_cast<QLineEdit*>(watched);
  if (edit == nullptr || !typed.isPrint()) return false;
  if (!EDelkaKeyPress(*edit, typed)) return true;
  if (typed != key->text().front()) {
    edit->insert(QString(typed));
    return true;
  }
  return false;
}
