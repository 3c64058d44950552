/*
 * Draws a country overview of any requested size from outlines stored as fractions of the picture.
 * CountryOverview fills the background, picks the outline and fill colour by country code, and has
 * Outline scale the corners to pixels before painting them.
 */
#include "regions/ui/overview_picture.h"

#include <QPainter>
#include <QPolygonF>
#include <array>
#include <span>

namespace {

struct TOutlinePoint {
  double X;  // 0 west edge, 1 east edge
  double Y;  // 0 north edge, 1 south edge
};

// Coarse outlines of our own, a few dozen corners each, touching all four edges.
constexpr std::array<TOutlinePoint, 22> CzechOutline = {{
    {0.00, 0.42}, {0.07, 0.30}, {0.17, 0.25}, {0.27, 0.14}, {0.36, 0.04}, {0.47, 0.00}, {0.55, 0.13},
    {0.63, 0.18}, {0.70, 0.30}, {0.78, 0.36}, {0.86, 0.44}, {0.93, 0.47}, {1.00, 0.58}, {0.92, 0.68},
    {0.84, 0.80}, {0.72, 0.92}, {0.60, 1.00}, {0.47, 0.95}, {0.33, 0.98}, {0.24, 0.86}, {0.12, 0.70},
    {0.05, 0.58},
}};

// The last corner does not repeat the first, because drawPolygon closes the shape itself.
constexpr std::array<TOutlinePoint, 18> SlovakOutline = {{
    {0.00, 0.55}, {0.06, 0.30}, {0.16, 0.18}, {0.28, 0.12}, {0.40, 0.02}, {0.55, 0.00}, {0.70, 0.08},
    {0.84, 0.02}, {1.00, 0.10}, {0.97, 0.38}, {0.88, 0.50}, {0.74, 0.58}, {0.58, 0.62}, {0.45, 0.80},
    {0.30, 0.88}, {0.16, 1.00}, {0.05, 0.92}, {0.02, 0.75},
}};

QPolygonF Outline(std::span<const TOutlinePoint> points, int width, int height) {
  QPolygonF polygon;
  // Scaling by the size less one puts fraction 1 on the last pixel: at width 201, 0.5 gives 100
  // and 1.00 gives 200.
  for (const TOutlinePoint& point : points) polygon << QPointF(point.X * (width - 1), point.Y * (height - 1));
  return polygon;
}

}  // namespace

QPixmap CountryOverview(int countryCode, int width, int height) {
  QPixmap picture(width, height);
  picture.fill(QColor(0xe8, 0xf0, 0xf8));
  // Returns before the painter is made, leaving the plain background.
  if (countryCode != 1 && countryCode != 2) return picture;
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(0x50, 0x50, 0x50), 1.5));
  painter.setBrush(countryCode == 1 ? QColor(0xf4, 0xec, 0xc8) : QColor(0xdc, 0xec, 0xd0));
  painter.drawPolygon(countryCode == 1 ? Outline(CzechOutline, width, height) : Outline(SlovakOutline, width, height));
  return picture;
}
