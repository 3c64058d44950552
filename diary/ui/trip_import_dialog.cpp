/*
 * Builds and runs the modal dialog that gathers route files and one note, weather and wind for a
 * batch of trips. The file list object makes the rows, their buttons, Start and Storno; the dialog
 * takes those widgets over by pointer and lays its own controls around them. Execute resets the
 * fields, blocks until the dialog closes and returns Result, which BOKClick sets to true. Most
 * handlers just forward to the file list or to the bike box, so the logic of rows and bikes lives
 * in those two objects.
 */
#include "diary/ui/trip_import_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "diary/name_list_file.h"
#include "diary/ui/bike_box.h"
#include "diary/ui/note_edit.h"
#include "diary/ui/open_folder_state.h"
#include "diary/ui/weather_boxes.h"
#include "diary/ui/weather_icons.h"
#include "gps/ui/import_file_list.h"
#include "platform/text/encoding.h"
#include "platform/ui/list_view.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_list_view.h"

TFImportVyletu* FImportVyletu = nullptr;

namespace {

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
  auto* button = new QPushButton(Text(caption), parent);
  button->setObjectName(name);
  return button;
}

QLabel* Caption(const char* name, const char* text, QWidget* parent) {
  auto* label = new QLabel(Text(text), parent);
  label->setObjectName(name);
  return label;
}

}  // namespace

// The initializers run in the order of the members' declaration, and that order matters. FileList
// comes first because OpenFolder, LVSoubory and the list's buttons are read out of it; PKolo comes
// before the bike controls that it parents; bikes_ comes last because it binds to three finished
// controls.
TFImportVyletu::TFImportVyletu(QWidget* parent)
    : QDialog(parent),
      FileList(new TImportFileList(*this, "Cesta",
                                   Utf8ToAnsi("Vše podporované (*.t *.gpx)|*.t;*.gpx|Samostatné trasy (*.t)|*.t|"
                                              "GPS eXchange (*.gpx)|*.gpx"))),
      OpenFolder(FileList->OpenFolder),
      LVSoubory(FileList->LVSoubory),
      BProchazet(FileList->BProchazet),
      BOdstranit(FileList->BOdstranit),
      BOdstranitVse(FileList->BOdstranitVse),
      MPoznamka(new QPlainTextEdit(this)),
      CPocasi(new QComboBox(this)),
      CVitr(new QComboBox(this)),
      PKolo(new QWidget(this)),
      CKolo(new QComboBox(PKolo)),
      BPridatKolo(Button("BPridatKolo", "Přidat do kol", PKolo)),
      BOdstranitKolo(Button("BOdstranitKolo", "Odstranit", PKolo)),
      BOK(FileList->BOK),
      BStorno(FileList->BStorno),
      bikes_(std::make_unique<TBikeBox>(*CKolo, *BPridatKolo, *BOdstranitKolo)) {
  setObjectName("FImportVyletu");
  // Only the default: the boxes are filled in Execute, so icons set by the owner between
  // construction and Execute take effect.
  Icons = &WeatherIcons();
  setWindowTitle(Text("Přidání výletů"));
  MPoznamka->setObjectName("MPoznamka");
  CPocasi->setObjectName("CPocasi");
  CVitr->setObjectName("CVitr");
  PKolo->setObjectName("PKolo");
  PKolo->setProperty("Tag", -1);
  CKolo->setObjectName("CKolo");
  CKolo->setEditable(true);
  // Pressing Enter in the bike edit must not add an entry by itself; adding goes through
  // BPridatKolo.
  CKolo->setInsertPolicy(QComboBox::NoInsert);
  BOK->setDefault(true);  // takes Enter from Prochazet, the list's default
  FileList->TakeKeysOn(*LVSoubory);
  MakeNoteEdit(*MPoznamka);
  // Four text lines plus 10 pixels, so a line spacing of 15 gives a height of 70. The height is
  // fixed and the file list has the stretch factor 1, so extra window height goes to the list.
  MPoznamka->setFixedHeight(MPoznamka->fontMetrics().lineSpacing() * 4 + 10);

  auto* bike = new QHBoxLayout(PKolo);
  bike->setContentsMargins(0, 0, 0, 0);
  bike->addWidget(Caption("LKolo", "Kolo", PKolo));
  bike->addWidget(CKolo, 1);
  bike->addWidget(BPridatKolo);
  bike->addWidget(BOdstranitKolo);
  auto* weather = new QGridLayout;
  weather->addWidget(Caption("LPocasi", "Počasí", this), 0, 0);
  weather->addWidget(CPocasi, 1, 0);
  weather->addWidget(Caption("LVitr", "Vítr", this), 0, 1);
  weather->addWidget(CVitr, 1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Caption("LSoubory", "Soubory", this));
  layout->addLayout(FileList->FileLayout(), 1);
  layout->addWidget(Caption("LPoznamka", "Popis", this));
  layout->addWidget(MPoznamka);
  layout->addLayout(weather);
  layout->addWidget(PKolo);
  layout->addLayout(FileList->ButtonLayout());
  // Start and Storno were made with the list; Tab reaches them last.
  setTabOrder(BOdstranitKolo, BOK);
  setTabOrder(BOK, BStorno);

  // The list reports its selection through a callback instead of a Qt signal, so it is assigned
  // here, not connected.
  LVSoubory->List().OnSelectItem = [this](TListItem*, bool) { LVSouborySelectItem(); };
  connect(BProchazet, &QPushButton::clicked, this, &TFImportVyletu::BProchazetClick);
  connect(BOK, &QPushButton::clicked, this, &TFImportVyletu::BOKClick);
  connect(CKolo, &QComboBox::editTextChanged, this, [this] { CKoloChange(); });
  connect(BPridatKolo, &QPushButton::clicked, this, &TFImportVyletu::BPridatKoloClick);
  connect(BOdstranitKolo, &QPushButton::clicked, this, &TFImportVyletu::BOdstranitKoloClick);
  FormCreate();
}

