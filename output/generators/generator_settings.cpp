/*
 * Works out the generators' folders and stamp files from the settings store, with a default for
 * each folder left empty. The output folder is settled first because the route folder's default is
 * built on it.
 */
#include "output/generators/generator_settings.h"

#include "model/constants.h"
#include "model/program_folders.h"
#include "platform/files/folders.h"
#include "platform/files/path_names.h"
#include "platform/settings/reg_ini_file.h"

AnsiString DefaultGeneratorFolder() {
  const AnsiString base = UserDataFolder();
  return base.empty() ? ProgramFolder() + "Generator/" : base + MakerFolderPath + "Generator/";
}

TGeneratorSettings ReadGeneratorSettings(const TRegIniFile& store) {
  const auto folder = [&store](const char* key, const AnsiString& fallback) {
    // A missing key and one stored empty both take the fallback, which is returned as given and so
    // must already end with "/".
    const AnsiString value = store.ReadString(GeneratorSection, key, AnsiString());
    return value.empty() ? fallback : IncludeTrailingPathDelimiter(value);
  };
  TGeneratorSettings settings;
  settings.OutputFolder = folder("SlozkaVystupu", DefaultGeneratorFolder());
  settings.RouteFolder = folder("SlozkaTras", settings.OutputFolder + "dokumenty/kolostezky/trelk/snehostopy/");
  settings.StampCsvFile = store.ReadString(GeneratorSection, "ZnamkyCSV", AnsiString());
  settings.StampXmlFile = store.ReadString(GeneratorSection, "ZnamkyXML", AnsiString());
  return settings;
}
