#include "diary/ui/trip_import_dialog.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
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
#include "platform/files/path_names.h"
#include "platform/graphics/qt_string.h"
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

TFImportVyletu::TFImportVyletu(QWidget* parent)
    : QDialog(parent),
      LVSoubory(new TQtListView(this)),
      BProchazet(Button("BProchazet", "&Prochazet...", this)),
      BOdstranit(Button("BOdstranit", "&Odstranit", this)),
      BOdstranitVse(Button("BOdstranitVse", "Odstranit &vše", this)),
      MPoznamka(new QPlainTextEdit(this)),
      CPocasi(new QComboBox(this)),
      CVitr(new QComboBox(this)),
      PKolo(new QWidget(this)),
      CKolo(new QComboBox(PKolo)),
      BPridatKolo(Button("BPridatKolo", "Přidat do kol", PKolo)),
      BOdstranitKolo(Button("BOdstranitKolo", "Odstranit", PKolo)),
      BOK(Button("BOK", "&Start", this)),
      BStorno(Button("BStorno", "S&torno", this)),
      bikes_(std::make_unique<TBikeBox>(*CKolo, *BPridatKolo, *BOdstranitKolo)) {
  setObjectName("FImportVyletu");
  Icons = &WeatherIcons();
  setWindowTitle(Text("Přidání výletů"));
  LVSoubory->setObjectName("LVSoubory");
  MPoznamka->setObjectName("MPoznamka");
  CPocasi->setObjectName("CPocasi");
  CVitr->setObjectName("CVitr");
  PKolo->setObjectName("PKolo");
  PKolo->setProperty("Tag", -1);
  CKolo->setObjectName("CKolo");
  CKolo->setEditable(true);
  CKolo->setInsertPolicy(QComboBox::NoInsert);
  BOK->setDefault(true);
  LVSoubory->List().AddColumn("Cesta", 400);
  LVSoubory->List().SetMultiSelect(true);
  LVSoubory->header()->hide();
  LVSoubory->installEventFilter(this);
  MakeNoteEdit(*MPoznamka);
  MPoznamka->setFixedHeight(MPoznamka->fontMetrics().lineSpacing() * 4 + 10);

  auto* fileButtons = new QVBoxLayout;
  fileButtons->addWidget(BProchazet);
  fileButtons->addWidget(BOdstranit);
  fileButtons->addWidget(BOdstranitVse);
  fileButtons->addStretch(1);
  auto* files = new QHBoxLayout;
  files->addWidget(LVSoubory, 1);
  files->addLayout(fileButtons);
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
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(BOK);
  buttons->addWidget(BStorno);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Caption("LSoubory", "Soubory", this));
  layout->addLayout(files, 1);
  layout->addWidget(Caption("LPoznamka", "Popis", this));
  layout->addWidget(MPoznamka);
  layout->addLayout(weather);
  layout->addWidget(PKolo);
  layout->addLayout(buttons);

  LVSoubory->List().OnSelectItem = [this](TListItem*, bool) { LVSouborySelectItem(); };
  connect(BProchazet, &QPushButton::clicked, this, &TFImportVyletu::BProchazetClick);
  connect(BOdstranit, &QPushButton::clicked, this, &TFImportVyletu::BOdstranitClick);
  connect(BOdstranitVse, &QPushButton::clicked, this, &TFImportVyletu::BOdstranitVseClick);
  connect(BOK, &QPushButton::clicked, this, &TFImportVyletu::BOKClick);
  connect(BStorno, &QPushButton::clicked, this, &TFImportVyletu::BStornoClick);
  connect(CKolo, &QComboBox::editTextChanged, this, [this] { CKoloChange(); });
  connect(BPridatKolo, &QPushButton::clicked, this, &TFImportVyletu::BPridatKoloClick);
  connect(BOdstranitKolo, &QPushButton::clicked, this, &TFImportVyletu::BOdstranitKoloClick);
  FormCreate();
}

TFImportVyletu::~TFImportVyletu() = default;

void TFImportVyletu::FormCreate() {
  PKolo->hide();
  resize(520, 380);
}

void TFImportVyletu::RegisterStateSteps(TFormStateSteps& steps) {
  RegisterOpenFolderState(steps, "FImportVyletu", OpenFolder);
}

bool TFImportVyletu::Execute(const TNazvyKonstant* names) {
  Result = false;
  bikes_->Load(BikeListPath());
  FillWeatherBox(*CPocasi, names, Icons);
  CPocasi->setCurrentIndex(0);
  FillWindBox(*CVitr, names, Icons);
  CVitr->setCurrentIndex(0);
  LVSoubory->List().Clear();
  SetNoteText(*MPoznamka, QString());
  BProchazet->setFocus();
  BOdstranit->setEnabled(false);
  BOdstranitVse->setEnabled(false);
  BOK->setEnabled(false);
  ExecuteModal(*this);
  return Result;
}

TStringList TFImportVyletu::Files() const {
  TStringList files;
  for (int i = 0; i < LVSoubory->List().Count(); ++i) files.Add(LVSoubory->List().Item(i)->Caption);
  return files;
}

void TFImportVyletu::BProchazetClick() {
  QFileDialog dialog(this, Text("Otevřít"), ToQString(OpenFolder),
                     Text("Vše podporované (*.t *.gpx);;Samostatné trasy (*.t);;GPS eXchange (*.gpx)"));
  dialog.setFileMode(QFileDialog::ExistingFiles);
  if (ExecuteModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  TStringList chosen;
  for (const QString& file : dialog.selectedFiles()) chosen.Add(FromQString(file));
  OpenFolder = ExtractFilePath(chosen[0]);
  AddFiles(chosen);
}

void TFImportVyletu::AddFiles(const TStringList& files) {
  for (int i = 0; i < files.Count(); ++i) {
    LVSoubory->List().Add()->Caption = files[i];
    LVSouboryInsert();
  }
}

void TFImportVyletu::LVSouboryInsert() {
  BOdstranitVse->setEnabled(true);
  BOK->setEnabled(true);
}

void TFImportVyletu::LVSouborySelectItem() { BOdstranit->setEnabled(LVSoubory->List().SelCount() > 0); }

void TFImportVyletu::BOdstranitClick() {
  TListView& list = LVSoubory->List();
  for (int i = list.Count() - 1; i >= 0; --i)
    if (list.Item(i)->Selected()) list.Delete(i);
  BOdstranit->setEnabled(false);
  RowsChanged();
}

void TFImportVyletu::BOdstranitVseClick() {
  LVSoubory->List().Clear();
  BOdstranit->setEnabled(false);
  RowsChanged();
}

void TFImportVyletu::RowsChanged() {
  const bool rows = LVSoubory->List().Count() > 0;
  BOdstranitVse->setEnabled(rows);
  BOK->setEnabled(rows);
}

void TFImportVyletu::BOKClick() {
  Result = true;
  accept();
}

void TFImportVyletu::BStornoClick() { reject(); }
void TFImportVyletu::CKoloChange() { bikes_->TextChanged(); }
void TFImportVyletu::BPridatKoloClick() { bikes_->Add(); }
void TFImportVyletu::BOdstranitKoloClick() { bikes_->Remove(); }

bool TFImportVyletu::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (watched != LVSoubory) return false;
  if (key == Qt::Key_Insert) {
    BProchazetClick();
    return true;
  }
  if (key == Qt::Key_Delete && BOdstranit->isEnabled()) {
    BOdstranitClick();
    return true;
  }
  return false;
}
