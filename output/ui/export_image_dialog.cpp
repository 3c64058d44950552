/*
 * Lets the user set up a picture of a route (profile, map, both together, statistics or speed
 * profile), previews it and writes it as JPEG or BMP. Tabs, lists and radio buttons call
 * RBProfilClick at once, typed numbers through a one-shot timer; it draws the current tab into
 * Picture, and ShowPicture displays that. BExportClick and SaveImage write this same Picture, so a
 * render has to come first. While busy_ is set nothing renders: Execute clears it for as long as
 * the dialog is open, ExecuteSettings keeps it set. ReadState and WriteState move the choices from
 * and to the settings store.
 */
#include "output/ui/export_image_dialog.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "gps/gps_data.h"
#include "language/message_texts.h"
#include "model/colour_functions.h"
#include "model/text_functions.h"
#include "model/ui/message_box.h"
#include "output/ui/form_parts.h"
#include "platform/files/native_path.h"
#include "platform/files/path_names.h"
#include "platform/graphics/qt_bitmap.h"
#include "platform/graphics/qt_color.h"
#include "platform/graphics/qt_string.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/ui/digits_only_filter.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_progress_bar.h"
#include "preferences/form_state_steps.h"
#include "preferences/ui/dialog_start_folder.h"
#include "preferences/ui/settings_dialog.h"

TFExportObr* FExportObr = nullptr;

namespace {

// Serves as the dialog's object name, the key of its message texts and its settings section, so a
// changed value would leave the stored settings unread.
constexpr const char* kSection = "FExportObr";
// Tab positions in the order the constructor adds the pages. PC->currentIndex() is compared with
// them directly, so a page inserted or moved there must be moved here too. Hiding the speed tab
// does not shift the others.
enum TPage { kProfilePage, kMapPage, kCombinedPage, kStatisticsPage, kSpeedPage };
// How long typing must pause before the picture is drawn again.
constexpr int kRenderDelayMs = 1000;
constexpr int kSpeedMode = 1;

// The position in the array becomes the list index, and that index, not the denominator, goes to
// the renderer and into the settings. Reordering an array would therefore change what a stored
// choice means.
template <size_t N>
QComboBox* ScaleList(const char* name, const std::array<int, N>& denominators, QWidget* parent) {
  auto* list = Named(new QComboBox(parent), name);
  for (int denominator : denominators) list->addItem(ToQString(ScaleItemText(denominator)));
  return list;
}

QWidget* Page(const char* name, QTabWidget* tabs, const char* caption) {
  auto* page = Named(new QWidget(tabs), name);
  tabs->addTab(page, Utf8Text(caption));
  return page;
}

// A row "caption [width] x [height] pixelů"; height may be null.
QHBoxLayout* SizeRow(QWidget* parent, const char* caption, QSpinBox* width, QSpinBox* height) {
  // The row has no parent yet; the page layout it is added to takes it over.
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(Utf8Text(caption), parent));
  row->addWidget(width);
  if (height != nullptr) {
    row->addWidget(new QLabel("x", parent));
    row->addWidget(height);
  }
  row->addWidget(new QLabel(Utf8Text("pixelů"), parent));
  // Takes up the spare width, so the boxes stay at the left beside their caption.
  row->addStretch(1);
  return row;
}

// An emptied box still returns a number from value(), so only its text shows that the user is in
// the middle of retyping it.
bool Filled(const QSpinBox* spin) { return !spin->cleanText().isEmpty(); }

}  // namespace

