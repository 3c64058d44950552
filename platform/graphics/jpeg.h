#pragma once
// JPEG pictures through libjpeg: photos of media items are decoded for display, exported
// maps, profiles and charts are encoded.

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/graphics/bitmap.h"
#include "platform/text/ansi_string.h"

// The decoder's or encoder's complaint.
class EJPEGError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The quality the program writes with unless told otherwise.
inline constexpr int DefaultJpegQuality = 90;

// Decodes a JPEG picture (grey, colour or CMYK) into bitmap. Raises EJPEGError for bytes that
// are not a JPEG picture or declare one larger than MaxJpegPixels; bitmap is then unchanged.
// A picture cut short after its header decodes, its missing rows grey, as libjpeg leaves them.
void DecodeJpeg(std::string_view bytes, TBitmap& bitmap);
// As DecodeJpeg, decoded at a reduced scale (down to an eighth) where the picture is only
// shown fitted into a box of that size: never smaller than it shows there.
void DecodeJpegForBox(std::string_view bytes, TBitmap& bitmap, int boxWidth, int boxHeight);
inline constexpr long long MaxJpegPixels = 200'000'000;
// The file's bytes decoded; EJPEGError also when the file cannot be read.
void LoadJpegFile(const AnsiString& fileName, TBitmap& bitmap);

// The bitmap as a baseline colour JPEG of quality 1..100 (clamped). EJPEGError for an
// empty bitmap.
std::string EncodeJpeg(const TBitmap& bitmap, int quality = DefaultJpegQuality);
// Writes the file atomically; false when the bitmap is empty or the file could not be written.
bool SaveJpegFile(const TBitmap& bitmap, const AnsiString& fileName, int quality = DefaultJpegQuality);
