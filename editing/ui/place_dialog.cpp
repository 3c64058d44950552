/*
 * Builds the place editor's window: makes the controls, arranges them, connects their signals to
 * the handlers and sets the state seen before a place is loaded. The constructor runs these four
 * steps in a fixed order, as each uses what the earlier ones made. Afterwards control arrives
 * through Qt signals, the callbacks of the preview surface and the seam list, and an event filter
 * on selected controls. The chosen notation and the open dialog's folder pass through the state
 * steps, which read and write them under the section FMisto.
 */
#include "editing/ui/place_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "editing/ui/editor_controls.h"
#include "editing/ui/preview_map_view.h"
#include "language/message_texts.h"
#include "mapview/map_view.h"
#include "model/place.h"
#include "model/seams.h"
#include "platform/graphics/qt_string.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/ui/qt_list_view.h"
#include "platform/ui/qt_progress_bar.h"
#include "platform/ui/screen_dpi.h"
#include "preferences/form_state_steps.h"

TFMisto* FMisto = nullptr;

namespace {

QString Text(const char* utf8) { return Utf8Text(utf8); }

QToolButton* SpeedButton(const char* name, QStyle::StandardPixmap icon) { return EditorSpeedButton(name, "", icon); }

// A maxLength of 0 leaves Qt's own limit on the field.
QLineEdit* Edit(const char* name, int maxLength = 0) {
  auto* edit = Named(new QLineEdit, name);
  if (maxLength > 0) edit->setMaxLength(maxLength);
  return edit;
}

// In the four boxes made with this, item 0 is north or east and item 1 south or west, so code may
// go by the index whatever the wording.
QComboBox* Hemisphere(const char* name, const char* first, const char* second) {
  auto* box = Named(new QComboBox, name);
  box->addItem(Text(first));
  box->addItem(Text(second));
  return box;
}

// The form's minimum size at 96 dpi.
constexpr int kMinWidth = 587;
constexpr int kMinHeight = 490;
// Interval of THledani. A QTimer repeats unless made single-shot, so a timeout comes again after
// each interval until the timer is stopped.
constexpr int kTypeAheadMs = 2000;
constexpr int kPreviewDelayMs = 1000;
constexpr int kMaxNoteLength = 256;

}  // namespace

// CreateControls comes first because the other steps dereference the control pointers. Connect
// comes after the controls got their first items and ranges, so that filling them runs no handler
// while the dialog is half built. FormCreate is last, since it needs the filled panel stack.
TFMisto::TFMisto(QWidget* parent) : TPreviewEditorDialog(parent, "FMisto") {
  setObjectName("FMisto");
  setWindowTitle(Text("Informace o místě"));
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  CreateControls();
  LayOut();
  Connect();
  FormCreate();
}

// Defined here and not in the header, where the types held by the unique_ptr members are only
// declared: deleting them needs their full definitions.
TFMisto::~TFMisto() = default;