TFExportObr::TFExportObr(QWidget* parent) : QDialog(parent), Messages(new TMessageTexts(kSection, this)) {
  setObjectName(kSection);
  setWindowTitle(Utf8Text("Export do obrázku"));
  setSizeGripEnabled(true);
  PHorni = Named(new QWidget(this), "PHorni");
  PC = Named(new QTabWidget(PHorni), "PC");
  // Each Page call appends a tab, so the order of these calls has to match TPage.
  TSProfil = Page("TSProfil", PC, "Profil");
  SESirkaProfilu = NamedSpin("SESirkaProfilu", 100, 10000, 600, TSProfil);
  SEVyskaProfilu = NamedSpin("SEVyskaProfilu", 100, 10000, 200, TSProfil);
  TSMapa = Page("TSMapa", PC, "Mapa");
  SESirkaMapy = NamedSpin("SESirkaMapy", 100, 10000, 600, TSMapa);
  SEVyskaMapy = NamedSpin("SEVyskaMapy", 100, 10000, 600, TSMapa);
  TSMapaProfil = Page("TSMapaProfil", PC, "Mapa a profil");
  SESirkaMapyProfilu = NamedSpin("SESirkaMapyProfilu", 200, 10000, 600, TSMapaProfil);
  SEVyskaMapyProfilu = NamedSpin("SEVyskaMapyProfilu", 200, 10000, 600, TSMapaProfil);
  SETloustkaMapyProfilu = NamedSpin("SETloustkaMapyProfilu", 100, 10000, 200, TSMapaProfil);
  RBNahore = Named(new QRadioButton(Utf8Text("Nahoře"), TSMapaProfil), "RBNahore");
  RBDole = Named(new QRadioButton(Utf8Text("Dole"), TSMapaProfil), "RBDole");
  RBVlevo = Named(new QRadioButton(Utf8Text("Vlevo"), TSMapaProfil), "RBVlevo");
  RBVpravo = Named(new QRadioButton(Utf8Text("Vpravo"), TSMapaProfil), "RBVpravo");
  // The four buttons share a parent and so exclude each other; checking one here makes sure Side()
  // finds a choice from the start.
  RBDole->setChecked(true);
  TSStatistika = Page("TSStatistika", PC, "Statistika");
  SESirkaStatistiky = NamedSpin("SESirkaStatistiky", 100, 10000, 600, TSStatistika);
  SEVyskaRadkuStatistiky = NamedSpin("SEVyskaRadkuStatistiky", 10, 100, 20, TSStatistika);
  BFontStatistiky = Named(new QPushButton(Utf8Text("&Font..."), TSStatistika), "BFontStatistiky");
  ETextStatistiky = Named(new QLineEdit(Utf8Text("Ukázkový text"), TSStatistika), "ETextStatistiky");
  ETextStatistiky->setReadOnly(true);
  PBarvaStatistiky = Named(new QPushButton(TSStatistika), "PBarvaStatistiky");
  PBarvaStatistiky->setFixedWidth(60);
  TSRychlost = Page("TSRychlost", PC, "Rychlost");
  // Kept because Execute shows or hides this tab by its index.
  speedTab_ = PC->indexOf(TSRychlost);
  SESirkaRychlostnihoProfilu = NamedSpin("SESirkaRychlostnihoProfilu", 100, 10000, 600, TSRychlost);
  SEVyskaRychlostnihoProfilu = NamedSpin("SEVyskaRychlostnihoProfilu", 100, 10000, 200, TSRychlost);
  GBMapa = Named(new QGroupBox(Utf8Text("Mapa"), PHorni), "GBMapa");
  CBMeritkoMapy = ScaleList("CBMeritkoMapy", MapScaleDenominators, GBMapa);
  SEOkrajMapy = NamedSpin("SEOkrajMapy", 10, 300, 15, GBMapa);
  SERozsireniMapy = NamedSpin("SERozsireniMapy", 100, 300, 100, GBMapa);
  SERozsireniMapy->setSingleStep(10);
  BNastMapu = Named(new QPushButton(Utf8Text("Vzhled..."), GBMapa), "BNastMapu", 2);
  GBProfil = Named(new QGroupBox(Utf8Text("Profil"), PHorni), "GBProfil");
  CBMeritkoProfiluX = ScaleList("CBMeritkoProfiluX", ProfileXScaleDenominators, GBProfil);
  CBMeritkoProfiluY = ScaleList("CBMeritkoProfiluY", ProfileYScaleDenominators, GBProfil);
  SERozsireniProfilu = NamedSpin("SERozsireniProfilu", 100, 300, 100, GBProfil);
  SERozsireniProfilu->setSingleStep(10);
  BNastProfil = Named(new QPushButton(Utf8Text("Vzhled..."), GBProfil), "BNastProfil", 1);
  SEKomprese = NamedSpin("SEKomprese", 1, 100, 80, PHorni);
  BExport = Named(new QPushButton(Utf8Text("&Export..."), PHorni), "BExport");
  BExport->setDefault(true);
  BStorno = Named(new QPushButton(Utf8Text("&Zavřít"), PHorni), "BStorno");
  SB = Named(new QScrollArea(this), "SB");
  SB->setBackgroundRole(QPalette::Base);
  Image = Named(new QLabel, "Image");
  Image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The scroll area takes ownership of the label. It does not resize the label to fit, which is
  // why ShowPicture sets the label's size itself.
  SB->setWidget(Image);
  ProgressWidget = Named(new QProgressBar(this), "Progress");
  ProgressWidget->setTextVisible(false);
  // From here on, positions set on Progress, by this dialog or by a renderer, reach the visible
  // bar.
  progressBinding_ = std::make_unique<TQtProgressBinding>(Progress, *ProgressWidget);
  SPD = Named(new QFileDialog(this), "SPD");
  SPD->setAcceptMode(QFileDialog::AcceptSave);
  SPD->setOption(QFileDialog::DontUseNativeDialog);
  // FormatIndex counts these filters from 1: 1 is JPEG and 2 is BMP. A change of order must be
  // matched in BExportClick and ReadState.
  SPD->setNameFilters({Utf8Text("Obrázek JPEG (*.jpg)"), Utf8Text("Obrázek BMP (*.bmp)")});
  SPD->setDefaultSuffix("jpg");
  Timer = Named(new QTimer(this), "Timer");
  // Single shot: one pause in typing gives one render, and the timer then rests until the next
  // edit.
  Timer->setSingleShot(true);
  Timer->setInterval(kRenderDelayMs);
  StatisticsFont.Name = "Arial";
  StatisticsFont.Size = 10;  // 13 pixels on a 96-dpi screen
  StatisticsFont.Color = clBlack;
  // Needs the font fields above and the sample box and colour button, so it comes after all of
  // them.
  ShowStatisticsFont();

  // Layout: the pages and the two groups above, the picture below.
  auto* profilePage = new QVBoxLayout(TSProfil);
  profilePage->addLayout(SizeRow(TSProfil, "Velikost", SESirkaProfilu, SEVyskaProfilu));
  profilePage->addStretch(1);
  auto* mapPage = new QVBoxLayout(TSMapa);
  mapPage->addLayout(SizeRow(TSMapa, "Velikost", SESirkaMapy, SEVyskaMapy));
  mapPage->addStretch(1);
  auto* combinedPage = new QGridLayout(TSMapaProfil);
  combinedPage->addLayout(SizeRow(TSMapaProfil, "Velikost", SESirkaMapyProfilu, SEVyskaMapyProfilu), 0, 0, 1, 4);
  combinedPage->addLayout(SizeRow(TSMapaProfil, "Profil", SETloustkaMapyProfilu, nullptr), 1, 0, 1, 4);
  combinedPage->addWidget(RBNahore, 2, 0);
  combinedPage->addWidget(RBDole, 2, 1);
  combinedPage->addWidget(RBVlevo, 2, 2);
  combinedPage->addWidget(RBVpravo, 2, 3);
  auto* statisticsPage = new QGridLayout(TSStatistika);
  statisticsPage->addLayout(SizeRow(TSStatistika, "Šířka", SESirkaStatistiky, nullptr), 0, 0, 1, 3);
  statisticsPage->addLayout(SizeRow(TSStatistika, "Výška řádku", SEVyskaRadkuStatistiky, nullptr), 1, 0, 1, 3);
  statisticsPage->addWidget(BFontStatistiky, 2, 0);
  statisticsPage->addWidget(ETextStatistiky, 2, 1);
  statisticsPage->addWidget(new QLabel(Utf8Text("Barva podkladu"), TSStatistika), 3, 0);
  statisticsPage->addWidget(PBarvaStatistiky, 3, 1, Qt::AlignLeft);
  auto* speedPage = new QVBoxLayout(TSRychlost);
  speedPage->addLayout(SizeRow(TSRychlost, "Velikost", SESirkaRychlostnihoProfilu, SEVyskaRychlostnihoProfilu));
  speedPage->addStretch(1);
  auto* mapGroup = new QGridLayout(GBMapa);
  mapGroup->addWidget(new QLabel(Utf8Text("Měřítko"), GBMapa), 0, 0);
  mapGroup->addWidget(CBMeritkoMapy, 0, 1, 1, 2);
  mapGroup->addWidget(new QLabel(Utf8Text("Okraj"), GBMapa), 1, 0);
  mapGroup->addWidget(SEOkrajMapy, 1, 1);
  mapGroup->addWidget(new QLabel(Utf8Text("DPI"), GBMapa), 2, 0);
  mapGroup->addWidget(SERozsireniMapy, 2, 1);
  mapGroup->addWidget(new QLabel("%", GBMapa), 2, 2);
  mapGroup->addWidget(BNastMapu, 3, 0, 1, 3);
  auto* profileGroup = new QGridLayout(GBProfil);
  profileGroup->addWidget(new QLabel(Utf8Text("Měřítko X"), GBProfil), 0, 0);
  profileGroup->addWidget(CBMeritkoProfiluX, 0, 1, 1, 2);
  profileGroup->addWidget(new QLabel(Utf8Text("Měřítko Y"), GBProfil), 1, 0);
  profileGroup->addWidget(CBMeritkoProfiluY, 1, 1, 1, 2);
  profileGroup->addWidget(new QLabel(Utf8Text("DPI"), GBProfil), 2, 0);
  profileGroup->addWidget(SERozsireniProfilu, 2, 1);
  profileGroup->addWidget(new QLabel("%", GBProfil), 2, 2);
  profileGroup->addWidget(BNastProfil, 3, 0, 1, 3);
  auto* buttons = new QVBoxLayout;
  auto* quality = new QHBoxLayout;
  quality->addWidget(new QLabel(Utf8Text("Kvalita (u JPEGu)"), PHorni));
  quality->addWidget(SEKomprese);
  quality->addWidget(new QLabel("%", PHorni));
  buttons->addLayout(quality);
  buttons->addWidget(BExport);
  buttons->addWidget(BStorno);
  buttons->addStretch(1);
  auto* top = new QHBoxLayout(PHorni);
  top->addWidget(PC, 1);
  top->addWidget(GBMapa);
  top->addWidget(GBProfil);
  top->addLayout(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PHorni);
  // The stretch gives extra height to the picture, while the controls above keep theirs.
  layout->addWidget(SB, 1);
  layout->addWidget(ProgressWidget);

  SEOkrajMapyKeyPress = new TDigitsOnly(this);
  // Finds the spin boxes by walking the dialog's children, so a box created after this loop would
  // get neither the digit filter nor the delayed redraw. Both attach to the inner line edit, since
  // that is where the keys arrive.
  for (QSpinBox* spin : findChildren<QSpinBox*>()) {
    spin->findChild<QLineEdit*>()->installEventFilter(SEOkrajMapyKeyPress);
    // Every keystroke restarts the delay, so typing renders once at its end.
    connect(spin->findChild<QLineEdit*>(), &QLineEdit::textChanged, this, [this] { SEOkrajMapyChange(); });
  }
  // The signals are connected only now, so filling the lists and checking RBDole above cannot
  // start a render.
  connect(PC, &QTabWidget::currentChanged, this, [this] { RBProfilClick(); });
  for (QRadioButton* side : {RBNahore, RBDole, RBVlevo, RBVpravo})
    connect(side, &QRadioButton::toggled, this, [this](bool on) {
      // Switching sides toggles two buttons, the old one off and the new one on; reacting only to
      // the one turned on gives a single render.
      if (on) RBProfilClick();
    });
  for (QComboBox* list : {CBMeritkoMapy, CBMeritkoProfiluX, CBMeritkoProfiluY})
    connect(list, &QComboBox::currentIndexChanged, this, [this] { RBProfilClick(); });
  connect(Timer, &QTimer::timeout, this, &TFExportObr::TimerTimer);
  connect(PBarvaStatistiky, &QPushButton::clicked, this, &TFExportObr::PBarvaStatistikyClick);
  connect(BFontStatistiky, &QPushButton::clicked, this, &TFExportObr::BFontStatistikyClick);
  // The number picks the appearance page: 2 for the map, 1 for the profile.
  connect(BNastMapu, &QPushButton::clicked, this, [this] { BNastMapuClick(2); });
  connect(BNastProfil, &QPushButton::clicked, this, [this] { BNastMapuClick(1); });
  connect(BExport, &QPushButton::clicked, this, &TFExportObr::BExportClick);
  connect(BStorno, &QPushButton::clicked, this, &TFExportObr::BStornoClick);
  resize(900, 700);
}

