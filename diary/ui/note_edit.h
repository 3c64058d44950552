#pragma once
// The description memo of the diary's dialogs: at most 256 characters, typed or pasted, and
// Enter not taken (it belongs to the dialog's default button).

class QPlainTextEdit;

class QString;

void MakeNoteEdit(QPlainTextEdit& memo);
// A note read from a file may be longer; it is kept whole, only not lengthened.
void SetNoteText(QPlainTextEdit& memo, const QString& text);
