// The start-up timer fading the splash out: the splash is freed at the end, but the same
// window shown as the about box meanwhile is never faded further or freed.

#include <gtest/gtest.h>

#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <functional>

#include "platform/ui/modal.h"
#include "shell/splash_fade.h"
#include "tests/shell/shell_fixture.h"

namespace {

class SplashFade : public ShellTest {
 protected:
  // A window shown as the splash is: stay-on-top, opaque, handed to the main window's fade.
  QPointer<QDialog> ShowSplash() {
    auto* about = new QDialog;
    about->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    about->show();
    Window().Splash.Start(about);
    return about;
  }
};

TEST_F(SplashFade, TheSplashFadesInTwentyFiveTicksAndIsFreedAtTheNext) {
  InstallSeamMaps();
  TForm1& form = Window();
  form.show();
  const QPointer<QDialog> splash = ShowSplash();
  for (int tick = 1; tick <= 25; ++tick) {
    form.TUvodTimer();
    ASSERT_NE(splash, nullptr) << tick;
    EXPECT_EQ(form.Splash.Alpha(), 255 - 10 * tick);
    EXPECT_DOUBLE_EQ(splash->windowOpacity(), form.Splash.Alpha() / 255.0);
    EXPECT_EQ(form.TUvod->interval(), 50);
  }
  EXPECT_EQ(form.WorkingMap, nullptr);
  AnswerOpenMaps({106});
  form.TUvodTimer();
  EXPECT_EQ(splash, nullptr);
  EXPECT_EQ(form.Splash.Window(), nullptr);
  EXPECT_FALSE(form.TUvod->isActive());
  // After the fade, the start-up opens the maps chosen in the open-map dialog.
  ASSERT_NE(form.WorkingMap, nullptr);
  EXPECT_EQ(form.WorkingMap->ID, 106);
}

// The about box takes the splash's window: shown in the normal style, or shown modally.
TEST_F(SplashFade, TheAboutBoxShownDuringTheFadeOutlivesTheTimer) {
  const std::function<void(QDialog&)> takeOver[] = {
      [](QDialog& about) { about.setWindowFlag(Qt::WindowStaysOnTopHint, false); },
      [](QDialog& about) { about.setWindowModality(Qt::ApplicationModal); },
  };
  for (const auto& becomeAboutBox : takeOver) {
    window.reset();
    TForm1& form = Window();
    form.show();
    const QPointer<QDialog> about = ShowSplash();
    for (int tick = 0; tick < 5; ++tick) form.TUvodTimer();
    becomeAboutBox(*about);
    {
      // The timer keeps ticking while the about box is open.
      TModalHookScope hook([&](QDialog& shown) {
        ASSERT_EQ(&shown, about.data());
        for (int tick = 0; tick < 30; ++tick) form.TUvodTimer();
        ASSERT_NE(about, nullptr);
        EXPECT_DOUBLE_EQ(about->windowOpacity(), 1.0);
        EXPECT_TRUE(about->isVisible());
        shown.accept();
      });
      ExecuteModal(*about);
    }
    ASSERT_NE(about, nullptr);
    for (int tick = 0; tick < 30; ++tick) form.TUvodTimer();
    ASSERT_NE(about, nullptr);
    EXPECT_FALSE(form.TUvod->isActive());
    delete about.data();
  }
}

}  // namespace
