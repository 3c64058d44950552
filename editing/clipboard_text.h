#pragma once
// The system clipboard as the element commands see it: plain text in the model's 8-bit
// encoding. The program's one is carried by the workbench's hidden edit
// (editing/ui/clipboard_edit.h); tests keep the text in memory.

#include "platform/text/ansi_string.h"

class TClipboardText {
 public:
  virtual ~TClipboardText() = default;
  // Puts text on the clipboard in place of what it held.
  virtual void Copy(const AnsiString& text) = 0;
  // What the clipboard holds as text; empty when it holds none.
  virtual AnsiString Paste() = 0;
};
