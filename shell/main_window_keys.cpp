// The main window's own keys: zoom and scroll of the map with Ctrl, Escape for the creation
// tools, Ctrl+1 to Ctrl+3 for new elements. They are seen only while the window itself or one
// of the listed controls has the focus; the menu items' shortcuts are the menus' own, and are
// live only while their menu may be used.

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "mapview/ui/ruler_window.h"
#include "model/map_object.h"
#include "model/place.h"
#include "model/way.h"
#include "platform/ui/qt_list_view.h"
#include "shell/bitmap_view.h"
#include "shell/component_state.h"
#include "shell/main_window.h"

namespace {

// The scroll bars' large change, in map pixels.
constexpr int ScrollStep = 100;

}  // namespace

std::vector<QWidget*> TForm1::KeyControls() const {
  return {BNajdiTrasu,      BPruchoziPred,   BPruchoziZa, BPruchoziSmaz,       BNastaveni2,
          LVZakazanaMista,  LVPruchoziMista, LVMista,     EMisto,              CMeritkoMapyWidget,
          CMeritkoMapyWidget->lineEdit(), CMeritkoProfiluWidget, CMeritkoProfiluWidget->lineEdit(), LVStatistika,
          LVItinerar};
}

void TForm1::ConnectKeys() {
  for (QWidget* control : KeyControls()) control->installEventFilter(this);
  // Shortcuts of a hidden or disabled edit menu would still fire and swallow their keys.
  connect(MUpravy->menuAction(), &QAction::changed, this, &TForm1::UpdateEditShortcuts);
  UpdateEditShortcuts();
}

void TForm1::UpdateEditShortcuts() {
  const bool live = IsVisible(MUpravy) && IsEnabled(MUpravy);
  for (QAction* item : MUpravy->actions()) item->setShortcutContext(live ? Qt::WindowShortcut : Qt::WidgetShortcut);
}

bool TForm1::KeyControlKeyPress(QObject* watched, QKeyEvent& event) {
  bool listed = false;
  for (QWidget* control : KeyControls()) listed = listed || watched == control;
  if (!listed) return false;
  return FormKeyDown(event.key(), event.modifiers());
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  const QWidget* focus = focusWidget();
  if ((focus == nullptr || focus == this) && FormKeyDown(event->key(), event->modifiers())) {
    event->accept();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void TForm1::RedrawAtOnce() {
  Progress.SetPosition(0);
  MapView->Draw(Route.get(), nullptr, true, 2);
  IMapa->update();
  Progress.SetPosition(0);
  SyncRulerAnchor();
  HideBubbles();
}

bool TForm1::FormKeyDown(int key, Qt::KeyboardModifiers shift) {
  const bool ctrl = shift.testFlag(Qt::ControlModifier);
  const bool keypad = shift.testFlag(Qt::KeypadModifier);
  if (ctrl && keypad && (key == Qt::Key_Plus || key == Qt::Key_Minus) && MapView != nullptr) {
    // Around the mouse; a point off the map keeps the view's centre.
    const QPoint at = PBMapa->mapFromGlobal(QCursor::pos());
    if (key == Qt::Key_Plus)
      MapView->ZoomIn(at.x(), at.y());
    else
      MapView->ZoomOut(at.x(), at.y());
    TZoomMapa->start();
    return true;
  }
  if (ctrl && keypad && key == Qt::Key_Asterisk && WorkingMap != nullptr && MapView != nullptr) {
    MapView->ZoomToRegion();
    RedrawAtOnce();
    return true;
  }
  if (ctrl && keypad && key == Qt::Key_Slash && Route != nullptr && MapView != nullptr) {
    MapView->ZoomToRoute(Route.get());
    RedrawAtOnce();
    return true;
  }
  if (ctrl && MapView != nullptr &&
      (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down)) {
    TScrollBar& bar = key == Qt::Key_Left || key == Qt::Key_Right ? SBMapaHoriz : SBMapaVert;
    bar.SetPosition(bar.Position() + (key == Qt::Key_Left || key == Qt::Key_Up ? -ScrollStep : ScrollStep));
    MapView->ApplyScrollBars();
    RedrawAtOnce();
    return true;
  }
  if (key == Qt::Key_Escape && RulerShown()) {
    if (FPravitko->Mode >= 1 && FPravitko->Mode <= 4) CreateElementByKey(FPravitko->Mode);
    return false;
  }
  if (ctrl && !keypad && key >= Qt::Key_1 && key <= Qt::Key_3 && EditingEnabled()) {
    CreateElementByKey(key - Qt::Key_0);
    return false;
  }
  return false;
}

void TForm1::CreateElementByKey(int mode) {
  // The points clicked so far are dropped: the element comes from its editor alone.
  switch (mode) {
    case 1: FinishNewPlace(new TUzel); break;
    case 2:
      DropToolElements();
      NewWay = new THrana;
      FinishNewWay();
      break;
    case 3:
      DropToolElements();
      NewObject = new TEntita;
      FinishNewObject();
      break;
    case 4: FinishWaySplit(new TUzel); break;
    default: break;
  }
}
