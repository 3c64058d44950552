/*
 * Start sets the window and full opacity, Tick lowers it until it answers false, and Finish frees
 * a window still serving as the splash.
 */
#include "shell/splash_fade.h"

#include <QApplication>

void TSplashFade::Start(QWidget* splash) {
  window_ = splash;
  alpha_ = Opaque;
  if (splash != nullptr) splash->setWindowOpacity(1.0);
}

bool TSplashFade::InSplashRole() const {
  return window_ != nullptr && window_->windowFlags().testFlag(Qt::WindowStaysOnTopHint) && !window_->isModal() &&
         QApplication::activeModalWidget() != window_;
}

bool TSplashFade::Tick() {
  if (window_ == nullptr) return false;
  if (!InSplashRole()) {
    window_->setWindowOpacity(1.0);
    return false;
  }
  // From 255, 25 ticks answer true and leave 5; the next finds 5 <= 10 and ends the fade.
  if (alpha_ <= Step) return false;
  alpha_ -= Step;
  window_->setWindowOpacity(alpha_ / static_cast<double>(Opaque));
  return true;
}

void TSplashFade::Finish() {
  if (window_ == nullptr) return;
  // Asked before window_ is cleared, since InSplashRole answers false for a null window.
  const bool splash = InSplashRole();
  QWidget* window = window_;
  window_ = nullptr;
  if (!splash) {
    window->setWindowOpacity(1.0);
    return;
  }
  window->setWindowFlag(Qt::WindowStaysOnTopHint, false);
  delete window;
}
