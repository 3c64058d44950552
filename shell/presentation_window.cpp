/*
 * Plays one video in a fixed-size dialog and closes the dialog at the end. Showing the window
 * leads through showEvent to FormActivate, which opens the player, fits the track bar to the video
 * and starts both play and a timer; the timer then copies the player's position to the bar. Stop,
 * Escape and the end of the video all call close(), and closeEvent hands over to FormClose, so
 * timer and player are halted in one place. Pause and Play stop and restart the timer.
 */
#include "shell/presentation_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QSlider>
#include <QTimer>

TFFilm* FFilm = nullptr;

TFFilm::TFFilm(QWidget* parent, std::unique_ptr<TMediaPlayer> player)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      PFilm(new QWidget(this)),
      MediaPlayer(new TMediaPlayerControl(this, PFilm, std::move(player))),
      TrackBar(new QSlider(Qt::Horizontal, this)),
      Timer(new QTimer(this)) {
  setObjectName("FFilm");
  setWindowTitle(QString::fromUtf8("Prezentace"));
  setFixedSize(647, 524);
  PFilm->setObjectName("PFilm");
  PFilm->setGeometry(8, 8, 630, 473);
  PFilm->setAutoFillBackground(true);
  QPalette black = PFilm->palette();
  black.setColor(QPalette::Window, Qt::black);
  PFilm->setPalette(black);
  MediaPlayer->setObjectName("MediaPlayer");
  MediaPlayer->setGeometry(8, 489, 87, 27);
  MediaPlayer->OnPostClick = [this](TMPBtnType button) { MediaPlayerPostClick(button); };
  // Only the position is shown: the user cannot move it.
  TrackBar->setObjectName("TrackBar");
  TrackBar->setGeometry(103, 489, 535, 27);
  TrackBar->setEnabled(false);
  TrackBar->setTickPosition(QSlider::TicksBelow);
  TrackBar->setTickInterval(0);
  connect(TrackBar, &QSlider::valueChanged, this, [this] { TrackBarChange(); });
  Timer->setObjectName("Timer");
  // Two ticks a second: the bar lags the picture, and the window outlives the video, by up to
  // about half a second.
  Timer->setInterval(500);
  connect(Timer, &QTimer::timeout, this, [this] { TimerTimer(); });
}

// The player goes before the panel that shows its picture.
TFFilm::~TFFilm() {
  Timer->stop();
  delete MediaPlayer;
}

// Once per showing: a window that regained the focus does not start its video again.
void TFFilm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect area = geometry();
    area.moveCenter(screen->availableGeometry().center());
    setGeometry(area);
  }
  FormActivate();
}

// The order matters: the length is read from the opened player, and the bar gets its range before
// the first tick, since QSlider clamps a value to its maximum.
void TFFilm::FormActivate() {
  MediaPlayer->SetEnabledButtons({TMPBtnType::btPause, TMPBtnType::btStop});
  MediaPlayer->update();
  MediaPlayer->Open();
  TrackBar->setMaximum(MediaPlayer->Length());
  MediaPlayer->SetDisplayRect({0, 0, PFilm->width(), PFilm->height()});
  MediaPlayer->Play();
  Timer->start();
}

void TFFilm::MediaPlayerPostClick(TMPBtnType button) {
  switch (button) {
    case TMPBtnType::btPlay:
      Timer->start();
      MediaPlayer->SetEnabledButtons({TMPBtnType::btPause, TMPBtnType::btStop});
      break;
    case TMPBtnType::btPause:
      Timer->stop();
      MediaPlayer->SetEnabledButtons({TMPBtnType::btPlay, TMPBtnType::btStop});
      break;
    case TMPBtnType::btStop:
      Timer->stop();
      close();
      break;
  }
}

void TFFilm::TimerTimer() {
  TrackBar->setValue(MediaPlayer->Position());
  // The end is noticed on a tick, by position equal to length; a player giving 0 for both closes
  // the window at the first tick.
  if (MediaPlayer->Position() == MediaPlayer->Length()) close();
}

void TFFilm::FormKeyPress(char key) {
  if (key == 27) close();
}

void TFFilm::FormClose() {
  Timer->stop();
  MediaPlayer->Stop();
  MediaPlayer->Close();
}

void TFFilm::closeEvent(QCloseEvent* event) {
  FormClose();
  QDialog::closeEvent(event);
}

void TFFilm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    FormKeyPress(27);
    return;
  }
  QDialog::keyPressEvent(event);
}
