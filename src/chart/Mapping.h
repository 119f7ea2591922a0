#pragma once
#include <optional>

#include "platform/Canvas.h"
#include "rf/Gamma.h"

// The mapping between points of the Gamma plane and pixels of the chart box.
// It is the only one: the grid, the paths, the markers and the mouse all go
// through it.

// Centre and radius in pixels of the chart's outer circle |Gamma| = 1, as the
// grid last laid it out.
struct ChartGeometry {
  int centerX = 0;
  int centerY = 0;
  int radius = 0;
};

struct PixelPoint {
  int x = 0;
  int y = 0;
  bool operator==(const PixelPoint&) const = default;
};

// A pixel position not yet rounded.
struct ScreenPoint {
  double x = 0;
  double y = 0;
};

// The pixel of a point: the product with the radius is rounded first and then
// added to the centre; up on the screen is positive Im Gamma (inductive).
// Points far off the chart, or not finite, are clamped to the pixel limit.
PixelPoint PixelOf(const ChartGeometry& g, GammaPoint p);

// The pixel of the admittance that belongs to the point: its mirror through
// the centre.
PixelPoint AdmittancePixelOf(const ChartGeometry& g, GammaPoint p);

// The same position unrounded.
ScreenPoint ScreenPointOf(const ChartGeometry& g, GammaPoint p);

// A point of a curve through the chart: its pixel and its unrounded position.
TracePoint TracePointOf(const ChartGeometry& g, GammaPoint p);

// The point of the plane under a pixel; none when no chart is drawn (radius 0
// or less).
std::optional<GammaPoint> GammaAt(const ChartGeometry& g, int x, int y);
