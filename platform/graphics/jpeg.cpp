#include "platform/graphics/jpeg.h"

#include <QImage>
#include <QPainter>
#include <QtEndian>
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

#include "platform/files/atomic_file.h"
#include "platform/files/file_io.h"
#include "platform/graphics/qt_bitmap.h"

namespace {

// libjpeg reports errors through a callback that must not return; it jumps back to the
// setjmp of the call in progress. No C++ object with a destructor lives between the two.
struct TJpegErrors {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

extern "C" void JumpOnJpegError(j_common_ptr info) {
  auto* errors = reinterpret_cast<TJpegErrors*>(info->err);
  (*info->err->format_message)(info, errors->message);
  std::longjmp(errors->jump, 1);
}

// Warnings (a picture cut short, extra bytes) are not reported.
extern "C" void IgnoreJpegMessage(j_common_ptr, int) {}

// The byte order of Format_RGB32 in memory.
constexpr J_COLOR_SPACE QImageColourSpace = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRX : JCS_EXT_XRGB;

void InstallErrors(TJpegErrors& errors, jpeg_common_struct& info) {
  info.err = jpeg_std_error(&errors.mgr);
  errors.mgr.error_exit = JumpOnJpegError;
  errors.mgr.emit_message = IgnoreJpegMessage;
  errors.message[0] = '\0';
}

// Fills image and returns true, or returns false with the reason in errors.message.
// The largest reduction libjpeg decodes by (1/8, 1/4 or 1/2) that still leaves the picture at
// least as large as it shows fitted into the box; none without a box.
unsigned ReductionFor(JDIMENSION width, JDIMENSION height, int boxWidth, int boxHeight) {
  if (boxWidth <= 0 || boxHeight <= 0 || width == 0 || height == 0) return 1;
  const double fit = std::min({1.0, double(boxWidth) / width, double(boxHeight) / height});
  for (unsigned reduction : {8u, 4u, 2u})
    if (reduction * fit <= 1.0) return reduction;
  return 1;
}

bool Decompress(const unsigned char* data, unsigned long size, QImage& image, std::vector<JSAMPLE>& cmykRow,
                TJpegErrors& errors, int boxWidth = 0, int boxHeight = 0) {
  jpeg_decompress_struct info;
  InstallErrors(errors, *reinterpret_cast<jpeg_common_struct*>(&info));
  if (setjmp(errors.jump) != 0) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, size);
  jpeg_read_header(&info, TRUE);
  if (static_cast<long long>(info.image_width) * info.image_height > MaxJpegPixels) {
    std::snprintf(errors.message, sizeof errors.message, "JPEG picture too large (%ux%u)", info.image_width,
                  info.image_height);
    jpeg_destroy_decompress(&info);
    return false;
  }
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  info.out_color_space = cmyk ? JCS_CMYK : QImageColourSpace;
  info.scale_num = 1;
  info.scale_denom = ReductionFor(info.image_width, info.image_height, boxWidth, boxHeight);
  jpeg_start_decompress(&info);
  image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height), QImage::Format_RGB32);
  if (image.isNull()) {
    std::snprintf(errors.message, sizeof errors.message, "no memory for a %ux%u picture", info.output_width,
                  info.output_height);
    jpeg_destroy_decompress(&info);
    return false;
  }
  if (cmyk) cmykRow.resize(static_cast<size_t>(info.output_width) * 4);
  while (info.output_scanline < info.output_height) {
    const int y = static_cast<int>(info.output_scanline);
    if (!cmyk) {
      JSAMPROW row = image.scanLine(y);
      jpeg_read_scanlines(&info, &row, 1);
      continue;
    }
    JSAMPROW row = cmykRow.data();
    jpeg_read_scanlines(&info, &row, 1);
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (JDIMENSION x = 0; x < info.output_width; ++x) {
      const JSAMPLE* in = row + x * 4;
      // Adobe writes CMYK inverted; the others plainly.
      if (info.saw_Adobe_marker) {
        const int k = in[3];
        out[x] = qRgb(k * in[0] / 255, k * in[1] / 255, k * in[2] / 255);
      } else {
        const int k = 255 - in[3];
        out[x] = qRgb(k - k * in[0] / 255, k - k * in[1] / 255, k - k * in[2] / 255);
      }
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

// Compresses an RGB32 image into a buffer that libjpeg allocates (freed by the caller, also
// after a failure).
bool Compress(const QImage& rgb, int quality, unsigned char*& buffer, unsigned long& size, TJpegErrors& errors) {
  jpeg_compress_struct info;
  InstallErrors(errors, *reinterpret_cast<jpeg_common_struct*>(&info));
  if (setjmp(errors.jump) != 0) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(rgb.width());
  info.image_height = static_cast<JDIMENSION>(rgb.height());
  info.input_components = 4;
  info.in_color_space = QImageColourSpace;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    // libjpeg reads the rows but takes them as non-const.
    JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

// Transparent parts are laid on white, as they show on the program's white surfaces.
QImage OpaqueRgb32(const QImage& image) {
  if (!image.hasAlphaChannel()) return image.convertToFormat(QImage::Format_RGB32);
  QImage out(image.size(), QImage::Format_RGB32);
  out.fill(Qt::white);
  QPainter p(&out);
  p.drawImage(0, 0, image);
  return out;
}

}  // namespace

void DecodeJpeg(std::string_view bytes, TBitmap& bitmap) { DecodeJpegForBox(bytes, bitmap, 0, 0); }

void DecodeJpegForBox(std::string_view bytes, TBitmap& bitmap, int boxWidth, int boxHeight) {
  if (bytes.empty()) throw EJPEGError("empty JPEG data");
  QImage image;
  std::vector<JSAMPLE> cmykRow;
  TJpegErrors errors;
  if (!Decompress(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()), image,
                  cmykRow, errors, boxWidth, boxHeight))
    throw EJPEGError(errors.message);
  SetBitmapImage(bitmap, image);
}

void LoadJpegFile(const AnsiString& fileName, TBitmap& bitmap) {
  const auto bytes = ReadFileBytes(fileName);
  if (!bytes) throw EJPEGError("cannot read " + fileName);
  DecodeJpeg(*bytes, bitmap);
}

std::string EncodeJpeg(const TBitmap& bitmap, int quality) {
  if (bitmap.Empty()) throw EJPEGError("empty picture");
  const QImage rgb = OpaqueRgb32(BitmapImage(bitmap));
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  TJpegErrors errors;
  const bool ok = Compress(rgb, std::clamp(quality, 1, 100), buffer, size, errors);
  std::string out;
  if (ok) out.assign(reinterpret_cast<const char*>(buffer), size);
  std::free(buffer);
  if (!ok) throw EJPEGError(errors.message);
  return out;
}

bool SaveJpegFile(const TBitmap& bitmap, const AnsiString& fileName, int quality) {
  if (bitmap.Empty()) return false;
  try {
    return WriteFileAtomic(fileName, EncodeJpeg(bitmap, quality));
  } catch (const EJPEGError&) {
    return false;
  }
}
