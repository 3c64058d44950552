#pragma once
// The window and list state of all forms, read at the main window's first show and written
// when it closes, as one table of steps: each step is a form's section, or a piece of one,
// and runs at a fixed place of the read order and of the write order. A form registers its
// steps when it is created; the steps of a form that is not built are skipped.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/settings/reg_ini_file.h"

// The steps in the order they are read, and in the order they are written. A step's name is
// its section, with ":" and the piece where a section is read in several places.
const std::vector<std::string_view>& StateReadOrder();
const std::vector<std::string_view>& StateWriteOrder();

class TFormStateSteps {
 public:
  using TRead = std::function<void(const TRegIniFile& store)>;
  using TWrite = std::function<void(TRegIniFile& store)>;

  // A step not in the table throws std::invalid_argument: a misspelt name in the code.
  void RegisterRead(std::string_view step, TRead read);
  void RegisterWrite(std::string_view step, TWrite write);
  void Unregister(std::string_view step);

  void ReadAll(const TRegIniFile& store) const;
  void WriteAll(TRegIniFile& store) const;

 private:
  std::map<std::string, TRead, std::less<>> reads_;
  std::map<std::string, TWrite, std::less<>> writes_;
};
