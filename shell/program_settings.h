#pragma once
// The preferences of the run, read when the program's windows are created: the members of
// the settings dialog, which every window reads directly.

#include "preferences/preference_values.h"

extern TNastaveni* Preferences;
