#pragma once
// Secrets in the desktop keyring (the Secret Service over the session bus) through QtKeychain.
// Each call waits for the keyring's answer. When there is no keyring, or it refuses, a secret
// is kept in memory for the run and Write says it was not remembered.

#include "platform/secrets/secret_store.h"

// The keyring service under which the program's secrets are filed.
inline const AnsiString ProgramKeyringService = "Snehostopy";

class TKeychainSecretStore : public TSecretStore {
 public:
  explicit TKeychainSecretStore(const AnsiString& service) : service_(service) {}
  bool Write(const AnsiString& key, const AnsiString& secret) override;
  std::optional<AnsiString> Read(const AnsiString& key) override;

 private:
  AnsiString service_;
  // What the keyring could not take, for the rest of the run.
  TMemorySecretStore unsaved_;
};

// The program's store: the keyring unless a test set another.
TSecretStore& ProgramSecrets();
// Null puts the keyring back.
void SetProgramSecrets(TSecretStore* store);
