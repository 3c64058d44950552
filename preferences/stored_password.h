#pragma once
// The remembered passwords of the mail and diary dialogs ("Heslo", "Password"): kept in the
// secret store under "<section>/<key>", never in the settings file. A value an older version
// left in the settings file, scrambled, is read once, moved to the secret store and erased.

#include "platform/secrets/secret_store.h"
#include "platform/settings/reg_ini_file.h"

// The password, or the empty text when none is remembered, leaving an older value where it is
// (the next WriteStoredPassword moves it).
AnsiString PeekStoredPassword(const TRegIniFile& store, const AnsiString& section, const AnsiString& key,
                              TSecretStore& secrets);
// The password, or the empty text when none is remembered.
AnsiString ReadStoredPassword(TRegIniFile& store, const AnsiString& section, const AnsiString& key,
                              TSecretStore& secrets);
// False when the password could not be remembered beyond this run (no keyring).
bool WriteStoredPassword(TRegIniFile& store, const AnsiString& section, const AnsiString& key,
                         const AnsiString& password, TSecretStore& secrets);
