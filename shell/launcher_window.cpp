/*
 * Builds and runs a full-screen choice of picture tiles. Each tile is a pair of labels at the same
 * spot, one plain and one lit, and lighting a tile means showing its lit label. The constructor
 * makes the labels, then FormCreate places them from their sizes. Mouse events on the labels
 * arrive through eventFilter, while moves over the bare background reach mouseMoveEvent, which
 * puts the lights out.
 */
#include "shell/launcher_window.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QSvgRenderer>

#include "model/program_folders.h"
#include "platform/files/native_path.h"
#include "platform/graphics/qt_color.h"

TFRozcestnik* FRozcestnik = nullptr;

namespace {

constexpr TColor kBackground = 13870862;
constexpr TColor kCloseColour = 16379055;
constexpr int kGap = 5;        // between a tile and the screen's centre line
constexpr int kCloseMargin = 30;

struct TTile {
  const char* Picture;
  QSize Size;
};
// The first tile is as tall as the other two, one above the other, with their gap.
constexpr std::array<TTile, TFRozcestnik::TileCount> kTiles = {{
    {"icons/launcher_planner.svg", {300, 310}},
    {"icons/launcher_gallery.svg", {300, 150}},
    {"icons/launcher_presentation.svg", {300, 150}},
}};

// The tile's picture from the program folder; lit: brighter and framed in white.
QPixmap TilePicture(const TTile& tile, bool lit) {
  QPixmap pixmap(tile.Size);
  // A new pixmap has undefined content, so it is cleared first. If the picture cannot be loaded,
  // the plain tile stays fully transparent.
  pixmap.fill(Qt::transparent);
  QSvgRenderer svg(QString::fromStdString(NativePath(ProgramFolder() + tile.Picture)));
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  if (svg.isValid()) svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(tile.Size)));
  if (lit) {
    // SourceAtop keeps the alpha already there, so the white veil brightens only what the picture
    // has painted and leaves transparent parts clear.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(pixmap.rect(), QColor(255, 255, 255, 60));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(QPen(Qt::white, 6));
    painter.setBrush(Qt::NoBrush);
    // The 6-pixel pen is centred on the outline, 3 pixels to each side. The inset of 3 therefore
    // keeps the frame whole: on a 300-pixel width it covers 0 to 6 and 294 to 300.
    painter.drawRoundedRect(QRectF(pixmap.rect()).adjusted(3, 3, -3, -3), 18, 18);
  }
  return pixmap;
}

QLabel* TileLabel(QWidget* parent, const QString& name, const QPixmap& picture) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setPixmap(picture);
  label->resize(picture.size());
  // Without tracking, Qt reports moves only while a button is held, and hovering would light
  // nothing.
  label->setMouseTracking(true);
  return label;
}

}  // namespace

TFRozcestnik::TFRozcestnik(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      LZavrit(new QLabel(QString::fromUtf8("(×) Zavřít"), this)) {
  setObjectName("FRozcestnik");
  setWindowTitle(QString::fromUtf8("FRozcestnik"));
  setWindowState(Qt::WindowMaximized);
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, ToQColor(kBackground));
  setPalette(colours);
  setMouseTracking(true);
  for (int i = 0; i < TileCount; ++i) {
    const QString name = QString("IDlazdice%1").arg(i + 1);
    IDlazdice[i] = TileLabel(this, name, TilePicture(kTiles[i], false));
    // Created after the plain label, the lit one lies above it in the stacking order. Once shown
    // it covers its partner and receives the mouse, which is why clicks are looked for on the lit
    // label.
    IDlazdiceAktivni[i] = TileLabel(this, name + "Aktivni", TilePicture(kTiles[i], true));
    IDlazdiceAktivni[i]->hide();
    IDlazdice[i]->installEventFilter(this);
    IDlazdiceAktivni[i]->installEventFilter(this);
  }
  LZavrit->setObjectName("LZavrit");
  QFont font = LZavrit->font();
  font.setPointSize(14);
  font.setBold(true);
  LZavrit->setFont(font);
  LZavrit->setCursor(Qt::PointingHandCursor);
  LZavrit->setMouseTracking(true);
  LZavrit->installEventFilter(this);
  SetCloseColour(false);
  // The size depends on the font set above and must be final before FormCreate, because PlaceTiles
  // positions the label by its width and height.
  LZavrit->adjustSize();
  FormCreate();
}

