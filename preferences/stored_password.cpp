/*
 * Keeps remembered passwords in the secret store while still honouring a scrambled value in the
 * settings store. As long as such a value exists it takes precedence in both readers.
 * ReadStoredPassword and WriteStoredPassword remove it once the secret store has accepted a
 * password; PeekStoredPassword changes nothing.
 */
#include "preferences/stored_password.h"

#include "model/scramble_text.h"

namespace {

// The section is part of the name so that the same key in two sections stays two passwords.
AnsiString SecretKey(const AnsiString& section, const AnsiString& key) { return section + "/" + key; }

}  // namespace

AnsiString PeekStoredPassword(const TRegIniFile& store, const AnsiString& section, const AnsiString& key,
                              TSecretStore& secrets) {
  if (store.ValueExists(section, key)) return ScrambleText(store.ReadString(section, key, ""), ScrambleKey(store));
  return secrets.Read(SecretKey(section, key)).value_or(AnsiString());
}

AnsiString ReadStoredPassword(TRegIniFile& store, const AnsiString& section, const AnsiString& key,
                              TSecretStore& secrets) {
  if (store.ValueExists(section, key)) {
    const AnsiString password = PeekStoredPassword(store, section, key, secrets);
    // Erased only once the keyring holds it: without one the old value stays readable.
    if (secrets.Write(SecretKey(section, key), password)) {
      store.DeleteKey(section, key);
      store.Flush();
    }
    return password;
  }
  return secrets.Read(SecretKey(section, key)).value_or(AnsiString());
}

bool WriteStoredPassword(TRegIniFile& store, const AnsiString& section, const AnsiString& key,
                         const AnsiString& password, TSecretStore& secrets) {
  const bool remembered = secrets.Write(SecretKey(section, key), password);
  // The readers look in the settings store first, so an old value left there would hide the
  // password just written.
  if (remembered && store.ValueExists(section, key)) store.DeleteKey(section, key);
  return remembered;
}
