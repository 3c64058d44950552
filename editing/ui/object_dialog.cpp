/*
 * Builds the object editor's window once, ready for repeated calls of Execute: the controls are
 * created, then laid out, then wired, in that order, because the later steps use the pointers set
 * by the first. User input travels through Qt signals, callbacks of the list and the map surface,
 * and an event filter to handlers that change Object in place. The preview, its map widget and the
 * progress bar are tied together here, and two timers put off the end of a type-ahead and the
 * redraw after typing. The open dialog's folder is the one value exchanged with the window-state
 * store.
 */
#include "editing/ui/object_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "editing/ui/editor_controls.h"
#include "editing/ui/preview_map_view.h"
#include "language/message_texts.h"
#include "mapview/map_view.h"
#include "model/map_object.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/ui/qt_progress_bar.h"
#include "platform/ui/screen_dpi.h"
#include "preferences/form_state_steps.h"

TFObjekt* FObjekt = nullptr;

namespace {

// The form's minimum size at 96 dpi.
constexpr int kMinWidth = 566;
constexpr int kMinHeight = 434;
// The pause after the last key in a combo that ends a type-ahead; the next key then starts a new
// search text.
constexpr int kTypeAheadMs = 1000;
// Counted from the last change of the name, so typing does not redraw the map at each letter.
constexpr int kPreviewDelayMs = 1000;
constexpr int kMaxNoteLength = 256;

}  // namespace

TFObjekt::TFObjekt(QWidget* parent) : TPreviewEditorDialog(parent, "FObjekt") {
  setObjectName("FObjekt");
  setWindowTitle(Utf8Text("Informace o objektu"));
  setWindowFlag(Qt::WindowMinimizeButtonHint, false);
  CreateControls();
  LayOut();
  Connect();
}

// Defined here and not in the header, where TEntita and TQtProgressBinding are only declared: the
// unique_ptr members need the full types to destroy what they hold.
TFObjekt::~TFObjekt() = default;

// Most controls are made without a parent and get one when their layouts are installed; the two
// timers have no layout, so they take the form as parent at once.
void TFObjekt::CreateControls() {
  CTyp = Named(new QComboBox, "CTyp");
  CDruh = Named(new QComboBox, "CDruh");
  ENazev = Named(new QLineEdit, "ENazev");
  RBNazevNezobrazovat = Named(new QRadioButton(Utf8Text("nezobrazovat")), "RBNazevNezobrazovat");
  RBNazevVodorovne = Named(new QRadioButton(Utf8Text("zobrazit vodorovně doprostřed")), "RBNazevVodorovne");
  RBNazevRotovane = Named(new QRadioButton(Utf8Text("zobrazit rotovaný podél")), "RBNazevRotovane");
  MPoznamka = Named(new QLineEdit, "MPoznamka");
  MPoznamka->setMaxLength(kMaxNoteLength);
  EID = Named(new QLineEdit, "EID");
  BMinID = EditorButton("BMinID", "&Min");
  BMaxID = EditorButton("BMaxID", "M&ax");
  GBTvar = Named(new QGroupBox(Utf8Text("Tvar")), "GBTvar");
  LVTvar = EditorPointList("LVTvar", "Šířka (Y)", "Délka (X)");
  PTvarOvladani = Named(new QWidget, "PTvarOvladani");
  BTvarPred = EditorSpeedButton("BTvarPred", "", QStyle::SP_ArrowUp);
  BTvarZa = EditorSpeedButton("BTvarZa", "", QStyle::SP_ArrowDown);
  BTvarPridej = EditorButton("BTvarPridej", "&Přidej");
  BTvarUprav = EditorButton("BTvarUprav", "&Uprav");
  BTvarOdstran = EditorButton("BTvarOdstran", "&Odstraň");
  BTvarImport = EditorButton("BTvarImport", "&Import");
  BTvarOtoc = EditorSpeedButton("BTvarOtoc", "Otoč tvar", QStyle::SP_BrowserReload);
  IMapa = Named(new TPreviewMapView(Preview), "IMapa");
  ProgressWidget = Named(new QProgressBar, "Progress");
  ProgressWidget->setTextVisible(false);
  progressBinding_ = std::make_unique<TQtProgressBinding>(Progress, *ProgressWidget);
  BOK = EditorButton("BOK", "&OK");
  BStorno = EditorButton("BStorno", "&Storno");
  // Both timers stay repeating, as QTimer is by default, so their handlers stop them first;
  // without that they would fire again every second.
  THledani = new QTimer(this);
  THledani->setInterval(kTypeAheadMs);
  TPreview = new QTimer(this);
  TPreview->setInterval(kPreviewDelayMs);
  Preview.Progress = &Progress;
  Preview.Paint = [](TMapa& map) { map.Draw(nullptr, nullptr, true, 2); };
}

