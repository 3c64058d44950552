#pragma once
// What the place, way and object editors share: the mode, the preview map with the mouse's
// state on it, OK, cancel and the two timers, and the steps around them: Esc in view mode
// closes through OK, closing stops the timers, a resize and the wheel go to the preview.

#include <QDialog>
#include <string_view>

#include "editing/preview_map.h"

class QLayout;
class QProgressBar;
class QPushButton;
class QTimer;
class TMapa;
class TMessageTexts;
class TPreviewMapView;

class TPreviewEditorDialog : public QDialog {
 public:
  // formName: the form's section of the language file.
  TPreviewEditorDialog(QWidget* parent, const char* formName);
  ~TPreviewEditorDialog() override;

  int Mode = 0;  // 0 new, 1 edit, 2 view
  bool Confirmed = false;
  bool Filling = true;
  TMessageTexts* Messages;
  TPreviewMap Preview;  // owns PreviewMap
  TMapa* PreviewMap() const { return Preview.Map(); }
  int DownX = 0;
  int DownY = 0;
  int LastX = 0;
  int LastY = 0;
  bool Panning = false;
  bool DraggingMarker = false;
  bool MouseOverMap = false;

  // Made by the editor; the preview's widget is deleted first, as it refers to Preview.
  TPreviewMapView* IMapa = nullptr;
  QPushButton* BOK = nullptr;
  QPushButton* BStorno = nullptr;
  QTimer* THledani = nullptr;
  QTimer* TPreview = nullptr;

  virtual void BOKClick() = 0;
  void BStornoClick();
  void FormClose();
  virtual void FormResize() = 0;
  // The wheel over the preview zooms it; true when taken.
  virtual bool FormMouseWheel(int delta, int x, int y);

 protected:
  // Shows the failed check's message; true when none failed (failed empty).
  bool NoCheckFailed(std::string_view failed);
  // The mouse moved over the preview: the pan or the marker's rectangle follows it.
  void FollowPreviewMouse(int x, int y);
  double ImageDpiFactor() const;
  // The fields beside what the editor shows at their right (stretching), the progress bar, OK
  // and cancel below, and the least size at 96 dpi scaled to the screen.
  void LayOutBesideAndBelow(QLayout* fields, QLayout* right, QProgressBar* progress, int minWidth, int minHeight);

  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
};
