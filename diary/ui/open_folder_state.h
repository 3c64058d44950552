#pragma once
// The open dialog's starting folder of a diary dialog, kept under "AdresarOtevreni" in the
// dialog's own section of the form-state store.

#include <string_view>

#include "platform/text/ansi_string.h"

class TFormStateSteps;

// folder must outlive the steps (a member of the form that registers them).
void RegisterOpenFolderState(TFormStateSteps& steps, std::string_view section, AnsiString& folder);