void TFMisto::CreateControls() {
  ENazev = Edit("ENazev");
  CTyp = Named(new QComboBox, "CTyp");
  EVyska = Edit("EVyska");
  LVyska = Named(EditorCaption("Nadmořská výška", EVyska), "LVyska");
  // A second caption for the same field, EVyska; FormCreate hides it, leaving LVyska as the one
  // seen at first.
  LCislo = Named(EditorCaption("Číslo", EVyska), "LCislo");
  BImportSRTM = EditorButton("BImportSRTM", "Import SRTM");
  MPoznamka = Edit("MPoznamka", kMaxNoteLength);
  EID = Edit("EID");
  BMinID = EditorButton("BMinID", "Min");
  BMaxID = EditorButton("BMaxID", "Max");
  CZapis = Named(new QComboBox, "CZapis");
  // The order of these items is also that of the pages put into PZapis in LayOut, and the index is
  // what gets stored between runs. Inserting an item in the middle would change the meaning of
  // stored values.
  for (const char* item : {"Des.", "Min.", "Vt.", "Vše"}) CZapis->addItem(Text(item));
  PZapis = new QStackedWidget;
  PDesetiny = Named(new QWidget, "PDesetiny");
  ESirka = Edit("ESirka");
  EDelka = Edit("EDelka");
  PMinuty = Named(new QWidget, "PMinuty");
  // The limits follow the written form: two characters hold the degrees of a latitude, up to 90,
  // and three those of a longitude, up to 180. Seven characters leave room for minutes such as
  // 59.9999.
  ESirka5 = Edit("ESirka5", 2);
  ESirka6 = Edit("ESirka6", 7);
  CSirka7 = Hemisphere("CSirka7", "N", "S");
  EDelka5 = Edit("EDelka5", 3);
  EDelka6 = Edit("EDelka6", 7);
  CDelka7 = Hemisphere("CDelka7", "E", "W");
  PVteriny = Named(new QWidget, "PVteriny");
  ESirka1 = Edit("ESirka1", 2);
  ESirka2 = Edit("ESirka2", 2);
  // Five characters leave room for seconds such as 59.99.
  ESirka3 = Edit("ESirka3", 5);
  CSirka4 = Hemisphere("CSirka4", "s.š.", "j.š.");
  EDelka1 = Edit("EDelka1", 3);
  EDelka2 = Edit("EDelka2", 2);
  EDelka3 = Edit("EDelka3", 5);
  CDelka4 = Hemisphere("CDelka4", "v.d.", "z.d.");
  PVse = Named(new QWidget, "PVse");
  EVse = Edit("EVse");
  BImportujPrvni = EditorButton("BImportujPrvni", "Import &prvního místa");
  BImportujPrvni->setToolTip(Text("Importuj první zeměpisnou polohu / nadmořskou výšku ze souboru"));
  BImportujPosledni = EditorButton("BImportujPosledni", "Import p&osledního místa");
  BImportujPosledni->setToolTip(Text("Importuj poslední zeměpisnou polohu / nadmořskou výšku ze souboru"));
  PCData = Named(new QTabWidget, "PCData");
  TSFotka = Named(new QWidget, "TSFotka");
  TSText = Named(new QWidget, "TSText");
  TSMapa = Named(new QWidget, "TSMapa");
  BFotkaPred = SpeedButton("BFotkaPred", QStyle::SP_ArrowLeft);
  BFotkaZa = SpeedButton("BFotkaZa", QStyle::SP_ArrowRight);
  PFotka = Named(new QWidget, "PFotka");
  IFoto = Named(new QLabel(PFotka), "IFoto");
  IFoto->setAlignment(Qt::AlignCenter);
  // With a minimum of one pixel and an ignored size hint, the label takes whatever room the layout
  // gives it. Otherwise a large picture set into it would push the dialog to the picture's size.
  IFoto->setMinimumSize(1, 1);
  IFoto->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  ENazevFotky = Edit("ENazevFotky");
  ENazevFotky->setReadOnly(true);
  LPoznFotky = Named(new QLabel, "LPoznFotky", -1);
  LFotkaNebudeZobrazena =
      Named(new QLabel(Text("Instalace programu neobsahuje fotografie. Pro zobrazení fotografií je nutno stáhnout "
                            "tuto oblast z internetu.")),
            "LFotkaNebudeZobrazena");
  BSmazFotku = EditorButton("BSmazFotku", "Odstraň");
  BPridejFotku = EditorButton("BPridejFotku", "Přidej...");
  BTextPred = SpeedButton("BTextPred", QStyle::SP_ArrowLeft);
  BTextZa = SpeedButton("BTextZa", QStyle::SP_ArrowRight);
  PText = Named(new QWidget, "PText");
  MText = Named(new QPlainTextEdit, "MText");
  MText->setReadOnly(true);
  RtfText = Named(new QTextEdit, "RtfText");
  RtfText->setReadOnly(true);
  ENazevTextu = Edit("ENazevTextu");
  ENazevTextu->setReadOnly(true);
  LPoznTextu = Named(new QLabel, "LPoznTextu", -1);
  LTextNebudeZobrazen =
      Named(new QLabel(Text("Instalace programu neobsahuje podrobné texty. Pro zobrazení textů je nutno stáhnout "
                            "tuto oblast z internetu.")),
            "LTextNebudeZobrazen");
  // Without wrapping, each of these long sentences would set a minimum width for its whole tab.
  for (QLabel* label : {LFotkaNebudeZobrazena, LTextNebudeZobrazen}) label->setWordWrap(true);
  BSmazText = EditorButton("BSmazText", "Odstraň");
  BPridejText = EditorButton("BPridejText", "Přidej...");
  IMapa = Named(new TPreviewMapView(Preview), "IMapa");
  SEDulezitost = Named(new QSpinBox, "SEDulezitost");
  SEDulezitost->setRange(1, 5);
  CBZobrazovatVysku = Named(new QCheckBox(Text("Zobrazovat v mapě výšku")), "CBZobrazovatVysku");
  GBSvy = Named(new QGroupBox(Text("Švy")), "GBSvy");
  LVSvy = Named(new TQtListView, "LVSvy");
  // The first column has no caption and no width, so the map name is column 1 and the place ID
  // column 2.
  LVSvy->List().AddColumn("", 0);
  LVSvy->List().AddColumn(FromQString(Text("Mapa")), 120);
  LVSvy->List().AddColumn(FromQString(Text("ID místa")), 80);
  LVSvy->List().SetMultiSelect(true);
  BPridejSev = EditorButton("BPridejSev", "Přidej");
  BUpravSev = EditorButton("BUpravSev", "Uprav");
  BOdstranSev = EditorButton("BOdstranSev", "Odstraň");
  // Only looks like a link: a QLabel has no clicked signal, so Connect puts the event filter on
  // it.
  LCyklisteVitani = Named(new QLabel(Text("<u>ID certifikace \"Cyklisté vítáni\"</u>")), "LCyklisteVitani");
  LCyklisteVitani->setCursor(Qt::PointingHandCursor);
  ECyklisteVitani = Edit("ECyklisteVitani");
  BOK = EditorButton("BOK", "OK");
  BStorno = EditorButton("BStorno", "Storno");
  ProgressWidget = Named(new QProgressBar, "Progress");
  ProgressWidget->setTextVisible(false);
  // Ties the Progress object to the visible bar, so the bar must exist by now. Preview gets a
  // pointer to the same Progress object below.
  progressBinding_ = std::make_unique<TQtProgressBinding>(Progress, *ProgressWidget);
  // Both timers get only their interval here; neither is started in this function. The dialog is
  // their parent and deletes them.
  THledani = new QTimer(this);
  THledani->setInterval(kTypeAheadMs);
  TPreview = new QTimer(this);
  TPreview->setInterval(kPreviewDelayMs);
  Preview.Progress = &Progress;
  // Place is read through the captured dialog each time the map is painted, so the callback need
  // not be set again when another place is opened.
  Preview.Paint = [this](TMapa& map) { map.Draw(nullptr, Place, true, 2); };
}

