// The main menu, the tool bar and the shared file dialogs of the main window.

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMenuBar>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "diary/ui/service_window.h"
#include "mapview/ui/legend_window.h"
#include "platform/ui/qt_combo_box.h"
#include "platform/ui/qt_file_dialogs.h"
#include "shell/component_state.h"
#include "shell/main_window.h"

namespace {

// Captions and hints are UTF-8 literals with Czech letters, so they are converted explicitly here.
// ScaleCombo reads its scales as Latin-1 instead, which is enough for digits, colons and dots.
QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

// Appends at the end of the menu, so the order of the calls is the order on the screen. The menu
// owns the action; the caller stores the pointer in a member, because later code enables, hides
// and connects the item through it. No handler is attached here.
QAction* Item(QMenu* menu, const char* name, const char* caption) {
  QAction* item = Named(menu->addAction(Text(caption)), name);
  return item;
}

// The submenu is owned by its parent menu and starts empty; the caller fills it with Item or
// leaves it to be filled later.
QMenu* Submenu(QMenu* menu, const char* name, const char* caption) {
  QMenu* submenu = Named(menu->addMenu(Text(caption)), name);
  return submenu;
}

// The bar must already have its layout, since the button is added through bar->layout(), which is
// null before then. The bar owns the button, and buttons line up in the order of the calls.
QToolButton* ToolButton(QWidget* bar, const char* name, const char* hint, QStyle::StandardPixmap icon) {
  auto* button = Named(new QToolButton(bar), name);
  button->setToolTip(Text(hint));
  button->setIcon(bar->style()->standardIcon(icon));
  button->setAutoRaise(true);
  bar->layout()->addWidget(button);
  return button;
}

// Makes an editable list of scales, still disabled, and ties it to the form's TComboBox through a
// binding. The binding refers to both objects and is handed back through the last parameter, so
// the caller has to keep it for as long as the list is in use.
QComboBox* ScaleCombo(QWidget* bar, const char* name, std::initializer_list<const char*> scales, TComboBox& box,
                      std::unique_ptr<TQtComboBinding>& binding) {
  auto* combo = Named(new QComboBox(bar), name);
  combo->setEditable(true);
  for (const char* scale : scales) combo->addItem(QString::fromLatin1(scale));
  // Qt selects the first entry when an empty list gets its items, so without this line the first
  // scale would show as if it had been chosen.
  combo->setCurrentIndex(-1);
  // Room for the longest scales: "1:1.000.000" has 11 characters.
  combo->setMinimumContentsLength(11);
  combo->setEnabled(false);
  // Made after the items are in and the selection is cleared, so the binding starts from the
  // finished list.
  binding = std::make_unique<TQtComboBinding>(box, *combo);
  bar->layout()->addWidget(combo);
  return combo;
}

}  // namespace

