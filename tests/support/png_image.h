#pragma once
// Pictures that tests store and compare, kept as PNG files.

#include <string>

class QImage;

// Writes the picture as a PNG file, atomically; false when it could not be encoded or written.
bool WritePngFile(const std::string& path, const QImage& image);