// The members go before the child widgets do, so progressBinding_ is released while the progress
// bar it refers to still exists. Defining the destructor here also gives it the complete
// TQtProgressBinding type.
TFExportObr::~TFExportObr() = default;

// Stores the context, draws the first picture and runs the dialog until it closes. The pointers
// are kept, not owned, and have to stay valid while the dialog is open. A null track is allowed
// and just means no speed page.
void TFExportObr::Execute(const AnsiString& name, TTrasa* route, TOblast* region, TStat* catalogue,
                          TImageList* icons, TTrack* track, const TListView* statisticsView,
                          const TNazvyKonstant* names) {
  // A delay still running from an earlier use must not fire into the context that is being
  // replaced.
  Timer->stop();
  Saved = false;
  BaseName = name;
  Route = route;
  Region = region;
  Catalogue = catalogue;
  Icons = icons;
  Track = track;
  StatisticsView = statisticsView;
  Names = names;
  SpeedRoute = track != nullptr ? track->MakeRoute(kSpeedMode, nullptr) : nullptr;
  PC->setTabVisible(speedTab_, SpeedRoute != nullptr);
  // The speed page may still be current from an earlier route, so a route without one falls back
  // to the profile. Since busy_ is still set on a repeated run, the tab change draws nothing and
  // the call below renders once.
  if (SpeedRoute == nullptr && PC->currentIndex() == speedTab_) PC->setCurrentIndex(kProfilePage);
  // Cleared for each run, so that afterwards it tells whether the appearance settings were
  // confirmed during this one.
  SettingsChanged = false;
  busy_ = false;
  // Draws before the dialog opens, so it appears with a picture already in place.
  RBProfilClick();
  BExport->setFocus();
  ExecuteModal(*this);
  // An edit made just before closing may have left the timer running. Stopping it and setting
  // busy_ keeps a late render from starting once the speed route below is released.
  Timer->stop();
  busy_ = true;
  SpeedRoute.reset();
  Track = nullptr;
  // Saved is set by BExportClick alone, after a successful write, so closing or cancelling gives
  // no message.
  if (Saved && FZprava != nullptr) FZprava->Execute(Messages->Text("ExportUspesny"), 3, 0);
}

