#pragma once
// A picture in memory with a canvas to draw on: 32-bit pixels, white when made.

#include <memory>

#include "platform/graphics/canvas.h"
#include "platform/text/ansi_string.h"

class QImage;

class TBitmap {
 public:
  TBitmap();
  TBitmap(int width, int height);
  ~TBitmap();
  // Copies hold their own pixels. A bitmap moved from may only be assigned to or destroyed.
  TBitmap(const TBitmap& other);
  TBitmap& operator=(const TBitmap& other);
  TBitmap(TBitmap&& other) noexcept;
  TBitmap& operator=(TBitmap&& other) noexcept;

  int Width() const;
  int Height() const;
  bool Empty() const { return Width() == 0 || Height() == 0; }
  // Keeps the picture at the top left; new pixels are white.
  void SetSize(int width, int height);

  // Copies the top-left width x height of source to (x, y), cut to both pictures.
  void CopyPart(int x, int y, const TBitmap& source, int width, int height);
  // Source rows firstRow..endRow - 1, of their first columns pixels, turned a quarter turn
  // clockwise: pixel (col, row) goes to (right - row - 1, col); whatever falls outside this
  // picture is left out.
  void CopyRowsTurned(int right, const TBitmap& source, int firstRow, int endRow, int columns);

  // Draws into the pixels; the canvas lives as long as the bitmap and keeps its pen, brush
  // and font across SetSize.
  TCanvas& Canvas();

  // Windows BMP, 24 bits per pixel, written atomically; false when it could not be written.
  bool SaveToFile(const AnsiString& fileName) const;
  // A BMP or PNG file; false (and the bitmap unchanged) when it cannot be read.
  bool LoadFromFile(const AnsiString& fileName);

 private:
  struct TImpl;
  std::unique_ptr<TImpl> impl_;
  friend const QImage& BitmapImage(const TBitmap& bitmap);
  friend void SetBitmapImage(TBitmap& bitmap, const QImage& image);
};
