#pragma once
// Naming a form's components the way the language loader, the edition switches and the
// window-state store find them, and switching components that may not exist: a command whose
// code is not part of the program has a null component, which these pass over.

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QWidget>

// The component's name and its integer property "Tag" (0 unless told).
template <class T>
T* Named(T* component, const char* name, int tag = 0) {
  component->setObjectName(QString::fromLatin1(name));
  component->setProperty("Tag", tag);
  return component;
}

inline void SetEnabled(QAction* item, bool enabled) {
  if (item != nullptr) item->setEnabled(enabled);
}
inline void SetEnabled(QMenu* item, bool enabled) {
  if (item != nullptr) item->menuAction()->setEnabled(enabled);
}
inline void SetEnabled(QWidget* control, bool enabled) {
  if (control != nullptr) control->setEnabled(enabled);
}
inline void SetVisible(QAction* item, bool visible) {
  if (item != nullptr) item->setVisible(visible);
}
inline void SetVisible(QMenu* item, bool visible) {
  if (item != nullptr) item->menuAction()->setVisible(visible);
}
inline void SetVisible(QWidget* control, bool visible) {
  if (control != nullptr) control->setVisible(visible);
}

inline bool IsEnabled(const QAction* item) { return item != nullptr && item->isEnabled(); }
inline bool IsEnabled(const QMenu* item) { return item != nullptr && item->menuAction()->isEnabled(); }
inline bool IsChecked(const QAction* item) { return item != nullptr && item->isChecked(); }
inline bool IsVisible(const QAction* item) { return item != nullptr && item->isVisible(); }
inline bool IsVisible(const QMenu* item) { return item != nullptr && item->menuAction()->isVisible(); }

// Each of the components (menu items, menus, controls) enabled or disabled, shown or hidden.
template <class... T>
void SetEnabledAll(bool enabled, T*... components) {
  (SetEnabled(components, enabled), ...);
}
template <class... T>
void SetVisibleAll(bool visible, T*... components) {
  (SetVisible(components, visible), ...);
}
