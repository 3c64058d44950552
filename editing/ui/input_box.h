#pragma once
// A one-line question: a caption, a prompt and an edit with a proposed text, OK and Storno.

#include <QDialog>
#include <optional>

#include "platform/text/ansi_string.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TInputBox : public QDialog {
  Q_OBJECT

 public:
  TInputBox(const AnsiString& caption, const AnsiString& prompt, const AnsiString& text, QWidget* parent = nullptr);

  QLabel* LPrompt;
  QLineEdit* EText;
  QPushButton* BOK;
  QPushButton* BStorno;
};

// The text given back after OK; none after Storno or the close box.
std::optional<AnsiString> InputBox(const AnsiString& caption, const AnsiString& prompt, const AnsiString& text,
                                   QWidget* parent);
