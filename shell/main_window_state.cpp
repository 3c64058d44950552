// The main window's saved state: its section "Form1", the preference keys that its menus
// change, the dialogs' geometry and the maps open at exit.

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>

#include "model/constants.h"
#include "platform/graphics/qt_string.h"
#include "platform/text/numbers.h"
#include "platform/ui/qt_list_view.h"
#include "platform/ui/screen_dpi.h"
#include "preferences/ui/form_geometry.h"
#include "preferences/ui/settings_dialog.h"
#include "regions/open_map_list.h"
#include "shell/component_state.h"
#include "shell/main_window.h"

namespace {

// Keeps the main window's look between runs as named read and write steps on StateSteps, which
// LoadFormSettings and SaveFormSettings run as a whole. Sizes are stored in 96-dpi units and
// scaled to the screen's ppi on reading, while X and Y are stored as they are. A missing key
// leaves the current value or a stated default. The last run's maps are saved by a step but
// reopened by ReopenLastMaps, which must come after the read steps have sized the window.
const AnsiString Form1Section = "Form1";
// The window's size at 96 dpi before any is stored.
constexpr int DesignWidth = 1024;
constexpr int DesignHeight = 700;
// The start-up timer's interval when the last run's maps were opened.
constexpr int ReopenedMapsInterval = 100;

// The default of -1 tells a missing key from a stored 0, and any negative stored value also yields
// current. The argument current is already in screen pixels, so it is returned unscaled.
int ReadScaled(const TRegIniFile& store, const char* key, int current, int ppi) {
  const int stored = store.ReadInteger(Form1Section, key, -1);
  return stored < 0 ? current : ScaleFrom96(stored, ppi);
}

// The splitter's last pane set to size, the first taking the rest.
void SetLastPane(QSplitter& splitter, int size) {
  QList<int> sizes = splitter.sizes();
  if (sizes.size() < 2) return;
  int total = 0;
  for (int pane : sizes) total += pane;
  sizes.back() = size;
  // With two panes of 700 and 300 and a size of 400, the result is 600 and 400. A size above the
  // total would make the first pane negative, so it stops at 0.
  sizes.front() = std::max(0, total - size);
  splitter.setSizes(sizes);
}

}  // namespace

void TForm1::RegisterStateSteps() {
  const int ppi = ScreenPixelsPerInch(this);
  // Resized before any step runs, because PlaceAsStored falls back on the window's present width
  // and height when no size is stored.
  resize(ScaleFrom96(DesignWidth, ppi), ScaleFrom96(DesignHeight, ppi));
  StateSteps.RegisterRead("Form1", [this](const TRegIniFile& store) { ReadMainWindowState(store); });
  StateSteps.RegisterWrite("Form1", [this](TRegIniFile& store) { WriteMainWindowState(store); });
  StateSteps.RegisterWrite("Predvolby", [this](TRegIniFile& store) { WritePreferenceKeys(store); });
  StateSteps.RegisterRead("Geometrie", [this](const TRegIniFile& store) {
    // A dialog that is not found is skipped, both here and on writing, so its stored geometry
    // stays as it was.
    for (std::string_view name : GeometryDialogs)
      if (QWidget* dialog = GeometryDialog(name)) LoadFormGeometry(store, *dialog);
  });
  StateSteps.RegisterWrite("Geometrie", [this](TRegIniFile& store) {
    for (std::string_view name : GeometryDialogs)
      if (QWidget* dialog = GeometryDialog(name)) SaveFormGeometry(store, *dialog);
  });
  // No read step matches this one: opening maps is slow and draws them, so LoadFormSettings calls
  // ReopenLastMaps itself after the other state is read.
  StateSteps.RegisterWrite("OtevrenaOblast", [this](TRegIniFile& store) {
    // Without a map the maps of an earlier exit stay for the next start.
    if (WorkingMap != nullptr) store.WriteString(Form1Section, "OtevrenaOblast", WorkingMap->FileStem);
  });
}