// Shows the same dialog as a plain settings form, without picture, progress bar or export button.
// The values stay in the controls, from where WriteState stores them.
void TFExportObr::ExecuteSettings() {
  Timer->stop();
  Saved = false;
  // There may be no route here, so rendering stays off. The flag is left set on return, and the
  // next Execute clears it.
  busy_ = true;
  Progress.SetPosition(Progress.Min());
  // Remembered because adjustSize below shrinks the dialog to what is left after hiding; the old
  // size returns at the end, ready for the next export.
  const QSize previous = size();
  // TimerTimer checks whether this button is visible, so hiding it also makes delayed redraws do
  // nothing in this mode.
  BExport->hide();
  SB->hide();
  ProgressWidget->hide();
  setSizeGripEnabled(false);
  BStorno->setFocus();
  adjustSize();
  ExecuteModal(*this);
  SB->show();
  ProgressWidget->show();
  BExport->show();
  setSizeGripEnabled(true);
  resize(previous);
}

// Collects the context and the present state of the scale controls. The renderer gets plain
// pointers, among them one to the speed route this dialog owns, so it should be built afresh for
// each render and not kept.
TImageExportRenderer TFExportObr::Renderer() {
  TImageExportSources sources;
  sources.Route = Route;
  sources.SpeedRoute = SpeedRoute.get();
  sources.Track = Track;
  sources.Region = Region;
  sources.Catalogue = Catalogue;
  sources.Icons = Icons;
  // Preferences set on this dialog take precedence over those of the settings dialog.
  sources.Settings = Preferences != nullptr ? Preferences : FNast;
  sources.Progress = &Progress;
  TImageExportScales scales;
  scales.MapScale = CBMeritkoMapy->currentIndex();
  scales.MapMargin = SEOkrajMapy->value();
  scales.MapEnlargement = SERozsireniMapy->value();
  scales.ProfileScaleX = CBMeritkoProfiluX->currentIndex();
  scales.ProfileScaleY = CBMeritkoProfiluY->currentIndex();
  scales.ProfileEnlargement = SERozsireniProfilu->value();
  return TImageExportRenderer(sources, scales);
}

