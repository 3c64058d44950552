#pragma once
// "Prezentace": a fixed window that plays one video on its panel, with the player's Play,
// Pause and Stop buttons and a track bar that follows the position. Created with the other
// windows; nothing in the program shows it.

#include <QDialog>
#include <memory>

#include "platform/media/media_player_control.h"

class QSlider;
class QTimer;

class TFFilm : public QDialog {
  Q_OBJECT

 public:
  // Null player: the Qt Multimedia one; tests give their own.
  explicit TFFilm(QWidget* parent = nullptr, std::unique_ptr<TMediaPlayer> player = nullptr);
  ~TFFilm() override;

  QWidget* PFilm;
  TMediaPlayerControl* MediaPlayer;
  QSlider* TrackBar;
  QTimer* Timer;

  void FormActivate();
  void MediaPlayerPostClick(TMPBtnType button);
  void TimerTimer();
  void FormKeyPress(char key);
  void FormClose();
  void TrackBarChange() {}

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

extern TFFilm* FFilm;
