/*
 * Builds the main window, takes it down in a fixed order and composes its caption. The constructor
 * creates the panels, menus, commands and timers, connects them, and ends with FormCreate, which
 * shows or hides what now exists. The destructor removes the widgets while the members they
 * display are still alive.
 */
#include "shell/main_window.h"

#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <tuple>

#include "gps/elevation_lookup.h"
#include "language/message_texts.h"
#include "mapview/pictograms.h"
#include "model/constants.h"
#include "platform/graphics/qt_string.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/shell/desktop_shell.h"
#include "platform/ui/qt_combo_box.h"
#include "platform/ui/qt_progress_bar.h"
#include "platform/ui/qt_scroll_bar.h"
#include "routing/route_driver.h"
#include "shell/component_state.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent),
      Catalogue(std::make_unique<TStat>()),
      PlacesUnderCursor(std::make_unique<TVektorUzlu>()),
      WaysUnderCursor(std::make_unique<TVektorHran>()),
      ObjectsUnderCursor(std::make_unique<TVektorEntit>()),
      MapsUnderCursor(std::make_unique<TVektorOblasti>()),
      ILItinerar(PictogramSize, PictogramSize, devicePixelRatioF()) {
  setObjectName("Form1");
  setProperty("Tag", 0);
  AddPictograms(ILItinerar);
  CreateMapPanel();
  CreateRightPanel();
  CreateRoutePanel();
  CreateToolBar();
  CreateMainMenu();
  CreateDialogs();
  CreatePopUpMenus();
  CreateRulerCommands();
  CreateGeocachingCommands();
  CreateGpsCommands();
  CreateSettingsCommands();
  CreateEditCommands();
  CreateElementCommands();
  RegisterStateSteps();
  ReportUnopenedLinks();
  // Unlike the timers below, this one is not single-shot: once started it ticks every second until
  // stopped. None of them is started here.
  TUvod = Named(new QTimer(this), "TUvod");
  TUvod->setInterval(1000);
  connect(TUvod, &QTimer::timeout, this, &TForm1::TUvodTimer);
  // The tuples hold the addresses of the member pointers, so the loop can store each new timer in
  // its member. The connections have to follow the loop.
  for (auto [timer, name, interval] : {std::tuple{&TMapaClick, "TMapaClick", 300}, std::tuple{&TProfilClick, "TProfilClick", 300},
                                       std::tuple{&TPuntik, "TPuntik", 300}, std::tuple{&TZoomMapa, "TZoomMapa", 200},
                                       std::tuple{&TBublina, "TBublina", 500}}) {
    *timer = Named(new QTimer(this), name);
    (*timer)->setInterval(interval);
    (*timer)->setSingleShot(true);
  }
  connect(TMapaClick, &QTimer::timeout, this, &TForm1::TMapaClickTimer);
  connect(TProfilClick, &QTimer::timeout, this, &TForm1::TProfilClickTimer);
  connect(TPuntik, &QTimer::timeout, this, &TForm1::TPuntikTimer);
  connect(TZoomMapa, &QTimer::timeout, this, &TForm1::TZoomMapaTimer);
  connect(TBublina, &QTimer::timeout, this, &TForm1::TBublinaTimer);
  Messages = new TMessageTexts("Form1", this);
  ConnectCommands();
  // This comes last because it switches components by their pointers, which the Create calls above
  // have to fill first.
  FormCreate();
}

TForm1::~TForm1() {
  // The report set up by ReportUnopenedLinks is withdrawn first, so that it does not outlast the
  // window.
  SetOpenFailureReport(nullptr);
  FormDestroy();
  // The widgets show members of this window: they go first, before those members.
  sbMapaHorizBinding_.reset();
  sbMapaVertBinding_.reset();
  sbProfilHorizBinding_.reset();
  sbProfilVertBinding_.reset();
  progressBinding_.reset();
  cMeritkoMapyBinding_.reset();
  cMeritkoProfiluBinding_.reset();
  // Left to Qt, these children would be deleted by the QWidget base destructor, which runs only
  // after this class's own members are gone.
  delete centralWidget();
}

void TForm1::FormCreate() {
  // The edition's missing commands (service records, marked routes, the on-line diary) are
  // never created, so there is nothing to remove here.
  SetVisible(IZemovid, true);
  // The administrator commands: a value directly under the program's key, never written by
  // the program; missing or unreadable reads as false.
  const bool administrator = TRegIniFile(RegistryKeyPath).ReadBool("", "Administrator", false);
  for (QAction* item : {MZobrazovatOznaceni, MExportMistDoWPT, MExportCestDoGPX, MExportCestDoPLT})
    SetVisible(item, administrator);
  // This one is a submenu, a QMenu and not a QAction, so it cannot join the list above.
  SetVisible(MExportObjektuDoPLT, administrator);
  // Left open which command shows the generators: the same value does.
  ShowGeneratorCommands(administrator);
  SetCaption(BaseCaption());
}

AnsiString TForm1::BaseCaption() { return EditionTitle + " " + VersionText; }

void TForm1::SetCaption(const AnsiString& caption) { setWindowTitle(ToQString(caption)); }

AnsiString TForm1::Caption() const { return FromQString(windowTitle()); }

AnsiString TForm1::WithCaptionPart(const AnsiString& caption, const AnsiString& part) {
  // An empty part adds no separator: "A" with "" stays "A", while "A" with "B" gives "A : B".
  return part.empty() ? caption : caption + " : " + part;
}

AnsiString TForm1::MapCaption() const {
  // The map's name is read only when this holds, so a null working map is never dereferenced.
  // Without a map view the caption falls back to title and version, even if a working map remains.
  const bool oneMap = WorkingMap != nullptr && MapView != nullptr && !SeveralMapsOpen;
  return oneMap ? WithCaptionPart(BaseCaption(), WorkingMap->Name) : BaseCaption();
}
