/*
 * Writes page pictures in the format chosen by the appearance settings and flattens list icons
 * onto a solid colour.
 */
#include "output/page_images.h"

#include "platform/files/file_system.h"
#include "platform/graphics/image_list.h"
#include "platform/graphics/jpeg.h"

bool SaveImage(const AnsiString& path, const TBitmap& bitmap, bool overwrite, const THtmlAppearance& look) {
  if (!overwrite && FileExists(path)) return true;
  return look.Jpeg ? SaveJpegFile(bitmap, path, look.JpegQuality) : bitmap.SaveToFile(path);
}

TBitmap IconOnBackground(const TImageList& icons, int index, TColor background) {
  TBitmap bitmap(icons.Width(), icons.Height());
  TCanvas& canvas = bitmap.Canvas();
  canvas.Brush.Color = background;
  canvas.Brush.Style = bsSolid;
  canvas.FillRect({0, 0, icons.Width(), icons.Height()});
  // Drawn after the fill, which would otherwise cover the icon.
  icons.Draw(canvas, 0, 0, index);
  return bitmap;
}
