#pragma once
// A clipboard that keeps its text in memory, as another program may have left it.

#include "editing/clipboard_text.h"

class TMemoryClipboard : public TClipboardText {
 public:
  void Copy(const AnsiString& text) override { Text = text; }
  AnsiString Paste() override { return Text; }

  AnsiString Text;
};
