// The table of state steps: its read and write orders pinned, registered steps run in them,
// a step of a form not built skipped, a misspelt step refused.

#include "preferences/form_state_steps.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/preferences/settings_fixture.h"

namespace {

// Pins the whole list of 37 steps, order included. The number after the colon tells apart several
// reads of one section: FHtml and FExportHtml take turns three times, and FAktualizace is read
// after FStopa and again after FProfilTvar.
TEST(FormStateSteps, TheReadOrderInterleavesTheWebPageSectionsAndReadsTheUpdatesTwice) {
  const std::vector<std::string_view> expected = {
      "Form1",         "FDenik",        "FVylet",        "FServis",        "FNastTras",
      "FTrasa",        "FExportObr",    "FHtml:1",       "FExportHtml:1",  "FHtml:2",
      "FExportHtml:2", "FHtml:3",       "FExportHtml:3", "FAdmin",         "FMedia",
      "FKontrolor",    "FGeocaching",   "FGps",          "FStopa",         "FAktualizace:1",
      "FMisto",        "FCesta",        "FObjekt",       "FImportCest",    "FImportMist",
      "FImportObj",    "FImportVyletu", "FExportGPX",    "FProfilTvar",    "FAktualizace:2",
      "FEmail",        "FLogin",        "FExport",       "FTiskItinerare", "FHromadnyExport",
      "FStatistika",   "Geometrie"};
  EXPECT_EQ(StateReadOrder(), expected);
}

// Written names carry no number, so the five repeated reads fall away, while Predvolby and
// OtevrenaOblast exist on this side alone: 37 - 5 + 2 = 34 steps. FAktualizace stands where its
// second read does.
TEST(FormStateSteps, TheWriteOrderWritesEachSectionOnceAndTheOpenMapsLast) {
  const std::vector<std::string_view> expected = {
      "Form1",           "Predvolby",    "FDenik",      "FVylet",        "FServis",       "FNastTras",
      "FTrasa",          "FExportObr",   "FHtml",       "FExportHtml",   "FAdmin",        "FMedia",
      "FKontrolor",      "FGeocaching",  "FGps",        "FStopa",        "FMisto",        "FCesta",
      "FObjekt",         "FImportCest",  "FImportMist", "FImportObj",    "FImportVyletu", "FExportGPX",
      "FProfilTvar",     "FAktualizace", "FEmail",      "FLogin",        "FExport",       "FTiskItinerare",
      "FHromadnyExport", "FStatistika",  "Geometrie",   "OtevrenaOblast"};
  EXPECT_EQ(StateWriteOrder(), expected);
}

class StateStepsRun : public SettingsTest {};

TEST_F(StateStepsRun, RegisteredStepsRunInTheTablesOrderWhateverTheOrderOfRegistration) {
  TFormStateSteps steps;
  // One log shared by the read and write callbacks; the "w:" prefix keeps a write of Form1
  // distinct from its read.
  std::vector<std::string> ran;
  // Registered out of order on purpose. Each callback captures step by value, since the loop
  // variable is gone by the time ReadAll runs it.
  for (const char* step :
       {"FExportHtml:2", "Geometrie", "FHtml:1", "Form1", "FAktualizace:2", "FAktualizace:1"})
    steps.RegisterRead(step, [&ran, step](const TRegIniFile&) { ran.push_back(step); });
  for (const char* step : {"OtevrenaOblast", "FAktualizace", "Form1"})
    steps.RegisterWrite(step, [&ran, step](TRegIniFile&) { ran.push_back(std::string("w:") + step); });
  TRegIniFile store(RegistryKeyPath, StoreFile());
  // Steps of the table without a callback are passed over, so six entries are logged here and
  // three by WriteAll.
  steps.ReadAll(store);
  steps.WriteAll(store);
  EXPECT_EQ(ran,
            (std::vector<std::string>{"Form1", "FHtml:1", "FExportHtml:2", "FAktualizace:1", "FAktualizace:2",
                                      "Geometrie", "w:Form1", "w:FAktualizace", "w:OtevrenaOblast"}));
  // With Form1 gone the next registered step leads the reads.
  steps.Unregister("Form1");
  ran.clear();
  steps.ReadAll(store);
  EXPECT_EQ(ran.front(), "FHtml:1");
}

TEST(FormStateSteps, AStepNotInTheTableIsRefused) {
  TFormStateSteps steps;
  // Read and write names are checked separately: FHtml is valid for writing alone and FHtml:1 for
  // reading alone. The third name differs in case and has a trailing space, so the match must be
  // exact.
  EXPECT_THROW(steps.RegisterRead("FHtml", [](const TRegIniFile&) {}), std::invalid_argument);
  EXPECT_THROW(steps.RegisterWrite("FHtml:1", [](TRegIniFile&) {}), std::invalid_argument);
  EXPECT_THROW(steps.RegisterRead("Fdenik ", [](const TRegIniFile&) {}), std::invalid_argument);
}

}  // namespace
