/*
 * Lets the user export a route either as an XML document with pictures or as a package sent to the
 * on-line diary, using one dialog for both. Execute() keeps the caller's pointers, shows the
 * panels for the chosen mode and runs the dialog modally. The export button then leads to
 * UploadTrip(), or through a size check and a save dialog to WriteXml(). Both ways draw with
 * DrawingSources() and report on the same progress bar. Success sets Result before accepting, and
 * Execute() returns it; failure keeps the dialog open. The save folder and login are read and
 * written by registered state steps.
 */
#include "output/ui/export_xml_dialog.h"

#include <QDate>
#include <QDateEdit>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "language/message_texts.h"
#include "model/ui/message_box.h"
#include "output/route_xml_export.h"
#include "output/ui/form_parts.h"
#include "platform/files/native_path.h"
#include "platform/files/path_names.h"
#include "platform/graphics/qt_string.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/text/encoding.h"
#include "platform/ui/digits_only_filter.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_progress_bar.h"
#include "preferences/form_state_steps.h"
#include "preferences/stored_password.h"
#include "preferences/ui/dialog_start_folder.h"
#include "preferences/ui/settings_dialog.h"
#include "routing/route.h"

TFExport* FExport = nullptr;

namespace {

// Serves as object name, message group and settings section at once, so changing it also cuts the
// dialog off from its stored folder and login.
constexpr const char* kSection = "FExport";

}  // namespace

TFExport::TFExport(QWidget* parent) : QDialog(parent), Messages(new TMessageTexts(kSection, this)) {
  setObjectName(kSection);
  setWindowTitle(Utf8Text("Export"));
  CreateOnlinePanels();
  PXml = Named(new QWidget(this), "PXml");
  SESirkaProfilu = NamedSpin("SESirkaProfilu", 100, 10000, 750, PXml);
  SEVyskaProfilu = NamedSpin("SEVyskaProfilu", 100, 10000, 250, PXml);
  SESirkaMapy = NamedSpin("SESirkaMapy", 100, 10000, 750, PXml);
  SEVyskaMapy = NamedSpin("SEVyskaMapy", 100, 10000, 500, PXml);
  SEKomprese = NamedSpin("SEKomprese", 1, 100, 80, PXml);
  PTlacitka = Named(new QWidget(this), "PTlacitka");
  BExport = Named(new QPushButton(Utf8Text("&Export"), PTlacitka), "BExport");
  BExport->setDefault(true);
  BStorno = Named(new QPushButton(Utf8Text("&Zavřít"), PTlacitka), "BStorno");
  PDolni = Named(new QWidget(this), "PDolni");
  ProgressWidget = Named(new QProgressBar(PDolni), "Progress");
  ProgressWidget->setTextVisible(false);
  // Code that draws reports to Progress and knows nothing of Qt widgets; the binding ties it to
  // the visible bar.
  progressBinding_ = std::make_unique<TQtProgressBinding>(Progress, *ProgressWidget);
  SDXml = Named(new QFileDialog(this), "SDXml");
  SDXml->setAcceptMode(QFileDialog::AcceptSave);
  SDXml->setOption(QFileDialog::DontUseNativeDialog);
  SDXml->setNameFilter(Utf8Text("Dokument XML (*.xml)"));
  SESirkaProfiluKeyPress = new TDigitsOnly(this);
  // QSpinBox offers its line edit only to subclasses, so the editor is found as a child by type.
  // One filter object serves the five boxes.
  for (QSpinBox* spin : {SESirkaProfilu, SEVyskaProfilu, SESirkaMapy, SEVyskaMapy, SEKomprese})
    spin->findChild<QLineEdit*>()->installEventFilter(SESirkaProfiluKeyPress);

  auto* sizes = new QGridLayout(PXml);
  // Without a second box, columns 2 and 3 stay empty, so the "%" of the quality row still lines up
  // with the units above it in column 4.
  const auto row = [&](int at, const char* caption, QSpinBox* first, QSpinBox* second, const char* unit) {
    sizes->addWidget(new QLabel(Utf8Text(caption), PXml), at, 0);
    sizes->addWidget(first, at, 1);
    if (second != nullptr) {
      sizes->addWidget(new QLabel("x", PXml), at, 2);
      sizes->addWidget(second, at, 3);
    }
    sizes->addWidget(new QLabel(Utf8Text(unit), PXml), at, 4);
  };
  row(0, "Profil", SESirkaProfilu, SEVyskaProfilu, "pixelů");
  row(1, "Mapa", SESirkaMapy, SEVyskaMapy, "pixelů");
  row(2, "Kvalita JPG", SEKomprese, nullptr, "%");
  auto* buttons = new QHBoxLayout(PTlacitka);
  buttons->addStretch(1);
  buttons->addWidget(BExport);
  buttons->addWidget(BStorno);
  auto* bottom = new QHBoxLayout(PDolni);
  bottom->setContentsMargins(0, 0, 0, 0);
  bottom->addWidget(ProgressWidget);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(POnLineDenik);
  layout->addWidget(PXml);
  layout->addWidget(PVylet);
  layout->addWidget(PTlacitka);
  layout->addWidget(PDolni);
  // Keeps the window at its size hint, so it shrinks or grows by itself when Execute() hides or
  // shows panels.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(BExport, &QPushButton::clicked, this, &TFExport::BExportClick);
  connect(BStorno, &QPushButton::clicked, this, &TFExport::BStornoClick);
}

