#pragma once
// Making the settings dialog's components: captions written as UTF-8 in the code, and the
// object name and "Tag" by which the language file and the state store find each one.

#include <QString>

inline QString Utf8Text(const char* utf8) { return QString::fromUtf8(utf8); }

template <class T>
T* Named(T* component, const QString& name, int tag = 0) {
  component->setObjectName(name);
  component->setProperty("Tag", tag);
  return component;
}

template <class T>
T* Named(T* component, const char* name, int tag = 0) {
  return Named(component, QString::fromLatin1(name), tag);
}