QWidget* TForm1::GeometryDialog(std::string_view name) const {
  const QString objectName = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
  // The search covers hidden top-level windows too, so a dialog need not be open to have its
  // geometry read or written.
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window != this && window->objectName() == objectName) return window;
  return nullptr;
}

// Runs twice at start: from setVisible before the first show, and again from ReadMainWindowState.
void TForm1::PlaceAsStored(const TRegIniFile& store) {
  const int ppi = ScreenPixelsPerInch(this);
  const QRect screen = QGuiApplication::primaryScreen() != nullptr
                           ? QGuiApplication::primaryScreen()->geometry()
                           : QRect(0, 0, width(), height());
  const QPoint place(store.ReadInteger(Form1Section, "X", (screen.width() - width()) / 2),
                     store.ReadInteger(Form1Section, "Y", (screen.height() - height()) / 2));
  // Placed again once shown, a window that is already there is left alone: moving a window
  // on screen may shift it by its frame.
  if (pos() != place) move(place);
  const QSize stored(ReadScaled(store, "Sirka", width(), ppi), ReadScaled(store, "Vyska", height(), ppi));
  if (size() != stored) resize(stored);
  // Checked once both place and size are set, and before maximising, so that leaving the maximised
  // state returns to a visible place.
  KeepOnScreen();
  if (store.ReadBool(Form1Section, "Maximalizovano", false))
    setWindowState(windowState() | Qt::WindowMaximized);
  else
    setWindowState(windowState() & ~Qt::WindowMaximized);
}

void TForm1::ReadMainWindowState(const TRegIniFile& store) {
  const int ppi = ScreenPixelsPerInch(this);
  PlaceAsStored(store);
  TListView& statistics = LVStatistika->List();
  for (int column = 0; column < 2 && column < statistics.ColumnCount(); ++column) {
    const char* key = column == 0 ? "StatistikaSirkaNazvu" : "StatistikaSirkaHodnoty";
    statistics.SetColumnWidth(column, ReadScaled(store, key, statistics.Column(column).Width, ppi));
  }
  // Without stored sizes the panels keep the layout's own.
  if (store.ReadInteger(Form1Section, "VyskaProfilu", -1) >= 0)
    SetLastPane(*SDolni, ReadScaled(store, "VyskaProfilu", PTrasa->height(), ppi));
  if (store.ReadInteger(Form1Section, "SirkaPanelu", -1) >= 0)
    SetLastPane(*SPravy, ReadScaled(store, "SirkaPanelu", PLevy->width(), ppi));
  // ShowEditCommands is called even when the check mark did not change, so the edit commands agree
  // with the mark from the start.
  if (MRezimUprav != nullptr) {
    MRezimUprav->setChecked(store.ReadBool(Form1Section, "RezimAdmin", MRezimUprav->isChecked()));
    ShowEditCommands(MRezimUprav->isChecked());
  }
  // A hidden item is unchecked whatever is stored. WriteMainWindowState then leaves its key alone,
  // so the user's choice comes back when the item is visible again.
  if (IsVisible(MZobrazovatOznaceni))
    MZobrazovatOznaceni->setChecked(
        store.ReadBool(Form1Section, "ZobrazovatOznaceni", MZobrazovatOznaceni->isChecked()));
  else if (MZobrazovatOznaceni != nullptr)
    MZobrazovatOznaceni->setChecked(false);
  OpenFolder = store.ReadString(Form1Section, "AdresarOtevreni", "");
  SaveFolder = store.ReadString(Form1Section, "AdresarUlozeni", "");
  QApplication::setApplicationName(ToQString(store.ReadString(Form1Section, "NazevProgramu", EditionTitle)));
}