// Builds the menus from left to right and sets the state they have before a map or a route is
// open: commands that need one start disabled. Some items are connected here, the rest in
// ConnectCommands, which therefore has to run after this method and after CreateToolBar.
void TForm1::CreateMainMenu() {
  Named(menuBar(), "MainMenu1");

  MMapa = Named(menuBar()->addMenu(Text("&Mapa")), "MMapa");
  MOtevritOblast = Item(MMapa, "MOtevritOblast", "&Otevřít...");
  MPripojitOblast = Submenu(MMapa, "MPripojitOblast", "&Připojit");
  SetVisible(MPripojitOblast, false);
  MOdpojitOblast = Submenu(MMapa, "MOdpojitOblast", "O&dpojit");
  MUlozitOblast = Item(MMapa, "MUlozitOblast", "&Uložit");
  // Disabled as well as hidden: showing the item again does not make it usable by itself.
  // BUlozitOblast gets the same pair of settings in CreateToolBar.
  MUlozitOblast->setEnabled(false);
  MUlozitOblast->setVisible(false);
  MAktualizace = Item(MMapa, "MAktualizace", "&Stahování a aktualizace...");
  connect(MAktualizace, &QAction::triggered, this, &TForm1::MAktualizaceClick);
  MStrankaOblasti = Item(MMapa, "MStrankaOblasti", "I&nformace o mapě...");
  MStrankaOblasti->setEnabled(false);
  // Given MMapa as its parent for ownership only. It is not attached to MStrankaOblasti here, and
  // as long as that item has no submenu a click passes its Tag to the handler.
  MStrankaOblastiMapy = new QMenu(MMapa);
  // With a submenu the item only opens it; its tag is a map of its own only without one.
  connect(MStrankaOblasti, &QAction::triggered, this, [this] {
    if (MStrankaOblasti->menu() == nullptr) MStrankaOblastiClick(MStrankaOblasti->property("Tag").toInt());
  });
  MImport = Submenu(MMapa, "MImport", "&Import");
  SetEnabled(MImport, false);
  MMapa->addSeparator();
  MKonec = Item(MMapa, "MKonec", "&Konec");
  connect(MKonec, &QAction::triggered, this, &QWidget::close);

  rasa1 = Named(menuBar()->addMenu(Text("&Trasa")), "rasa1");
  MNovaTrasa = Item(rasa1, "MNovaTrasa", "&Nová");
  MNovaTrasa->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  // A hidden action does not answer its shortcut, so Ctrl+N does nothing while the item is
  // invisible.
  MNovaTrasa->setVisible(false);
  MOtevritTrasu = Submenu(rasa1, "MOtevritTrasu", "&Otevřít");
  MOtevritSoub = Item(MOtevritTrasu, "MOtevritSoub", "&Soubory...");
  MOtevritSoub->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  MOtevritReg = Item(MOtevritTrasu, "MOtevritReg", "&Trasy mapy...");
  MOtevritReg->setEnabled(false);
  connect(MOtevritReg, &QAction::triggered, this, &TForm1::MOtevritTrasuClick);
  MUlozitTrasu = Item(rasa1, "MUlozitTrasu", "&Uložit");
  MUlozitTrasu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  MUlozitTrasu->setEnabled(false);
  MUlozitTrasuJako = Submenu(rasa1, "MUlozitTrasuJako", "Uložit &jako");
  // Disabling the submenu blocks everything in it at once. The file exports inside stay enabled in
  // themselves, so enabling the submenu frees them together.
  SetEnabled(MUlozitTrasuJako, false);
  MUlozitSoub = Item(MUlozitTrasuJako, "MUlozitSoub", "&Do souboru...");
  MUlozitReg = Item(MUlozitTrasuJako, "MUlozitReg", "&Mezi trasy mapy...");
  // Has its own switch besides the submenu's: saving among the map's routes stays blocked after
  // the submenu is enabled, until this item is enabled too.
  MUlozitReg->setEnabled(false);
  connect(MUlozitReg, &QAction::triggered, this, [this] { SaveRouteToMapListAs(); });
  MExportOzi = Item(MUlozitTrasuJako, "MExportOzi", "Soubor pro navigaci...");
  MExportObrazku = Item(MUlozitTrasuJako, "MExportObrazku", "Obrázek...");
  MExportHtml = Item(MUlozitTrasuJako, "MExportHtml", "Webová stránka...");
  MExportCSV = Item(MUlozitTrasuJako, "MExportCSV", "Tabulka...");
  MExportXml = Item(MUlozitTrasuJako, "MExportXml", "XML...");
  MExportXml->setVisible(false);
  MOdeslatTrasu = Item(rasa1, "MOdeslatTrasu", "Odeslat e-mailem...");
  MOdeslatTrasu->setEnabled(false);
  connect(MOdeslatTrasu, &QAction::triggered, this, &TForm1::MOdeslatTrasuClick);
  MHromadnyExport = Item(rasa1, "MHromadnyExport", "Převod tras do obrázků...");
  connect(MHromadnyExport, &QAction::triggered, this, &TForm1::MHromadnyExportClick);
  MVlastnostiTrasy = Item(rasa1, "MVlastnostiTrasy", "&Vlastnosti...");
  MVlastnostiTrasy->setEnabled(false);
  connect(MVlastnostiTrasy, &QAction::triggered, this, &TForm1::MVlastnostiTrasyClick);
  MOtocitTrasu = Item(rasa1, "MOtocitTrasu", "Otoč&it trasu");
  MUzavritTrasu = Item(rasa1, "MUzavritTrasu", "Uz&avřít okruh");
  MStejnouCestouZpet = Item(rasa1, "MStejnouCestouZpet", "Stejnou trasou &zpět");
  // The same three commands are also tool buttons, disabled alike in CreateToolBar. Code that
  // changes the state of one set has to change the other, or menu and bar will disagree.
  SetEnabledAll(false, MOtocitTrasu, MUzavritTrasu, MStejnouCestouZpet);
  // Appends the print submenu to rasa1, so it needs that menu to exist, and the place of this call
  // puts printing below the route commands.
  CreatePrintCommands();

  MFunkce = Named(menuBar()->addMenu(Text("&Funkce")), "MFunkce");
  MDenik = Item(MFunkce, "MDenik", "&Deník...");
  MDenik->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  connect(MDenik, &QAction::triggered, this, &TForm1::MDenikClick);
  MTrasaDoDeniku = Item(MFunkce, "MTrasaDoDeniku", "Vložit trasu do deníku...");
  MTrasaDoDeniku->setEnabled(false);
  connect(MTrasaDoDeniku, &QAction::triggered, this, &TForm1::MTrasaDoDenikuClick);
  // Named directly instead of through Item, because this item needs the third argument -1, which
  // Item does not pass.
  MJazyk = Named(MFunkce->addAction(Text("Vygeneruj jazykový soubor")), "MJazyk", -1);
  MJazyk->setVisible(false);
  MFotogalerie = Item(MFunkce, "MFotogalerie", "&Fotogalerie...");
  MFotogalerie->setVisible(false);
  CreateGeneratorCommands();

  // Called between the function menu and the help menu, so a menu it appends to the bar comes
  // before help, which stays last.
  CreateAdministratorExports();

  MNapoveda = Named(menuBar()->addMenu(Text("&Nápověda")), "MNapoveda");
  MTemataNapovedy = Item(MNapoveda, "MTemataNapovedy", "&Témata nápovědy...");
  MTemataNapovedy->setShortcut(QKeySequence(Qt::Key_F1));
  connect(MTemataNapovedy, &QAction::triggered, this, &TForm1::MTemataNapovedyClick);
  MVysvtlivky = Item(MNapoveda, "MVysvtlivky", "&Legenda");
  MNapoveda->addSeparator();
  MStrankyProduktu = Item(MNapoveda, "MStrankyProduktu", "Web &produktu");
  connect(MStrankyProduktu, &QAction::triggered, this, &TForm1::MStrankyProduktuClick);
  MFAQ = Item(MNapoveda, "MFAQ", "Často &kladené dotazy");
  connect(MFAQ, &QAction::triggered, this, &TForm1::MFAQClick);
  MKontakt = Item(MNapoveda, "MKontakt", "&Našli jste chybu?");
  connect(MKontakt, &QAction::triggered, this, &TForm1::MKontaktClick);
  MNapoveda->addSeparator();
  MOAplikaci = Item(MNapoveda, "MOAplikaci", "O &aplikaci...");
  connect(MOAplikaci, &QAction::triggered, this, &TForm1::MOAplikaciClick);
}

