#pragma once
// How the editors' forms make their controls: named as the language file and the window-state
// store find them, with the VCL tag where it is not 0.

#include <QObject>
#include <QString>
#include <QVariant>

inline QString Utf8Text(const char* utf8) { return QString::fromUtf8(utf8); }

template <class T>
T* Named(T* control, const char* name, int tag = 0) {
  control->setObjectName(name);
  if (tag != 0) control->setProperty("Tag", tag);
  return control;
}