void TFRozcestnik::FormCreate() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  PlaceTiles(screen != nullptr ? screen->geometry().size() : QSize(1024, 768));
}

// For a 1920 by 1080 screen, centre is 960 and top is (1080 - 310) / 2 = 385. The first tile
// starts at 960 - 5 - 300 = 655, the other two at 965. The third has its top at 385 + 310 - 150 =
// 545, which leaves 10 pixels below the second and lines up its bottom with the first.
void TFRozcestnik::PlaceTiles(QSize screen) {
  const int centre = screen.width() / 2;
  const int top = (screen.height() - IDlazdice[0]->height()) / 2;
  const auto place = [](QLabel* tile, QLabel* lit, int left, int y) {
    tile->move(left, y);
    lit->move(left, y);
  };
  place(IDlazdice[0], IDlazdiceAktivni[0], centre - kGap - IDlazdice[0]->width(), top);
  place(IDlazdice[1], IDlazdiceAktivni[1], centre + kGap, top);
  place(IDlazdice[2], IDlazdiceAktivni[2], centre + kGap, top + IDlazdice[0]->height() - IDlazdice[2]->height());
  LZavrit->move(screen.width() - kCloseMargin - LZavrit->width(), screen.height() - kCloseMargin - LZavrit->height());
}

void TFRozcestnik::IDlazdiceMouseMove(int tile) {
  // At most one tile is lit, since the same pass hides the others. It stays lit until the mouse
  // reaches another tile or the background.
  for (int i = 0; i < TileCount; ++i) IDlazdiceAktivni[i]->setVisible(i == tile);
}

void TFRozcestnik::FormMouseMove() {
  for (QLabel* lit : IDlazdiceAktivni) lit->hide();
  SetCloseColour(false);
}

void TFRozcestnik::LZavritMouseMove() { SetCloseColour(true); }

void TFRozcestnik::IDlazdiceAktivniClick(int tile) {
  if (tile == 0) done(1);
}

void TFRozcestnik::LZavritClick() { close(); }

void TFRozcestnik::FormKeyPress(char key) {
  if (key == 27) close();
}

void TFRozcestnik::SetCloseColour(bool lit) {
  LZavrit->setStyleSheet(QString("color: %1;").arg(lit ? QColor(Qt::white).name() : ToQColor(kCloseColour).name()));
}

bool TFRozcestnik::eventFilter(QObject* watched, QEvent* event) {
  const bool moved = event->type() == QEvent::MouseMove;
  // The type is tested first, so the cast is reached only for a real mouse event.
  const bool clicked = event->type() == QEvent::MouseButtonRelease &&
                       static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
  // A move the labels ignored would reach the window's background as well.
  if (watched == LZavrit) {
    if (moved) LZavritMouseMove();
    if (clicked) LZavritClick();
    return moved || clicked;
  }
  for (int i = 0; i < TileCount; ++i) {
    if (watched == IDlazdice[i] && moved) IDlazdiceMouseMove(i);
    if (watched == IDlazdiceAktivni[i] && clicked) IDlazdiceAktivniClick(i);
    // Taking the event keeps it from the window, whose mouseMoveEvent would put out the tile just
    // lit.
    if ((watched == IDlazdice[i] || watched == IDlazdiceAktivni[i]) && (moved || clicked)) return true;
  }
  return QDialog::eventFilter(watched, event);
}

void TFRozcestnik::mouseMoveEvent(QMouseEvent* event) {
  FormMouseMove();
  QDialog::mouseMoveEvent(event);
}

void TFRozcestnik::keyPressEvent(QKeyEvent* event) {
  // Escape is handled here and not passed on, since QDialog would act on it as well.
  if (event->key() == Qt::Key_Escape) {
    FormKeyPress(27);
    return;
  }
  QDialog::keyPressEvent(event);
}
