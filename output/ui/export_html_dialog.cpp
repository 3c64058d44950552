/*
 * Collects what a web page of a route or of the whole diary should hold, and runs the writers that
 * produce it. Execute stores borrowed pointers, then calls FormShow, the modal window and
 * FormClose in that order; which pointers are null decides the mode and the boxes offered.
 * BExportClick asks for a file and goes to WriteDiaryPages or WriteRoutePage, both of which take a
 * fresh snapshot from Options and Context and leave their failures for ReportFailures. The e-mail
 * dialog uses the same object, setting the inputs itself and calling WriteRoutePage directly. The
 * state is read in three steps and written in one.
 */
#include "output/ui/export_html_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDropEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "diary/trip.h"
#include "gps/elevation_lookup.h"
#include "gps/ui/export_gpx_dialog.h"
#include "language/message_texts.h"
#include "model/name_tables.h"
#include "model/text_functions.h"
#include "model/ui/message_box.h"
#include "output/diary_pages.h"
#include "output/route_page.h"
#include "output/ui/form_parts.h"
#include "output/ui/html_appearance_dialog.h"
#include "platform/files/file_system.h"
#include "platform/files/native_path.h"
#include "platform/files/path_names.h"
#include "platform/graphics/qt_string.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/text/encoding.h"
#include "platform/text/numbers.h"
#include "platform/ui/digits_only_filter.h"
#include "platform/ui/list_view.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_progress_bar.h"
#include "preferences/form_state_steps.h"
#include "preferences/ui/dialog_components.h"
#include "preferences/ui/dialog_start_folder.h"
#include "preferences/ui/settings_dialog.h"
#include "routing/itinerary_columns.h"
#include "routing/route.h"

TFExportHtml* FExportHtml = nullptr;

namespace {

constexpr const char* kSection = "FExportHtml";
// The itinerary columns of the unnamed junctions' ways, offered only while those are shown.
constexpr int kFirstWayColumn = 9;
// Zero-based and inclusive at both ends: columns 9 to 14, six in all.
constexpr int kLastWayColumn = 14;

// Ticked from the start, which agrees with ReadCheck's default for a missing key.
QCheckBox* Check(const char* name, const char* caption, QWidget* parent) {
  auto* box = Named(new QCheckBox(Utf8Text(caption), parent), name);
  box->setChecked(true);
  return box;
}

// The section order list: items are only moved within it, through the form's handlers.
class TSectionOrderList : public QListWidget {
 public:
  // Made inside the form's constructor, so only the reference is stored here and nothing of the
  // form is used yet. InternalMove supplies the dragging; the move itself is done by the form.
  explicit TSectionOrderList(TFExportHtml& form, QWidget* parent) : QListWidget(parent), form_(form) {
    setDragDropMode(QAbstractItemView::InternalMove);
    setSelectionMode(QAbstractItemView::SingleSelection);
  }

 protected:
  // The base class handles drags that began in this list, including the drop mark; others are
  // refused.
  void dragMoveEvent(QDragMoveEvent* event) override {
    if (form_.LVPoradiDragOver(event->source()))
      QListWidget::dragMoveEvent(event);
    else
      event->ignore();
  }
  void dropEvent(QDropEvent* event) override {
    if (!form_.LVPoradiDragOver(event->source())) return event->ignore();
    const QListWidgetItem* target = itemAt(event->position().toPoint());
    // Below the last item there is no target, and the -1 makes the form leave the order alone.
    form_.LVPoradiDragDrop(currentRow(), target != nullptr ? row(target) : -1);
    // The form has already moved the item. Were the drop reported as a move, the view would finish
    // it by removing the dragged row, and a section would be lost.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
  }

 private:
  TFExportHtml& form_;
};

// Item i is ticked when character i is "1"; items beyond the text keep their state.
void SetTicks(QListWidget& list, std::string_view text) {
  for (int i = 0; i < list.count() && i < static_cast<int>(text.size()); ++i)
    list.item(i)->setCheckState(text[static_cast<size_t>(i)] == '1' ? Qt::Checked : Qt::Unchecked);
}

// The inverse of SetTicks, one character per item in list order: ticked, unticked, ticked gives
// "101".
AnsiString TicksText(const QListWidget& list) {
  AnsiString text;
  for (int i = 0; i < list.count(); ++i) text += list.item(i)->checkState() == Qt::Checked ? '1' : '0';
  return text;
}

// Returns the caller's own object, so it must outlive the writer it is handed to. Without the
// appearance dialog it keeps the values it was constructed with.
const THtmlAppearance& LookOf(THtmlAppearance& held) {
  if (FHtml != nullptr) held = FHtml->Appearance();
  return held;
}

}  // namespace

