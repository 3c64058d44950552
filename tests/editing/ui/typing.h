/*
 * Builds Qt key events and delivers them straight to the given widget with sendEvent, so its key
 * handlers have run by the time a call returns, with no need for focus.
 */
#pragma once
// Keys typed into a widget as the keyboard would send them.

#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

// Each character travels as the event's text under an unknown key code, so handlers that look at
// the key code won't recognise it.
inline void TypeText(QWidget& target, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(&target, &press);
  }
}

inline void PressKey(QWidget& target, Qt::Key key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QCoreApplication::sendEvent(&target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QCoreApplication::sendEvent(&target, &release);
}