// The edge along which the profile strip runs on the combined page; ssNone only if no button is
// checked.
TStripSide TFExportObr::Side() const {
  if (RBNahore->isChecked()) return ssTop;
  if (RBDole->isChecked()) return ssBottom;
  if (RBVlevo->isChecked()) return ssLeft;
  if (RBVpravo->isChecked()) return ssRight;
  return ssNone;
}

// The one place where pictures are drawn. It picks the renderer call by the current tab and skips
// it when a needed size box is empty, so the last picture stays on view, and stays the one to be
// exported, while a number is being retyped.
void TFExportObr::RBProfilClick() {
  if (busy_) return;
  for (QSpinBox* spin : {SERozsireniMapy, SERozsireniProfilu}) spin->setValue(std::clamp(spin->value(), 100, 300));
  const TImageExportRenderer renderer = Renderer();
  bool drawn = false;
  switch (PC->currentIndex()) {
    case kProfilePage:
      if (Filled(SESirkaProfilu) && Filled(SEVyskaProfilu))
        drawn = renderer.RenderProfile(Picture, SESirkaProfilu->value(), SEVyskaProfilu->value(), true, 100, true);
      break;
    case kSpeedPage:
      if (Filled(SESirkaRychlostnihoProfilu) && Filled(SEVyskaRychlostnihoProfilu))
        drawn = renderer.RenderSpeedProfile(Picture, SESirkaRychlostnihoProfilu->value(),
                                            SEVyskaRychlostnihoProfilu->value(), true, 100, true);
      break;
    case kMapPage:
      if (Filled(SESirkaMapy) && Filled(SEVyskaMapy))
        drawn = renderer.RenderMap(Picture, 0, 0, SESirkaMapy->value(), SEVyskaMapy->value());
      break;
    case kCombinedPage:
      if (Filled(SESirkaMapyProfilu) && Filled(SEVyskaMapyProfilu) && Filled(SETloustkaMapyProfilu))
        drawn = renderer.RenderMapAndProfile(Picture, PictureTemp, SESirkaMapyProfilu->value(),
                                             SEVyskaMapyProfilu->value(), SETloustkaMapyProfilu->value(), Side());
      break;
    case kStatisticsPage:
      // Statistics are drawn from the list view and need no route or scales, only that a view was
      // passed in.
      if (Filled(SESirkaStatistiky) && Filled(SEVyskaRadkuStatistiky) && StatisticsView != nullptr)
        drawn = TImageExportRenderer::RenderStatistics(Picture, *StatisticsView, SESirkaStatistiky->value(),
                                                       SEVyskaRadkuStatistiky->value(), StatisticsFont,
                                                       StatisticsBackground);
      break;
    default:
      break;
  }
  if (drawn) {
    // SaveImage compares this count before and after to learn whether a picture was really drawn.
    ++RenderCount;
    ShowPicture();
  }
  // Empties the bar whether or not anything was drawn.
  Progress.SetPosition(Progress.Min());
}

