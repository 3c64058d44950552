// The settings dialog's pages and controls, its opening and its buttons.

#include "preferences/ui/settings_dialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "language/language_lists.h"
#include "language/message_texts.h"
#include "model/constants.h"
#include "model/name_tables.h"
#include "model/program_folders.h"
#include "model/ui/message_box.h"
#include "platform/files/find_files.h"
#include "platform/graphics/qt_string.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_list_view.h"
#include "platform/ui/screen_dpi.h"
#include "preferences/profile_ratio_text.h"
#include "preferences/ui/colour_panel.h"
#include "preferences/ui/dialog_components.h"
#include "routing/itinerary_columns.h"

// Null until the dialog has been made, so code that may run earlier tests it first, as StartFolder
// does.
TFNast* FNast = nullptr;

namespace {

// The client area at 96 dpi.
constexpr int DesignWidth = 550;
// Together with DesignWidth this is the smallest size; the constructor enlarges the dialog when
// its layout needs more.
constexpr int DesignHeight = 414;
constexpr int SwatchWidth = 36;
constexpr int SwatchHeight = 16;

// The helpers below give each control its parent at creation, so Qt deletes it with that parent,
// and an object name by which it can be found later. The name is read as Latin-1, the caption as
// UTF-8.
QLabel* Label(const char* name, const char* caption, QWidget* parent) {
  return Named(new QLabel(Utf8Text(caption), parent), name);
}
QCheckBox* Check(const char* name, const char* caption, QWidget* parent) {
  return Named(new QCheckBox(Utf8Text(caption), parent), name);
}
QRadioButton* Radio(const char* name, const char* caption, QWidget* parent) {
  return Named(new QRadioButton(Utf8Text(caption), parent), name);
}
QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
  auto* button = Named(new QPushButton(Utf8Text(caption), parent), name);
  // In a dialog Qt makes push buttons auto-default, so Enter would press whichever had the focus.
  // With that off, Enter goes to the default button, BOK.
  button->setAutoDefault(false);
  return button;
}
// Both bounds are inclusive, and the spin box clamps a value set from code to them.
QSpinBox* Spin(const char* name, int low, int high, QWidget* parent) {
  auto* spin = Named(new QSpinBox(parent), name);
  spin->setRange(low, high);
  return spin;
}
QSlider* Slider(const char* name, int low, int high, QWidget* parent) {
  auto* slider = Named(new QSlider(Qt::Horizontal, parent), name);
  slider->setRange(low, high);
  // Qt's page step of 10 would jump across these short ranges at one click beside the handle.
  slider->setPageStep(1);
  slider->setTickPosition(QSlider::TicksBelow);
  slider->setTickInterval(1);
  return slider;
}
TColourPanel* Swatch(const char* name, QWidget* parent, int ppi) {
  auto* panel = Named(new TColourPanel(parent), name);
  panel->setFixedSize(ScaleFrom96(SwatchWidth, ppi), ScaleFrom96(SwatchHeight, ppi));
  return panel;
}
// One column without a caption, its header hidden and the tree's root decoration turned off, makes
// the view look like a plain list of check boxes.
TQtListView* CheckList(const char* name, QWidget* parent) {
  auto* view = Named(new TQtListView(parent), name);
  view->List().SetCheckboxes(true);
  view->List().AddColumn("", 200);
  view->setHeaderHidden(true);
  view->setRootIsDecorated(false);
  return view;
}
// Works on a copy, so the widget keeps its font until the caller sets the result.
QFont Bold(QFont font) {
  font.setBold(true);
  return font;
}
// Controls whose settings also reach the printed profile or map.
template <class... T>
void MarkBold(T*... controls) {
  ((controls->setFont(Bold(controls->font()))), ...);
}
// Packs widgets side by side into a container of their own. With stretch the spare width goes to
// the right end; without it the widgets share that width, as a slider between two labels needs.
QWidget* Row(QWidget* parent, std::initializer_list<QWidget*> widgets, bool stretch = true) {
  auto* row = new QWidget(parent);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  for (QWidget* w : widgets) {
    // The container becomes the parent, so radio buttons put in one row exclude each other and
    // none outside it.
    w->setParent(row);
    layout->addWidget(w);
  }
  if (stretch) layout->addStretch(1);
  return row;
}
QVBoxLayout* Column(QWidget* parent) {
  auto* layout = new QVBoxLayout(parent);
  layout->setSpacing(2);
  return layout;
}

}  // namespace

