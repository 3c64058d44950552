/*
 * Plays media through QMediaPlayer and turns its asynchronous loading into a blocking Open that
 * answers true or false. Load makes the Qt objects at the first Open with a file name; until then
 * the playback calls do nothing, the queries answer 0, and a display rectangle is only remembered.
 * Open waits in a local event loop, so other events of the thread are handled while it runs.
 * Positions and lengths are milliseconds held within int.
 */
#include "platform/media/qt_media_player.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QEventLoop>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QVideoWidget>
#include <algorithm>
#include <climits>

#include "platform/files/native_path.h"

namespace {

// Debian's Qt 6.4 picks its GStreamer back end, which needs plugin packages and crashes
// without them; the FFmpeg one decodes in the process with the libraries Qt Multimedia
// brings. A back end the user chose stays. Qt picks it once, at the first multimedia object.
void PreferInProcessBackend() {
  if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

// Qt counts in 64 bits: a negative value becomes 0, and one past INT_MAX (about 24.8 days) stays
// at INT_MAX instead of wrapping.
int Milliseconds(qint64 ms) { return static_cast<int>(std::clamp<qint64>(ms, 0, INT_MAX)); }

}  // namespace

bool HasAudioOutput() {
  PreferInProcessBackend();
  return !QMediaDevices::audioOutputs().isEmpty();
}

TQtMediaPlayer::TQtMediaPlayer(QWidget* display) : display_(display) {}

void TQtMediaPlayer::Load() {
  if (player_) return;
  PreferInProcessBackend();
  video_ = new QVideoWidget(display_);
  player_ = std::make_unique<QMediaPlayer>();
  // An audio output without a device crashes the back end.
  if (HasAudioOutput()) {
    audio_ = std::make_unique<QAudioOutput>();
    player_->setAudioOutput(audio_.get());
  }
  player_->setVideoOutput(video_);
  video_->hide();
  // Applies the rectangle that was set before the widget existed.
  SetDisplayRect(displayRect_);
}

// Members are destroyed in reverse order, so player_ goes before the audio_ it plays through. The
// widget is not deleted here, as it belongs to the display.
TQtMediaPlayer::~TQtMediaPlayer() {
  if (!player_) return;
  player_->stop();
  if (video_ != nullptr) player_->setVideoOutput(nullptr);
}

bool TQtMediaPlayer::Open(const AnsiString& fileName) {
  if (fileName.empty()) return false;
  Load();
  QEventLoop loop;
  bool failed = false;
  const auto loaded = QObject::connect(player_.get(), &QMediaPlayer::mediaStatusChanged, &loop,
                                       [&](QMediaPlayer::MediaStatus status) {
                                         if (status == QMediaPlayer::LoadedMedia) loop.quit();
                                         if (status == QMediaPlayer::InvalidMedia) {
                                           failed = true;
                                           loop.quit();
                                         }
                                       });
  const auto error = QObject::connect(player_.get(), &QMediaPlayer::errorOccurred, &loop, [&] {
    failed = true;
    loop.quit();
  });
  // The loop is the timer's context: when Open returns earlier, the loop's end drops this
  // callback, which would otherwise write to locals that are gone.
  QTimer::singleShot(OpenTimeoutMs, &loop, [&] {
    failed = true;
    loop.quit();
  });
  // The handlers are connected before this call so that no status change is missed. When loading
  // has ended by the time it returns, the loop must not start: a quit before exec has no effect,
  // and the wait would last until the time-out.
  player_->setSource(QUrl::fromLocalFile(QString::fromStdString(NativePath(fileName))));
  if (player_->mediaStatus() == QMediaPlayer::LoadingMedia) loop.exec();
  // Close changes the source, which would otherwise set off these handlers again.
  QObject::disconnect(loaded);
  QObject::disconnect(error);
  failed = failed || player_->mediaStatus() != QMediaPlayer::LoadedMedia;
  if (failed) {
    Close();
    return false;
  }
  if (video_ != nullptr) video_->setVisible(player_->hasVideo());
  return true;
}

void TQtMediaPlayer::Play() {
  if (player_) player_->play();
}

void TQtMediaPlayer::Pause() {
  if (player_) player_->pause();
}

void TQtMediaPlayer::Stop() {
  if (player_) player_->stop();
}

void TQtMediaPlayer::Close() {
  if (!player_) return;
  player_->stop();
  // The empty source also makes Length answer 0.
  player_->setSource(QUrl());
  if (video_ != nullptr) video_->hide();
}

int TQtMediaPlayer::Position() const {
  if (!player_) return 0;
  // At the end the length itself is the answer, whatever position the player reports. Before it
  // the smaller value counts, so Position never exceeds Length.
  if (player_->mediaStatus() == QMediaPlayer::EndOfMedia) return Length();
  return std::min(Milliseconds(player_->position()), Length());
}

int TQtMediaPlayer::Length() const {
  if (!player_ || player_->source().isEmpty()) return 0;
  return Milliseconds(player_->duration());
}

void TQtMediaPlayer::SetDisplayRect(const TRect& rect) {
  displayRect_ = rect;
  if (video_ != nullptr) video_->setGeometry(rect.Left, rect.Top, rect.Width(), rect.Height());
}