void TFExportObr::ShowPicture() {
  Image->setPixmap(Picture.Empty() ? QPixmap() : QPixmap::fromImage(BitmapImage(Picture)));
  // Sized to the picture in pixels, so the scroll bars cover exactly its extent; an 800 x 300
  // picture makes an 800 x 300 label.
  Image->resize(Picture.Width(), Picture.Height());
}

void TFExportObr::SEOkrajMapyChange() {
  Timer->stop();
  // Stopping and starting again begins the full second anew, so edits 400 ms apart give one
  // render, a second after the last of them.
  Timer->start();
}

void TFExportObr::TimerTimer() {
  Timer->stop();
  // The button is invisible both in the settings form and when the dialog is closed, and in
  // neither case should a picture be drawn.
  if (BExport->isVisible()) RBProfilClick();
}

// Brings the sample text and the colour button in line with StatisticsFont and
// StatisticsBackground. It does not render, so callers that change the picture call RBProfilClick
// as well.
void TFExportObr::ShowStatisticsFont() {
  QFont font(ToQString(StatisticsFont.Name));
  // Qt does not accept a point size of zero or less, and the size may come unchecked from the
  // settings.
  font.setPointSize(std::max(1, StatisticsFont.Size));
  font.setBold((StatisticsFont.Style & fsBold) != 0);
  font.setItalic((StatisticsFont.Style & fsItalic) != 0);
  ETextStatistiky->setFont(font);
  // A dark font on white, a light one on black.
  const QColor text = ToQColor(StatisticsFont.Color);
  const QColor back = IsDarkColour(StatisticsFont.Color) ? Qt::white : Qt::black;
  ETextStatistiky->setStyleSheet(QString("color: %1; background: %2").arg(text.name(), back.name()));
  PBarvaStatistiky->setStyleSheet(QString("background: %1").arg(ToQColor(StatisticsBackground).name()));
}

void TFExportObr::PBarvaStatistikyClick() {
  QColorDialog dialog(ToQColor(StatisticsBackground), this);
  dialog.setObjectName("CD");
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  if (ExecuteModal(dialog) != QDialog::Accepted) return;
  // Reached only when the choice was confirmed, so cancelling leaves the colour and the picture as
  // they were.
  StatisticsBackground = FromQRgb(dialog.selectedColor().rgb());
  ShowStatisticsFont();
  RBProfilClick();
}

void TFExportObr::BFontStatistikyClick() {
  QFontDialog dialog(ETextStatistiky->font(), this);
  dialog.setObjectName("FD");
  dialog.setOption(QFontDialog::DontUseNativeDialog);
  if (ExecuteModal(dialog) != QDialog::Accepted) return;
  const QFont font = dialog.selectedFont();
  StatisticsFont.Name = FromQString(font.family());
  // Qt returns -1 for a font whose size is set in pixels; the previous size is then kept.
  StatisticsFont.Size = font.pointSize() > 0 ? font.pointSize() : StatisticsFont.Size;
  // The style is rebuilt from bold and italic alone, and the colour stays as it was, since the
  // font dialog offers none.
  StatisticsFont.Style = (font.bold() ? TFontStyles{fsBold} : 0u) | (font.italic() ? TFontStyles{fsItalic} : 0u);
  ShowStatisticsFont();
  RBProfilClick();
}

// Opens the settings dialog at the page for the tag, 1 for the profile and 2 for the map, and
// redraws if the user confirms. Names comes from Execute; until it is set, the buttons do nothing.
void TFExportObr::BNastMapuClick(int tag) {
  if (FNast == nullptr || Names == nullptr) return;
  QWidget* page = tag == 1 ? FNast->TSProfil : tag == 2 ? FNast->TSMapa : nullptr;
  // The export has scales of its own.
  const std::initializer_list<QWidget*> own = {FNast->GBPMeritkoX, FNast->RBPAutoY, FNast->RBPNeAutoY, FNast->CPPomerY};
  for (QWidget* w : own) w->hide();
  const bool confirmed = FNast->Execute(page, Catalogue, *Names);
  // Shown again before the result is looked at, because the settings dialog is shared and needs
  // these controls back after a cancel too.
  for (QWidget* w : own) w->show();
  if (!confirmed) return;
  SettingsChanged = true;
  RBProfilClick();
}

