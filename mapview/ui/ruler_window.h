#pragma once
// The ruler and map tool window ("FPravitko"): floats above the main window while points are
// clicked on the map. Mode 0 measures a polyline and copies it; modes 1 to 4 only tell in
// the caption what the map editing tools want clicked. The main window adds the points.

#include <QWidget>
#include <functional>

#include "platform/ui/list_view.h"

class QAction;
class QPlainTextEdit;
class QPushButton;
class QAbstractButton;
class TMapa;
class TProgressBar;
class TQtListView;
class TTrasa;

class TFPravitko : public QWidget {
  Q_OBJECT

 public:
  explicit TFPravitko(QWidget* parent = nullptr);
  ~TFPravitko() override;

  QWidget* Panel;
  QPushButton* BOdstranitVse;
  QPushButton* BKopirovat;
  QPlainTextEdit* Memo;  // carries the clipboard text
  TQtListView* LV;

  int Mode = 0;  // 0 ruler, 1 new place, 2 new way, 3 new object, 4 place splitting a way
  QAction* MenuItem = nullptr;          // unchecked when the window closes
  QAbstractButton* ToolButton = nullptr;  // enabled when the window closes
  TProgressBar* Progress = nullptr;
  int LastX = -1;
  int LastY = -1;
  double Length = 0;  // km up to the last clicked point
  bool Active = false;  // a point has been clicked
  TTrasa* Route = nullptr;
  TMapa* Map = nullptr;  // its RulerPoints are the clicked polyline
  // The route as it is when the map is drawn: the main window makes its route anew while the
  // window is shown. Without it, Route.
  std::function<TTrasa*()> CurrentRoute;
  TTrasa* DrawnRoute() const { return CurrentRoute ? CurrentRoute() : Route; }
  int MonitorPpi = 96;

  void ShowTool(int mode, QAction* menuItem, QAbstractButton* toolButton, TMapa* map, TTrasa* route,
                TProgressBar* progress);
  // The caption of a mode.
  static AnsiString ModeCaption(int mode);

  void BOdstranitVseClick();
  void BKopirovatClick();
  void FormClose();
  void LVInsert();
  void LVDeletion();
  bool LVKeyPress(int key);
  void FormCreate();
  void FormResize();

  TListView& Rows();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void UpdateButtons();
  void ClearMeasurement();
  // The buttons follow the rows.
  std::unique_ptr<TRowChangeObserver> observer_;
};

extern TFPravitko* FPravitko;
