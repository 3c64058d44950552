/*
 * Files secrets through QtKeychain jobs, which Run makes synchronous with a local event loop. A
 * secret the keyring refuses goes to unsaved_, and Read looks there first, so it wins over an
 * older one still in the keyring. Once the keyring accepts a value, Write clears the copy in
 * memory, which would otherwise hide it.
 */
#include "platform/secrets/keychain_secret_store.h"

#include <qt6keychain/keychain.h>
#include <QEventLoop>

namespace {

TSecretStore* chosen = nullptr;

QString ToQ(const AnsiString& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Runs the job to its end.
void Run(QKeychain::Job& job) {
  // The job is a local variable of the caller, so it must not delete itself when finished.
  job.setAutoDelete(false);
  // Never a plain-text file in place of the keyring.
  job.setInsecureFallback(false);
  QEventLoop loop;
  QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
  job.start();
  loop.exec();
}

}  // namespace

bool TKeychainSecretStore::Write(const AnsiString& key, const AnsiString& secret) {
  if (secret.empty()) {
    QKeychain::DeletePasswordJob job(ToQ(service_));
    job.setKey(ToQ(key));
    Run(job);
    unsaved_.Write(key, secret);
    // A key that was not there counts as removed.
    return job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound;
  }
  QKeychain::WritePasswordJob job(ToQ(service_));
  job.setKey(ToQ(key));
  // Binary data keeps the bytes as they are, without a text conversion.
  job.setBinaryData(QByteArray(secret.data(), static_cast<qsizetype>(secret.size())));
  Run(job);
  if (job.error() == QKeychain::NoError) {
    unsaved_.Write(key, AnsiString());
    return true;
  }
  unsaved_.Write(key, secret);
  return false;
}

std::optional<AnsiString> TKeychainSecretStore::Read(const AnsiString& key) {
  if (std::optional<AnsiString> kept = unsaved_.Read(key)) return kept;
  QKeychain::ReadPasswordJob job(ToQ(service_));
  job.setKey(ToQ(key));
  Run(job);
  if (job.error() != QKeychain::NoError) return std::nullopt;
  const QByteArray bytes = job.binaryData();
  return AnsiString(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

TSecretStore& ProgramSecrets() {
  if (chosen != nullptr) return *chosen;
  static TKeychainSecretStore keyring(ProgramKeyringService);
  return keyring;
}

void SetProgramSecrets(TSecretStore* store) { chosen = store; }
