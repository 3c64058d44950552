// Remembered passwords: never in the settings file, an old scrambled one moved to the secret
// store once and erased, and kept in the file when there is no keyring to take it.

#include "preferences/stored_password.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "model/scramble_text.h"
#include "tests/preferences/settings_fixture.h"

namespace {

class StoredPassword : public SettingsTest {
 protected:
  // Reads the raw bytes on disk, so a password is found whatever section or key it might have
  // landed in.
  std::string FileText() const {
    std::ifstream file(StoreFile(), std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }
  // Opens the file anew at every call, so a check through it sees what has reached the disk and
  // not what another store object still holds.
  TRegIniFile Store() const { return TRegIniFile(RegistryKeyPath, StoreFile()); }
};

TEST_F(StoredPassword, APasswordGoesToTheSecretStoreAndNeverIntoTheFile) {
  // Constructed with true the store plays a lasting keyring and writing reports success; without
  // the argument it plays one that holds passwords for the run alone.
  TMemorySecretStore keyring(true);
  {
    TRegIniFile store = Store();
    store.WriteString("FEmail", "Login", "uzivatel");
    EXPECT_TRUE(WriteStoredPassword(store, "FEmail", "Heslo", "tajneheslo", keyring));
    ASSERT_TRUE(store.Flush());
  }
  EXPECT_EQ(FileText().find("tajneheslo"), std::string::npos);
  // The text search above would miss a scrambled copy, so the key itself must be absent as well.
  EXPECT_FALSE(Store().ValueExists("FEmail", "Heslo"));
  TRegIniFile store = Store();
  EXPECT_EQ(ReadStoredPassword(store, "FEmail", "Heslo", keyring), "tajneheslo");
  // A password that was never stored reads as an empty string.
  EXPECT_EQ(ReadStoredPassword(store, "FLogin", "Password", keyring), "");
}

TEST_F(StoredPassword, AnOldScrambledPasswordMigratesOnce) {
  TMemorySecretStore keyring(true);
  {
    TRegIniFile store = Store();
    // The scramble key is derived from the same store that later reads the value, as unscrambling
    // needs the same key.
    store.WriteString("FExport", "Password", ScrambleText("stareheslo", ScrambleKey(store)));
    ASSERT_TRUE(store.Flush());
  }
  const std::string before = FileText();
  {
    // Reading changes the file here, so the store must be writable. It is closed before the checks
    // below, which open the file again.
    TRegIniFile store = Store();
    EXPECT_EQ(ReadStoredPassword(store, "FExport", "Password", keyring), "stareheslo");
  }
  EXPECT_FALSE(Store().ValueExists("FExport", "Password")) << "erased from the file";
  EXPECT_NE(FileText(), before);
  // The keyring entry is named by section and key, joined with a slash.
  EXPECT_EQ(keyring.Read("FExport/Password"), AnsiString("stareheslo"));
  // The next run finds it in the keyring alone.
  TRegIniFile store = Store();
  EXPECT_EQ(ReadStoredPassword(store, "FExport", "Password", keyring), "stareheslo");
}

TEST_F(StoredPassword, WithoutAKeyringThePasswordLastsForTheRunAndTheOldValueStays) {
  TMemorySecretStore run;
  {
    TRegIniFile store = Store();
    // The false result tells the caller that the password will be gone after this run.
    EXPECT_FALSE(WriteStoredPassword(store, "FEmail", "Heslo", "jented", run)) << "said not remembered";
    store.WriteString("FLogin", "Heslo", ScrambleText("stare", ScrambleKey(store)));
    ASSERT_TRUE(store.Flush());
  }
  TRegIniFile store = Store();
  // Comes from the same memory store object that took it, as the file has no such key.
  EXPECT_EQ(ReadStoredPassword(store, "FEmail", "Heslo", run), "jented");
  EXPECT_FALSE(store.ValueExists("FEmail", "Heslo"));
  EXPECT_EQ(ReadStoredPassword(store, "FLogin", "Heslo", run), "stare");
  // The read returned the old password but had no lasting place to move it to, so erasing it would
  // have lost it for the next run.
  EXPECT_TRUE(Store().ValueExists("FLogin", "Heslo")) << "nothing lost without a keyring";
}

// A form reading its state at start-up only peeks; the next write moves the old value.
TEST_F(StoredPassword, APeekLeavesTheOldValueForTheNextWriteToMove) {
  TMemorySecretStore keyring(true);
  {
    TRegIniFile store = Store();
    store.WriteString("FExport", "Password", ScrambleText("stareheslo", ScrambleKey(store)));
    ASSERT_TRUE(store.Flush());
  }
  {
    // Being const, this store cannot be used to erase the old value.
    const TRegIniFile store = Store();
    EXPECT_EQ(PeekStoredPassword(store, "FExport", "Password", keyring), "stareheslo");
  }
  EXPECT_TRUE(Store().ValueExists("FExport", "Password"));
  {
    TRegIniFile store = Store();
    // Writing moves the password even when it is unchanged: the keyring takes it and the old
    // scrambled value is removed from the file.
    EXPECT_TRUE(WriteStoredPassword(store, "FExport", "Password", "stareheslo", keyring));
    ASSERT_TRUE(store.Flush());
  }
  EXPECT_FALSE(Store().ValueExists("FExport", "Password"));
  EXPECT_EQ(PeekStoredPassword(Store(), "FExport", "Password", keyring), "stareheslo");
}

}  // namespace