void TFMisto::LayOut() {
  auto* fields = new QGridLayout;
  int row = 0;
  // Puts the label into column 0 and the field with up to two extra widgets into column 1, then
  // moves row on. The field has the only stretch, so it takes the spare width and the buttons keep
  // their size.
  const auto addRow = [&](QWidget* label, QWidget* field, QWidget* extra = nullptr, QWidget* extra2 = nullptr) {
    fields->addWidget(label, row, 0);
    auto* line = new QHBoxLayout;
    line->addWidget(field, 1);
    if (extra != nullptr) line->addWidget(extra);
    if (extra2 != nullptr) line->addWidget(extra2);
    fields->addLayout(line, row++, 1);
  };
  addRow(EditorCaption("Název", ENazev), ENazev);
  addRow(EditorCaption("Druh místa", CTyp), CTyp);
  // LCislo takes LVyska's place for the kind whose height field holds a number.
  auto* heightLabel = new QWidget;
  // Both captions share one cell, and a hidden widget takes no room in a layout, so switching
  // between them moves nothing else. Zero margins keep the text in line with the other labels.
  auto* heightLabels = new QHBoxLayout(heightLabel);
  heightLabels->setContentsMargins(0, 0, 0, 0);
  heightLabels->addWidget(LVyska);
  heightLabels->addWidget(LCislo);
  addRow(heightLabel, EVyska, BImportSRTM);
  // Laid out by hand because addRow would stretch the field; here the stretch at the end takes the
  // spare width instead.
  auto* importance = new QHBoxLayout;
  importance->addWidget(SEDulezitost);
  importance->addWidget(new QLabel(Text("1 = nejdůležitější")));
  importance->addStretch(1);
  fields->addWidget(EditorCaption("Důležitost", SEDulezitost), row, 0);
  fields->addLayout(importance, row++, 1);
  fields->addWidget(CBZobrazovatVysku, row++, 1);
  addRow(EditorCaption("Krátká poznámka", MPoznamka), MPoznamka);
  addRow(EditorCaption("ID", EID), EID, BMinID, BMaxID);
  addRow(EditorCaption("Zápis polohy", CZapis), CZapis);

  auto* decimal = new QGridLayout(PDesetiny);
  decimal->setContentsMargins(0, 0, 0, 0);
  decimal->addWidget(EditorCaption("Zeměpisná šířka (Y)", ESirka), 0, 0);
  decimal->addWidget(ESirka, 0, 1);
  decimal->addWidget(EditorCaption("Zeměpisná délka (X)", EDelka), 1, 0);
  decimal->addWidget(EDelka, 1, 1);
  const auto dmsPanel = [](QWidget* panel, std::initializer_list<QWidget*> latitude,
                           std::initializer_list<QWidget*> longitude) {
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(Text("Šířka")), 0, 0);
    grid->addWidget(new QLabel(Text("Délka")), 1, 0);
    // Column 0 holds the row's label, so the fields start at 1, and the count starts again for the
    // second row. For the minutes panel ESirka5, ESirka6 and CSirka7 land in columns 1, 2 and 3,
    // with the longitude fields right below them.
    int column = 1;
    for (QWidget* w : latitude) grid->addWidget(w, 0, column++);
    column = 1;
    for (QWidget* w : longitude) grid->addWidget(w, 1, column++);
  };
  dmsPanel(PMinuty, {ESirka5, ESirka6, CSirka7}, {EDelka5, EDelka6, CDelka7});
  dmsPanel(PVteriny, {ESirka1, ESirka2, ESirka3, CSirka4}, {EDelka1, EDelka2, EDelka3, CDelka4});
  auto* all = new QGridLayout(PVse);
  all->setContentsMargins(0, 0, 0, 0);
  all->addWidget(EditorCaption("Zeměpisná poloha", EVse), 0, 0);
  all->addWidget(EVse, 0, 1);
  // Page order must match the items of CZapis: item 1, "Min.", belongs to page 1, PMinuty.
  for (QWidget* panel : {PDesetiny, PMinuty, PVteriny, PVse}) PZapis->addWidget(panel);
  fields->addWidget(PZapis, row++, 0, 1, 2);
  auto* imports = new QHBoxLayout;
  imports->addWidget(BImportujPrvni);
  imports->addWidget(BImportujPosledni);
  fields->addLayout(imports, row++, 0, 1, 2);
  auto* seams = new QGridLayout(GBSvy);
  // The list spans four rows while the buttons use three, which leaves row 3 empty beneath them.
  seams->addWidget(LVSvy, 0, 0, 4, 1);
  seams->addWidget(BPridejSev, 0, 1);
  seams->addWidget(BUpravSev, 1, 1);
  seams->addWidget(BOdstranSev, 2, 1);
  fields->addWidget(GBSvy, row++, 0, 1, 2);
  fields->addWidget(LCyklisteVitani, row, 0);
  fields->addWidget(ECyklisteVitani, row++, 1);
  // Row is now one past the last used row: the fields took rows 0 to 11, so the stretch goes to
  // the empty row 12. It absorbs spare height and keeps the fields together at the top.
  fields->setRowStretch(row, 1);

  // Gives the photo and text tabs one shape. Only the panel stretches vertically, and the notice
  // about missing files takes no room while it is hidden.
  const auto mediaTab = [](QWidget* tab, QWidget* previous, QWidget* next, QWidget* panel, QWidget* name,
                           QWidget* note, QWidget* missing, QWidget* remove, QWidget* add) {
    auto* layout = new QVBoxLayout(tab);
    auto* top = new QHBoxLayout;
    top->addWidget(previous);
    top->addWidget(name, 1);
    top->addWidget(next);
    layout->addLayout(top);
    layout->addWidget(missing);
    layout->addWidget(panel, 1);
    layout->addWidget(note);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(remove);
    buttons->addWidget(add);
    layout->addLayout(buttons);
  };
  auto* photo = new QVBoxLayout(PFotka);
  photo->setContentsMargins(0, 0, 0, 0);
  photo->addWidget(IFoto);
  auto* text = new QVBoxLayout(PText);
  text->setContentsMargins(0, 0, 0, 0);
  // The plain and the rich text viewer share one panel; if both were visible they would divide its
  // height, so one has to be hidden for the other to fill it.
  text->addWidget(MText);
  text->addWidget(RtfText);
  mediaTab(TSFotka, BFotkaPred, BFotkaZa, PFotka, ENazevFotky, LPoznFotky, LFotkaNebudeZobrazena, BSmazFotku,
           BPridejFotku);
  mediaTab(TSText, BTextPred, BTextZa, PText, ENazevTextu, LPoznTextu, LTextNebudeZobrazen, BSmazText, BPridejText);
  auto* mapTab = new QVBoxLayout(TSMapa);
  mapTab->addWidget(IMapa);
  PCData->addTab(TSFotka, Text("Fotografie"));
  PCData->addTab(TSText, Text("Texty"));
  PCData->addTab(TSMapa, Text("Mapa"));

  auto* right = new QVBoxLayout;
  right->addWidget(PCData);
  LayOutBesideAndBelow(fields, right, ProgressWidget, kMinWidth, kMinHeight);
}

