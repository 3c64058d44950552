/*
 * Limits a note to a set length by cutting the text after each change, and keeps Enter away from
 * the memo.
 */
#include "diary/ui/note_edit.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <algorithm>

namespace {

constexpr int kMaxNoteLength = 256;
constexpr const char* kLimit = "NoteLimit";

class TEnterFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
  }
};

}  // namespace

void MakeNoteEdit(QPlainTextEdit& memo) {
  memo.setTabChangesFocus(true);
  memo.installEventFilter(new TEnterFilter(&memo));
  QObject::connect(&memo, &QPlainTextEdit::textChanged, &memo, [&memo] {
    const QString text = memo.toPlainText();
    // A 300-character note loaded by SetNoteText raises the limit to 300; a shorter one leaves it
    // at 256.
    const int limit = std::max(kMaxNoteLength, memo.property(kLimit).toInt());
    if (text.size() <= limit) return;
    // Without the blocker, setPlainText would call this handler again.
    const QSignalBlocker quiet(&memo);
    memo.setPlainText(text.left(limit));
    memo.moveCursor(QTextCursor::End);
  });
}

void SetNoteText(QPlainTextEdit& memo, const QString& text) {
  const QSignalBlocker quiet(&memo);
  // Stored first, so that the limit already fits the new text.
  memo.setProperty(kLimit, static_cast<int>(text.size()));
  memo.setPlainText(text);
}
