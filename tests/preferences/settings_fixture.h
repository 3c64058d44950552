#pragma once
// A test's own settings file and data folders: HOME, XDG_CONFIG_HOME and XDG_DATA_HOME point
// into a scratch folder while the test runs, so the user's own settings and maps stay untouched.

#include <gtest/gtest.h>

#include <string>

#include "model/constants.h"
#include "platform/settings/reg_ini_file.h"
#include "tests/platform/files/environment_override.h"
#include "tests/platform/files/scratch_folder.h"

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    environment_.Set("HOME", dir_ / "home");
    environment_.Set("XDG_CONFIG_HOME", dir_ / "config");
    environment_.Set("XDG_DATA_HOME", dir_ / "data");
  }

  // A settings store in its own file of the scratch folder.
  AnsiString StoreFile(const std::string& name = "settings") const { return dir_ / (name + ".ini"); }

  TScratchFolder dir_;

 private:
  TEnvironmentOverride environment_;
};
