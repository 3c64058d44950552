#pragma once
// The text of an editable combo box as logic sets and reads it; a widget shows it and
// reports the user's edits back.

#include <functional>

#include "platform/text/ansi_string.h"

class TComboBox {
 public:
  const AnsiString& Text() const { return text_; }
  // Tells the widget only when the text is new.
  void SetText(const AnsiString& text);

  // What a widget calls when its user changed the text: the text is taken and OnUserChange runs.
  void UserChangedText(const AnsiString& text);

  // After every change of the text, with the box; the widget's binding uses it.
  std::function<void(const TComboBox&)> OnChange;
  // After the user changed the text.
  std::function<void(const TComboBox&)> OnUserChange;

 private:
  AnsiString text_;
};