void TFExportObr::BExportClick() {
  SPD->setDirectory(StartFolder(SaveFolder));
  // The filter index counts from 1 and the list from 0, so 2 selects the BMP entry.
  SPD->selectNameFilter(SPD->nameFilters().value(FormatIndex - 1));
  SPD->selectFile(ToQString(StripFileNameChars(BaseName)));
  if (ExecuteModal(*SPD) != QDialog::Accepted) return;
  const QStringList files = SPD->selectedFiles();
  AnsiString chosen;
  // A name that cannot be converted from its native form ends the export here, with the folder and
  // format unchanged.
  if (files.isEmpty() || !TryFromNativePath(files.first().toUtf8().toStdString(), chosen)) return;
  // Remembered even if the write then fails, so the next attempt starts in the same folder.
  SaveFolder = ExtractFilePath(chosen);
  const TImageFile file = ImageFileFor(chosen);
  // The picture as last shown; nothing is rendered again.
  if (!WriteImageFile(file, Picture, SEKomprese->value())) {
    if (FZprava != nullptr) FZprava->Execute(Messages->Text("ObrazekNeulozen") + " " + file.FileName, 2, 0);
    // The dialog stays open, so another name or folder can be tried.
    return;
  }
  // Taken from the file just written, not from the selected filter, so the next export offers the
  // format really used.
  FormatIndex = file.Jpeg ? 1 : 2;
  Saved = true;
  // Ends the modal run inside Execute, which then sees Saved and reports the success.
  accept();
}

void TFExportObr::BStornoClick() { reject(); }

// Renders and writes a picture without showing the dialog, from whatever context the fields hold
// at the time. Pages 0 to 3 are selected first; with any other number the current tab is used.
// Returns false when nothing was drawn or the file could not be written.
bool TFExportObr::SaveImage(const AnsiString& fileName, int page) {
  if (page >= kProfilePage && page <= kStatisticsPage) {
    const bool wasBusy = busy_;
    busy_ = true;  // the page change alone does not render
    PC->setCurrentIndex(page);
    busy_ = wasBusy;
  }
  const int before = RenderCount;
  // Rendering is allowed for this one call and is off afterwards, whatever the state was before.
  busy_ = false;
  RBProfilClick();
  busy_ = true;
  // An unchanged count means Picture still holds an earlier image, which must not be written under
  // this name.
  if (RenderCount == before) return false;
  return WriteImageFile(ImageFileFor(fileName), Picture, SEKomprese->value());
}

namespace {

// The present value is the default, so a missing key changes nothing. The spin box limits the rest
// to its range: a stored 50 for a width that starts at 100 becomes 100.
void ReadSpin(const TRegIniFile& store, const char* key, QSpinBox* spin) {
  spin->setValue(store.ReadInteger(kSection, key, spin->value()));
}

void ReadIndex(const TRegIniFile& store, const char* key, QComboBox* list) {
  const int index = store.ReadInteger(kSection, key, list->currentIndex());
  // An index outside the list, for instance from a damaged setting, is ignored and the current
  // choice stays.
  if (index >= 0 && index < list->count()) list->setCurrentIndex(index);
}

}  // namespace

// Loads the choices into the controls. Setting tabs, lists and radio buttons sends the same
// signals as a user would, so busy_ is raised for the whole of it and then put back to its former
// state.
void TFExportObr::ReadState(const TRegIniFile& store) {
  const bool wasBusy = busy_;
  busy_ = true;
  // The statistics and speed pages open as the profile page.
  const int page = store.ReadInteger(kSection, "Stranka", 1);
  PC->setCurrentIndex(page == 2 ? kMapPage : page == 3 ? kCombinedPage : kProfilePage);
  ReadSpin(store, "SirkaProfilu", SESirkaProfilu);
  ReadSpin(store, "VyskaProfilu", SEVyskaProfilu);
  ReadIndex(store, "MeritkoProfiluX", CBMeritkoProfiluX);
  ReadIndex(store, "MeritkoProfiluY", CBMeritkoProfiluY);
  ReadSpin(store, "SirkaMapy", SESirkaMapy);
  ReadSpin(store, "VyskaMapy", SEVyskaMapy);
  ReadSpin(store, "OkrajMapy", SEOkrajMapy);
  ReadIndex(store, "MeritkoMapy", CBMeritkoMapy);
  ReadSpin(store, "KompreseJpg", SEKomprese);
  const int format = store.ReadInteger(kSection, "FormatIndex", FormatIndex);
  // Anything but 2 counts as JPEG, which keeps FormatIndex - 1 within the two filters.
  FormatIndex = format == 2 ? 2 : 1;
  ReadSpin(store, "SirkaMapyProfilu", SESirkaMapyProfilu);
  ReadSpin(store, "VyskaMapyProfilu", SEVyskaMapyProfilu);
  ReadSpin(store, "TloustkaMapyProfilu", SETloustkaMapyProfilu);
  // Stored as the number of the TStripSide value. Unknown numbers fall to the default branch, the
  // bottom, like a missing key.
  switch (store.ReadInteger(kSection, "Poloha", ssBottom)) {
    case ssTop: RBNahore->setChecked(true); break;
    case ssLeft: RBVlevo->setChecked(true); break;
    case ssRight: RBVpravo->setChecked(true); break;
    default: RBDole->setChecked(true); break;
  }
  ReadSpin(store, "RozsireniMapy", SERozsireniMapy);
  ReadSpin(store, "RozsireniProfilu", SERozsireniProfilu);
  SaveFolder = store.ReadString(kSection, "AdresarUlozeni", "");
  ReadSpin(store, "SirkaStatistiky", SESirkaStatistiky);
  ReadSpin(store, "VyskaRadkuStatistiky", SEVyskaRadkuStatistiky);
  StatisticsFont.Size = store.ReadInteger(kSection, "VelikostPismaStatistiky", StatisticsFont.Size);
  StatisticsFont.Name = store.ReadString(kSection, "FontStatistiky", StatisticsFont.Name);
  StatisticsFont.Color = static_cast<TColor>(store.ReadInteger(kSection, "BarvaPismaStatistiky", StatisticsFont.Color));
  StatisticsBackground =
      static_cast<TColor>(store.ReadInteger(kSection, "BarvaPodkladuStatistiky", StatisticsBackground));
  // The font fields were set directly, so the sample and the colour button have to be refreshed by
  // hand.
  ShowStatisticsFont();
  busy_ = wasBusy;
}

