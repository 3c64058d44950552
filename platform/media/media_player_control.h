#pragma once
// The player control of a form: a row of buttons (Play, Pause, Stop) over a player. A button
// press runs its operation on the player and then tells the form which button it was. The
// form enables the buttons itself; nothing enables them on its own, and the medium is not
// rewound at its end.

#include <QWidget>
#include <functional>
#include <memory>
#include <set>

#include "platform/media/media_player.h"

class QToolButton;

enum class TMPBtnType { btPlay, btPause, btStop };

class TMediaPlayerControl : public QWidget {
  Q_OBJECT

 public:
  // Null player: the Qt Multimedia player, showing its picture on display.
  TMediaPlayerControl(QWidget* parent, QWidget* display, std::unique_ptr<TMediaPlayer> player = nullptr);
  ~TMediaPlayerControl() override;

  AnsiString FileName;  // the medium Open opens

  bool Open() { return player_->Open(FileName); }
  void Play() { player_->Play(); }
  void Pause() { player_->Pause(); }
  void Stop() { player_->Stop(); }
  void Close() { player_->Close(); }
  int Position() const { return player_->Position(); }
  int Length() const { return player_->Length(); }
  void SetDisplayRect(const TRect& rect) { player_->SetDisplayRect(rect); }

  void SetEnabledButtons(const std::set<TMPBtnType>& buttons);
  bool IsButtonEnabled(TMPBtnType button) const;
  // What a press of the button does: its operation, then OnPostClick.
  void Click(TMPBtnType button);
  QToolButton* Button(TMPBtnType button) const;

  std::function<void(TMPBtnType)> OnPostClick;

 private:
  std::unique_ptr<TMediaPlayer> player_;
  QToolButton* play_;
  QToolButton* pause_;
  QToolButton* stop_;
};
