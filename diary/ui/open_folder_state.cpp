/*
 * Ties a folder string to the form-state store: the read step fills it, keeping its current value
 * as the default, and the write step saves it.
 */
#include "diary/ui/open_folder_state.h"

#include "preferences/form_state_steps.h"

void RegisterOpenFolderState(TFormStateSteps& steps, std::string_view section, AnsiString& folder) {
  const AnsiString name(section);
  steps.RegisterRead(section, [name, &folder](const TRegIniFile& store) {
    folder = store.ReadString(name, "AdresarOtevreni", folder);
  });
  steps.RegisterWrite(section, [name, &folder](TRegIniFile& store) { store.WriteString(name, "AdresarOtevreni", folder); });
}
