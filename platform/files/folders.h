#pragma once
// Where the platform keeps things. Every folder text ends with "/"; a folder that cannot be
// found, or that Windows-1250 cannot name, is the empty text.

#include "platform/text/ansi_string.h"

// The folder of the running program file (the current folder when the system will not say).
AnsiString ExecutableFolder();
// Per-user application data: $XDG_DATA_HOME, else ~/.local/share.
AnsiString UserDataFolder();
// Application data for all users: /usr/local/share/.
AnsiString CommonDataFolder();
// Per-user configuration: $XDG_CONFIG_HOME, else ~/.config.
AnsiString UserConfigFolder();
// A private folder (mode 0700) under $TMPDIR (else /tmp), made at the first call and used
// for the whole run; it is removed with its contents when the process exits normally.
AnsiString PrivateTempFolder();
// Removes the private folders that runs of this user left when they were killed: those so
// named whose process is gone. Nothing else in the temporary folders is touched.
void RemoveAbandonedTempFolders();