void TFObjekt::LayOut() {
  auto* fields = new QGridLayout;
  int row = 0;
  const auto addRow = [&](const char* caption, QWidget* field) {
    fields->addWidget(EditorCaption(caption, field), row, 0);
    fields->addWidget(field, row++, 1);
  };
  addRow("Typ objektu", CTyp);
  addRow("Druh", CDruh);
  addRow("Název", ENazev);
  // The caption goes with the first of the three radio buttons. They exclude one another because
  // they end up under the same parent widget, so moving one into a box of its own would break the
  // choice.
  fields->addWidget(EditorCaption("Název v mapě", RBNazevNezobrazovat), row, 0);
  auto* modes = new QVBoxLayout;
  for (QRadioButton* b : {RBNazevNezobrazovat, RBNazevVodorovne, RBNazevRotovane}) modes->addWidget(b);
  fields->addLayout(modes, row++, 1);
  addRow("Krátká poznámka", MPoznamka);
  fields->addWidget(EditorCaption("ID", EID), row, 0);
  auto* id = new QHBoxLayout;
  id->addWidget(EID, 1);
  id->addWidget(BMinID);
  id->addWidget(BMaxID);
  fields->addLayout(id, row++, 1);
  auto* buttons = new QHBoxLayout(PTvarOvladani);
  buttons->setContentsMargins(0, 0, 0, 0);
  for (QWidget* w : std::initializer_list<QWidget*>{BTvarPred, BTvarZa, BTvarPridej, BTvarUprav, BTvarOdstran,
                                                    BTvarImport, BTvarOtoc})
    buttons->addWidget(w);
  buttons->addStretch(1);
  auto* shape = new QVBoxLayout(GBTvar);
  shape->addWidget(LVTvar, 1);
  shape->addWidget(PTvarOvladani);
  fields->addWidget(GBTvar, row++, 0, 1, 2);
  // The vertex list takes the spare height. row has already moved past it: the fields fill rows 0
  // to 5, the shape box row 6, row is now 7, and row - 1 is the box again.
  fields->setRowStretch(row - 1, 1);

  auto* right = new QVBoxLayout;
  right->addWidget(IMapa);
  LayOutBesideAndBelow(fields, right, ProgressWidget, kMinWidth, kMinHeight);
}

// The combos use activated, which Qt emits for a user's choice and not for setCurrentIndex. The
// line edits use textChanged, which also fires on setText; their handlers therefore test Filling,
// and the ID buttons rely on it to store the number they put in the field.
void TFObjekt::Connect() {
  connect(BOK, &QPushButton::clicked, this, &TFObjekt::BOKClick);
  connect(BStorno, &QPushButton::clicked, this, &TFObjekt::BStornoClick);
  connect(CTyp, &QComboBox::activated, this, [this] { CTypSelect(); });
  connect(CDruh, &QComboBox::activated, this, [this] { CDruhSelect(); });
  connect(ENazev, &QLineEdit::textChanged, this, [this] { ENazevChange(); });
  connect(MPoznamka, &QLineEdit::textChanged, this, [this] { MPoznamkaChange(); });
  connect(EID, &QLineEdit::textChanged, this, [this] { EIDChange(); });
  connect(BMinID, &QPushButton::clicked, this, &TFObjekt::BMinIDClick);
  connect(BMaxID, &QPushButton::clicked, this, &TFObjekt::BMaxIDClick);
  for (QRadioButton* b : {RBNazevNezobrazovat, RBNazevVodorovne, RBNazevRotovane})
    connect(b, &QRadioButton::clicked, this, &TFObjekt::RBNazevNezobrazovatClick);
  connect(BTvarPridej, &QPushButton::clicked, this, &TFObjekt::BTvarPridejClick);
  connect(BTvarUprav, &QPushButton::clicked, this, &TFObjekt::BTvarUpravClick);
  connect(BTvarOdstran, &QPushButton::clicked, this, &TFObjekt::BTvarOdstranClick);
  connect(BTvarPred, &QToolButton::clicked, this, &TFObjekt::BTvarPredClick);
  connect(BTvarZa, &QToolButton::clicked, this, &TFObjekt::BTvarZaClick);
  connect(BTvarOtoc, &QToolButton::clicked, this, &TFObjekt::BTvarOtocClick);
  connect(BTvarImport, &QPushButton::clicked, this, &TFObjekt::BTvarImportClick);
  connect(LVTvar, &QAbstractItemView::doubleClicked, this, [this] { BTvarUpravClick(); });
  LVTvar->List().OnSelectItem = [this](TListItem* item, bool selected) { LVTvarSelectItem(item, selected); };
  connect(THledani, &QTimer::timeout, this, &TFObjekt::THledaniTimer);
  connect(TPreview, &QTimer::timeout, this, &TFObjekt::TPreviewTimer);
  TPreviewSurface* map = IMapa->PBMapa;
  map->OnMouseDown = [this](Qt::MouseButton b, int x, int y) { IMapaMouseDown(b, x, y); };
  map->OnMouseMove = [this](int x, int y) { IMapaMouseMove(x, y); };
  map->OnMouseUp = [this](Qt::MouseButton b, int x, int y) { IMapaMouseUp(b, x, y); };
  map->OnDoubleClick = [this] { PBMapaDblClick(); };
  map->OnResize = [this] { FormResize(); };
  // The filter sees keys and focus changes before the controls do, which lets it restrict the ID's
  // characters and run the combos' type-ahead.
  for (QWidget* w : std::initializer_list<QWidget*>{EID, CTyp, CDruh, LVTvar, MPoznamka}) w->installEventFilter(this);
  // An item view gets its mouse events on the viewport, so the filter on LVTvar alone would miss
  // row dragging.
  LVTvar->viewport()->installEventFilter(this);
  // Without tracking, Qt reports mouse moves over the field only while a button is held.
  MPoznamka->setMouseTracking(true);
}

// Both steps capture this, so the form must still exist when they run. The current OpenFolder is
// passed as the default for a store that has no entry yet.
void TFObjekt::RegisterStateSteps(TFormStateSteps& steps) {
  steps.RegisterRead("FObjekt", [this](const TRegIniFile& store) {
    OpenFolder = store.ReadString("FObjekt", "AdresarOtevreni", OpenFolder);
  });
  steps.RegisterWrite("FObjekt",
                      [this](TRegIniFile& store) { store.WriteString("FObjekt", "AdresarOtevreni", OpenFolder); });
}
