#pragma once
// Where the program's file dialogs start.

#include <QString>

#include "platform/text/ansi_string.h"

// The remembered folder while it exists, else the maps folder of the preferences (the
// default maps folder before they are made); never the folder the program was started from.
QString StartFolder(const AnsiString& remembered);
