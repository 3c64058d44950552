#pragma once
// How map operations ask the user something: the text, kind (0 question, 1 warning, 2 error,
// 3 information) and button set (0 OK, 1 Yes/No/Cancel, 2 Yes/No, 3 Yes/No/All) of the
// program's message box, and the answer (0 OK or Yes, 1 No, 2 Cancel, 3 All). The caller
// passes its message box, so the operations need no widgets and a test can answer.

#include <functional>

#include "platform/text/ansi_string.h"

using TMessageBoxCall = std::function<int(const AnsiString& text, int kind, int buttons)>;