TFImportVyletu::~TFImportVyletu() = default;

// The bike panel is built, wired and loaded like the rest but stays hidden, so its controls can
// still be read.
void TFImportVyletu::FormCreate() {
  PKolo->hide();
  resize(520, 380);
}

// OpenFolder is a reference into the file list, so the steps work on the list's own folder and no
// copy has to be kept in step.
void TFImportVyletu::RegisterStateSteps(TFormStateSteps& steps) {
  RegisterOpenFolderState(steps, "FImportVyletu", OpenFolder);
}

bool TFImportVyletu::Execute(const TNazvyKonstant* names) {
  // Reset first, so that leaving through Storno, Esc or the window frame returns false even after
  // an earlier confirmed run.
  Result = false;
  bikes_->Load(BikeListPath());
  FillWeatherBox(*CPocasi, names, Icons);
  CPocasi->setCurrentIndex(0);
  FillWindBox(*CVitr, names, Icons);
  CVitr->setCurrentIndex(0);
  // The rows and the note are cleared on opening, not on closing, so the caller can still read
  // them after Execute returns.
  FileList->Clear();
  SetNoteText(*MPoznamka, QString());
  BProchazet->setFocus();
  ExecuteModal(*this);
  return Result;
}

TStringList TFImportVyletu::Files() const { return FileList->Files(); }
void TFImportVyletu::BProchazetClick() { FileList->Browse(); }
void TFImportVyletu::AddFiles(const TStringList& files) { FileList->AddFiles(files); }
void TFImportVyletu::LVSouboryInsert() { FileList->Inserted(); }
void TFImportVyletu::LVSouborySelectItem() { FileList->SelectionChanged(); }
void TFImportVyletu::BOdstranitClick() { FileList->RemoveSelected(); }
void TFImportVyletu::BOdstranitVseClick() { FileList->RemoveAll(); }

// Result must be set before Execute returns it; accept() is what ends the modal loop.
void TFImportVyletu::BOKClick() {
  Result = true;
  accept();
}

// Leaves Result at the false that Execute gave it.
void TFImportVyletu::BStornoClick() { reject(); }
void TFImportVyletu::CKoloChange() { bikes_->TextChanged(); }
void TFImportVyletu::BPridatKoloClick() { bikes_->Add(); }
void TFImportVyletu::BOdstranitKoloClick() { bikes_->Remove(); }
