/*
 * Runs the floating ruler window, whose list of measured points is filled from outside through
 * Rows. ShowTool stores the caller's map, route, progress bar and controls, resets the measuring
 * state and shows the window. A row observer keeps the buttons in step with the list. Closing the
 * window, also by Esc, releases the menu item and tool button and clears the list together with
 * the map's ruler points.
 */
#include "mapview/ui/ruler_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "mapview/map_view.h"
#include "mapview/ruler_rows.h"
#include "model/point_list.h"
#include "platform/graphics/qt_string.h"
#include "platform/text/encoding.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/qt_list_view.h"
#include "platform/ui/screen_dpi.h"

TFPravitko* FPravitko = nullptr;

namespace {

constexpr int EscapeKey = 27;

}  // namespace

TFPravitko::TFPravitko(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint),
      Panel(new QWidget(this)),
      BOdstranitVse(new QPushButton(QString::fromUtf8("Odstranit vše"), Panel)),
      BKopirovat(new QPushButton(QString::fromUtf8("Kopírovat"), Panel)),
      Memo(new QPlainTextEdit(Panel)),
      LV(new TQtListView(this)),
      observer_(std::make_unique<TRowChangeObserver>([this] { LVInsert(); }, [this] { LVDeletion(); })) {
  setObjectName("FPravitko");
  setWindowTitle(QString::fromUtf8("Pravítko"));
  QFont font(QStringLiteral("Tahoma"));
  font.setPointSize(8);
  setFont(font);
  Panel->setObjectName("Panel");
  Panel->setProperty("Tag", -1);
  BOdstranitVse->setObjectName("BOdstranitVse");
  BKopirovat->setObjectName("BKopirovat");
  Memo->setObjectName("Memo");
  Memo->setProperty("Tag", -1);
  Memo->hide();
  LV->setObjectName("LV");
  BOdstranitVse->setEnabled(false);
  BKopirovat->setEnabled(false);

  const int ppi = ScreenPixelsPerInch(this);
  const auto px = [ppi](int value) { return ScaleFrom96(value, ppi); };
  for (QPushButton* button : {BOdstranitVse, BKopirovat}) {
    button->setFixedSize(px(80), px(21));
    button->setAutoDefault(false);
    // A key press goes to the child that has the focus, so the filter sits on both buttons and on
    // the list for Esc to work from each of them.
    button->installEventFilter(this);
  }
  auto* buttons = new QHBoxLayout(Panel);
  buttons->setContentsMargins(0, 1, 0, 1);
  buttons->setSpacing(px(2));
  buttons->addWidget(BOdstranitVse);
  buttons->addWidget(BKopirovat);
  buttons->addStretch(1);
  // At 96 dpi this is the button height of 21 plus the margins of one pixel above and below.
  Panel->setFixedHeight(px(23));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(Panel);
  layout->addWidget(LV, 1);

  TListView& rows = LV->List();
  // The design width fits the coordinates in its own font; where the system's font is wider,
  // the columns and the window grow so that no digit is cut off.
  const int coordinate =
      std::max(px(85), LV->fontMetrics().horizontalAdvance(QString::fromUtf8("179°59'59.99''W")) + px(16));
  rows.AddColumn(Utf8ToAnsi("Délka [km]"), px(70));
  rows.AddColumn(Utf8ToAnsi("Šířka"), coordinate);
  rows.AddColumn(Utf8ToAnsi("Délka"), coordinate);
  rows.AddObserver(observer_.get());
  LV->installEventFilter(this);
  // The window grows by what the two coordinate columns gained. If the sample text needs 90 pixels
  // at 96 dpi, a column becomes 90 + 16 = 106 and the window 263 + 2 x 21 = 305; with a narrower
  // font it stays at 263.
  resize(px(263) + 2 * (coordinate - px(85)), px(117));

  connect(BOdstranitVse, &QPushButton::clicked, this, &TFPravitko::BOdstranitVseClick);
  connect(BKopirovat, &QPushButton::clicked, this, &TFPravitko::BKopirovatClick);
  FormCreate();
}

