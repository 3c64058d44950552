/*
 * A dialog that turns a list of route files into pictures. It takes over the widgets of a
 * TImportFileList, hides that list's own closing buttons and puts its own Start under the rule in
 * UpdateStart. BOKClick hands the files, folder, format and kinds of picture to Batch, which calls
 * back for each picture; the callback points the shared FExportObr at the loaded route and lets it
 * save. Batch exists only after ScanMaps, and without it or FExportObr Start does nothing. Execute
 * reports whether the last run wrote anything.
 */
#include "output/ui/batch_export_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "gps/ui/import_file_list.h"
#include "output/route_batch.h"
#include "output/ui/export_image_dialog.h"
#include "output/ui/form_parts.h"
#include "platform/graphics/qt_string.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/text/encoding.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_list_view.h"
#include "platform/ui/qt_progress_bar.h"
#include "preferences/form_state_steps.h"
#include "preferences/ui/settings_dialog.h"
#include "routing/route.h"

TFHromadnyExport* FHromadnyExport = nullptr;

namespace {

// Serves both as the dialog's object name and as the settings section, so changing it would lose
// sight of the values already stored.
constexpr const char* kSection = "FHromadnyExport";

QCheckBox* Check(const char* name, const char* caption, QWidget* parent) {
  return Named(new QCheckBox(Utf8Text(caption), parent), name);
}

}  // namespace