// Builds the controls once; the dialog is then reused for each Execute. The pages come before the
// text connection and FillDefaultLists, which use their controls, and the final measuring comes
// last, when fonts, lists and layouts are settled. No settings are read here: FormCreate does
// that.
TFNast::TFNast(QWidget* parent) : QDialog(parent) {
  setObjectName("FNast");
  setWindowTitle(Utf8Text("Nastavení"));
  const int ppi = PixelsPerInch();
  QFont font(QStringLiteral("Tahoma"));
  // 8 points at the monitor's resolution, as the forms are designed.
  font.setPixelSize(8 * ppi / 72);
  // Set before the pages exist so that their controls inherit it. The size is in whole pixels: 8 x
  // 96 / 72 gives 10 at 96 dpi, and 8 x 144 / 72 gives 16 at 144 dpi.
  setFont(font);
  setFixedSize(ScaleFrom96(DesignWidth, ppi), ScaleFrom96(DesignHeight, ppi));

  PC = Named(new QTabWidget(this), "PC");
  BStorno = Button("BStorno", "&Storno", this);
  BOK = Button("BOK", "&OK", this);
  BitBtn1 = Button("BitBtn1", "&Přednastavené", this);
  // The colour, font and file dialogs are made once as children of this dialog and reused. All
  // four are Qt's own instead of the platform's.
  CD = Named(new QColorDialog(this), "CD");
  CD->setOption(QColorDialog::DontUseNativeDialog);
  FD = Named(new QFontDialog(this), "FD");
  FD->setOption(QFontDialog::DontUseNativeDialog);
  SD = Named(new QFileDialog(this, Utf8Text("Uložit motiv")), "SD");
  SD->setAcceptMode(QFileDialog::AcceptSave);
  SD->setNameFilter(Utf8Text("Motivy (*.ini)"));
  SD->setOption(QFileDialog::DontUseNativeDialog);
  OD = Named(new QFileDialog(this, Utf8Text("Otevřít motiv")), "OD");
  OD->setFileMode(QFileDialog::ExistingFile);
  OD->setNameFilter(Utf8Text("Motivy (*.ini)"));
  OD->setOption(QFileDialog::DontUseNativeDialog);
  Messages = new TMessageTexts("FNast", this);
  Messages->Bind("Prednastavene", DefaultsQuestion);

  CreateRoutePage();
  CreateProfilePage();
  CreateMapPage();
  CreateItineraryPage();
  CreateSpeedPage();
  CreateEnvironmentPage();

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(BitBtn1);
  buttons->addStretch(1);
  buttons->addWidget(BOK);
  buttons->addWidget(BStorno);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(PC, 1);
  layout->addLayout(buttons);
  // Enter confirms from any control that does not use the key itself, because Button switched off
  // auto-default for the rest.
  BOK->setDefault(true);
  ConnectHandlers();
  // The language file names one sample text for both samples.
  connect(EMUkazkovyText, &QLineEdit::textChanged, EPUkazkovyText, &QLineEdit::setText);
  FillDefaultLists();
  // Tight, as the form is designed: the pages hold many controls.
  for (QLayout* inner : findChildren<QLayout*>()) {
    // A box layout already tighter keeps its spacing: at 96 dpi the 2 set by Column stays below
    // the limit of 3.
    inner->setSpacing(std::min(inner->spacing(), ScaleFrom96(3, ppi)));
    // Layouts nested in another report zero margins, and Row sets them to zero, so neither gets an
    // indent of its own. The dialog's outer layout is left out to keep its margins of 4.
    if (inner->parentWidget() != nullptr && inner->parentWidget() != this &&
        inner->contentsMargins() != QMargins())
      inner->setContentsMargins(ScaleFrom96(5, ppi), ScaleFrom96(3, ppi), ScaleFrom96(5, ppi),
                                ScaleFrom96(3, ppi));
  }
  // The design size, unless the fonts of this system need more.
  const QSize needed = layout->minimumSize();
  // Replaces the fixed size set at the start. Width and height are compared separately, so a
  // system with wide fonts can widen the dialog without making it taller.
  setFixedSize(std::max(width(), needed.width()), std::max(height(), needed.height()));
}

