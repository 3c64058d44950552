/*
 * A store over a map, where remembers_ changes only what Write returns: the secret is kept or
 * erased either way.
 */
#include "platform/secrets/secret_store.h"

bool TMemorySecretStore::Write(const AnsiString& key, const AnsiString& secret) {
  if (secret.empty())
    secrets_.erase(key);
  else
    secrets_[key] = secret;
  return remembers_;
}

std::optional<AnsiString> TMemorySecretStore::Read(const AnsiString& key) {
  const auto it = secrets_.find(key);
  if (it == secrets_.end()) return std::nullopt;
  return it->second;
}
