#include "platform/ui/qt_progress_bar.h"

#include <QPointer>
#include <QProgressBar>

namespace {
void Show(const TProgressBar& bar, QProgressBar& widget) {
  widget.setRange(bar.Min(), bar.Max());
  // Long operations run on the GUI thread: QProgressBar repaints at once when it must.
  widget.setValue(bar.Position());
}
}  // namespace

TQtProgressBinding::TQtProgressBinding(TProgressBar& bar, QProgressBar& widget) : bar_(bar) {
  Show(bar, widget);
  bar.OnChange = [target = QPointer<QProgressBar>(&widget)](const TProgressBar& b) {
    if (target) Show(b, *target);
  };
}

TQtProgressBinding::~TQtProgressBinding() { bar_.OnChange = nullptr; }
