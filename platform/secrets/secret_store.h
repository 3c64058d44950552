#pragma once
// Remembered passwords, kept apart from the settings file: in the desktop's keyring, or, for
// tests and where there is none, in memory for the run.

#include <map>
#include <optional>

#include "platform/text/ansi_string.h"

class TSecretStore {
 public:
  virtual ~TSecretStore() = default;
  // False when the secret could not be remembered beyond this run (it is still kept for the
  // run); an empty secret removes the key.
  virtual bool Write(const AnsiString& key, const AnsiString& secret) = 0;
  // Empty when nothing is stored under the key.
  virtual std::optional<AnsiString> Read(const AnsiString& key) = 0;
};

// Secrets for the run only; Write always says they were not remembered unless told to.
class TMemorySecretStore : public TSecretStore {
 public:
  explicit TMemorySecretStore(bool remembers = false) : remembers_(remembers) {}
  bool Write(const AnsiString& key, const AnsiString& secret) override;
  std::optional<AnsiString> Read(const AnsiString& key) override;

 private:
  bool remembers_;
  std::map<AnsiString, AnsiString> secrets_;
};
