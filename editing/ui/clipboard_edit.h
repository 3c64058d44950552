#pragma once
// The system clipboard through a hidden one-line edit, the workbench's ESchranka: a record is
// written into the edit, selected whole and copied; a paste empties the edit and pastes the
// clipboard's text into it. The edit holds UTF-16; the records outside it are Windows-1250.

#include "editing/clipboard_text.h"

class QLineEdit;
class QWidget;

class TEditClipboard : public TClipboardText {
 public:
  // carrier is not owned and must outlive this object.
  explicit TEditClipboard(QLineEdit& carrier) : carrier_(carrier) {}

  void Copy(const AnsiString& text) override;
  AnsiString Paste() override;

  // A carrier as the workbench keeps it: hidden, named "ESchranka", without a length limit.
  static QLineEdit* NewCarrier(QWidget* parent);

 private:
  QLineEdit& carrier_;
};