// The counterpart of ReadState: keys and number meanings must match in both, or a choice is lost
// at the next start.
void TFExportObr::WriteState(TRegIniFile& store) const {
  const int index = PC->currentIndex();
  // Only the map and combined pages have numbers of their own. With the speed tab open 1 is
  // written, and ReadState turns that into the profile page.
  store.WriteInteger(kSection, "Stranka", index == kMapPage ? 2 : index == kCombinedPage ? 3 : 1);
  store.WriteInteger(kSection, "SirkaProfilu", SESirkaProfilu->value());
  store.WriteInteger(kSection, "VyskaProfilu", SEVyskaProfilu->value());
  store.WriteInteger(kSection, "MeritkoProfiluX", CBMeritkoProfiluX->currentIndex());
  store.WriteInteger(kSection, "MeritkoProfiluY", CBMeritkoProfiluY->currentIndex());
  store.WriteInteger(kSection, "SirkaMapy", SESirkaMapy->value());
  store.WriteInteger(kSection, "VyskaMapy", SEVyskaMapy->value());
  store.WriteInteger(kSection, "OkrajMapy", SEOkrajMapy->value());
  store.WriteInteger(kSection, "MeritkoMapy", CBMeritkoMapy->currentIndex());
  store.WriteInteger(kSection, "KompreseJpg", SEKomprese->value());
  store.WriteInteger(kSection, "FormatIndex", FormatIndex);
  store.WriteInteger(kSection, "SirkaMapyProfilu", SESirkaMapyProfilu->value());
  store.WriteInteger(kSection, "VyskaMapyProfilu", SEVyskaMapyProfilu->value());
  store.WriteInteger(kSection, "TloustkaMapyProfilu", SETloustkaMapyProfilu->value());
  // With no side checked the bottom is stored, the same default ReadState uses.
  store.WriteInteger(kSection, "Poloha", static_cast<int>(Side() == ssNone ? ssBottom : Side()));
  store.WriteInteger(kSection, "RozsireniMapy", SERozsireniMapy->value());
  store.WriteInteger(kSection, "RozsireniProfilu", SERozsireniProfilu->value());
  store.WriteString(kSection, "AdresarUlozeni", SaveFolder);
  store.WriteInteger(kSection, "SirkaStatistiky", SESirkaStatistiky->value());
  store.WriteInteger(kSection, "VyskaRadkuStatistiky", SEVyskaRadkuStatistiky->value());
  store.WriteInteger(kSection, "VelikostPismaStatistiky", StatisticsFont.Size);
  store.WriteString(kSection, "FontStatistiky", StatisticsFont.Name);
  store.WriteInteger(kSection, "BarvaPismaStatistiky", StatisticsFont.Color);
  store.WriteInteger(kSection, "BarvaPodkladuStatistiky", StatisticsBackground);
}

// Both steps hold a plain pointer to this dialog, so it has to exist whenever they are run.
void TFExportObr::RegisterStateSteps(TFormStateSteps& steps) {
  steps.RegisterRead(kSection, [this](const TRegIniFile& store) { ReadState(store); });
  steps.RegisterWrite(kSection, [this](TRegIniFile& store) { WriteState(store); });
}