// Gives the translated lists and the itinerary columns their first content, so that the dialog has
// items before any language file has been applied. The names come from a TNazvyKonstant filled
// from a default-constructed TIniFile.
void TFNast::FillDefaultLists() {
  TNazvyKonstant czech;
  czech.Fill(TIniFile());
  QWidget* const self[] = {this};
  RefillTranslatedLists(self, czech, *this);
  // Cleared first so that a repeated call does not double the items. Each new item adds itself to
  // the list given as its parent, which then owns it.
  CLBItinerar->clear();
  for (const AnsiString& caption : ItineraryColumnCaptions()) {
    auto* item = new QListWidgetItem(ToQString(caption), CLBItinerar);
    // Qt draws a check box once the item has a check state, so the flag alone would not be enough;
    // that is why the state is set explicitly, even to unchecked.
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
}

// The controls need no deletion here, since Qt's parent chain reaches all of them; the pages
// joined it through addTab.
TFNast::~TFNast() = default;

int TFNast::PixelsPerInch() const { return ScreenPixelsPerInch(this); }

// Makes the controls first and arranges them afterwards. The Tab key follows the order in which
// controls are created, so moving a creation line changes the keyboard order even when the layout
// stays the same.
void TFNast::CreateRoutePage() {
  TSTrasa = Named(new QWidget, "TSTrasa");
  // Added to the tabs before it has any controls, so that those created next belong to the
  // dialog's window and take over its font at once.
  PC->addTab(TSTrasa, Utf8Text("Vyhledávání trasy"));
  LTPovrchyCest = Label("LTPovrchyCest", "Používat tyto povrchy cest", TSTrasa);
  CLBTrasaTyp = CheckList("CLBTrasaTyp", TSTrasa);
  BVybratVsechnyPovrchy = Button("BVybratVsechnyPovrchy", "Vybrat vše", TSTrasa);
  BZrusitVsechnyPovrchy = Button("BZrusitVsechnyPovrchy", "Zrušit vše", TSTrasa);
  CBTZimniZnaceniCest =
      Check("CBTZimniZnaceniCest", "Používat pouze cesty značené takto (doporučeno)", TSTrasa);
  LTLetniZnaceniCest = Label("LTLetniZnaceniCest", "Používat navíc cesty značené takto", TSTrasa);
  // This label and the check box above it both head the markings list. FormCreate shows the check
  // box, and a hidden widget takes no room in a box layout, so one heading stands over the list.
  LTLetniZnaceniCest->hide();
  CLBTrasaZnaceniSport = CheckList("CLBTrasaZnaceniSport", TSTrasa);
  BVybratVsechnaZnaceni = Button("BVybratVsechnaZnaceni", "Vybrat vše", TSTrasa);
  BZrusitVsechnaZnaceni = Button("BZrusitVsechnaZnaceni", "Zrušit vše", TSTrasa);
  CBTrasaOkamzite = Check("CBTrasaOkamzite", "Vyhledávat okamžitě po přidání/odstranění místa", TSTrasa);
  LTPreference = Label("LTPreference", "Preference vyhledávání", TSTrasa);
  RBTVzdalenost = Radio("RBTVzdalenost", "Nejkratší trasa", TSTrasa);
  RBTMinNastoupani = Radio("RBTMinNastoupani", "Nejméně nastoupaných metrů", TSTrasa);
  RBTMaxNastoupani = Radio("RBTMaxNastoupani", "Nejvíce nastoupaných metrů", TSTrasa);
  RBTSilnice = Radio("RBTSilnice", "Co nejvíce silnic", TSTrasa);
  RBTMTB = Radio("RBTMTB", "Co nejvíce terénu", TSTrasa);
  RBTZnaceneKolostezky = Radio("RBTZnaceneKolostezky", "Značené Kolostezky", TSTrasa);
  RBTTuristickeZnaceni = Radio("RBTTuristickeZnaceni", "Turistické značení", TSTrasa);
  // A container of its own lets the captions and the slider be hidden or disabled together.
  PTSilaPreference = Named(new QWidget(TSTrasa), "PTSilaPreference");
  LTSilaPreference =
      Label("LTSilaPreference", "Síla preference (jak moc se smí trasa prodloužit)", PTSilaPreference);
  LTMala = Label("LTMala", "Malá", PTSilaPreference);
  LTVelka = Label("LTVelka", "Velká", PTSilaPreference);
  // Nine positions, from 1 at the "Malá" end to 9 at the "Velká" end.
  TBTSilaPreference = Slider("TBTSilaPreference", 1, 9, PTSilaPreference);
  CBTZakaz = Check("CBTZakaz", "Nepoužívat cesty, kde je (jednosměrný) zákaz vjezdu kol", TSTrasa);

  // The container already lies within the page's margins, so its own are zero, and the
  // constructor's tightening loop leaves them so.
  auto* strength = new QGridLayout(PTSilaPreference);
  strength->setContentsMargins(0, 0, 0, 0);
  strength->addWidget(LTSilaPreference, 0, 0, 1, 3);
  strength->addWidget(LTMala, 1, 0);
  strength->addWidget(TBTSilaPreference, 1, 1);
  strength->addWidget(LTVelka, 1, 2);

  auto* left = new QVBoxLayout;
  left->addWidget(LTPovrchyCest);
  left->addWidget(CLBTrasaTyp, 1);
  left->addWidget(Row(TSTrasa, {BVybratVsechnyPovrchy, BZrusitVsechnyPovrchy}));
  auto* right = new QVBoxLayout;
  right->addWidget(CBTZimniZnaceniCest);
  right->addWidget(LTLetniZnaceniCest);
  right->addWidget(CLBTrasaZnaceniSport, 1);
  right->addWidget(Row(TSTrasa, {BVybratVsechnaZnaceni, BZrusitVsechnaZnaceni}));
  auto* lists = new QHBoxLayout;
  // Equal stretch factors give the surfaces and the markings the same share of the width.
  lists->addLayout(left, 1);
  lists->addLayout(right, 1);
  auto* radios = new QGridLayout;
  radios->setVerticalSpacing(0);
  // Three to a row: the fifth button, RBTMTB, has index 4 and lands in row 1, column 1. FormCreate
  // hides the last four, so the first row alone remains. All seven have the page as their parent,
  // which makes them one exclusive group.
  int column = 0;
  for (QWidget* radio : {RBTVzdalenost, RBTMinNastoupani, RBTMaxNastoupani, RBTSilnice, RBTMTB,
                         RBTZnaceneKolostezky, RBTTuristickeZnaceni}) {
    radios->addWidget(radio, column / 3, column % 3);
    ++column;
  }
  auto* layout = new QVBoxLayout(TSTrasa);
  layout->addWidget(CBTrasaOkamzite);
  // The lists alone have a stretch factor here, so spare height goes to them and the other
  // controls keep their natural height.
  layout->addLayout(lists, 1);
  layout->addWidget(LTPreference);
  layout->addLayout(radios);
  layout->addWidget(PTSilaPreference);
  layout->addWidget(CBTZakaz);
}

// Builds the display options, the two axis scales and the colours and fonts. Every control is
// named and stored in a member or handed straight to a layout; the values shown are filled in
// later by SettingsToControls.
void TFNast::CreateProfilePage() {
  const int ppi = PixelsPerInch();
  TSProfil = Named(new QWidget, "TSProfil");
  PC->addTab(TSProfil, Utf8Text("Výškový profil"));
  LPInfo1 = Label("LPInfo1", "Tučně", TSProfil);
  // The word is set in bold itself, as the sample of the marking that the label beside it
  // explains.
  LPInfo1->setFont(Bold(LPInfo1->font()));
  LPInfo2 = Label("LPInfo2", "vyznačené položky mají vliv i na tisk profilu.", TSProfil);

  GBPZobrazovat = Named(new QGroupBox(Utf8Text("Zobrazovat"), TSProfil), "GBPZobrazovat");
  CBPPesiZnaceni = Check("CBPPesiZnaceni", "Pěší značení", GBPZobrazovat);
  CBPSportZnaceni = Check("CBPSportZnaceni", "Další značení", GBPZobrazovat);
  CBPTypCesty = Check("CBPTypCesty", "Druh cesty", GBPZobrazovat);
  CBPTypMista = Check("CBPTypMista", "Typ místa", GBPZobrazovat);
  CBPNazev = Check("CBPNazev", "Názvy míst", GBPZobrazovat);
  CBPMrizkaX = Check("CBPMrizkaX", "Mřížka X", GBPZobrazovat);
  CBPMrizkaY = Check("CBPMrizkaY", "Mřížka Y", GBPZobrazovat);
  CBPPoznMist = Check("CBPPoznMist", "Pozn. k místům", GBPZobrazovat);
  CBPPoznCest = Check("CBPPoznCest", "Pozn. k cestám", GBPZobrazovat);
  CBPCyklisteVitani = Check("CBPCyklisteVitani", "Cyklisté vítáni", GBPZobrazovat);
  CBPBublina = Check("CBPBublina", "Bubliny", GBPZobrazovat);
  CBPMedia = Check("CBPMedia", "Zvýraznit foto/txt", GBPZobrazovat);
  // Two columns of boxes; hidden ones leave no gap.
  auto* shown = new QHBoxLayout(GBPZobrazovat);
  // Twelve boxes in creation order, six to a column: index 5, CBPMrizkaX, ends the first and index
  // 6, CBPMrizkaY, starts the second. A thirteenth would give 12 / 6 = 2 and run past this array,
  // so adding a box means changing the divisor too.
  QVBoxLayout* halves[] = {new QVBoxLayout, new QVBoxLayout};
  int cell = 0;
  for (QWidget* box : {CBPPesiZnaceni, CBPSportZnaceni, CBPTypCesty, CBPTypMista, CBPNazev, CBPMrizkaX,
                       CBPMrizkaY, CBPPoznMist, CBPPoznCest, CBPCyklisteVitani, CBPBublina, CBPMedia})
    halves[cell++ / 6]->addWidget(box);
  for (QVBoxLayout* half : halves) {
    half->setSpacing(0);
    // Keeps the boxes at the top when hidden ones leave one column shorter than the other.
    half->addStretch(1);
    shown->addLayout(half);
  }

  GBPMeritkoX = Named(new QGroupBox(Utf8Text("Měřítko X"), TSProfil), "GBPMeritkoX");
  RBPAutoX = Radio("RBPAutoX", "Automatické", GBPMeritkoX);
  RBPNeAutoX = Radio("RBPNeAutoX", "Přednastavené", GBPMeritkoX);
  CPPomerX = Named(new QComboBox(GBPMeritkoX), "CPPomerX");
  // Items follow the order of HorizontalRatios, so an item's index is also the ratio's index
  // there; sorting the combo box would break that. The vertical scale below is filled likewise
  // from VerticalRatios.
  for (double ratio : HorizontalRatios()) CPPomerX->addItem(ToQString(HorizontalRatioText(ratio)));
  auto* xLayout = new QGridLayout(GBPMeritkoX);
  xLayout->addWidget(RBPAutoX, 0, 0, 1, 2);
  xLayout->addWidget(RBPNeAutoX, 1, 0);
  xLayout->addWidget(CPPomerX, 1, 1);

  GBPMeritkoY = Named(new QGroupBox(Utf8Text("Měřítko Y"), TSProfil), "GBPMeritkoY");
  RBPAutoY = Radio("RBPAutoY", "Automatické", GBPMeritkoY);
  RBPNeAutoY = Radio("RBPNeAutoY", "Přednastavené", GBPMeritkoY);
  CPPomerY = Named(new QComboBox(GBPMeritkoY), "CPPomerY");
  for (double ratio : VerticalRatios()) CPPomerY->addItem(ToQString(VerticalRatioText(ratio)));
  CBPMinY = Check("CBPMinY", "Minimum", GBPMeritkoY);
  // Whole metres, with the same limits for both ends of the axis; heights below sea level down to
  // -500 can be entered.
  CSPHodnotaMinY = Spin("CSPHodnotaMinY", -500, 9000, GBPMeritkoY);
  CBPMaxY = Check("CBPMaxY", "Maximum", GBPMeritkoY);
  CSPHodnotaMaxY = Spin("CSPHodnotaMaxY", -500, 9000, GBPMeritkoY);
  // The two unit labels stay in local variables, as they are needed just for the grid and for
  // MarkBold; the group box owns them.
  QLabel* minUnit = Label("LPMetruMin", "metrů", GBPMeritkoY);
  QLabel* maxUnit = Label("LPMetruMax", "metrů", GBPMeritkoY);
  auto* yLayout = new QGridLayout(GBPMeritkoY);
  yLayout->addWidget(RBPAutoY, 0, 0, 1, 3);
  yLayout->addWidget(RBPNeAutoY, 1, 0);
  yLayout->addWidget(CPPomerY, 1, 1, 1, 2);
  yLayout->addWidget(CBPMinY, 2, 0);
  yLayout->addWidget(CSPHodnotaMinY, 2, 1);
  yLayout->addWidget(minUnit, 2, 2);
  yLayout->addWidget(CBPMaxY, 3, 0);
  yLayout->addWidget(CSPHodnotaMaxY, 3, 1);
  yLayout->addWidget(maxUnit, 3, 2);

  GBBarvy = Named(new QGroupBox(Utf8Text("Barvy a písma"), TSProfil), "GBBarvy");
  PPBarvaPodkladu = Swatch("PPBarvaPodkladu", GBBarvy, ppi);
  PPBarvaMrizek = Swatch("PPBarvaMrizek", GBBarvy, ppi);
  PPBarvaOs = Swatch("PPBarvaOs", GBBarvy, ppi);
  CBPNebe = Check("CBPNebe", "Barva nebe", GBBarvy);
  RBPJednaBarvaNebe = Radio("RBPJednaBarvaNebe", "Jednoduchá", GBBarvy);
  RBPBarevnyPrechodNebe = Radio("RBPBarevnyPrechodNebe", "Barevný přechod", GBBarvy);
  PPBarvaNebe1 = Swatch("PPBarvaNebe1", GBBarvy, ppi);
  PPBarvaNebe2 = Swatch("PPBarvaNebe2", GBBarvy, ppi);
  CBPZeme = Check("CBPZeme", "Barva země", GBBarvy);
  RBPJednaBarvaZeme = Radio("RBPJednaBarvaZeme", "Jednoduchá", GBBarvy);
  RBPBarevnyPrechodZeme = Radio("RBPBarevnyPrechodZeme", "Barevný přechod", GBBarvy);
  PPBarvaZeme1 = Swatch("PPBarvaZeme1", GBBarvy, ppi);
  PPBarvaZeme2 = Swatch("PPBarvaZeme2", GBBarvy, ppi);
  CBPKrivka = Check("CBPKrivka", "Barva křivky", GBBarvy);
  PPBarvaKrivky = Swatch("PPBarvaKrivky", GBBarvy, ppi);
  BPFont = Button("BPFont", "&Font...", GBBarvy);
  EPUkazkovyText = Named(new QLineEdit(Utf8Text("Ukázkový text"), GBBarvy), "EPUkazkovyText");
  CBPPodkladNazvu = Check("CBPPodkladNazvu", "Barva podkladu písma", GBBarvy);
  PPBarvaPodkladuNazvu = Swatch("PPBarvaPodkladuNazvu", GBBarvy, ppi);
  PBUlozit = Button("PBUlozit", "Uložit motiv...", GBBarvy);
  PBOtevrit = Button("PBOtevrit", "Otevřít motiv...", GBBarvy);
  // Each radio pair in a row of its own, so that the sky's and the ground's choices are apart.
  QWidget* skyKind = Row(GBBarvy, {RBPJednaBarvaNebe, RBPBarevnyPrechodNebe});
  QWidget* groundKind = Row(GBBarvy, {RBPJednaBarvaZeme, RBPBarevnyPrechodZeme});
  auto* plain = new QGridLayout;
  plain->setVerticalSpacing(1);
  // The caption is taken as a plain QWidget, so a row can start with a label or with a check box
  // that turns the colour on.
  const auto swatchRow = [](QGridLayout* grid, int row, QWidget* caption, QWidget* panel) {
    grid->addWidget(caption, row, 0);
    grid->addWidget(panel, row, 1);
  };
  swatchRow(plain, 0, Label("LPBarvaPodkladu", "Barva podkladu", GBBarvy), PPBarvaPodkladu);
  swatchRow(plain, 1, Label("LPBarvaMrizek", "Barva mřížek", GBBarvy), PPBarvaMrizek);
  swatchRow(plain, 2, Label("LPBarvaOs", "Barva os", GBBarvy), PPBarvaOs);
  swatchRow(plain, 3, CBPKrivka, PPBarvaKrivky);
  swatchRow(plain, 4, CBPPodkladNazvu, PPBarvaPodkladuNazvu);
  // The second ground colour over the first, as the gradient is drawn.
  auto* ground = new QWidget(GBBarvy);
  ground->setFixedSize(ScaleFrom96(SwatchWidth, ppi), ScaleFrom96(SwatchHeight * 2 + 1, ppi));
  PPBarvaZeme2->setParent(ground);
  PPBarvaZeme1->setParent(ground);
  PPBarvaZeme2->move(0, 0);
  auto* fills = new QGridLayout;
  fills->setVerticalSpacing(1);
  fills->addWidget(CBPNebe, 0, 0);
  fills->addWidget(Row(GBBarvy, {PPBarvaNebe1, PPBarvaNebe2}, false), 0, 1);
  fills->addWidget(skyKind, 1, 0, 1, 2);
  fills->addWidget(CBPZeme, 2, 0);
  fills->addWidget(ground, 2, 1);
  fills->addWidget(groundKind, 3, 0, 1, 2);
  // Keeps the sample wide enough to read beside the font button, in 96-dpi units scaled to the
  // monitor.
  EPUkazkovyText->setMinimumWidth(ScaleFrom96(110, ppi));
  auto* colours = new QGridLayout(GBBarvy);
  colours->addLayout(plain, 0, 0);
  colours->addLayout(fills, 0, 1);
  colours->addWidget(Row(GBBarvy, {BPFont, EPUkazkovyText}), 1, 0);
  colours->addWidget(Row(GBBarvy, {PBUlozit, PBOtevrit}), 1, 1);

  // Row moves both labels into a new container, so the layout below has to place the container and
  // not the labels.
  auto* info = Row(TSProfil, {LPInfo1, LPInfo2});
  auto* scales = new QVBoxLayout;
  scales->addWidget(GBPMeritkoX);
  scales->addWidget(GBPMeritkoY);
  scales->addStretch(1);
  auto* top = new QHBoxLayout;
  top->addWidget(GBPZobrazovat, 1);
  top->addLayout(scales);
  auto* layout = new QVBoxLayout(TSProfil);
  layout->addWidget(info);
  layout->addLayout(top);
  layout->addWidget(GBBarvy);
  layout->addStretch(1);

  // Runs last because the controls and both unit labels must exist. The bold text is wider, and
  // the constructor measures the layout after this, so it is counted in the dialog's size.
  // CBPTypMista, CBPBublina and CBPMedia stay plain, which by the note at the top of the page
  // means that they do not affect printing.
  MarkBold(CBPPesiZnaceni, CBPSportZnaceni, CBPTypCesty, CBPNazev, CBPMrizkaX, CBPMrizkaY, CBPPoznMist,
           CBPPoznCest, CBPCyklisteVitani, CBPMinY, CSPHodnotaMinY, CBPMaxY, CSPHodnotaMaxY, minUnit, maxUnit,
           CBPKrivka, BPFont, CBPPodkladNazvu);
}

// Builds the map options on the left and the route, place name and GPS groups on the right. It
// works like the profile page: controls first, then one layout per group, then the page layout and
// the bold marking.
void TFNast::CreateMapPage() {
  const int ppi = PixelsPerInch();
  TSMapa = Named(new QWidget, "TSMapa");
  PC->addTab(TSMapa, Utf8Text("Mapa"));
  LMInfo1 = Label("LMInfo1", "Tučně", TSMapa);
  LMInfo1->setFont(Bold(LMInfo1->font()));
  LMInfo2 = Label("LMInfo2", "vyznačené položky mají vliv i na tisk mapy.", TSMapa);

  GBMZobrazovat = Named(new QGroupBox(Utf8Text("Zobrazovat"), TSMapa), "GBMZobrazovat");
  CBMPesiZnaceni = Check("CBMPesiZnaceni", "Pěší značení", GBMZobrazovat);
  CBMSportZnaceni = Check("CBMSportZnaceni", "Sportovní značení", GBMZobrazovat);
  CBMBublina = Check("CBMBublina", "Bublina s informacemi", GBMZobrazovat);
  CBMMeritko = Check("CBMMeritko", "Měřítko", GBMZobrazovat);
  CBMCislaTras = Check("CBMCislaTras", "Čísla tras", GBMZobrazovat);
  CBMCyklisteVitani = Check("CBMCyklisteVitani", "Certifikace \"Cyklisté vítáni\"", GBMZobrazovat);
  CBMTuristickeZnamky = Check("CBMTuristickeZnamky", "Turistické známky", GBMZobrazovat);
  CBMStoupaniCest = Check("CBMStoupaniCest", "Označit stoupání cest od", GBMZobrazovat);
  // The limit completes the caption of the check box before it, in whole percent from 1 to 30.
  SEMStoupaniCest = Spin("SEMStoupaniCest", 1, 30, GBMZobrazovat);
  QLabel* percent = Label("LMProcent", "%", GBMZobrazovat);
  CBMMedia = Check("CBMMedia", "Zvýraznění míst s textem nebo fotkou", GBMZobrazovat);
  CBMPosuvneListy = Check("CBMPosuvneListy", "Posuvné lišty", GBMZobrazovat);
  LMDeatily = Label("LMDeatily", "Množství zobrazených cest", GBMZobrazovat);
  LMMaloDetailu = Label("LMMaloDetailu", "Málo", GBMZobrazovat);
  LMHodneDetailu = Label("LMHodneDetailu", "Hodně", GBMZobrazovat);
  // Five levels of detail, from 1 at "Málo" to 5 at "Hodně".
  TBMDetail = Slider("TBMDetail", 1, 5, GBMZobrazovat);
  CBMAntialiasing = Check("CBMAntialiasing", "Vyhlazování hran", GBMZobrazovat);
  auto* shown = Column(GBMZobrazovat);
  for (QWidget* box : {CBMPesiZnaceni, CBMSportZnaceni, CBMBublina, CBMMeritko, CBMCislaTras,
                       CBMCyklisteVitani, CBMTuristickeZnamky})
    shown->addWidget(box);
  // The check box caption, the number and the percent sign read as one sentence, so they share a
  // row and the spare width follows after them.
  shown->addWidget(Row(GBMZobrazovat, {CBMStoupaniCest, SEMStoupaniCest, percent}));
  shown->addWidget(CBMMedia);
  shown->addWidget(CBMPosuvneListy);
  shown->addWidget(LMDeatily);
  // No stretch at the end here, so that the slider takes all the width between its two captions.
  shown->addWidget(Row(GBMZobrazovat, {LMMaloDetailu, TBMDetail, LMHodneDetailu}, false));
  shown->addWidget(CBMAntialiasing);
  shown->addStretch(1);

  GBMTrasa = Named(new QGroupBox(Utf8Text("Trasa"), TSMapa), "GBMTrasa");
  PMBarvaTrasy = Swatch("PMBarvaTrasy", GBMTrasa, ppi);
  SEMSirkaTrasy = Spin("SEMSirkaTrasy", 1, 30, GBMTrasa);
  CBMStartTrasy = Check("CBMStartTrasy", "Vyznačit start trasy", GBMTrasa);
  // Captions kept in local variables are the ones MarkBold needs at the end of the page; a caption
  // that stays plain, such as "LMBarvaMista", is made directly in the layout call.
  QLabel* routeColour = Label("LMBarvaTrasy", "Barva označení trasy", GBMTrasa);
  QLabel* routeWidth = Label("LMSirkaTrasy", "Šířka označení trasy", GBMTrasa);
  auto* route = new QGridLayout(GBMTrasa);
  route->setVerticalSpacing(2);
  route->addWidget(routeColour, 0, 0);
  route->addWidget(PMBarvaTrasy, 0, 1);
  route->addWidget(routeWidth, 1, 0);
  route->addWidget(SEMSirkaTrasy, 1, 1);
  route->addWidget(CBMStartTrasy, 2, 0, 1, 2);

  GBMNazvy = Named(new QGroupBox(Utf8Text("Názvy míst"), TSMapa), "GBMNazvy");
  PMBarvaMista = Swatch("PMBarvaMista", GBMNazvy, ppi);
  BMFont = Button("BMFont", "&Font...", GBMNazvy);
  EMUkazkovyText = Named(new QLineEdit(Utf8Text("Ukázkový text"), GBMNazvy), "EMUkazkovyText");
  // The field demonstrates the font and cannot be typed in. Text set from code still emits
  // textChanged, so the constructor's connection passes it on to the profile page's sample.
  EMUkazkovyText->setReadOnly(true);
  CBMPodkladNazvu = Check("CBMPodkladNazvu", "Barva podkladu písma", GBMNazvy);
  PMBarvaPodkladuNazvu = Swatch("PMBarvaPodkladuNazvu", GBMNazvy, ppi);
  CBMOznacovatNazvy = Check("CBMOznacovatNazvy", "Označovat místa ze seznamů vpravo", GBMNazvy);
  auto* names = new QGridLayout(GBMNazvy);
  names->setVerticalSpacing(2);
  names->addWidget(Label("LMBarvaMista", "Barva označeného místa", GBMNazvy), 0, 0);
  names->addWidget(PMBarvaMista, 0, 1);
  names->addWidget(BMFont, 1, 0);
  names->addWidget(EMUkazkovyText, 1, 1);
  names->addWidget(CBMPodkladNazvu, 2, 0);
  names->addWidget(PMBarvaPodkladuNazvu, 2, 1);
  names->addWidget(CBMOznacovatNazvy, 3, 0, 1, 2);

  GBMStopa = Named(new QGroupBox(Utf8Text("GPS záznamy"), TSMapa), "GBMStopa");
  PMBarvaStopy = Swatch("PMBarvaStopy", GBMStopa, ppi);
  SEMSirkaStopy = Spin("SEMSirkaStopy", 1, 30, GBMStopa);
  PMBarvaBodu = Swatch("PMBarvaBodu", GBMStopa, ppi);
  SEMSirkaBodu = Spin("SEMSirkaBodu", 1, 30, GBMStopa);
  CBMStartStopy = Check("CBMStartStopy", "Vyznačit start stopy a trasy", GBMStopa);
  QLabel* tracks = Label("LMStopy", "Stopy a trasy", GBMStopa);
  QLabel* points = Label("LMBody", "Body", GBMStopa);
  QLabel* trackWidth = Label("LMSirkaStopy", "šířka", GBMStopa);
  QLabel* pointSize = Label("LMSirkaBodu", "velikost", GBMStopa);
  // Two rows with the same four columns, caption, colour, caption and number, so the track and
  // point settings line up.
  auto* gps = new QGridLayout(GBMStopa);
  gps->setVerticalSpacing(2);
  gps->addWidget(tracks, 0, 0);
  gps->addWidget(PMBarvaStopy, 0, 1);
  gps->addWidget(trackWidth, 0, 2);
  gps->addWidget(SEMSirkaStopy, 0, 3);
  gps->addWidget(points, 1, 0);
  gps->addWidget(PMBarvaBodu, 1, 1);
  gps->addWidget(pointSize, 1, 2);
  gps->addWidget(SEMSirkaBodu, 1, 3);
  gps->addWidget(CBMStartStopy, 2, 0, 1, 4);

  auto* right = new QVBoxLayout;
  right->addWidget(GBMTrasa);
  right->addWidget(GBMNazvy);
  right->addWidget(GBMStopa);
  // Spare height collects below the three groups instead of pulling them apart.
  right->addStretch(1);
  auto* columns = new QHBoxLayout;
  columns->addWidget(GBMZobrazovat, 1);
  columns->addLayout(right, 1);
  auto* layout = new QVBoxLayout(TSMapa);
  layout->addWidget(Row(TSMapa, {LMInfo1, LMInfo2}));
  layout->addLayout(columns, 1);

  // The name marking, bubble, media, scroll bar and smoothing boxes are not in this list and stay
  // plain, as do the captions made in place.
  MarkBold(CBMPesiZnaceni, CBMSportZnaceni, CBMMeritko, CBMCislaTras, CBMCyklisteVitani, CBMTuristickeZnamky,
           CBMStoupaniCest, SEMStoupaniCest, percent, routeColour, routeWidth, SEMSirkaTrasy, CBMStartTrasy,
           BMFont, CBMPodkladNazvu, tracks, points, trackWidth, pointSize, SEMSirkaStopy, SEMSirkaBodu,
           CBMStartStopy);
}

void TFNast::CreateItineraryPage() {
  TSItinerar = Named(new QWidget, "TSItinerar");
  PC->addTab(TSItinerar, Utf8Text("Itinerář"));
  LIZobrazitSloupce = Label("LIZobrazitSloupce", "Zobrazit tyto sloupce", TSItinerar);
  // Created empty. FillDefaultLists adds one checkable item per caption of ItineraryColumnCaptions
  // in the same order, so a row's number is also the position of its caption.
  CLBItinerar = Named(new QListWidget(TSItinerar), "CLBItinerar");
  CBINepojmenovane = Check("CBINepojmenovane", "Zobrazovat bezejmenné křižovatky", TSItinerar);
  CBIAutoNazev = Check("CBIAutoNazev", "Pojmenovávat bezejmenné křižovatky podle změny cesty", TSItinerar);
  auto* right = new QVBoxLayout;
  right->addWidget(CBINepojmenovane);
  right->addWidget(CBIAutoNazev);
  right->addStretch(1);
  auto* left = new QVBoxLayout;
  left->addWidget(LIZobrazitSloupce);
  left->addWidget(CLBItinerar, 1);
  auto* layout = new QHBoxLayout(TSItinerar);
  layout->addLayout(left, 1);
  layout->addLayout(right, 1);
}

// Builds the language, notation, start-up, backup and folder controls. Both combo boxes stay empty
// here: Execute fills them at each opening, so the languages found on disk and the notation names
// passed to it are current.
void TFNast::CreateEnvironmentPage() {
  TSProstredi = Named(new QWidget, "TSProstredi");
  PC->addTab(TSProstredi, Utf8Text("Prostředí"));
  LCJazyk = Label("LCJazyk", "Jazyk programu", TSProstredi);
  CCJazyk = Named(new QComboBox(TSProstredi), "CCJazyk");
  LZapis = Label("LZapis", "Zápis zeměpsiné polohy", TSProstredi);
  CCZapisPolohy = Named(new QComboBox(TSProstredi), "CCZapisPolohy");
  CBCOtevreniOblasti =
      Check("CBCOtevreniOblasti", "Po spuštění programu otevřít poslední používanou mapu", TSProstredi);
  CBCOtevreniDeniku = Check("CBCOtevreniDeniku", "Po spuštění programu otevřít deník", TSProstredi);
  CBCZalohovatOblast = Check("CBCZalohovatOblast", "Zálohovat kopii ukládané mapy", TSProstredi);
  CBCZalohovatTrasy = Check("CBCZalohovatTrasy", "Zálohovat kopii ukládané trasy", TSProstredi);
  CBCUplneSeznamy =
      Check("CBCUplneSeznamy",
            "Vypisovat úplné seznamy, i když není zadán filtr (seznamy míst, cest, objektů)", TSProstredi);
  CBCUkladatReport =
      Check("CBCUkladatReport", "Ukládat uživatelské úpravy mapy (dají se znovu načíst po aktualizaci mapy)",
            TSProstredi);
  LCSlozkaMap = Label("LCSlozkaMap", "Složka s mapami", TSProstredi);
  ECSlozkaMap = Named(new QLineEdit(TSProstredi), "ECSlozkaMap");
  BCProchazet = Button("BCProchazet", "Procházet...", TSProstredi);
  auto* layout = new QGridLayout(TSProstredi);
  layout->addWidget(LCJazyk, 0, 0);
  layout->addWidget(CCJazyk, 0, 1);
  layout->addWidget(LZapis, 1, 0);
  layout->addWidget(CCZapisPolohy, 1, 1);
  // Counts the grid rows from here on: the six boxes take rows 2 to 7, the folder caption row 8
  // and the folder field row 9.
  int row = 2;
  for (QWidget* box : {CBCOtevreniOblasti, CBCOtevreniDeniku, CBCZalohovatOblast, CBCZalohovatTrasy,
                       CBCUplneSeznamy, CBCUkladatReport})
    layout->addWidget(box, row++, 0, 1, 3);
  layout->addWidget(LCSlozkaMap, row++, 0, 1, 3);
  layout->addWidget(ECSlozkaMap, row, 0, 1, 2);
  // The button shares the field's row, so the counter moves on only after it. It then stands at
  // 10, an empty row whose stretch takes the spare height and keeps the controls at the top.
  layout->addWidget(BCProchazet, row++, 2);
  layout->setRowStretch(row, 1);
  layout->setColumnStretch(1, 1);
}

// The second stage of setting up, run after the constructor: it fixes which controls are offered
// and then loads the settings.
void TFNast::FormCreate() {
  // The element type is spelled out because check boxes, radio buttons and other widgets are mixed
  // here, and a plain braced list could not deduce one common pointer type. Hidden controls still
  // exist, so code that sets or reads them keeps working.
  for (QWidget* hidden : std::initializer_list<QWidget*>{CBPTypCesty, RBTTuristickeZnaceni, RBTSilnice,
                                                         RBTMTB, RBTZnaceneKolostezky, CBTZakaz,
                                                         CBPCyklisteVitani, CBMCyklisteVitani, PRVlivTerenu})
    hidden->hide();
  CBTZimniZnaceniCest->show();
  ReadSettings();
}

// The temporary store lives until the overload it is passed to has returned, so each call reads
// through a newly opened one.
void TFNast::ReadSettings() { ReadSettings(TRegIniFile(RegistryKeyPath)); }

bool TFNast::WriteSettings() {
  TRegIniFile store(RegistryKeyPath);
  return WriteSettings(store);
}

void TFNast::SetListImages(const TImageList* images) {
  CLBTrasaTyp->List().SetSmallImages(images);
  CLBTrasaZnaceniSport->List().SetSmallImages(images);
}

// Runs the dialog once: settings go into the controls, the user edits those, and they go back and
// are written to the store after OK alone. The result is true after OK. The flag is static and
// outlives a run, so it is cleared first; otherwise an earlier OK would count for a later Storno.
bool TFNast::Execute(QWidget* page, TStat* /*catalogue*/, const TNazvyKonstant& names) {
  TNastaveni::Accepted = false;
  FillLanguageList();
  // Emptied because the dialog object is reused and each opening would otherwise append the names
  // again. Both combo boxes are filled before SettingsToControls, so that their items exist when
  // the settings are shown.
  CCZapisPolohy->clear();
  for (const AnsiString& notation : names.CoordinateNotationNames)
    CCZapisPolohy->addItem(ToQString(notation));
  SettingsToControls();
  // No page, or a widget that is not among the tabs, opens the route page.
  if (page == nullptr || PC->indexOf(page) < 0) page = TSTrasa;
  PC->setCurrentWidget(page);
  QWidget* focus = CLBTrasaTyp;
  // The dialog is not on the screen yet, so isVisible would be false for everything; isVisibleTo
  // tells whether the group will show once the dialog does. If the horizontal scale is hidden, the
  // focus goes to the minimum height instead.
  if (page == TSProfil) focus = GBPMeritkoX->isVisibleTo(this) ? static_cast<QWidget*>(RBPAutoX) : CBPMinY;
  if (page == TSMapa) focus = CBMPesiZnaceni;
  if (page == TSItinerar) focus = CLBItinerar;
  if (page == TSRychlost) focus = TBRPoRovine;
  if (page == TSProstredi) focus = CCJazyk;
  // Qt remembers the focus chosen before the window is shown and applies it when the window
  // becomes active.
  focus->setFocus();
  // A reset to the defaults in an earlier run left it disabled.
  BStorno->setEnabled(true);
  // Filling the controls ran the route-search handlers.
  RouteSettingsChanged = false;
  // Blocks until the dialog is closed; the buttons' handlers run meanwhile.
  ExecuteModal(*this);
  if (TNastaveni::Accepted) {
    ControlsToSettings();
    // WriteSettings stands first so that it runs even without a message window. A failed write
    // brings a message, but the function still returns true.
    if (!WriteSettings() && FZprava != nullptr)
      FZprava->Execute(Messages->Text("NastaveniNeulozeno"), 2, 0);
  }
  return TNastaveni::Accepted;
}

// Offers one language per INI file in the languages folder, under the file name without its
// extension. The list is rebuilt from the folder each time.
void TFNast::FillLanguageList() {
  CCJazyk->clear();
  // The last four characters are ".ini": "Abcde.ini" has 9, so the first 5 are kept. The size is
  // tested first because subtracting 4 from a shorter unsigned length would wrap round to a huge
  // count.
  for (const AnsiString& name : FindFiles(LanguagesFolder(), "*.ini"))
    CCJazyk->addItem(ToQString(name.substr(0, name.size() >= 4 ? name.size() - 4 : 0)));
  // Nothing is chosen until the preference names an item.
  CCJazyk->setCurrentIndex(-1);
}

// Execute goes by this flag and not by the dialog's result code, so closing the dialog with accept
// alone would lose the changes.
void TFNast::BOKClick() {
  TNastaveni::Accepted = true;
  accept();
}

// Accepted keeps the false that Execute gave it, so what the controls hold is dropped and the
// settings are not written.
void TFNast::BStornoClick() { reject(); }

void TFNast::keyPressEvent(QKeyEvent* event) {
  // Esc is Storno's, and Storno may be disabled after a reset to the defaults.
  if (event->key() == Qt::Key_Escape && !BStorno->isEnabled()) {
    // Marks the key as handled, so that it does not travel on to a parent widget.
    event->accept();
    return;
  }
  // QDialog turns Esc into reject without looking at any button, and Enter into a press of the
  // default button.
  QDialog::keyPressEvent(event);
}

// Restores the defaults at once, without waiting for OK. Afterwards the controls are filled again
// so that they show the values now in force.
void TFNast::BitBtn1Click() {
  // An answer of 0 is the consent; any other keeps the settings. Without a message window the
  // question cannot be asked, so nothing is reset.
  if (FZprava == nullptr || FZprava->Execute(DefaultsQuestion, 0, 2) != 0) return;
  TRegIniFile store(RegistryKeyPath);
  // A failure here is reported and the method goes on, so the controls are refreshed in either
  // case.
  if (!ResetToDefaults(store)) FZprava->Execute(Messages->Text("NastaveniNeulozeno"), 2, 0);
  SettingsToControls();
  // Storno promises to leave things as they were, which the reset has already made impossible. OK
  // remains, and the next Execute enables the button again.
  BStorno->setEnabled(false);
}
