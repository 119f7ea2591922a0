/*
 * Thins a curve by keeping its two ends and splitting the span between them at the point farthest
 * from the straight line, again and again, until each point left out lies within the tolerance.
 * Distances are compared squared, so no root is needed.
 */
#include "app/BandPlotPoints.h"

#include <utility>
#include <vector>

namespace {

// The squared distance in pixels of p from the line through a and b.
double SquaredDistanceFromLine(QPointF p, QPointF a, QPointF b, QSizeF scale) {
  const double px = (p.x() - a.x()) * scale.width(), py = (p.y() - a.y()) * scale.height();
  const double dx = (b.x() - a.x()) * scale.width(), dy = (b.y() - a.y()) * scale.height();
  const double squaredLength = dx * dx + dy * dy;
  // The two ends coincide, as in a closed curve: there is no line, and the division below would be
  // by zero.
  if (squaredLength == 0) return px * px + py * py;
  const double cross = px * dy - py * dx;
  return cross * cross / squaredLength;
}

}  // namespace

QList<QPointF> Simplified(const QList<QPointF>& points, QSizeF pixelsPerUnit, double tolerance) {
  const qsizetype n = points.size();
  if (n < 3 || !(tolerance > 0) || !(pixelsPerUnit.width() > 0) || !(pixelsPerUnit.height() > 0))
    return points;
  std::vector<bool> kept(static_cast<std::size_t>(n), false);
  kept.front() = kept.back() = true;
  // The spans still to look at, without recursion.
  std::vector<std::pair<qsizetype, qsizetype>> spans = {{0, n - 1}};
  while (!spans.empty()) {
    const auto [first, last] = spans.back();
    spans.pop_back();
    double farthest = 0;
    qsizetype at = -1;
    for (qsizetype i = first + 1; i < last; ++i) {
      const double d = SquaredDistanceFromLine(points[i], points[first], points[last], pixelsPerUnit);
      if (d > farthest) {
        farthest = d;
        at = i;
      }
    }
    // Neighbours have nothing between them and leave at at -1. The tolerance is squared to match:
    // 0.5 pixels means 0.25 here.
    if (at < 0 || farthest <= tolerance * tolerance) continue;
    kept[static_cast<std::size_t>(at)] = true;
    spans.push_back({first, at});
    spans.push_back({at, last});
  }
  QList<QPointF> result;
  for (qsizetype i = 0; i < n; ++i)
    if (kept[static_cast<std::size_t>(i)]) result.append(points[i]);
  return result;
}
