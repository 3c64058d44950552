// Arbitrary bytes read as the program's INI files: the settings file (every preference, the
// speed model and the elevation service), a colour theme, and the INI text itself. No crash,
// and what was read, once written, reads back the same.

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "gps/elevation_service.h"
#include "platform/settings/ini_file.h"
#include "platform/settings/reg_ini_file.h"
#include "preferences/preference_values.h"
#include "preferences/profile_theme_file.h"
#include "preferences/speed_model_store.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

constexpr const char* kKey = "Software\\Fuzz\\Nastaveni";

// The INI text as parsed, written, and parsed again.
void CheckIniText(const uint8_t* data, size_t size) {
  TIniFile ini;
  ini.SetText(InputBytes(data, size));
  TStringList sections;
  ini.ReadSections(sections);
  for (int i = 0; i < sections.Count(); ++i) {
    TStringList keys;
    ini.ReadSection(sections[i], keys);
    for (int k = 0; k < keys.Count(); ++k) ini.ReadInteger(sections[i], keys[k], 0);
  }
  const AnsiString text = ini.Text();
  TIniFile again;
  again.SetText(text);
  if (again.Text() != text) PropertyFailed();
}

// Settings read from the store, written to a fresh file and read back.
bool Copied(const TRegIniFile& from, const AnsiString& toPath, TNastaveni& settings, TSpeedModel& speeds) {
  settings.ReadSettings(from);
  speeds = ReadSpeedModel(from, TSpeedModel());
  ReadElevationServiceSettings(from);
  std::remove(toPath.c_str());
  TRegIniFile copy(kKey, toPath);
  if (!settings.WriteSettings(copy)) return false;
  WriteSpeedModel(copy, speeds);
  return copy.Flush();
}

// A value the files cannot hold (a line break) is changed by the first writing; from then on
// reading and writing again change nothing.
void CheckSettings(const AnsiString& path) {
  const AnsiString second = PrivateTempFolder() + "fuzz_second.ini";
  const AnsiString third = PrivateTempFolder() + "fuzz_third.ini";
  TNastaveni settings, again, last;
  TSpeedModel speeds, speedsAgain, speedsLast;
  if (!Copied(TRegIniFile(kKey, path), second, settings, speeds)) return;
  if (!Copied(TRegIniFile(kKey, second), third, again, speedsAgain)) return;
  last.ReadSettings(TRegIniFile(kKey, third));
  speedsLast = ReadSpeedModel(TRegIniFile(kKey, third), TSpeedModel());
  if (!(last == again) || !(speedsLast == speedsAgain)) PropertyFailed();
}

void CheckTheme(const AnsiString& path) {
  const AnsiString second = PrivateTempFolder() + "fuzz_theme2.ini";
  const AnsiString third = PrivateTempFolder() + "fuzz_theme3.ini";
  std::remove(second.c_str());
  std::remove(third.c_str());
  if (!WriteProfileTheme(second, ReadProfileTheme(path, TColor{0xFFFFFF}))) return;
  const TProfileTheme again = ReadProfileTheme(second, TColor{0xFFFFFF});
  if (!WriteProfileTheme(third, again)) return;
  if (!(ReadProfileTheme(third, TColor{0xFFFFFF}) == again)) PropertyFailed();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CheckIniText(data, size);
  const AnsiString path = InputFile(data, size, "fuzz.ini");
  if (path.empty()) return 0;
  CheckSettings(path);
  CheckTheme(path);
  return 0;
}