// Widgets come first, then layouts, then signals. Qt parents own the widgets; the raw members only
// point at them.
TFExportHtml::TFExportHtml(QWidget* parent) : QDialog(parent), Messages(new TMessageTexts(kSection, this)) {
  setObjectName(kSection);
  setWindowTitle(Utf8Text("Export do webové stránky"));
  LTitulek = NamedLabel("LTitulek", "Titulek stránky a nadpis", this);
  ETitulek = Named(new QLineEdit(this), "ETitulek");
  Exportovat = Named(new QGroupBox(Utf8Text("Exportovat"), this), "Exportovat");
  CBTrasa = Check("CBTrasa", "Trasu", Exportovat);
  CBItinerar = Check("CBItinerar", "Itinerář", Exportovat);
  CBStatistika = Check("CBStatistika", "Statistiku", Exportovat);
  CBProfil = Check("CBProfil", "Výškový profil", Exportovat);
  SESirkaProfilu = NamedSpin("SESirkaProfilu", 100, 10000, 750, Exportovat);
  SEVyskaProfilu = NamedSpin("SEVyskaProfilu", 100, 10000, 250, Exportovat);
  CBMapa = Check("CBMapa", "Mapu", Exportovat);
  SESirkaMapy = NamedSpin("SESirkaMapy", 100, 10000, 750, Exportovat);
  SEVyskaMapy = NamedSpin("SEVyskaMapy", 100, 10000, 500, Exportovat);
  SEOkrajMapy = NamedSpin("SEOkrajMapy", 10, 200, 15, Exportovat);
  CBGpx = Check("CBGpx", "Soubor GPX", Exportovat);
  BGpx = Named(new QPushButton(Utf8Text("Nastavení..."), Exportovat), "BGpx");
  CBKml = Check("CBKml", "Soubor KML (GooleEarth)", Exportovat);
  CBT = Check("CBT", "Soubor T", Exportovat);
  CBPlt = Check("CBPlt", "Soubor PLT (OziExplorer)", Exportovat);
  CBRychlostniProfil = Check("CBRychlostniProfil", "Rychlostní profil", Exportovat);
  Tabulky = Named(new QGroupBox(Utf8Text("Tabulky"), this), "Tabulky");
  LIZobrazitSloupce = NamedLabel("LIZobrazitSloupce", "V itineráři zobrazovat sloupce", Tabulky);
  CLBItinerar = Named(new QListWidget(Tabulky), "CLBItinerar");
  // The row of an item is its column number, on which the stored ticks, the range of way columns
  // and the caption update in FormShow all rely. Rows must therefore keep the order of
  // ItineraryColumnCaptions.
  for (const AnsiString& caption : ItineraryColumnCaptions()) {
    auto* item = new QListWidgetItem(ToQString(caption), CLBItinerar);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  GBDenik = Named(new QGroupBox(Utf8Text("Deník"), this), "GBDenik");
  CBRocniVzdalenost = Check("CBRocniVzdalenost", "Roční kilometráž", GBDenik);
  CBRocniNahoru = Check("CBRocniNahoru", "Roční m nahoru", GBDenik);
  CBRocniDolu = Check("CBRocniDolu", "Roční m dolů", GBDenik);
  CBRocniCas = Check("CBRocniCas", "Celkový čas/rok", GBDenik);
  LPrehledVyletu = NamedLabel("LPrehledVyletu", "Přehled výletů", GBDenik);
  RBVyletyVTabulce = Named(new QRadioButton(Utf8Text("Tabulka"), GBDenik), "RBVyletyVTabulce");
  RBVyletyVRadcich = Named(new QRadioButton(Utf8Text("Řádky"), GBDenik), "RBVyletyVRadcich");
  // These three are put in no layout, so they would lie over the group's other widgets if shown.
  for (QWidget* w : {static_cast<QWidget*>(LPrehledVyletu), static_cast<QWidget*>(RBVyletyVTabulce),
                     static_cast<QWidget*>(RBVyletyVRadcich)})
    w->hide();
  GroupBox1 = Named(new QGroupBox(Utf8Text("Pořadí oddílů"), this), "GroupBox1");
  Label5 = NamedLabel("Label5", "Určete přetažením", GroupBox1);
  LVPoradi = Named(new TSectionOrderList(*this, GroupBox1), "LVPoradi");
  BVzhled = Named(new QPushButton(Utf8Text("&Vzhled stránky..."), this), "BVzhled");
  BExport = Named(new QPushButton(Utf8Text("&Export..."), this), "BExport");
  BExport->setDefault(true);
  BStorno = Named(new QPushButton(Utf8Text("&Zavřít"), this), "BStorno");
  LPocitadlo = NamedLabel("LPocitadlo", "", this);
  LPocitadlo->hide();
  PDolni = Named(new QWidget(this), "PDolni");
  ProgressWidget = Named(new QProgressBar(PDolni), "Progress");
  ProgressWidget->setTextVisible(false);
  // Ties the plain Progress object to the widget; Context passes its address to the writers, which
  // thus need no Qt widget.
  progressBinding_ = std::make_unique<TQtProgressBinding>(Progress, *ProgressWidget);
  SDHtml = Named(new QFileDialog(this), "SDHtml");
  SDHtml->setAcceptMode(QFileDialog::AcceptSave);
  SDHtml->setNameFilter(Utf8Text("Webová stránka (*.html *.htm)"));
  SDHtml->setOption(QFileDialog::DontUseNativeDialog);
  SESirkaProfiluKeyPress = new TDigitsOnly(this);
  // Keys typed into a spin box reach its inner line edit, so the filter has to sit there and not
  // on the spin box.
  for (QSpinBox* spin : {SESirkaProfilu, SEVyskaProfilu, SESirkaMapy, SEVyskaMapy, SEOkrajMapy})
    spin->findChild<QLineEdit*>()->installEventFilter(SESirkaProfiluKeyPress);
  // Order and ticks that hold until ReadColumnsAndOrder replaces them with stored ones.
  SetSectionOrder(DefaultSectionOrder);
  SetTicks(*CLBItinerar, DefaultItineraryColumnTicks);

  auto* parts = new QGridLayout(Exportovat);
  // Builds a "width x height" row, used for both the profile and the map.
  const auto size = [&](QSpinBox* width, QSpinBox* height) {
    auto* row = new QHBoxLayout;
    row->addWidget(width);
    row->addWidget(new QLabel("x", Exportovat));
    row->addWidget(height);
    row->addWidget(new QLabel(Utf8Text("pixelů"), Exportovat));
    row->addStretch(1);
    return row;
  };
  parts->addWidget(CBTrasa, 0, 0);
  parts->addWidget(CBItinerar, 1, 0);
  parts->addWidget(CBStatistika, 2, 0);
  parts->addWidget(CBProfil, 3, 0);
  parts->addLayout(size(SESirkaProfilu, SEVyskaProfilu), 3, 1);
  parts->addWidget(CBRychlostniProfil, 4, 0);
  parts->addWidget(CBMapa, 5, 0);
  parts->addLayout(size(SESirkaMapy, SEVyskaMapy), 5, 1);
  auto* margin = new QHBoxLayout;
  margin->addWidget(new QLabel(Utf8Text("Okraj"), Exportovat));
  margin->addWidget(SEOkrajMapy);
  margin->addWidget(new QLabel(Utf8Text("pixelů"), Exportovat));
  margin->addStretch(1);
  parts->addLayout(margin, 6, 1);
  parts->addWidget(CBGpx, 7, 0);
  parts->addWidget(BGpx, 7, 1, Qt::AlignLeft);
  parts->addWidget(CBKml, 8, 0, 1, 2);
  parts->addWidget(CBT, 9, 0, 1, 2);
  parts->addWidget(CBPlt, 10, 0, 1, 2);
  parts->setRowStretch(11, 1);  // the rows stay together when the speed profile's is hidden
  auto* tables = new QVBoxLayout(Tabulky);
  tables->addWidget(LIZobrazitSloupce);
  tables->addWidget(CLBItinerar);
  auto* diary = new QVBoxLayout(GBDenik);
  for (QWidget* w : {CBRocniVzdalenost, CBRocniNahoru, CBRocniDolu, CBRocniCas}) diary->addWidget(w);
  auto* order = new QVBoxLayout(GroupBox1);
  order->addWidget(Label5);
  order->addWidget(LVPoradi);
  // Room for six text lines plus 16 pixels: a font 15 pixels high gives 6 × 15 + 16 = 106.
  LVPoradi->setFixedHeight(6 * LVPoradi->fontMetrics().height() + 16);
  auto* right = new QVBoxLayout;
  right->addWidget(Tabulky, 1);
  right->addWidget(GBDenik);
  right->addWidget(GroupBox1);
  auto* columns = new QHBoxLayout;
  columns->addWidget(Exportovat);
  columns->addLayout(right);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(BVzhled);
  buttons->addStretch(1);
  buttons->addWidget(LPocitadlo);
  buttons->addWidget(BExport);
  buttons->addWidget(BStorno);
  auto* bottom = new QHBoxLayout(PDolni);
  bottom->setContentsMargins(0, 0, 0, 0);
  bottom->addWidget(ProgressWidget);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(LTitulek);
  layout->addWidget(ETitulek);
  layout->addLayout(columns, 1);
  layout->addLayout(buttons);
  layout->addWidget(PDolni);

  connect(BExport, &QPushButton::clicked, this, &TFExportHtml::BExportClick);
  connect(BStorno, &QPushButton::clicked, this, &TFExportHtml::BStornoClick);
  connect(BVzhled, &QPushButton::clicked, this, &TFExportHtml::BVzhledClick);
  connect(BGpx, &QPushButton::clicked, this, &TFExportHtml::BGpxClick);
  FormCreate();
}

TFExportHtml::~TFExportHtml() = default;

// Hidden for good, though its tick is still read from and written to the settings with the others.
void TFExportHtml::FormCreate() { CBRocniCas->hide(); }

// Nothing is copied but the title: the objects must outlive the call, and the pointers stay set
// afterwards. A non-null diaryWindow selects the diary. The pointers must not change between
// FormShow and FormClose, which test them to save and restore the same boxes. Exported is cleared
// first so that an earlier success is not announced again.
void TFExportHtml::Execute(const AnsiString& title, TTrasa* route, TTrasa* speedRoute, TOblast* region,
                           TStat* catalogue, const TListView* itineraryView, TImageList* itineraryIcons,
                           const TListView* statisticsView, TImageList* statisticsIcons,
                           TDiaryPagesSource* diaryWindow, const TNazvyKonstant* nameTables, bool emailMode,
                           const TSpeedModel* speedSettings) {
  Route = route;
  SpeedRoute = speedRoute;
  Region = region;
  Catalogue = catalogue;
  ItineraryView = itineraryView;
  ItineraryIcons = itineraryIcons;
  StatisticsView = statisticsView;
  StatisticsIcons = statisticsIcons;
  DiaryWindow = diaryWindow;
  NameTables = nameTables;
  EmailMode = emailMode;
  SpeedSettings = speedSettings;
  Exported = false;
  ETitulek->setText(ToQString(title));
  FormShow();
  ExecuteModal(*this);
  FormClose();
  if (Exported && FZprava != nullptr) FZprava->Execute(Messages->Text("ExportUspesny"), 3, 0);
}

// Prepares the boxes for the current inputs, saving the ticks it overrides. Each call needs a
// FormClose after it, also when the e-mail dialog opens the window itself.
void TFExportHtml::FormShow() {
  const bool diary = DiaryWindow != nullptr;
  // The captions in the language loaded since the lists were filled.
  if (NameTables != nullptr) {
    for (int i = 0; i < LVPoradi->count(); ++i) {
      // Rows can be dragged about, so the caption is found by the section code kept in the item
      // and not by the row: a first row with code 3 gets name 3.
      const int code = LVPoradi->item(i)->data(Qt::UserRole).toInt();
      LVPoradi->item(i)->setText(ToQString(NameTables->HtmlSectionNames[static_cast<size_t>(code)]));
    }
  }
  // Captions are copied by position, which is right only when both lists have the same columns;
  // the diary's list lacks one, and a different count leaves the old captions.
  if (!diary && ItineraryView != nullptr && ItineraryView->ColumnCount() == CLBItinerar->count()) {
    for (int i = 0; i < CLBItinerar->count(); ++i)
      CLBItinerar->item(i)->setText(ToQString(ItineraryView->Column(i).Caption));
  }
  // The appearance dialog is shared with other exports, so the user's choice of file naming is
  // only overridden for the diary, and FormClose gives it back.
  if (diary && FHtml != nullptr) {
    savedSameName_ = FHtml->RBStejnyNazev->isChecked();
    FHtml->RBStejnyNazev->setEnabled(false);
    FHtml->RBDefinovanyNazev->setChecked(true);
  }
  // With an itinerary list the speed profile is taken away; without one, the itinerary and the
  // route line are. Hiding alone would not do, because Options reads the ticks of hidden boxes
  // too.
  if (ItineraryView != nullptr) {
    savedSpeedProfile_ = CBRychlostniProfil->isChecked();
    CBRychlostniProfil->setChecked(false);
    CBRychlostniProfil->hide();
  } else {
    savedItinerary_ = CBItinerar->isChecked();
    savedRouteLine_ = CBTrasa->isChecked();
    CBItinerar->setChecked(false);
    CBTrasa->setChecked(false);
    CBItinerar->hide();
    CBTrasa->hide();
  }
  if (FHtml != nullptr) FHtml->PNazvyVyletu->setVisible(diary);
  GBDenik->setVisible(diary);
  // Without preferences the unnamed junctions count as shown.
  const bool unnamed = FNast == nullptr || FNast->ItinerarNepojmenovane;
  for (int i = kFirstWayColumn; i <= kLastWayColumn && i < CLBItinerar->count(); ++i) {
    QListWidgetItem* item = CLBItinerar->item(i);
    item->setFlags(unnamed ? item->flags() | Qt::ItemIsEnabled : item->flags() & ~Qt::ItemIsEnabled);
    // Greying leaves a tick in place, and Options looks only at ticks, so a column that is not
    // offered must also be unticked.
    if (!unnamed) item->setCheckState(Qt::Unchecked);
  }
  // The pictures need a folder name. BExportClick fills it in again, as the appearance dialog can
  // be opened and the box emptied in between.
  if (FHtml != nullptr && FHtml->EAdresar->text().isEmpty()) FHtml->EAdresar->setText("Obrazky");
  // A single route without a region cannot have a map; the diary is let through without one.
  CBMapa->setEnabled(Region != nullptr || diary);
  // The focus afterwards goes to CBTrasa, or to CBGpx where CBTrasa was hidden above. isVisibleTo
  // is asked because the window itself is not shown yet, and isVisible would be false for both.
  if (!CBMapa->isEnabled()) CBMapa->setChecked(false);
  (CBTrasa->isVisibleTo(this) ? static_cast<QWidget*>(CBTrasa) : static_cast<QWidget*>(CBGpx))->setFocus();
}

// Undoes FormShow under the same conditions, so it relies on DiaryWindow and ItineraryView being
// unchanged since. If the same-name choice was not ticked before, the defined name simply stays.
void TFExportHtml::FormClose() {
  if (DiaryWindow != nullptr && FHtml != nullptr) {
    FHtml->RBStejnyNazev->setEnabled(true);
    if (savedSameName_) FHtml->RBStejnyNazev->setChecked(true);
  }
  if (ItineraryView != nullptr) {
    CBRychlostniProfil->show();
    CBRychlostniProfil->setChecked(savedSpeedProfile_);
  } else {
    CBItinerar->show();
    CBTrasa->show();
    CBItinerar->setChecked(savedItinerary_);
    CBTrasa->setChecked(savedRouteLine_);
  }
}

// Starts from the default order, so the result is filled to its full length even if the list has
// fewer rows.
TSectionOrder TFExportHtml::SectionOrder() const {
  TSectionOrder order = DefaultSectionOrder;
  for (int i = 0; i < LVPoradi->count() && i < PageSectionCount; ++i)
    order[static_cast<size_t>(i)] = LVPoradi->item(i)->data(Qt::UserRole).toInt();
  return order;
}

// Rebuilds the list from section codes. Each code indexes the captions unchecked and must be a
// valid section; it is stored in the item, since the caption changes with the language.
void TFExportHtml::SetSectionOrder(const TSectionOrder& order) {
  const std::array<AnsiString, HtmlSectionCount>& captions =
      NameTables != nullptr ? NameTables->HtmlSectionNames : DefaultHtmlSectionNames();
  LVPoradi->clear();
  for (int code : order) {
    auto* item = new QListWidgetItem(ToQString(captions[static_cast<size_t>(code)]), LVPoradi);
    item->setData(Qt::UserRole, code);
  }
}

// A drag from another widget has a different source, and one from another program has none, so
// both are refused.
bool TFExportHtml::LVPoradiDragOver(const QObject* source) const { return source == LVPoradi; }

void TFExportHtml::LVPoradiDragDrop(int dragged, int target) {
  if (dragged < 0 || target < 0 || dragged >= LVPoradi->count() || target >= LVPoradi->count()) return;
  // Upward the item lands before the target, downward after it: at the target's row either way.
  QListWidgetItem* item = LVPoradi->takeItem(dragged);
  // takeItem hands over the item and insertItem gives it back to the list. With A B C D, dragging
  // row 0 to 2 leaves B C D and then B C A D; dragging row 3 to 1 gives A D B C.
  LVPoradi->insertItem(target, item);
  LVPoradi->setCurrentItem(item);
}

// A snapshot of the boxes as they are ticked, hidden or disabled ones included; FormShow must have
// unticked what does not apply.
TRoutePageOptions TFExportHtml::Options() const {
  TRoutePageOptions options;
  options.RouteLine = CBTrasa->isChecked();
  options.Itinerary = CBItinerar->isChecked();
  options.Statistics = CBStatistika->isChecked();
  options.Profile = CBProfil->isChecked();
  options.ProfileWidth = SESirkaProfilu->value();
  options.ProfileHeight = SEVyskaProfilu->value();
  options.Map = CBMapa->isChecked();
  options.MapWidth = SESirkaMapy->value();
  options.MapHeight = SEVyskaMapy->value();
  options.MapMargin = SEOkrajMapy->value();
  options.Gpx = CBGpx->isChecked();
  options.Kml = CBKml->isChecked();
  options.RouteFile = CBT->isChecked();
  options.Plt = CBPlt->isChecked();
  options.SpeedProfile = CBRychlostniProfil->isChecked();
  // The diary's list has no time column: its columns follow the main list's without it.
  const AnsiString ticks = TicksText(*CLBItinerar);
  // Leaving out the columns the diary lacks keeps position i of the result equal to column i of
  // the list exported. If column 2 were the missing one, ticks "1101" would give three entries,
  // all true.
  for (int i = 0; i < static_cast<int>(ticks.size()); ++i) {
    if (DiaryWindow != nullptr && DiaryItineraryColumn(i) < 0) continue;
    options.ItineraryColumns.push_back(ticks[static_cast<size_t>(i)] == '1');
  }
  options.SectionOrder = SectionOrder();
  return options;
}

// Only pointers are gathered, so the route, lists and name tables must stay alive until the writer
// using this context has finished.
TRoutePageContext TFExportHtml::Context() {
  TRoutePageContext context;
  context.Route = Route;
  context.SpeedRoute = SpeedRoute;
  context.Region = Region;
  context.Catalogue = Catalogue;
  context.ItineraryView = ItineraryView;
  context.ItineraryIcons = ItineraryIcons;
  context.StatisticsView = StatisticsView;
  context.StatisticsIcons = StatisticsIcons;
  context.Names = NameTables;
  context.Settings = Preferences != nullptr ? Preferences : FNast;
  context.Lookup = DefaultElevationLookup();
  context.Progress = &Progress;
  context.EmailMode = EmailMode;
  return context;
}

namespace {

// Without the GPX dialog the defaults of TPageGpxOptions apply. The start time is not among these
// options; WriteRoutePage gets it as an argument.
TPageGpxOptions GpxOptions() {
  TPageGpxOptions gpx;
  if (FExportGPX == nullptr) return gpx;
  FExportGPX->Modes(gpx.Modes);
  gpx.ExportNames = FExportGPX->ExportNames;
  gpx.KeepDiacritics = FExportGPX->KeepDiacritics;
  gpx.NameJunctions = FExportGPX->AutoNameJunctions;
  gpx.AverageSpeed = FExportGPX->AverageSpeed;
  return gpx;
}

// Looked up anew for each export, so the page follows the language loaded at that moment.
TRoutePageTexts PageTexts(const TMessageTexts& messages) {
  TRoutePageTexts texts;
  texts.ElevationProfile = messages.Text("VyskovyProfil");
  texts.SpeedProfile = messages.Text("RychlostniProfil");
  texts.Map = messages.Text("Mapa");
  texts.Statistics = messages.Text("Statistika");
  texts.Itinerary = messages.Text("Itinerar");
  texts.Files = messages.Text("Soubory");
  texts.GpxFile = messages.Text("SouborGpx");
  texts.KmlFile = messages.Text("SouborKml");
  texts.PltFile = messages.Text("SouborPlt");
  texts.RouteFile = messages.Text("SouborT");
  return texts;
}

}  // namespace

// Called by BExportClick and by the e-mail dialog, so it shows no message itself: the caller
// decides on ReportFailures. The inputs are named locals declared before the writer, which keeps
// them alive as long as it is. FailedTrips is cleared so that trips of an earlier diary export are
// not reported with this page.
bool TFExportHtml::WriteRoutePage(const AnsiString& path, const AnsiString& title, const AnsiString& backLink,
                                  const AnsiString& sourceFile, TDateTime start, double speed) {
  const TRoutePageContext context = Context();
  const TRoutePageOptions options = Options();
  THtmlAppearance held;
  const TRoutePageTexts texts = PageTexts(*Messages);
  const TPageGpxOptions gpx = GpxOptions();
  TRoutePageWriter writer(context, options, LookOf(held), texts, gpx);
  const bool written = writer.WriteRoutePage(path, title, backLink, sourceFile, start, speed);
  Failures = writer.Failures;
  FailedTrips.clear();
  return written;
}

// DiaryWindow is dereferenced without a test, so call it only in diary mode, as BExportClick does.
bool TFExportHtml::WriteDiaryPages(const AnsiString& path) {
  FailedTrips.clear();
  const TRoutePageContext context = Context();
  const TRoutePageOptions options = Options();
  THtmlAppearance held;
  const TRoutePageTexts texts = PageTexts(*Messages);
  const TPageGpxOptions gpx = GpxOptions();
  const TDiaryYearColumns columns{CBRocniVzdalenost->isChecked(), CBRocniNahoru->isChecked(),
                                  CBRocniDolu->isChecked()};
  TDiaryPagesWriter writer(*DiaryWindow, context, options, LookOf(held), texts, gpx, columns);
  // The pages are written on the GUI thread, and setText alone would only schedule a redraw that
  // waits for the event loop. repaint draws the counter, such as "Výlet 3/12", at once.
  writer.OnTrip = [this](int position, int count) {
    LPocitadlo->setText(ToQString(Utf8ToAnsi("Výlet ") + IntToStr(position) + "/" + IntToStr(count)));
    LPocitadlo->repaint();
  };
  LPocitadlo->show();
  const bool written = writer.WriteDiaryPages(path, FromQString(ETitulek->text()));
  LPocitadlo->hide();
  Failures = writer.Failures;
  // The trips are turned into text here, date and name, so the report does not depend on the trips
  // themselves later. A trip without a name is listed by its date alone.
  for (const TVylet* trip : writer.FailedTrips)
    FailedTrips.push_back(TripDateText(trip->Date) + (trip->Name.empty() ? AnsiString() : " " + trip->Name));
  // Pages that were written but lack some trips count as a failure, so the window stays open and
  // the trips are listed.
  return written && FailedTrips.empty();
}

// Joins everything the last write left in Failures and FailedTrips into one message, a line for
// each; with nothing to tell no message appears.
void TFExportHtml::ReportFailures() {
  if (FZprava == nullptr) return;
  AnsiString text;
  for (const TExportFailure& failure : Failures) {
    const char* key = failure.Kind == TExportFailure::Folder ? "SlozkuNelzeVytvorit"
                      : failure.Kind == TExportFailure::Page ? "StrankuNelzeZapsat"
                                                             : "SouborNelzeZapsat";
    text += Messages->Text(key) + " " + failure.Path + "\n";
  }
  if (!FailedTrips.empty()) {
    text += Messages->Text("VyletyNezapsany") + "\n";
    for (const AnsiString& trip : FailedTrips) text += trip + "\n";
  }
  // Each entry ends in a line break, so exactly the last character is cut off.
  if (!text.empty()) FZprava->Execute(text.substr(0, text.size() - 1), 2, 0);
}

void TFExportHtml::BExportClick() {
  if (FHtml != nullptr) {
    // Just the two widths matter in this temporary object. FitPicturesToArea adjusts them to the
    // page area, and they go back into the spin boxes because Options reads the sizes from there;
    // the user sees the fitted values too.
    TRoutePageOptions widths;
    widths.MapWidth = SESirkaMapy->value();
    widths.ProfileWidth = SESirkaProfilu->value();
    FitPicturesToArea(widths, FHtml->SESirkaPlochy->value());
    SESirkaMapy->setValue(widths.MapWidth);
    SESirkaProfilu->setValue(widths.ProfileWidth);
    if (FHtml->EAdresar->text().isEmpty()) FHtml->EAdresar->setText("Obrazky");
  }
  SDHtml->setDirectory(StartFolder(SaveFolder));
  // The title becomes the suggested file name, without the characters a file name cannot hold.
  SDHtml->selectFile(ToQString(StripFileNameChars(FromQString(ETitulek->text()))));
  if (ExecuteModal(*SDHtml) != QDialog::Accepted) return;
  const QStringList files = SDHtml->selectedFiles();
  AnsiString path;
  // The rest of the program works with AnsiString paths; a chosen name that cannot be converted
  // ends the export before anything is written.
  if (files.isEmpty() || !TryFromNativePath(files.first().toUtf8().toStdString(), path)) return;
  // Remembered before writing, so the next dialog starts in the same folder even if this export
  // fails. WriteState stores it.
  SaveFolder = ExtractFilePath(path);
  bool written = false;
  if (DiaryWindow != nullptr) {
    written = WriteDiaryPages(path);
  } else {
    AnsiString title = FromQString(ETitulek->text());
    // An emptied title box falls back to the route's own name.
    if (title.empty() && Route != nullptr) title = Route->Name;
    written = WriteRoutePage(path, title, "", "", FExportGPX != nullptr ? FExportGPX->StartTime : 0,
                             FExportGPX != nullptr ? FExportGPX->AverageSpeed : 0);
  }
  if (written) {
    // Execute announces the success from this flag once the window has closed. On failure the
    // window stays open, so that another file or folder can be tried.
    Exported = true;
    accept();
  } else {
    ReportFailures();
  }
}

void TFExportHtml::BStornoClick() { reject(); }

void TFExportHtml::BVzhledClick() {
  if (FHtml != nullptr) FHtml->Execute(false, true);
}

// Opens the shared GPX dialog, whose settings GpxOptions and BExportClick read later directly from
// it.
void TFExportHtml::BGpxClick() {
  if (FExportGPX == nullptr) return;
  // The diary times each trip from its own date and start.
  const bool start = DiaryWindow == nullptr;
  for (QWidget* w : {static_cast<QWidget*>(FExportGPX->LStart), static_cast<QWidget*>(FExportGPX->DatePicker),
                     static_cast<QWidget*>(FExportGPX->TimePicker)})
    w->setVisible(start);
  FExportGPX->Execute();
  // Shown again whatever the mode, because the GPX dialog is also used outside the diary.
  for (QWidget* w : {static_cast<QWidget*>(FExportGPX->LStart), static_cast<QWidget*>(FExportGPX->DatePicker),
                     static_cast<QWidget*>(FExportGPX->TimePicker)})
    w->setVisible(true);
}

namespace {

// A missing key leaves the current value. QSpinBox limits what it is given to its range, so a
// stored map width of 50 becomes 100.
void ReadSpin(const TRegIniFile& store, const char* key, QSpinBox* spin) {
  spin->setValue(store.ReadInteger(kSection, key, spin->value()));
}

// A missing key ticks the box whatever its state was, unlike ReadSpin, which keeps the current
// value.
void ReadCheck(const TRegIniFile& store, const char* key, QCheckBox* box) {
  box->setChecked(store.ReadBool(kSection, key, true));
}

}  // namespace

void TFExportHtml::ReadSizes(const TRegIniFile& store) {
  ReadSpin(store, "SirkaProfilu", SESirkaProfilu);
  ReadSpin(store, "VyskaProfilu", SEVyskaProfilu);
  ReadSpin(store, "SirkaMapy", SESirkaMapy);
  ReadSpin(store, "VyskaMapy", SEVyskaMapy);
  ReadSpin(store, "OkrajMapy", SEOkrajMapy);
}

// The speed profile has no key here or in WriteState, so its tick is not carried over to the next
// run.
void TFExportHtml::ReadPartsAndFolder(const TRegIniFile& store) {
  ReadCheck(store, "Trasa", CBTrasa);
  ReadCheck(store, "Mapa", CBMapa);
  ReadCheck(store, "Profil", CBProfil);
  ReadCheck(store, "Itinerar", CBItinerar);
  ReadCheck(store, "Gpx", CBGpx);
  ReadCheck(store, "T", CBT);
  ReadCheck(store, "Kml", CBKml);
  ReadCheck(store, "Plt", CBPlt);
  ReadCheck(store, "Statistika", CBStatistika);
  SaveFolder = store.ReadString(kSection, "AdresarUlozeni", "");
}

void TFExportHtml::ReadColumnsAndOrder(const TRegIniFile& store, const TNazvyKonstant& names) {
  ReadCheck(store, "RocniVzdalenost", CBRocniVzdalenost);
  ReadCheck(store, "RocniNahoru", CBRocniNahoru);
  ReadCheck(store, "RocniDolu", CBRocniDolu);
  ReadCheck(store, "RocniCas", CBRocniCas);
  SetTicks(*CLBItinerar, store.ReadString(kSection, "SloupceItinerare", DefaultItineraryColumnTicks));
  // SetSectionOrder takes its captions from NameTables, which Execute may not have set yet. The
  // given names are lent to it for this one call, then the former pointer is put back.
  const TNazvyKonstant* previous = NameTables;
  NameTables = &names;
  SetSectionOrder(SectionOrderFromText(store.ReadString(kSection, "PoradiOddilu", SectionOrderText(DefaultSectionOrder))));
  NameTables = previous;
}

// Every key must match the one read in ReadSizes, ReadPartsAndFolder or ReadColumnsAndOrder; a key
// renamed on one side only would quietly fall back to its default.
void TFExportHtml::WriteState(TRegIniFile& store) const {
  store.WriteInteger(kSection, "SirkaProfilu", SESirkaProfilu->value());
  store.WriteInteger(kSection, "VyskaProfilu", SEVyskaProfilu->value());
  store.WriteInteger(kSection, "SirkaMapy", SESirkaMapy->value());
  store.WriteInteger(kSection, "VyskaMapy", SEVyskaMapy->value());
  store.WriteInteger(kSection, "OkrajMapy", SEOkrajMapy->value());
  const std::pair<const char*, const QCheckBox*> checks[] = {
      {"Trasa", CBTrasa},         {"Mapa", CBMapa},
      {"Profil", CBProfil},       {"Itinerar", CBItinerar},
      {"Gpx", CBGpx},             {"T", CBT},
      {"Kml", CBKml},             {"Plt", CBPlt},
      {"Statistika", CBStatistika}, {"RocniVzdalenost", CBRocniVzdalenost},
      {"RocniNahoru", CBRocniNahoru}, {"RocniDolu", CBRocniDolu},
      {"RocniCas", CBRocniCas}};
  for (const auto& [key, box] : checks) store.WriteBool(kSection, key, box->isChecked());
  store.WriteString(kSection, "AdresarUlozeni", SaveFolder);
  store.WriteString(kSection, "SloupceItinerare", TicksText(*CLBItinerar));
  store.WriteString(kSection, "PoradiOddilu", SectionOrderText(SectionOrder()));
}

// Reading is registered as three separately named steps, while one step writes everything. The
// steps hold this and a reference to names, so both must outlive them.
void TFExportHtml::RegisterStateSteps(TFormStateSteps& steps, const TNazvyKonstant& names) {
  steps.RegisterRead("FExportHtml:1", [this](const TRegIniFile& store) { ReadSizes(store); });
  steps.RegisterRead("FExportHtml:2", [this](const TRegIniFile& store) { ReadPartsAndFolder(store); });
  steps.RegisterRead("FExportHtml:3",
                     [this, &names](const TRegIniFile& store) { ReadColumnsAndOrder(store, names); });
  steps.RegisterWrite(kSection, [this](TRegIniFile& store) { WriteState(store); });
}
