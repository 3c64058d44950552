/*
 * Shows bubbles as small frameless Qt windows: a rounded shape at the back, with labels and
 * pictures over it that take text, position and visibility from layouts computed beforehand. The
 * window is first moved to the wanted corner and its children filled; ShowSized then sets the
 * size, shifts the window to fit the screen and shows it. Resizing makes the shape follow the
 * window.
 */
#include "mapview/ui/bubble_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QScreen>
#include <algorithm>

#include "mapview/bubble_layout.h"
#include "mapview/bubble_placement.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/image_list.h"
#include "platform/graphics/painter_canvas.h"
#include "platform/graphics/qt_bitmap.h"
#include "platform/graphics/qt_color.h"
#include "platform/graphics/qt_string.h"

namespace {

// Shared by all bubble windows. While it is not empty it replaces the real screens; setting an
// empty list brings them back.
std::vector<TRect> screensOverride;

std::vector<TRect> Screens() {
  if (!screensOverride.empty()) return screensOverride;
  std::vector<TRect> screens;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect r = screen->geometry();
    // QRect::right() is left + width - 1, so the far edges are computed from the size: a screen
    // 1920 wide at 0 gets 1920, not 1919.
    screens.push_back({r.left(), r.top(), r.left() + r.width(), r.top() + r.height()});
  }
  return screens;
}

// The corner as a stRoundRect draws it: an ellipse an quarter of the shorter side wide.
double CornerRadius(const QSize& size) { return std::min(size.width(), size.height()) / 8.0; }

QPainterPath RoundedOutline(const QSize& size) {
  QPainterPath path;
  const double r = CornerRadius(size);
  // The half pixel puts the one-pixel pen on pixel centres and keeps it within the widget. A
  // bubble of 200 x 80 gets an outline from 0.5 to 199.5 across with a radius of 10.
  path.addRoundedRect(QRectF(0.5, 0.5, size.width() - 1.0, size.height() - 1.0), r, r);
  return path;
}

}  // namespace

TBubbleShape::TBubbleShape(QWidget* parent) : QWidget(parent) {
  setObjectName("Shape");
  // The shape covers the whole window, so mouse events have to pass through it.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBubbleShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(ToQColor(BubbleColour));
  painter.drawPath(RoundedOutline(size()));
}

// A bubble must not take the keyboard from the window the user is working in, hence the flags and
// attributes against focus and activation. The translucent background lets what lies behind show
// outside the rounded corners. The shape is a child widget, so Qt deletes it with the window.
TBubbleWindow::TBubbleWindow(const char* name, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      Shape(new TBubbleShape(this)) {
  setObjectName(name);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_TranslucentBackground);
  setFocusPolicy(Qt::NoFocus);
  QFont font(QStringLiteral("Tahoma"));
  font.setPointSize(8);
  setFont(font);
}

void TBubbleWindow::SetScreensOverride(std::vector<TRect> screens) { screensOverride = std::move(screens); }

// The window owns the label as its parent. Its background is filled in the bubble's colour, so it
// blends with the shape beneath.
QLabel* TBubbleWindow::NewLabel(const char* name) {
  auto* label = new QLabel(this);
  label->setObjectName(name);
  label->setProperty("Tag", -1);  // filled at each show, no text of the language file
  label->setAutoFillBackground(true);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, ToQColor(BubbleColour));
  palette.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(palette);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

QLabel* TBubbleWindow::NewImage(const char* name) {
  auto* image = new QLabel(this);
  image->setObjectName(name);
  image->setProperty("Tag", -1);  // a picture, no text of the language file
  image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return image;
}

void TBubbleWindow::Apply(QLabel& label, const TBubbleLabel& layout, const TFont& font) {
  label.setFont(TPainterCanvas::MakeQFont(font, 96));
  label.setText(ToQString(layout.Caption));
  Apply(label, static_cast<const TBubbleBox&>(layout));
}

void TBubbleWindow::Apply(QLabel& image, const TBubbleBox& layout) {
  image.setGeometry(layout.Left, layout.Top, layout.Width, layout.Height);
  image.setVisible(layout.Visible);
}

void TBubbleWindow::SetPicture(QLabel& image, const TBitmap& bitmap) {
  image.setPixmap(QPixmap::fromImage(BitmapImage(bitmap)));
}

// The box is applied first, so a hidden one also hides the image. An index outside the list
// returns before any icon is fetched.
void TBubbleWindow::ApplyIcon(QLabel& image, const TBubbleBox& box, const TImageList& icons, int index) {
  Apply(image, box);
  if (!box.Visible || index < 0 || index >= icons.Count()) return;
  TBitmap icon;
  icons.GetBitmap(index, icon);
  SetPicture(image, icon);
}

// A note is painted line by line into a bitmap, which the label then shows as a picture. The
// background is filled before the text is written over it. LineTops must hold an entry for each of
// Lines, as both are read with the same index.
void TBubbleWindow::ApplyNote(QLabel& image, const TBubbleNote& note, int ppi) {
  Apply(image, note);
  if (!note.Visible) return;
  TBitmap bitmap(note.BitmapWidth, note.BitmapHeight);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Brush = TBrush{BubbleColour, bsSolid, nullptr};
  canvas.FillRect({0, 0, bitmap.Width(), bitmap.Height()});
  canvas.Font = BubbleFont(ppi, false);
  for (std::size_t i = 0; i < note.Lines.size(); ++i) canvas.TextOut(0, note.LineTops[i], note.Lines[i]);
  SetPicture(image, bitmap);
}

// The window's current position is the corner asked for, so it has to be moved there before this
// call. Showing comes last, and the bubble appears at its final place.
void TBubbleWindow::ShowSized(int width, int height) {
  resize(width, height);
  // With a screen ending at 1920, a cursor at 1919 gives a corner at 1920, which is already the
  // next screen's; stepping back one pixel finds the screen under the cursor.
  const TPoint corner{x(), y()};
  const std::vector<TRect> screens = Screens();
  // The caller put the corner one pixel beyond the cursor.
  const TPoint inside =
      KeepBubbleInside(corner, width, height, ScreenHolding({corner.x - 1, corner.y - 1}, screens));
  move(inside.x, inside.y);
  show();
}

void TBubbleWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Shape->setGeometry(rect());
  // The labels are siblings of the shape and would be covered if it stood above them.
  Shape->lower();
  // Without a compositor the translucent corners would show black: cut them away.
  if (QGuiApplication::platformName() == QLatin1String("xcb"))
    setMask(QRegion(RoundedOutline(size()).toFillPolygon().toPolygon()));
}
