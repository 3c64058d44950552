#pragma once
// The program's pictograms: equal-sized pictures rendered from our SVG files, addressed by
// index. Each picture is rendered at Width x Height times the scale (2 for double-density
// screens) and drawn at Width x Height.

#include <string_view>
#include <vector>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/text/ansi_string.h"

class TImageList {
 public:
  TImageList(int width, int height, double scale = 1.0);

  int Width() const { return width_; }
  int Height() const { return height_; }
  double Scale() const { return scale_; }
  int Count() const { return static_cast<int>(images_.size()); }

  // Adds one picture, so that indexes stay in step with the files asked for; false when the
  // text is not a picture in SVG, whose place then holds a transparent picture.
  bool AddSvg(std::string_view svg);
  bool AddSvgFile(const AnsiString& fileName);

  // The picture with its top-left corner at (x, y), at Width x Height; a disabled one is
  // drawn grey and faint. An index outside the list draws nothing.
  void Draw(TCanvas& canvas, int x, int y, int index, bool enabled = true) const;
  // The picture as rendered (Width x Scale by Height x Scale). The index must be valid.
  const TBitmap& Image(int index) const { return images_.at(static_cast<size_t>(index)); }
  // The picture at Width x Height into bitmap (for tile brushes and the like).
  void GetBitmap(int index, TBitmap& bitmap) const;

 private:
  int width_;
  int height_;
  double scale_;
  std::vector<TBitmap> images_;
};

// Where the program's SVG pictograms lie: "icons/" in the folder of the program's data.
AnsiString ProgramIconFolder();
