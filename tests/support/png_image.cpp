/*
 * Encodes the picture in memory first, so a failed encoding returns before WriteFileAtomic is
 * called and an existing file stays untouched.
 */
#include "tests/support/png_image.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <string_view>

#include "platform/files/atomic_file.h"

bool WritePngFile(const std::string& path, const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return false;
  return WriteFileAtomic(path, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}
