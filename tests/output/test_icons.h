#pragma once
// Square pictograms enough for every index the lists use.

#include "platform/graphics/image_list.h"

void FillTestIcons(TImageList& icons, int count);
