/*
 * Keeps the callbacks that load and save state under step names, and runs them in two fixed
 * orders, whatever the order of registration. Registering checks a name against the order for its
 * direction; ReadAll and WriteAll then walk that order and look each step up.
 */
#include "preferences/form_state_steps.h"

#include <algorithm>
#include <stdexcept>

namespace {

// The web-page dialogs are read in six interleaved pieces, so that the link colours can
// default to the background colour read before them; the update dialog in two.
const std::vector<std::string_view> ReadOrder = {
    "Form1",         "FDenik",         "FVylet",        "FServis",        "FNastTras",       "FTrasa",
    "FExportObr",    "FHtml:1",        "FExportHtml:1", "FHtml:2",        "FExportHtml:2",   "FHtml:3",
    "FExportHtml:3", "FAdmin",         "FMedia",        "FKontrolor",     "FGeocaching",     "FGps",
    "FStopa",        "FAktualizace:1", "FMisto",        "FCesta",         "FObjekt",         "FImportCest",
    "FImportMist",   "FImportObj",     "FImportVyletu", "FExportGPX",     "FProfilTvar",     "FAktualizace:2",
    "FEmail",        "FLogin",         "FExport",       "FTiskItinerare", "FHromadnyExport", "FStatistika",
    "Geometrie",
};

// Dialogs read in pieces are written whole: FHtml is one step here but FHtml:1 to FHtml:3 in
// ReadOrder. Predvolby and OtevrenaOblast occur only here, so registering a read for them throws.
const std::vector<std::string_view> WriteOrder = {
    "Form1",           "Predvolby",    "FDenik",      "FVylet",         "FServis",       "FNastTras",
    "FTrasa",          "FExportObr",   "FHtml",       "FExportHtml",    "FAdmin",        "FMedia",
    "FKontrolor",      "FGeocaching",  "FGps",        "FStopa",         "FMisto",        "FCesta",
    "FObjekt",         "FImportCest",  "FImportMist", "FImportObj",     "FImportVyletu", "FExportGPX",
    "FProfilTvar",     "FAktualizace", "FEmail",      "FLogin",         "FExport",       "FTiskItinerare",
    "FHromadnyExport", "FStatistika",  "Geometrie",   "OtevrenaOblast",
};

// A name outside the order would be stored but never run, so it is refused at registration.
void CheckStep(const std::vector<std::string_view>& order, std::string_view step) {
  if (std::find(order.begin(), order.end(), step) == order.end())
    throw std::invalid_argument("no state step " + std::string(step));
}

}  // namespace

const std::vector<std::string_view>& StateReadOrder() { return ReadOrder; }
const std::vector<std::string_view>& StateWriteOrder() { return WriteOrder; }

void TFormStateSteps::RegisterRead(std::string_view step, TRead read) {
  CheckStep(ReadOrder, step);
  // Registering a step again replaces its earlier callback.
  reads_[std::string(step)] = std::move(read);
}

void TFormStateSteps::RegisterWrite(std::string_view step, TWrite write) {
  CheckStep(WriteOrder, step);
  writes_[std::string(step)] = std::move(write);
}

// Removes the exact name from both maps, and an unknown name is ignored. A dialog read in pieces
// needs a call for each piece besides the one for its write step.
void TFormStateSteps::Unregister(std::string_view step) {
  if (auto it = reads_.find(step); it != reads_.end()) reads_.erase(it);
  if (auto it = writes_.find(step); it != writes_.end()) writes_.erase(it);
}

// Steps without a callback are skipped, so not every form has to be registered. An exception from
// a callback ends the run, leaving later steps unread.
void TFormStateSteps::ReadAll(const TRegIniFile& store) const {
  for (std::string_view step : ReadOrder)
    if (auto it = reads_.find(step); it != reads_.end()) it->second(store);
}

void TFormStateSteps::WriteAll(TRegIniFile& store) const {
  for (std::string_view step : WriteOrder)
    if (auto it = writes_.find(step); it != writes_.end()) it->second(store);
}