// The observer is a member and dies before the base class deletes the child list, so it must be
// taken off the list first.
TFPravitko::~TFPravitko() { LV->List().RemoveObserver(observer_.get()); }

TListView& TFPravitko::Rows() { return LV->List(); }

AnsiString TFPravitko::ModeCaption(int mode) {
  switch (mode) {
    case 1: return Utf8ToAnsi("Zvolte polohu místa (esc = přeskočit)");
    case 2: return Utf8ToAnsi("Zvolte tvar cesty (esc = přeskočit)");
    case 3: return Utf8ToAnsi("Zvolte tvar objektu (esc = přeskočit, dvojklik = ok)");
    case 4: return Utf8ToAnsi("Zvolte polohu místa dělícího cestu (esc = přeskočit)");
    default: return "Pravitko";
  }
}

// The pointers are borrowed and used until the window closes, so their objects must live that
// long. The buttons appear only in mode 0; the other modes show just the prompt and the list.
void TFPravitko::ShowTool(int mode, QAction* menuItem, QAbstractButton* toolButton, TMapa* map, TTrasa* route,
                          TProgressBar* progress) {
  Mode = mode;
  MenuItem = menuItem;
  ToolButton = toolButton;
  Map = map;
  Route = route;
  Progress = progress;
  LastX = LastY = -1;
  Length = 0;
  Active = false;
  setWindowTitle(ToQString(ModeCaption(mode)));
  Panel->setVisible(mode == 0);
  show();
}

void TFPravitko::UpdateButtons() {
  // A single point makes no distance yet, so the buttons need at least two rows.
  const bool points = LV->List().Count() > 1;
  BOdstranitVse->setEnabled(points);
  BKopirovat->setEnabled(points);
}

void TFPravitko::LVInsert() { UpdateButtons(); }

void TFPravitko::LVDeletion() { UpdateButtons(); }

// The rows and the map's points are deleted before the redraw, which would otherwise still find
// the old points. The map is redrawn only while a measurement is active. Length is left alone; the
// button's handler and ShowTool set it to 0.
void TFPravitko::ClearMeasurement() {
  LV->List().Clear();
  if (Map != nullptr) Map->RulerPoints->DeleteAll();
  if (Active && Map != nullptr) {
    Map->Draw(DrawnRoute(), nullptr, false, 2);
    if (Progress != nullptr) Progress->SetPosition(0);
  }
  Active = false;
}

void TFPravitko::BOdstranitVseClick() {
  ClearMeasurement();
  Length = 0;
}

void TFPravitko::BKopirovatClick() {
  Memo->clear();
  const AnsiString text = RulerCopyText(LV->List());
  // With nothing to copy, the clipboard keeps its earlier content.
  if (text.empty()) return;
  Memo->setPlainText(ToQString(text));
  QGuiApplication::clipboard()->setText(ToQString(text));
}

void TFPravitko::FormClose() {
  if (MenuItem != nullptr) MenuItem->setChecked(false);
  if (ToolButton != nullptr) ToolButton->setEnabled(true);
  ClearMeasurement();
}

bool TFPravitko::LVKeyPress(int key) {
  if (key != EscapeKey) return false;
  // Closing goes through closeEvent and so through FormClose, which gives Esc the same clean-up as
  // the window's own close button.
  close();
  return true;
}

void TFPravitko::FormCreate() { MonitorPpi = ScreenPixelsPerInch(this); }

void TFPravitko::FormResize() { MonitorPpi = ScreenPixelsPerInch(this); }

void TFPravitko::closeEvent(QCloseEvent* event) {
  FormClose();
  QWidget::closeEvent(event);
}

void TFPravitko::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FormResize();
}

bool TFPravitko::eventFilter(QObject* watched, QEvent* event) {
  // Qt's key code for Esc differs from the character code 27 that LVKeyPress expects, so it is
  // translated here. The true it returns keeps the key from the watched control.
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
    return LVKeyPress(EscapeKey);
  return QWidget::eventFilter(watched, event);
}
