#pragma once
// A test's own settings file and data folders: HOME, XDG_CONFIG_HOME and XDG_DATA_HOME point
// into a scratch folder while the test runs, so the user's own settings and maps stay untouched.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/constants.h"
#include "platform/settings/reg_ini_file.h"
#include "tests/platform/files/scratch_folder.h"

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
      const char* value = getenv(name);
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
    setenv("HOME", (dir_ / "home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (dir_ / "data").c_str(), 1);
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value)
        setenv(name, value->c_str(), 1);
      else
        unsetenv(name);
    }
  }

  // A settings store in its own file of the scratch folder.
  AnsiString StoreFile(const std::string& name = "settings") const { return dir_ / (name + ".ini"); }

  TScratchFolder dir_;

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};
