#pragma once
// Pictures of an image list for Qt widgets.

#include <QPixmap>

#include "platform/graphics/image_list.h"

// The picture with the list's scale as its device pixel ratio; a null pixmap for an index
// outside the list.
QPixmap ImageListPixmap(const TImageList& list, int index);
