/*
 * Stores the text and calls OnChange only when it differs, while a user's edit calls OnUserChange
 * even when it does not.
 */
#include "platform/ui/combo_box.h"

void TComboBox::SetText(const AnsiString& text) {
  if (text == text_) return;
  text_ = text;
  if (OnChange) OnChange(*this);
}

void TComboBox::UserChangedText(const AnsiString& text) {
  SetText(text);
  if (OnUserChange) OnUserChange(*this);
}
