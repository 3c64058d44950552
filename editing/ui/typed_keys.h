#pragma once
// The character a key event types, and a key filter's answer applied to a line edit.

#include <QKeyEvent>
#include <QLineEdit>

// The typed character (Unicode code point); 0 when the key types none.
inline char32_t TypedKey(const QKeyEvent& event) {
  const QList<uint> code = event.text().toUcs4();
  return code.isEmpty() ? 0 : static_cast<char32_t>(code.first());
}

// A filter's answer for a line edit: the key kept, replaced or dropped; true when handled.
inline bool FilterKey(QLineEdit& edit, char32_t typed, char32_t passed) {
  if (passed == 0) return true;
  if (passed == typed) return false;
  edit.insert(QString::fromUcs4(&passed, 1));
  return true;
}

// The text a typed character is added to: the edit's text without its selection.
inline QString TextKeptByTyping(const QLineEdit& edit) {
  QString kept = edit.text();
  if (edit.hasSelectedText()) kept.remove(edit.selectionStart(), edit.selectedText().size());
  return kept;
}
