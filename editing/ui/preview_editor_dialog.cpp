/*
 * Common behaviour of the modal editors with a preview map: layout, closing, and forwarding of
 * mouse and keyboard input. The derived editor has to create IMapa, both buttons and both timers
 * before these methods run, since most use them without a null check. Wheel input goes through
 * IMapa for its pixel and then to Preview, but only once the mouse has been seen over a loaded
 * map.
 */
#include "editing/ui/preview_editor_dialog.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QWheelEvent>

#include "editing/ui/preview_map_view.h"
#include "language/message_texts.h"
#include "model/ui/message_box.h"
#include "platform/ui/screen_dpi.h"

TPreviewEditorDialog::TPreviewEditorDialog(QWidget* parent, const char* formName)
    : QDialog(parent), Messages(new TMessageTexts(formName, this)) {}

// IMapa's destructor writes to Preview, so it has to go while that member still exists; left to
// Qt's child cleanup it would be deleted after the members.
TPreviewEditorDialog::~TPreviewEditorDialog() { delete IMapa; }

void TPreviewEditorDialog::BStornoClick() { reject(); }

void TPreviewEditorDialog::LayOutBesideAndBelow(QLayout* fields, QLayout* right, QProgressBar* progress,
                                                int minWidth, int minHeight) {
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(progress, 1);
  bottom->addWidget(BOK);
  bottom->addWidget(BStorno);
  auto* top = new QHBoxLayout;
  top->addLayout(fields);
  top->addLayout(right, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addLayout(bottom);
  const int ppi = ScreenPixelsPerInch(this);
  setMinimumSize(ScaleFrom96(minWidth, ppi), ScaleFrom96(minHeight, ppi));
}

void TPreviewEditorDialog::FormClose() {
  THledani->stop();
  TPreview->stop();
}

bool TPreviewEditorDialog::FormMouseWheel(int delta, int x, int y) {
  if (delta == 0 || !MouseOverMap || PreviewMap() == nullptr) return false;
  Preview.Wheel(delta, x, y);
  return true;
}

bool TPreviewEditorDialog::NoCheckFailed(std::string_view failed) {
  if (failed.empty()) return true;
  if (FZprava != nullptr) FZprava->Execute(Messages->Text(failed), 2, 0);
  return false;
}

void TPreviewEditorDialog::FollowPreviewMouse(int x, int y) {
  MouseOverMap = true;
  // The previous position is passed before it is overwritten, because IMapa compares the two to
  // ignore a move that went nowhere.
  IMapa->FollowMouse(Panning, DraggingMarker, x, y, LastX, LastY);
  LastX = x;
  LastY = y;
}

// 96 dpi gives 1.0, 144 dpi gives 1.5.
double TPreviewEditorDialog::ImageDpiFactor() const { return ScreenPixelsPerInch(this) / 96.0; }

void TPreviewEditorDialog::closeEvent(QCloseEvent* event) {
  FormClose();
  QDialog::closeEvent(event);
}

void TPreviewEditorDialog::keyPressEvent(QKeyEvent* event) {
  // In view mode OK is the cancel button: Esc closes the view through it.
  if (event->key() == Qt::Key_Escape && Mode == 2) {
    BOKClick();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TPreviewEditorDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  FormResize();
}

void TPreviewEditorDialog::wheelEvent(QWheelEvent* event) {
  const QPoint pixel = IMapa->WheelPixel(*event);
  if (FormMouseWheel(event->angleDelta().y(), pixel.x(), pixel.y()))
    event->accept();
  else
    QDialog::wheelEvent(event);
}
