#pragma once
// The player over Qt Multimedia: the picture in a video widget on the display given, the
// sound on the default output where there is one. Qt Multimedia is loaded at the first
// Open, not when the player is made: a window that never plays costs nothing.

#include <QPointer>
#include <QWidget>
#include <memory>

#include "platform/media/media_player.h"

class QAudioOutput;
class QMediaPlayer;

class TQtMediaPlayer : public TMediaPlayer {
 public:
  explicit TQtMediaPlayer(QWidget* display);
  ~TQtMediaPlayer() override;
  TQtMediaPlayer(const TQtMediaPlayer&) = delete;
  TQtMediaPlayer& operator=(const TQtMediaPlayer&) = delete;

  bool Open(const AnsiString& fileName) override;
  void Play() override;
  void Pause() override;
  void Stop() override;
  void Close() override;
  int Position() const override;
  int Length() const override;
  void SetDisplayRect(const TRect& rect) override;

  // How long Open waits for the medium to load.
  static constexpr int OpenTimeoutMs = 5000;

 private:
  void Load();

  QWidget* display_;
  TRect displayRect_;
  QPointer<QWidget> video_;  // a video widget owned by the display, which may go first
  std::unique_ptr<QAudioOutput> audio_;
  std::unique_ptr<QMediaPlayer> player_;
};

// Whether the system has a sound output; without one the player plays no sound and media of
// sound only do not advance.
bool HasAudioOutput();
