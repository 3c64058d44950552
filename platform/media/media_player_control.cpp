/*
 * Lays out three buttons and sends their presses to the player. The clicked signals and direct
 * callers share one path, Click, which checks that the button is enabled, runs the operation and
 * then calls OnPostClick. Button maps each kind to its widget, and the enabled state lives in the
 * widgets themselves.
 */
#include "platform/media/media_player_control.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

#include "platform/media/qt_media_player.h"

namespace {

QToolButton* PlayerButton(QWidget* parent, QStyle::StandardPixmap icon) {
  // The parent owns the button and deletes it, which is why the control keeps plain pointers.
  auto* button = new QToolButton(parent);
  button->setIcon(parent->style()->standardIcon(icon));
  button->setAutoRaise(false);
  return button;
}

}  // namespace

TMediaPlayerControl::TMediaPlayerControl(QWidget* parent, QWidget* display, std::unique_ptr<TMediaPlayer> player)
    : QWidget(parent),
      player_(player ? std::move(player) : std::make_unique<TQtMediaPlayer>(display)),
      play_(PlayerButton(this, QStyle::SP_MediaPlay)),
      pause_(PlayerButton(this, QStyle::SP_MediaPause)),
      stop_(PlayerButton(this, QStyle::SP_MediaStop)) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(1);
  for (QToolButton* button : {play_, pause_, stop_}) row->addWidget(button);
  // Passing this as the context ends the connection when the control is destroyed.
  connect(play_, &QToolButton::clicked, this, [this] { Click(TMPBtnType::btPlay); });
  connect(pause_, &QToolButton::clicked, this, [this] { Click(TMPBtnType::btPause); });
  connect(stop_, &QToolButton::clicked, this, [this] { Click(TMPBtnType::btStop); });
}

TMediaPlayerControl::~TMediaPlayerControl() = default;

QToolButton* TMediaPlayerControl::Button(TMPBtnType button) const {
  switch (button) {
    case TMPBtnType::btPlay:
      return play_;
    case TMPBtnType::btPause:
      return pause_;
    case TMPBtnType::btStop:
      return stop_;
  }
  // Reached only by a value outside the enumeration. SetEnabledButtons and IsButtonEnabled use the
  // result unchecked, so a new kind of button needs its case above.
  return nullptr;
}

void TMediaPlayerControl::SetEnabledButtons(const std::set<TMPBtnType>& buttons) {
  // Goes through all three, so a button left out of the set is disabled and an empty set disables
  // the whole row.
  for (TMPBtnType button : {TMPBtnType::btPlay, TMPBtnType::btPause, TMPBtnType::btStop})
    Button(button)->setEnabled(buttons.contains(button));
}

bool TMediaPlayerControl::IsButtonEnabled(TMPBtnType button) const { return Button(button)->isEnabled(); }

void TMediaPlayerControl::Click(TMPBtnType button) {
  // A direct call on a disabled button does nothing either, and the form is not told.
  if (!IsButtonEnabled(button)) return;
  switch (button) {
    case TMPBtnType::btPlay:
      Play();
      break;
    case TMPBtnType::btPause:
      Pause();
      break;
    case TMPBtnType::btStop:
      Stop();
      break;
  }
  // The form may leave the handler unset; calling an empty std::function would throw.
  if (OnPostClick) OnPostClick(button);
}
