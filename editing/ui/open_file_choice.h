#pragma once
// The editors' open dialog "OD": one existing file chosen under a filter, starting in the
// folder of the last choice, which then becomes the chosen file's folder.

#include "platform/text/ansi_string.h"

class QWidget;

// The chosen file; empty when cancelled (the folder is then kept). Filters in Qt's form.
AnsiString ChooseOpenFile(QWidget* parent, const char* filter, AnsiString& folder);