TFExport::~TFExport() = default;

bool TFExport::Execute(const AnsiString& name, TTrasa* route, TOblast* region, TStat* catalogue, TImageList* icons,
                       const TListView* statisticsView, const TNazvyKonstant* names, bool onLine, TVylet* trip) {
  OnLine = onLine;
  Trip = trip;
  POnLineDenik->setVisible(onLine);
  PXml->setVisible(!onLine);
  // Name, date and description are asked for only when no existing trip is given; UploadTrip()
  // likewise requires a name only then.
  PVylet->setVisible(onLine && trip == nullptr);
  // The document's name is chosen in the save dialog; the name is the trip's.
  ENazevVyletu->setText(ToQString(name));
  MPopisVyletu->setPlainText(ToQString(route != nullptr ? route->Note : AnsiString()));
  DTDatumVyletu->setDate(QDate::currentDate());
  LAdresaWebu->setText(ToQString(OnlineAddress()));
  Route = route;
  Region = region;
  Catalogue = catalogue;
  Icons = icons;
  StatisticsView = statisticsView;
  Names = names;
  // The dialog can be opened repeatedly, so a success from an earlier run must not be returned
  // when this one is closed without exporting.
  Result = false;
  if (onLine)
    EUsername->setFocus();
  else
    SESirkaProfilu->setFocus();
  ExecuteModal(*this);
  // Only the XML export is confirmed here; after an upload UploadTrip() has already shown the
  // service's reply.
  if (Result && !onLine && FZprava != nullptr) FZprava->Execute(Messages->Text("ExportUspesny"), 3, 0);
  return Result;
}

// Returns the caption of the first row with an unusable size, or an empty string when the four
// sizes will do. Width and height share a caption, so a profile height below MinImageSide gives
// "Profil".
AnsiString TFExport::EmptySizeField() const {
  const struct {
    const QSpinBox* spin;
    const char* caption;
  } fields[] = {{SESirkaProfilu, "Profil"}, {SEVyskaProfilu, "Profil"}, {SESirkaMapy, "Mapa"}, {SEVyskaMapy, "Mapa"}};
  // A cleared box still returns a number from value(), so the text is tested as well.
  for (const auto& field : fields)
    if (field.spin->cleanText().isEmpty() || field.spin->value() < MinImageSide) return field.caption;
  return AnsiString();
}

