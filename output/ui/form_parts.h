#pragma once
// The components the web-page dialogs make alike: captions as UTF-8 in the code, the
// object name by which the language file and the state store find each one.

#include <QLabel>
#include <QSpinBox>

#include "preferences/ui/dialog_components.h"

inline QSpinBox* NamedSpin(const char* name, int min, int max, int value, QWidget* parent) {
  auto* spin = Named(new QSpinBox(parent), name);
  spin->setRange(min, max);
  spin->setValue(value);
  return spin;
}

inline QLabel* NamedLabel(const char* name, const char* caption, QWidget* parent) {
  return Named(new QLabel(Utf8Text(caption), parent), name);
}
