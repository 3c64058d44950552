#pragma once
// The speed model in the settings store: section "Rychlost", one value per field named after
// it, holding the field x 100 as a whole number.

#include "platform/settings/reg_ini_file.h"
#include "preferences/speed_model.h"

inline const AnsiString SpeedModelSection = "Rychlost";

// The stored form of one field: the integer part of value x 100, within the range of int.
int SpeedValueToStored(double value);
double StoredToSpeedValue(int stored);

// Each field read onto its value in defaults; a missing or non-number value keeps it.
TSpeedModel ReadSpeedModel(const TRegIniFile& store, const TSpeedModel& defaults);
void WriteSpeedModel(TRegIniFile& store, const TSpeedModel& model);
