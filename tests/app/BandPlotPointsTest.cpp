// The curve handed to Qt Charts: the points of a sweep that the eye can tell
// apart, never farther than the tolerance from the line drawn.
#include <gtest/gtest.h>

#include <QList>
#include <QPointF>
#include <cmath>

#include "app/BandPlotPoints.h"

namespace {

// The distance in pixels from p to the polyline of the kept points, along
// the segment that spans p's x.
double PixelsOff(const QList<QPointF>& kept, QPointF p, QSizeF scale) {
  for (qsizetype i = 1; i < kept.size(); ++i) {
    const QPointF a = kept[i - 1], b = kept[i];
    if (p.x() < a.x() || p.x() > b.x()) continue;
    const double dx = (b.x() - a.x()) * scale.width(), dy = (b.y() - a.y()) * scale.height();
    const double px = (p.x() - a.x()) * scale.width(), py = (p.y() - a.y()) * scale.height();
    const double length = std::hypot(dx, dy);
    return length == 0 ? std::hypot(px, py) : std::fabs(px * dy - py * dx) / length;
  }
  return 1e9;
}

QList<QPointF> Curve(int n, double (*f)(double)) {
  QList<QPointF> points;
  for (int i = 0; i < n; ++i) points.append(QPointF(50 + 100.0 * i / (n - 1), f(50 + 100.0 * i / (n - 1))));
  return points;
}

TEST(BandPlotPoints, EveryPointStaysWithinTheToleranceOfTheLineDrawn) {
  const QSizeF scale(2560 / 100.0, 1440 / 4.0);  // pixels per MHz and per SWR unit
  const struct {
    const char* what;
    double (*f)(double);
    int atMost;
  } curves[] = {
      {"a parabola", [](double f) { return 1 + (f - 100) * (f - 100) / 2500; }, 200},
      {"a straight line", [](double f) { return f / 50; }, 2},
      {"a narrow dip", [](double f) { return 5 - 4 / (1 + (f - 100) * (f - 100)); }, 400},
  };
  for (const auto& c : curves) {
    SCOPED_TRACE(c.what);
    const QList<QPointF> all = Curve(1001, c.f);
    const QList<QPointF> kept = Simplified(all, scale, 0.25);
    EXPECT_LE(kept.size(), c.atMost);
    EXPECT_EQ(kept.front(), all.front());
    EXPECT_EQ(kept.back(), all.back());
    double worst = 0;
    for (const QPointF& p : all) worst = std::max(worst, PixelsOff(kept, p, scale));
    EXPECT_LE(worst, 0.25);
  }
}

TEST(BandPlotPoints, WithoutAToleranceOrAScaleEveryPointStays) {
  const QList<QPointF> all = Curve(11, [](double f) { return f; });
  EXPECT_EQ(Simplified(all, {10, 10}, 0), all);
  EXPECT_EQ(Simplified(all, {0, 10}, 0.25), all);
  EXPECT_EQ(Simplified(all.mid(0, 2), {10, 10}, 0.25), all.mid(0, 2));
}

}  // namespace
