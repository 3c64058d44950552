#pragma once
// The resolution forms lay themselves out by: sizes are given at 96 dots per inch and scaled
// by the monitor's pixels per inch. Qt already scales whole widgets on high-density screens,
// where this reports 96; tests set the value they want to lay out for.

class QWidget;

// The logical pixels per inch of the screen that shows widget (or the primary screen).
int ScreenPixelsPerInch(const QWidget* widget);
// Replaces what ScreenPixelsPerInch reports, for tests; 0 gives the screen's value again.
void SetScreenPixelsPerInchOverride(int pixelsPerInch);

// A 96-dpi size at ppi, in integer arithmetic (truncated).
constexpr int ScaleFrom96(int value, int pixelsPerInch) { return value * pixelsPerInch / 96; }
