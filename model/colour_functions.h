#pragma once
// Choosing a readable text colour for a coloured background.

#include "platform/graphics/color.h"

// Whether red + green + blue is below 384; a reference to a system colour counts as dark.
bool IsDarkColour(TColor colour);