// Members are initialised in the order of their declaration, so FileList must be declared before
// the list view and buttons taken from it.
TFHromadnyExport::TFHromadnyExport(QWidget* parent)
    : QDialog(parent),
      FileList(new TImportFileList(*this, "Soubor",
                                   Utf8ToAnsi("Samostatné trasy (*.t???;*.t)|*.t???;*.t"))),
      LSoubory(NamedLabel("LSoubory", "Soubory tras", this)),
      LVSoubory(FileList->LVSoubory),
      BProchazet(FileList->BProchazet),
      BOdstranit(FileList->BOdstranit),
      BOdstranitVse(FileList->BOdstranitVse) {
  setObjectName(kSection);
  setWindowTitle(Utf8Text("Převod tras do obrázků"));
  Label2 = NamedLabel("Label2", "Výstupní složka", this);
  EVystup = Named(new QLineEdit(this), "EVystup");
  BitBtn1 = Named(new QPushButton(Utf8Text("P&rochazet..."), this), "BitBtn1");
  Label3 = NamedLabel("Label3", "Formát obrázků", this);
  CPripona = Named(new QComboBox(this), "CPripona");
  CPripona->addItems({Utf8Text("JPEG (*.jpg)"), Utf8Text("Bitmapa (*.bmp)")});
  CPripona->setCurrentIndex(0);
  BNastaveni = Named(new QPushButton(Utf8Text("&Vzhled..."), this), "BNastaveni");
  Label1 = NamedLabel("Label1", "Převést", this);
  CBProfil = Check("CBProfil", "Výškové profily", this);
  CBMapa = Check("CBMapa", "Mapy", this);
  CBMapaAProfil = Check("CBMapaAProfil", "Mapy s výškovými profily", this);
  CBMapaAProfil->setChecked(true);
  // The list's own Start and Storno stand in for nothing here: Start follows a rule of its
  // own, and the dialog closes with "Zavřít".
  FileList->BOK->hide();
  FileList->BStorno->hide();
  // Though hidden, the list's button still reports when its enabled state changes, and eventFilter
  // uses that as the sign that the rows have changed.
  FileList->BOK->installEventFilter(this);
  BOK = Named(new QPushButton(Utf8Text("&Start"), this), "BOK");
  BOK->setEnabled(false);
  BStorno = Named(new QPushButton(Utf8Text("&Zavřít"), this), "BStorno");
  ProgressWidget = Named(new QProgressBar(this), "Progress");
  ProgressWidget->setTextVisible(false);
  progressBinding_ = std::make_unique<TQtProgressBinding>(Progress, *ProgressWidget);
  // Clearing can change the hidden button's state and so reach UpdateStart through the filter. It
  // must come after the check boxes, EVystup and BOK have been created, since UpdateStart reads or
  // sets them.
  FileList->Clear();
  FileList->TakeKeysOn(*LVSoubory);

  auto* output = new QGridLayout;
  output->addWidget(Label2, 0, 0, 1, 2);
  output->addWidget(EVystup, 1, 0);
  output->addWidget(BitBtn1, 1, 1);
  output->addWidget(Label3, 2, 0, 1, 2);
  output->addWidget(CPripona, 3, 0);
  output->addWidget(BNastaveni, 3, 1);
  output->addWidget(Label1, 4, 0, 1, 2);
  output->addWidget(CBProfil, 5, 0, 1, 2);
  output->addWidget(CBMapa, 6, 0, 1, 2);
  output->addWidget(CBMapaAProfil, 7, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(BOK);
  buttons->addWidget(BStorno);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(LSoubory);
  layout->addLayout(FileList->FileLayout(), 1);
  layout->addLayout(output);
  layout->addLayout(buttons);
  layout->addWidget(ProgressWidget);
  resize(480, 410);

  connect(BProchazet, &QPushButton::clicked, FileList, &TImportFileList::Browse);
  // clicked comes from the user's action and not from setChecked, so restoring the stored state
  // does not refresh Start; Execute does that before showing the dialog.
  for (QCheckBox* box : {CBProfil, CBMapa, CBMapaAProfil})
    connect(box, &QCheckBox::clicked, this, &TFHromadnyExport::UpdateStart);
  connect(BitBtn1, &QPushButton::clicked, this, &TFHromadnyExport::BitBtn1Click);
  connect(BNastaveni, &QPushButton::clicked, this, &TFHromadnyExport::BNastaveniClick);
  connect(BOK, &QPushButton::clicked, this, &TFHromadnyExport::BOKClick);
  connect(BStorno, &QPushButton::clicked, this, &QDialog::reject);
  // Without settings Batch stays null until someone calls ScanMaps.
  if (FNast != nullptr) ScanMaps(FNast->ProstrediSlozkaMap);
}

// Defined here, where TRouteBatch is a complete type, as deleting it through its smart pointer
// requires.
TFHromadnyExport::~TFHromadnyExport() = default;

// Another call replaces the earlier batch. The batch gets the address of Progress, which must
// therefore outlive it.
void TFHromadnyExport::ScanMaps(const AnsiString& mapsFolder) {
  mapsFolder_ = mapsFolder;
  Batch = std::make_unique<TRouteBatch>(mapsFolder, &Progress);
}

bool TFHromadnyExport::eventFilter(QObject* watched, QEvent* event) {
  // The list enables its own Start whenever rows come or go.
  if (watched == FileList->BOK && event->type() == QEvent::EnabledChange) UpdateStart();
  // The event is only observed: passing it on lets the button handle its own change as usual.
  return QDialog::eventFilter(watched, event);
}

// Start needs at least one kind of picture, an output folder and one file in the list. The folder
// is tested only for being non-empty, not for existing.
void TFHromadnyExport::UpdateStart() {
  const bool kind = CBProfil->isChecked() || CBMapa->isChecked() || CBMapaAProfil->isChecked();
  BOK->setEnabled(kind && !EVystup->text().isEmpty() && LVSoubory->List().Count() > 0);
}

// BatchDone is cleared first, so closing the dialog without a run returns false even if an earlier
// run succeeded. The icons go to the shared FExportObr, which draws the pictures.
bool TFHromadnyExport::Execute(TImageList* icons) {
  BatchDone = false;
  if (FExportObr != nullptr) FExportObr->Icons = icons;
  Progress.SetPosition(Progress.Min());
  UpdateStart();
  ExecuteModal(*this);
  return BatchDone;
}

void TFHromadnyExport::BitBtn1Click() {
  QFileDialog dialog(this, Utf8Text("Zvolte výstupní složku"), EVystup->text());
  dialog.setObjectName("SelectDirectory");
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // ShowDirsOnly takes effect only in Directory mode, so the two belong together.
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  if (ExecuteModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  QString folder = dialog.selectedFiles().first();
  if (folder.isEmpty()) return;
  // The folder is kept with one trailing slash: "/home/maps" becomes "/home/maps/", while "/"
  // stays as it is. Cancelling leaves the earlier folder in place.
  if (!folder.endsWith('/')) folder += '/';
  EVystup->setText(folder);
  UpdateStart();
}

// These are the settings of the same object that BOKClick saves through.
void TFHromadnyExport::BNastaveniClick() {
  if (FExportObr != nullptr) FExportObr->ExecuteSettings();
}

void TFHromadnyExport::BOKClick() {
  if (Batch == nullptr || FExportObr == nullptr) return;
  // Run receives the kinds by position alone, so their order is part of the agreement with
  // TRouteBatch.
  const bool kinds[3] = {CBProfil->isChecked(), CBMapa->isChecked(), CBMapaAProfil->isChecked()};
  const TStringList list = FileList->Files();
  std::vector<AnsiString> files;
  for (int i = 0; i < list.Count(); ++i) files.push_back(list[i]);
  TFExportObr& pictures = *FExportObr;
  // The format goes by position in CPripona: entry 1 is the bitmap and anything else gives JPEG.
  // Reordering the entries means changing this test and the meaning of the stored "Pripona".
  PicturesWritten = Batch->Run(files, FromQString(EVystup->text()), CPripona->currentIndex() == 1 ? ".bmp" : ".jpg",
                               kinds, [&](TStat& catalogue, TOblast& map, TTrasa& route, const AnsiString& name, int page) {
                                 pictures.Catalogue = &catalogue;
                                 pictures.Region = &map;
                                 pictures.Route = &route;
                                 // FExportObr is shared, so a track or speed route left from
                                 // another use has to be cleared, or it would stay set beside this
                                 // route.
                                 pictures.Track = nullptr;
                                 pictures.SpeedRoute.reset();
                                 return pictures.SaveImage(name, page);
                               });
  Progress.SetPosition(Progress.Min());
  // A batch that wrote nothing does not claim to have done so.
  BatchDone = PicturesWritten > 0;
  // The dialog closes even when nothing was written; the caller learns the outcome from BatchDone,
  // not from the dialog's result code.
  accept();
}

// Each control's present value is the default, so a missing key leaves the control as it is.
// OpenFolder is the exception and becomes empty.
void TFHromadnyExport::ReadState(const TRegIniFile& store) {
  EVystup->setText(ToQString(store.ReadString(kSection, "Vystup", FromQString(EVystup->text()))));
  CBProfil->setChecked(store.ReadBool(kSection, "Profil", CBProfil->isChecked()));
  CBMapa->setChecked(store.ReadBool(kSection, "Mapa", CBMapa->isChecked()));
  CBMapaAProfil->setChecked(store.ReadBool(kSection, "MapaAProfil", CBMapaAProfil->isChecked()));
  const int format = store.ReadInteger(kSection, "Pripona", CPripona->currentIndex());
  // With two formats, a stored 2 or -1 is ignored and the current choice stays.
  if (format >= 0 && format < CPripona->count()) CPripona->setCurrentIndex(format);
  FileList->OpenFolder = store.ReadString(kSection, "AdresarOtevreni", "");
}

// The keys and value types mirror ReadState; a change in one must be made in the other.
void TFHromadnyExport::WriteState(TRegIniFile& store) const {
  store.WriteString(kSection, "Vystup", FromQString(EVystup->text()));
  store.WriteBool(kSection, "Profil", CBProfil->isChecked());
  store.WriteBool(kSection, "Mapa", CBMapa->isChecked());
  store.WriteBool(kSection, "MapaAProfil", CBMapaAProfil->isChecked());
  store.WriteInteger(kSection, "Pripona", CPripona->currentIndex());
  store.WriteString(kSection, "AdresarOtevreni", FileList->OpenFolder);
}

// Both steps capture this, so they must not be run after the dialog has been destroyed.
void TFHromadnyExport::RegisterStateSteps(TFormStateSteps& steps) {
  steps.RegisterRead(kSection, [this](const TRegIniFile& store) { ReadState(store); });
  steps.RegisterWrite(kSection, [this](TRegIniFile& store) { WriteState(store); });
}
