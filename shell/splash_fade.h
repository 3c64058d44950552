#pragma once
// The start-up splash fading out: the about box, shown as the splash in the stay-on-top
// style, loses 10 of its 255 steps of opacity per tick and is freed at the end.
//
// The same window serves as the about box. Once it has left the splash role (the about box
// shows it in the normal style, or it is shown modally), the fade stops at once, the window
// is made opaque again and it is never freed here: it belongs to the about box from then on.

#include <QPointer>
#include <QWidget>

class TSplashFade {
 public:
  // Opacity steps of 255, as the window's alpha value.
  static constexpr int Opaque = 255;
  static constexpr int Step = 10;

  // Takes over the fade of a window just shown as the splash, at full opacity.
  void Start(QWidget* splash);
  // The splash window; null before Start, once finished, or once the window was freed.
  QWidget* Window() const { return window_; }
  int Alpha() const { return alpha_; }
  // Whether the window still serves as the splash.
  bool InSplashRole() const;
  // One tick: lowers the opacity by Step while it is above Step and answers true; false when
  // the fade is over (or there is no splash, or the window left the splash role).
  bool Tick();
  // Ends the splash: a window still in the splash role gets the normal style and is freed;
  // one in another role is only made opaque.
  void Finish();

 private:
  QPointer<QWidget> window_;
  int alpha_ = Opaque;
};
