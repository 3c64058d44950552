#pragma once
// The program's windows other than the main window: made once, owned by the main window
// (Form1, which must exist), and reached through their global pointers.

class TRegIniFile;

// Every window in its order of creation; each constructor runs before the next window is
// made, and the settings dialog, holder of the preferences, precedes the windows reading them.
void CreateProgramForms(const TRegIniFile& store);
// The global pointers emptied once the main window has freed the windows.
void ForgetProgramForms();
