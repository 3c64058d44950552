/*
 * Defines the shared preferences pointer, null until other code sets it.
 */
#include "shell/program_settings.h"

TNastaveni* Preferences = nullptr;
