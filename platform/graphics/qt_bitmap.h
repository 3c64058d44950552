#pragma once
// The Qt side of TBitmap, for the back ends and widgets.

#include <QImage>

#include "platform/graphics/bitmap.h"

// The pixels (Format_RGB32, or Format_ARGB32_Premultiplied for pictures with transparency).
const QImage& BitmapImage(const TBitmap& bitmap);
// Replaces picture and size; the canvas keeps its pen, brush and font.
void SetBitmapImage(TBitmap& bitmap, const QImage& image);
