#pragma once
// What the three batch import dialogs share beyond their file list: the message of a file
// that ended a run, the saved open folder, and combo boxes filled from a name table with
// pictograms of the program's icon list.

#include <optional>
#include <span>
#include <string_view>

#include "gps/batch_import.h"
#include "platform/text/ansi_string.h"

class QComboBox;
class TFormStateSteps;
class TImageList;
class TMessageTexts;

// The section's "ChybaSouboru" text with the file for its first "#" and the line for the
// second, as an error message.
void ShowImportFault(const TMessageTexts& messages, const TImportFault& fault);

// "AdresarOtevreni" of the section; folder must outlive the steps.
void RegisterImportFolderState(TFormStateSteps& steps, std::string_view section, AnsiString& folder);

// One item per name; item i shows icon firstIcon + i of icons when that is 0 or more and
// icons is given.
void FillNameCombo(QComboBox& combo, std::span<const AnsiString> names, const TImageList* icons, int firstIcon);