void TForm1::KeepOnScreen() {
  const QRect placed = frameGeometry();
  // Any overlap with a screen's available area is enough, so a window partly off the edge is not
  // moved. The rest serves a window whose screen has gone.
  for (const QScreen* screen : QGuiApplication::screens())
    if (screen->availableGeometry().intersects(placed)) return;
  const QScreen* primary = QGuiApplication::primaryScreen();
  if (primary == nullptr) return;
  const QRect area = primary->availableGeometry();
  // Shrunk before it is centred, since the move uses the new width and height.
  resize(std::min(width(), area.width()), std::min(height(), area.height()));
  move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

void TForm1::WriteMainWindowState(TRegIniFile& store) const {
  const int ppi = ScreenPixelsPerInch(this);
  const bool maximised = isMaximized();
  // A maximised window keeps the normal placement of an earlier exit.
  if (!maximised) {
    store.WriteInteger(Form1Section, "X", x());
    store.WriteInteger(Form1Section, "Y", y());
    // The inverse of ReadScaled: 1536 pixels at 144 ppi are stored as 1024. The division drops any
    // fraction.
    store.WriteInteger(Form1Section, "Sirka", width() * 96 / ppi);
    store.WriteInteger(Form1Section, "Vyska", height() * 96 / ppi);
  }
  const TListView& statistics = LVStatistika->List();
  if (statistics.ColumnCount() >= 2) {
    store.WriteInteger(Form1Section, "StatistikaSirkaNazvu", statistics.Column(0).Width * 96 / ppi);
    store.WriteInteger(Form1Section, "StatistikaSirkaHodnoty", statistics.Column(1).Width * 96 / ppi);
  }
  store.WriteBool(Form1Section, "Maximalizovano", maximised);
  store.WriteInteger(Form1Section, "VyskaProfilu", PTrasa->height() * 96 / ppi);
  store.WriteInteger(Form1Section, "SirkaPanelu", PLevy->width() * 96 / ppi);
  store.WriteBool(Form1Section, "RezimAdmin", IsChecked(MRezimUprav));
  if (IsVisible(MZobrazovatOznaceni))
    store.WriteBool(Form1Section, "ZobrazovatOznaceni", MZobrazovatOznaceni->isChecked());
  store.WriteString(Form1Section, "AdresarOtevreni", OpenFolder);
  store.WriteString(Form1Section, "AdresarUlozeni", SaveFolder);
}

void TForm1::WritePreferenceKeys(TRegIniFile& store) const {
  // The menus change these without the settings dialog.
  store.WriteInteger("Mapa", "Detail", FNast->MapaDetail);
  store.WriteString("Profil", "PomerX", FloatToStr(FNast->ProfilPomerX, FileFormat));
  store.WriteBool("Profil", "AutoX", FNast->ProfilAutoX);
  store.WriteBool("Profil", "AutoY", FNast->ProfilAutoY);
  store.WriteBool("Itinerar", "Nepojmenovane", FNast->ItinerarNepojmenovane);
  store.WriteBool("Itinerar", "AutoNazev", FNast->ItinerarAutoNazev);
}

void TForm1::ReopenLastMaps(const TRegIniFile& store) {
  if (!FNast->ProstrediOtevreniOblasti) return;
  const AnsiString lastMaps = store.ReadString(Form1Section, "OtevrenaOblast", "");
  if (lastMaps.empty()) return;
  // A map that is no longer installed, or an item that names none (empty, not a whole
  // number), is passed over.
  for (const AnsiString& item : SplitMapList(lastMaps + ";")) {
    int id = 0;
    if (!TryStrToInt(item, id)) continue;
    // The headers are only collected here; the working map is built once, after the loop, from all
    // that were found.
    if (THlavickaOblasti* header = Catalogue->Headers->FindById(id)) Catalogue->OpenHeaders->Add(header);
  }
  if (Catalogue->OpenHeaders->Count() > 0) BuildWorkingMap(true);
  // FormShow starts TUvod after this, so the interval holds from the first tick. It is set even if
  // none of the listed maps was found.
  TUvod->setInterval(ReopenedMapsInterval);
}
