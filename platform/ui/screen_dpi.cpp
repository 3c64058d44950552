/*
 * Reports the override while it is above zero, otherwise the screen's logical dots per inch
 * rounded to the nearest integer, or 96 without a screen.
 */
#include "platform/ui/screen_dpi.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace {
int overridePpi = 0;
}

int ScreenPixelsPerInch(const QWidget* widget) {
  if (overridePpi > 0) return overridePpi;
  const QScreen* screen = widget != nullptr ? widget->screen() : QGuiApplication::primaryScreen();
  return screen != nullptr ? static_cast<int>(std::lround(screen->logicalDotsPerInch())) : 96;
}

void SetScreenPixelsPerInchOverride(int pixelsPerInch) { overridePpi = pixelsPerInch; }
