#include "chart/Mapping.h"

#include "platform/RealMath.h"

namespace {

// |rho|^2, computed the same way for the inside test and the resistance, so
// that a point counted as inside never shows a negative resistance.
double SquaredMagnitude(ChartPoint p) { return p.a * p.a + p.b * p.b; }

}  // namespace

ChartPoint ImpedanceToChart(double R, double X, double znorm) {
  const double r = R / znorm;
  const double x = X / znorm;
  const double d = (r + 1) * (r + 1) + x * x;
  return {(r * r + x * x - 1) / d, 2 * x / d};
}

PixelPoint ToPixel(const ChartGeometry& g, ChartPoint p) {
  return {g.centerX + PixelRound(g.radius * p.a), g.centerY - PixelRound(g.radius * p.b)};
}

PixelPoint ToAdmittancePixel(const ChartGeometry& g, ChartPoint p) {
  return {g.centerX - PixelRound(g.radius * p.a), g.centerY + PixelRound(g.radius * p.b)};
}

std::optional<ChartPoint> PixelToChart(const ChartGeometry& g, int x, int y) {
  if (g.radius <= 0) return std::nullopt;
  const double u = (static_cast<double>(x) - g.centerX) / g.radius;
  const double v = (static_cast<double>(y) - g.centerY) / g.radius;
  return ChartPoint{u, -v};
}

bool InChart(ChartPoint p) { return SquaredMagnitude(p) <= 1; }

Impedance ChartToImpedance(ChartPoint p, double znorm) {
  double d = (1 - p.a) * (1 - p.a) + p.b * p.b;
  if (d == 0) d = kOpenCircuitDivisor;
  return {znorm * (1 - SquaredMagnitude(p)) / d, 2 * znorm * p.b / d};
}
