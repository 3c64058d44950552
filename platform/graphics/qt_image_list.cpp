/*
 * Converts one picture of the list to a pixmap, checking the index before the list is asked.
 */
#include "platform/graphics/qt_image_list.h"

#include "platform/graphics/qt_bitmap.h"

QPixmap ImageListPixmap(const TImageList& list, int index) {
  if (index < 0 || index >= list.Count()) return QPixmap();
  QPixmap pixmap = QPixmap::fromImage(BitmapImage(list.Image(index)));
  pixmap.setDevicePixelRatio(list.Scale());
  return pixmap;
}