// Only borrowed pointers are handed over, including one to this dialog's Progress, so the result
// must not outlive the dialog or the objects given to Execute(). Settings may be null.
TImageExportSources TFExport::DrawingSources() {
  TImageExportSources drawing;
  drawing.Route = Route;
  drawing.Region = Region;
  drawing.Catalogue = Catalogue;
  drawing.Icons = Icons;
  drawing.Settings = Preferences != nullptr ? Preferences : FNast;
  drawing.Progress = &Progress;
  return drawing;
}

// Success means that Failed is empty after writing, which is why it is cleared first: names left
// from an earlier attempt would turn a good export into a failure. Without a route or names it
// returns false with Failed empty, and the caller's message then lists no files.
bool TFExport::WriteXml(const AnsiString& fileName) {
  Failed.clear();
  if (Route == nullptr || Names == nullptr) return false;
  const TNastaveni* settings = Preferences != nullptr ? Preferences : FNast;
  TRouteXmlSource source;
  source.Route = Route;
  source.StatisticsView = StatisticsView;
  source.Names = Names;
  if (settings != nullptr) {
    source.AutoNames = settings->ItinerarAutoNazev;
    source.Notation = settings->ProstrediZapisPolohy;
  }
  // The values are matched by position: profile width and height, map width and height, JPEG
  // quality. Swapping two of them would still compile.
  const TRouteXmlPictures pictures{SESirkaProfilu->value(), SEVyskaProfilu->value(), SESirkaMapy->value(),
                                   SEVyskaMapy->value(), SEKomprese->value()};
  WriteRouteXml(RouteXmlFilesFor(fileName), source, DrawingSources(), Region, pictures, Failed);
  return Failed.empty();
}

void TFExport::BExportClick() {
  if (OnLine) {
    if (UploadTrip()) {
      Result = true;
      accept();
    }
    return;
  }
  const AnsiString empty = EmptySizeField();
  if (!empty.empty()) {
    if (FZprava != nullptr) FZprava->Execute(Messages->Text("MalyObrazek") + " " + Utf8ToAnsi(empty), 2, 0);
    return;
  }
  SDXml->setDirectory(StartFolder(SaveFolder));
  if (ExecuteModal(*SDXml) != QDialog::Accepted) return;
  const QStringList files = SDXml->selectedFiles();
  AnsiString chosen;
  if (files.isEmpty() || !TryFromNativePath(files.first().toUtf8().toStdString(), chosen)) return;
  // Remembered before writing, so the next save dialog starts from this folder even if the export
  // fails.
  SaveFolder = ExtractFilePath(chosen);
  if (!WriteXml(chosen)) {
    AnsiString text = Messages->Text("ExportNeprobehl");
    for (const AnsiString& file : Failed) text += "\n" + file;
    if (FZprava != nullptr) FZprava->Execute(text, 2, 0);
    return;
  }
  Result = true;
  accept();
}

// Goes through reject() so that during an upload the button cancels the transfer instead of
// closing the dialog.
void TFExport::BStornoClick() { reject(); }

void TFExport::ReadState(const TRegIniFile& store) {
  SaveFolder = store.ReadString(kSection, "AdresarUlozeni", "");
  EUsername->setText(ToQString(store.ReadString(kSection, "Username", "")));
  // An older scrambled value is moved to the keyring when the state is next written.
  EPassword->setText(ToQString(PeekStoredPassword(store, kSection, "Password", SecretStore())));
}

// Section and key names must match those in ReadState(). Picture sizes and quality are not stored,
// so a newly made dialog starts from the constructor's values.
void TFExport::WriteState(TRegIniFile& store) const {
  store.WriteString(kSection, "AdresarUlozeni", SaveFolder);
  store.WriteString(kSection, "Username", FromQString(EUsername->text()));
  WriteStoredPassword(store, kSection, "Password", FromQString(EPassword->text()), SecretStore());
}

// The steps capture this, so they must not be run after the dialog is destroyed.
void TFExport::RegisterStateSteps(TFormStateSteps& steps) {
  steps.RegisterRead(kSection, [this](const TRegIniFile& store) { ReadState(store); });
  steps.RegisterWrite(kSection, [this](TRegIniFile& store) { WriteState(store); });
}