void TFMisto::Connect() {
  connect(BOK, &QPushButton::clicked, this, &TFMisto::BOKClick);
  connect(BStorno, &QPushButton::clicked, this, &TFMisto::BStornoClick);
  // Signals such as textChanged, valueChanged and toggled also fire when code sets a new value, so
  // these handlers run while the dialog fills its fields as well as when the user types.
  connect(ENazev, &QLineEdit::textChanged, this, [this] { ENazevChange(); });
  connect(SEDulezitost, &QSpinBox::valueChanged, this, [this] { SEDulezitostChange(); });
  connect(CBZobrazovatVysku, &QCheckBox::toggled, this, [this] { CBZobrazovatVyskuClick(); });
  connect(ECyklisteVitani, &QLineEdit::textChanged, this, [this] { ECyklisteVitaniChange(); });
  // Unlike currentIndexChanged, activated comes only from a user's choice, so selecting a kind
  // from code does not run CTypChange.
  connect(CTyp, &QComboBox::activated, this, [this] { CTypChange(); });
  connect(BMinID, &QPushButton::clicked, this, &TFMisto::BMinIDClick);
  connect(BMaxID, &QPushButton::clicked, this, &TFMisto::BMaxIDClick);
  connect(BFotkaPred, &QToolButton::clicked, this, &TFMisto::BFotkaPredClick);
  connect(BFotkaZa, &QToolButton::clicked, this, &TFMisto::BFotkaZaClick);
  connect(BTextPred, &QToolButton::clicked, this, &TFMisto::BTextPredClick);
  connect(BTextZa, &QToolButton::clicked, this, &TFMisto::BTextZaClick);
  connect(BPridejFotku, &QPushButton::clicked, this, &TFMisto::BPridejFotkuClick);
  connect(BPridejText, &QPushButton::clicked, this, &TFMisto::BPridejTextClick);
  connect(BSmazFotku, &QPushButton::clicked, this, &TFMisto::BSmazFotkuClick);
  connect(BSmazText, &QPushButton::clicked, this, &TFMisto::BSmazTextClick);
  LVSvy->List().OnSelectItem = [this](TListItem*, bool) { LVSvySelectItem(); };
  // Double-clicking a row does the same as the BUpravSev button.
  connect(LVSvy, &QAbstractItemView::doubleClicked, this, [this] { BUpravSevClick(); });
  connect(BPridejSev, &QPushButton::clicked, this, &TFMisto::BPridejSevClick);
  connect(BUpravSev, &QPushButton::clicked, this, &TFMisto::BUpravSevClick);
  connect(BOdstranSev, &QPushButton::clicked, this, &TFMisto::BOdstranSevClick);
  connect(PCData, &QTabWidget::currentChanged, this, [this] { PCDataChange(); });
  connect(THledani, &QTimer::timeout, this, &TFMisto::THledaniTimer);
  connect(TPreview, &QTimer::timeout, this, &TFMisto::TPreviewTimer);

  // Fires on changes made by code too, including the one made when the stored notation is read
  // back.
  connect(CZapis, &QComboBox::currentIndexChanged, this, [this] { CZapisChange(); });
  connect(ESirka, &QLineEdit::textChanged, this, [this] { ESirkaChange(); });
  connect(EDelka, &QLineEdit::textChanged, this, [this] { EDelkaChange(); });
  connect(EVyska, &QLineEdit::textChanged, this, [this] { EVyskaChange(); });
  // The parts of one coordinate share a handler, so a change in any of them leads to the same
  // code; the hemisphere boxes join the same handlers below.
  for (QLineEdit* e : {ESirka5, ESirka6}) connect(e, &QLineEdit::textChanged, this, [this] { ESirka5Change(); });
  for (QLineEdit* e : {EDelka5, EDelka6}) connect(e, &QLineEdit::textChanged, this, [this] { EDelka5Change(); });
  for (QLineEdit* e : {ESirka1, ESirka2, ESirka3})
    connect(e, &QLineEdit::textChanged, this, [this] { ESirka1Change(); });
  for (QLineEdit* e : {EDelka1, EDelka2, EDelka3})
    connect(e, &QLineEdit::textChanged, this, [this] { EDelka1Change(); });
  connect(CSirka7, &QComboBox::currentIndexChanged, this, [this] { ESirka5Change(); });
  connect(CDelka7, &QComboBox::currentIndexChanged, this, [this] { EDelka5Change(); });
  connect(CSirka4, &QComboBox::currentIndexChanged, this, [this] { ESirka1Change(); });
  connect(CDelka4, &QComboBox::currentIndexChanged, this, [this] { EDelka1Change(); });
  connect(EVse, &QLineEdit::textChanged, this, [this] { EVseChange(); });
  // One handler serves both buttons; the flag tells whether the last position in the file is
  // wanted instead of the first.
  connect(BImportujPrvni, &QPushButton::clicked, this, [this] { BImportujPrvniClick(false); });
  connect(BImportujPosledni, &QPushButton::clicked, this, [this] { BImportujPrvniClick(true); });
  connect(BImportSRTM, &QPushButton::clicked, this, &TFMisto::BImportSRTMClick);

  // The surface reports the mouse and its resizing through plain callbacks, not signals. They
  // capture the dialog, so it must be alive whenever they are called.
  TPreviewSurface* map = IMapa->PBMapa;
  map->OnMouseDown = [this](Qt::MouseButton b, int x, int y) { PBMapaMouseDown(b, x, y); };
  map->OnMouseMove = [this](int x, int y) { PBMapaMouseMove(x, y); };
  map->OnMouseUp = [this](Qt::MouseButton b, int x, int y) { PBMapaMouseUp(b, x, y); };
  map->OnResize = [this] { FormResize(); };
  // These controls pass their events to the dialog's eventFilter first, which can act on them or
  // stop them before the control sees them.
  for (QWidget* w : std::initializer_list<QWidget*>{EID, EVyska, ESirka, EDelka, ESirka1, ESirka2, ESirka3, ESirka5,
                                                    ESirka6, EDelka1, EDelka2, EDelka3, EDelka5, EDelka6, CTyp,
                                                    SEDulezitost, LCyklisteVitani})
    w->installEventFilter(this);
  // Without tracking, Qt sends a widget mouse moves only while a button is held down.
  for (QWidget* w : std::initializer_list<QWidget*>{CTyp, SEDulezitost}) w->setMouseTracking(true);
}

