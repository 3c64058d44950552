#pragma once
// The program's one message box: a word-wrapped text beside the symbol of its kind and one
// of four button sets, with Czech, Slovak or English captions by the interface language. One
// instance serves the whole run.

#include <QDialog>

#include "platform/text/ansi_string.h"

class QKeyEvent;
class QLabel;
class QPushButton;

class TFZprava : public QDialog {
  Q_OBJECT

 public:
  explicit TFZprava(QWidget* parent = nullptr);

  // kind: 0 question, 1 warning, 2 error, 3 information. buttons: 0 OK, 1 Yes/No/Cancel,
  // 2 Yes/No, 3 Yes/No/All. Answer: 0 OK or Yes, 1 No, 2 Cancel, 3 All. Esc gives the most
  // cautious answer of the set (No when there is no Cancel); closing the window gives
  // Cancel in set 1, No in sets 2 and 3. Out-of-range values count as information and OK.
  int Execute(const AnsiString& text, int kind, int buttons);

  int Buttons = 0;
  int Kind = 0;
  int Result = 0;
  // Window captions of the four kinds; the language loader replaces them.
  AnsiString QuestionCaption;
  AnsiString WarningCaption;
  AnsiString ErrorCaption;
  AnsiString InfoCaption;

  QLabel* LText;
  QLabel* Panel;  // the kind's symbol
  QPushButton* B1;
  QPushButton* B2;
  QPushButton* B3;

  void B1Click();
  void B2Click();
  void B3Click();
  // Lays the box out for the current text, kind, button set, language and screen.
  void FormShow();

  void setVisible(bool visible) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QPushButton* cancelButton_ = nullptr;
};

extern TFZprava* FZprava;