// Does nothing while there is no legend window. The window is given the form's own picture list
// and Names on each call.
void TForm1::MVysvtlivkyClick() {
  if (FVysvetlivky != nullptr) FVysvetlivky->Execute(&ILItinerar, Names);
}

void TForm1::MServisClick() {
  if (FServis != nullptr) FServis->Execute();
}

// Builds the bar and then the central widget with the bar above SPravy. SPravy must exist by now,
// as it is put into the layout at the end. PHorni is created without a parent and gets one when it
// is added to that layout.
void TForm1::CreateToolBar() {
  PHorni = Named(new QWidget, "PHorni");
  TB = Named(new QWidget(PHorni), "TB");
  // As a tool bar does, the buttons past a narrow window's edge are cut off rather than
  // holding the window wide.
  TB->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  // The layout has to come before the first button: ToolButton and ScaleCombo find it through
  // TB->layout().
  auto* bar = new QHBoxLayout(TB);
  bar->setContentsMargins(2, 1, 2, 1);
  bar->setSpacing(1);
  BOtevritOblast = ToolButton(TB, "BOtevritOblast", "Otevřít mapu...", QStyle::SP_DirOpenIcon);
  BUlozitOblast = ToolButton(TB, "BUlozitOblast", "Uložit mapu", QStyle::SP_DriveHDIcon);
  BUlozitOblast->setEnabled(false);
  BUlozitOblast->hide();
  BNovaTrasa = ToolButton(TB, "BNovaTrasa", "Nová trasa (Ctrl + N)", QStyle::SP_FileIcon);
  BNovaTrasa->hide();
  BOtevritSoub = ToolButton(TB, "BOtevritSoub", "Otevřít trasu ze souboru... (Ctrl+O)", QStyle::SP_DialogOpenButton);
  BOtevritReg = ToolButton(TB, "BOtevritReg", "Otevřít trasu mapy...", QStyle::SP_FileDialogContentsView);
  BOtevritReg->setEnabled(false);
  // Connected to the same handler as the menu item MOtevritReg; since both are connected where
  // they are created, ConnectCommands leaves them out.
  connect(BOtevritReg, &QToolButton::clicked, this, &TForm1::MOtevritTrasuClick);
  BUlozitTrasu = ToolButton(TB, "BUlozitTrasu", "Uložit trasu (Ctrl + S)", QStyle::SP_DialogSaveButton);
  BUlozitTrasu->setEnabled(false);
  BDenik = ToolButton(TB, "BDenik", "Deník...", QStyle::SP_FileDialogListView);
  connect(BDenik, &QToolButton::clicked, this, &TForm1::MDenikClick);
  BPravitko = ToolButton(TB, "BPravitko", "Pravítko", QStyle::SP_FileDialogDetailedView);
  BPravitko->setEnabled(false);
  BOtocitTrasu = ToolButton(TB, "BOtocitTrasu", "Otočit trasu", QStyle::SP_BrowserReload);
  BUzavritTrasu = ToolButton(TB, "BUzavritTrasu", "Uzavřít okružní trasu", QStyle::SP_DialogApplyButton);
  BStejnouCestouZpet = ToolButton(TB, "BStejnouCestouZpet", "Stejnou trasou zpět", QStyle::SP_ArrowBack);
  SetEnabledAll(false, BOtocitTrasu, BUzavritTrasu, BStejnouCestouZpet);
  // The list is tied to CMeritkoMapy, and the binding is kept in a member so that it lives on
  // after this method returns.
  CMeritkoMapyWidget = ScaleCombo(TB, "CMeritkoMapy",
                                  {"1:1.000", "1:2.000", "1:5.000", "1:10.000", "1:20.000", "1:50.000", "1:75.000",
                                   "1:100.000", "1:200.000", "1:500.000", "1:750.000", "1:1.000.000", "1:2.000.000",
                                   "1:5.000.000"},
                                  CMeritkoMapy, cMeritkoMapyBinding_);
  BCelaMapa = ToolButton(TB, "BCelaMapa", "Celá mapa (Ctrl + *)", QStyle::SP_DesktopIcon);
  BPriblizitMapu = ToolButton(TB, "BPriblizitMapu", "Přiblížit mapu (Ctrl + +)", QStyle::SP_ArrowUp);
  BOddalitMapu = ToolButton(TB, "BOddalitMapu", "Oddálit mapu (Ctrl + -)", QStyle::SP_ArrowDown);
  BZoomTrasa = ToolButton(TB, "BZoomTrasa", "Celá trasa (Ctrl + /)", QStyle::SP_DirHomeIcon);
  SetEnabledAll(false, BCelaMapa, BPriblizitMapu, BOddalitMapu, BZoomTrasa);
  CMeritkoProfiluWidget = ScaleCombo(
      TB, "CMeritkoProfilu",
      {"1:50.000", "1:75.000", "1:100.000", "1:200.000", "1:500.000", "1:750.000", "1:1.000.000", "1:2.000.000"},
      CMeritkoProfilu, cMeritkoProfiluBinding_);
  BPriblizitProfil = ToolButton(TB, "BPriblizitProfil", "Přiblížit profil", QStyle::SP_ArrowRight);
  BOddalitProfil = ToolButton(TB, "BOddalitProfil", "Oddálit profil", QStyle::SP_ArrowLeft);
  BZoomProfilu = ToolButton(TB, "BZoomProfilu", "Automatické měřítko profilu", QStyle::SP_TitleBarMaxButton);
  SetEnabledAll(false, BPriblizitProfil, BOddalitProfil, BZoomProfilu);
  // The stretch takes the spare width at the right end, so the buttons keep their own size and
  // stay at the left.
  bar->addStretch(1);
  auto* top = new QVBoxLayout(PHorni);
  top->setContentsMargins(0, 0, 0, 0);
  top->addWidget(TB);

  auto* central = new QWidget;
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(PHorni);
  // Only SPravy has a stretch factor, so extra window height goes to it and the bar keeps its own
  // height.
  layout->addWidget(SPravy, 1);
  // The main window takes ownership of the central widget, and with it of everything in the
  // layout.
  setCentralWidget(central);
}

