#pragma once
#include <QColor>
#include <QImage>
#include <QPointF>
#include <cmath>
#include <numbers>
#include <vector>

#include "chart/Mapping.h"

// Looks for the chart's colours in pictures of it: exported images, rendered
// drawings and printed pages.

// A pixel near pure magenta within `reach` pixels of the point.
inline bool MagentaNear(const QImage& image, QPointF at, int reach = 2) {
  for (int dy = -reach; dy <= reach; ++dy)
    for (int dx = -reach; dx <= reach; ++dx) {
      const QPoint p(int(std::lround(at.x())) + dx, int(std::lround(at.y())) + dy);
      if (!image.rect().contains(p)) continue;
      const QColor c = image.pixelColor(p);
      if (c.red() > 180 && c.blue() > 180 && c.green() < 110) return true;
    }
  return false;
}

// Points all round the circles r = 1 and g = 1 of a chart with this centre
// and radius in the picture's pixels.
inline std::vector<QPointF> UnitCirclePoints(QPointF centre, double radius) {
  std::vector<QPointF> points;
  for (double sign : {1.0, -1.0})
    for (int k = 0; k < 12; ++k) {
      const double angle = 2 * std::numbers::pi * (k + 0.5) / 12;
      points.emplace_back(centre.x() + sign * radius / 2 + radius / 2 * std::cos(angle),
                          centre.y() - radius / 2 * std::sin(angle));
    }
  return points;
}

// The share of those points with magenta near them.
inline double MagentaShare(const QImage& image, QPointF centre, double radius, int reach = 2) {
  const std::vector<QPointF> points = UnitCirclePoints(centre, radius);
  int found = 0;
  for (const QPointF& p : points) found += MagentaNear(image, p, reach) ? 1 : 0;
  return double(found) / double(points.size());
}
