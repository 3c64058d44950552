// Writes every pictogram of the main icon list into one PNG: its index, the picture at 16
// pixels on white, on forest green and on built-up beige (the map's own fills), at 32 pixels
// (area tiles: repeated as their brush paints them), and its file name. A tool for looking at
// the set, not a test.
// Usage: pictogram_sheet [out.png [first last [zoom [columns]]]]; zoom enlarges the sheet pixel
// by pixel.
#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "mapview/pictograms.h"
#include "platform/files/atomic_file.h"
#include "platform/graphics/qt_bitmap.h"

namespace {

constexpr int CellWidth = 230;
constexpr int CellHeight = 48;
constexpr int Margin = 8;

void DrawCell(QPainter& p, const TImageList& normal, const TImageList& dense, int index, int left, int top) {
  p.setPen(Qt::black);
  p.setFont(QFont("DejaVu Sans", 9, QFont::Bold));
  p.drawText(QRect(left, top + 8, 30, 16), Qt::AlignRight | Qt::AlignVCenter, QString::number(index));
  const QImage small = BitmapImage(normal.Image(index));
  int x = left + 36;
  for (QColor background : {QColor(255, 255, 255), QColor(204, 220, 204), QColor(209, 194, 160)}) {
    p.fillRect(x - 2, top + 6, 20, 20, background);
    p.drawImage(x, top + 8, small);
    x += 22;
  }
  if (index >= AreaTileIconBase)  // a tile shows as the brush paints it: repeated
    p.drawTiledPixmap(QRect(x + 4, top + 0, 48, 32), QPixmap::fromImage(small));
  else
    p.drawImage(QRect(x + 4, top + 0, 32, 32), BitmapImage(dense.Image(index)));
  p.setFont(QFont("DejaVu Sans", 7));
  p.setPen(QColor(80, 80, 80));
  const std::string_view file = PictogramFiles()[static_cast<size_t>(index)];
  p.drawText(QRect(left + 4, top + 33, CellWidth - 8, 14), Qt::AlignLeft | Qt::AlignVCenter,
             QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size())));
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const AnsiString out = argc > 1 ? argv[1] : "pictograms.png";
  const int first = argc > 3 ? std::atoi(argv[2]) : 0;
  const int last = argc > 3 ? std::atoi(argv[3]) : PictogramCount - 1;
  const int zoom = argc > 4 ? std::max(1, std::atoi(argv[4])) : 1;
  const int columns = argc > 5 ? std::max(1, std::atoi(argv[5])) : 5;

  TImageList normal(PictogramSize, PictogramSize, 1.0);
  TImageList dense(PictogramSize, PictogramSize, 2.0);
  const bool complete = AddPictograms(normal) && AddPictograms(dense);

  auto isShown = [&](int i) { return i >= first && i <= last && !PictogramFiles()[static_cast<size_t>(i)].empty(); };
  int shown = 0;
  for (int i = 0; i < PictogramCount; ++i) shown += isShown(i) ? 1 : 0;
  const int rows = (shown + columns - 1) / columns;
  QImage sheet(Margin * 2 + columns * CellWidth, Margin * 2 + rows * CellHeight, QImage::Format_RGB32);
  sheet.fill(QColor(240, 240, 240));
  {
    QPainter p(&sheet);
    int cell = 0;
    for (int i = 0; i < PictogramCount; ++i) {
      if (!isShown(i)) continue;
      DrawCell(p, normal, dense, i, Margin + (cell % columns) * CellWidth, Margin + (cell / columns) * CellHeight);
      ++cell;
    }
  }

  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  (zoom > 1 ? sheet.scaled(sheet.size() * zoom) : sheet).save(&buffer, "PNG");
  if (!WriteFileAtomic(out, std::string_view(png.constData(), static_cast<size_t>(png.size())))) {
    std::fprintf(stderr, "cannot write %s\n", out.c_str());
    return 1;
  }
  if (!complete) std::fprintf(stderr, "some pictograms are missing or not SVG\n");
  return complete ? 0 : 2;
}
