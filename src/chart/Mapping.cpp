#include "chart/Mapping.h"

#include "platform/RealMath.h"

namespace {

// centre + Round(offset): the offset is rounded first and then added to the
// integer centre; the sum stays within the pixel limit.
int OffsetPixel(int centre, double offset) {
  return PixelRound(static_cast<double>(centre) + static_cast<double>(PixelRound(offset)));
}

}  // namespace

PixelPoint PixelOf(const ChartGeometry& g, GammaPoint p) {
  return {OffsetPixel(g.centerX, g.radius * p.re), OffsetPixel(g.centerY, g.radius * -p.im)};
}

PixelPoint AdmittancePixelOf(const ChartGeometry& g, GammaPoint p) {
  return {OffsetPixel(g.centerX, -(g.radius * p.re)), OffsetPixel(g.centerY, g.radius * p.im)};
}

ScreenPoint ScreenPointOf(const ChartGeometry& g, GammaPoint p) {
  return {g.centerX + g.radius * p.re, g.centerY + g.radius * -p.im};
}

TracePoint TracePointOf(const ChartGeometry& g, GammaPoint p) {
  const PixelPoint pixel = PixelOf(g, p);
  const ScreenPoint exact = ScreenPointOf(g, p);
  return {pixel.x, pixel.y, exact.x, exact.y};
}

std::optional<GammaPoint> GammaAt(const ChartGeometry& g, int x, int y) {
  if (g.radius <= 0) return std::nullopt;
  const double u = (static_cast<double>(x) - g.centerX) / g.radius;
  const double v = (static_cast<double>(y) - g.centerY) / g.radius;
  return GammaPoint{u, -v};
}