void TFMisto::FormCreate() {
  LCislo->hide();
  ECyklisteVitani->hide();
  LCyklisteVitani->hide();
  LFotkaNebudeZobrazena->hide();
  LTextNebudeZobrazen->hide();
  // Matches CZapis, which stands at item 0 after being filled; no signal tells of that, as it was
  // filled before Connect.
  ShowNotationPanel(0);
}

void TFMisto::RegisterStateSteps(TFormStateSteps& steps) {
  // Both steps capture the dialog, so it must still exist when they are run.
  steps.RegisterRead("FMisto", [this](const TRegIniFile& store) {
    const int item = store.ReadInteger("FMisto", "Zapis", 0);
    // A stored index is used only if the box has such an item: with four items, 2 is kept, while
    // -1 or 7 falls back to 0, as does a missing value.
    CZapis->setCurrentIndex(item >= 0 && item < CZapis->count() ? item : 0);
    // Called outright because setCurrentIndex gives no signal when the stored index equals the
    // current one.
    ShowNotationPanel(CZapis->currentIndex());
    // The present folder is passed as the default, so a folder set beforehand survives when
    // nothing is stored.
    OpenFolder = store.ReadString("FMisto", "AdresarOtevreni", OpenFolder);
  });
  steps.RegisterWrite("FMisto", [this](TRegIniFile& store) {
    // Writes the same two keys that the read step looks up; a key renamed in one place only would
    // lose the setting.
    store.WriteInteger("FMisto", "Zapis", CZapis->currentIndex());
    store.WriteString("FMisto", "AdresarOtevreni", OpenFolder);
  });
}
