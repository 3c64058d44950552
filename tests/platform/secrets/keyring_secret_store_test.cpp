// The keyring back end against the real Secret Service daemon: a private session bus and a
// keyring daemon on it, both started by the test in a scratch folder and ended by it. The
// test is skipped, with its reason, only when the daemons cannot be started here.

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <filesystem>
#include <iostream>

#include "platform/secrets/keychain_secret_store.h"
#include "tests/platform/files/environment_override.h"
#include "tests/platform/files/scratch_folder.h"

namespace {

class KeyringTest : public testing::Test {
 protected:
  void SetUp() override {
    const std::filesystem::path root(dir_.Path());
    std::filesystem::create_directories(root / "run");
    std::filesystem::permissions(root / "run", std::filesystem::perms::owner_all);
    environment_.Set("HOME", dir_ / "");
    environment_.Set("XDG_RUNTIME_DIR", dir_ / "run");
    environment_.Set("XDG_DATA_HOME", dir_ / "data");
    environment_.Set("XDG_CONFIG_HOME", dir_ / "config");

    bus_.setProgram("dbus-daemon");
    bus_.setArguments({"--session", "--nofork", "--print-address=1",
                       QString::fromStdString("--address=unix:path=" + (root / "bus").string())});
    bus_.start();
    if (!bus_.waitForStarted(5000) || !bus_.waitForReadyRead(5000)) {
      reason_ = "dbus-daemon could not be started";
      return;
    }
    const QString address = QString::fromUtf8(bus_.readLine()).trimmed();
    environment_.Set("DBUS_SESSION_BUS_ADDRESS", address.toStdString());

    keyring_.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    // The unlock password of the new login keyring comes on its input.
    keyring_.setProgram("sh");
    keyring_.setArguments(
        {"-c", "printf test | exec gnome-keyring-daemon --foreground --unlock --components=secrets"});
    keyring_.setStandardOutputFile(QProcess::nullDevice());
    keyring_.setStandardErrorFile(QString::fromStdString((root / "keyring.log").string()));
    keyring_.start();
    if (!keyring_.waitForStarted(5000)) {
      reason_ = "gnome-keyring-daemon could not be started";
      return;
    }
    for (int i = 0; i < 100 && !SecretsServed(); ++i) QThread::msleep(50);
    if (!SecretsServed()) reason_ = "the keyring daemon did not offer the Secret Service on the private bus";
  }

  void TearDown() override {
    for (QProcess* process : {&keyring_, &bus_}) {
      if (process->state() == QProcess::NotRunning) continue;
      process->terminate();
      if (!process->waitForFinished(3000)) process->kill();
      process->waitForFinished(3000);
    }
  }

  static bool SecretsServed() {
    QProcess ask;
    ask.start("dbus-send",
              {"--session", "--dest=org.freedesktop.DBus", "--print-reply", "/org/freedesktop/DBus",
               "org.freedesktop.DBus.NameHasOwner", "string:org.freedesktop.secrets"});
    return ask.waitForFinished(3000) && ask.exitCode() == 0 && ask.readAllStandardOutput().contains("true");
  }

  void SkipWithoutDaemons() {
    if (reason_.empty()) return;
    std::cout << "Skipped: " << reason_ << std::endl;
    GTEST_SKIP() << reason_;
  }

  TScratchFolder dir_;
  TEnvironmentOverride environment_;
  QProcess bus_;
  QProcess keyring_;
  std::string reason_;
};

TEST_F(KeyringTest, APasswordIsRememberedReadBackByteForByteAndRemoved) {
  SkipWithoutDaemons();
  if (IsSkipped()) return;
  TKeychainSecretStore keyring("SnehostopyTest");
  const AnsiString password = "taj\xE9n\xE9 heslo";
  EXPECT_TRUE(keyring.Write("FEmail/Heslo", password));
  EXPECT_EQ(keyring.Read("FEmail/Heslo"), password);
  // Another store on the same keyring finds it: it is the keyring's, not this object's.
  TKeychainSecretStore again("SnehostopyTest");
  EXPECT_EQ(again.Read("FEmail/Heslo"), password);
  EXPECT_EQ(again.Read("FLogin/Password"), std::nullopt);
  EXPECT_TRUE(keyring.Write("FEmail/Heslo", ""));
  EXPECT_EQ(again.Read("FEmail/Heslo"), std::nullopt);
}

TEST(KeyringAbsent, WithoutAKeyringAPasswordLastsForTheRunAndIsNotRemembered) {
  TScratchFolder dir;
  TEnvironmentOverride environment;
  // A bus address where nothing listens.
  environment.Set("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (dir / "nobus"));
  TKeychainSecretStore keyring("SnehostopyTest");
  EXPECT_FALSE(keyring.Write("FEmail/Heslo", "heslo"));
  EXPECT_EQ(keyring.Read("FEmail/Heslo"), AnsiString("heslo"));
}

}  // namespace