// The open and save dialogs shared by the form are made by CreateFileDialogs, which fills OD and
// SD. The dialog for the language file is set up here, and all of them are kept for repeated use
// instead of being made for each command.
void TForm1::CreateDialogs() {
  CreateFileDialogs(*this, OD, SD);
  SDJazyk = Named(new QFileDialog(this), "SDJazyk");
  SDJazyk->setOption(QFileDialog::DontUseNativeDialog);
  SDJazyk->setAcceptMode(QFileDialog::AcceptSave);
  // Lets the user type the name of a file that does not exist yet, as saving needs.
  SDJazyk->setFileMode(QFileDialog::AnyFile);
}

// Call it once, after the menu and the tool bar are built: the pointers are used without a test,
// and Qt keeps repeated connections, so a second call would make one click run its handler twice.
// For the same reason, items already connected in CreateMainMenu or CreateToolBar are not repeated
// here.
void TForm1::ConnectCommands() {
  // A tool button runs the handler of the menu item of its command.
  connect(MOtevritOblast, &QAction::triggered, this, &TForm1::MOtevritOblastClick);
  connect(BOtevritOblast, &QToolButton::clicked, this, &TForm1::MOtevritOblastClick);
  connect(MUlozitOblast, &QAction::triggered, this, &TForm1::MUlozitOblastClick);
  connect(BUlozitOblast, &QToolButton::clicked, this, &TForm1::MUlozitOblastClick);
  // Opening a route from files goes through the import handler, for the item and the button alike.
  connect(MOtevritSoub, &QAction::triggered, this, &TForm1::MImportTrasyClick);
  connect(BOtevritSoub, &QToolButton::clicked, this, &TForm1::MImportTrasyClick);
  connect(MUlozitTrasu, &QAction::triggered, this, &TForm1::MUlozitTrasuClick);
  connect(BUlozitTrasu, &QToolButton::clicked, this, &TForm1::MUlozitTrasuClick);
  connect(MUlozitSoub, &QAction::triggered, this, &TForm1::MExportTrasyClick);
  connect(MExportOzi, &QAction::triggered, this, &TForm1::MExportOziClick);
  connect(MExportCSV, &QAction::triggered, this, &TForm1::MExportCSVClick);
  connect(MExportHtml, &QAction::triggered, this, &TForm1::MExportHtmlClick);
  connect(MExportObrazku, &QAction::triggered, this, &TForm1::MExportObrazkuClick);
  connect(MExportXml, &QAction::triggered, this, &TForm1::MExportXmlClick);
  connect(MJazyk, &QAction::triggered, this, &TForm1::MJazykClick);
  connect(MVysvtlivky, &QAction::triggered, this, &TForm1::MVysvtlivkyClick);
  ConnectRouteCommands();
  ConnectStopLists();
  ConnectElementInfo();
  ConnectItineraryLists();
  ConnectMouseSurfaces();
  ConnectZoomControls();
}
