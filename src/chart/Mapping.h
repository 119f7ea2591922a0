#pragma once
#include <optional>

// The mapping between impedances, points of the reflection-coefficient plane
// and pixels of the chart box. Pure functions: the chart's geometry is passed
// in, nothing is read from or written to the module.

// Centre and radius in pixels of the chart's outer circle |rho| = 1.
struct ChartGeometry {
  int centerX = 0;
  int centerY = 0;
  int radius = 0;
};

// A point (a, b) = (Re rho, Im rho) of the reflection-coefficient plane.
struct ChartPoint {
  double a = 0;
  double b = 0;
};

struct PixelPoint {
  int x = 0;
  int y = 0;
  bool operator==(const PixelPoint&) const = default;
};

// An impedance R + jX in ohm.
struct Impedance {
  double R = 0;
  double X = 0;
};

// Replaces the divisor of the pixel-to-impedance mapping at the open-circuit
// point, where it is exactly zero.
constexpr double kOpenCircuitDivisor = 1e-14;

// rho = (z - 1) / (z + 1) of z = (R + jX) / znorm. The short circuit maps to
// (-1, 0), the match to (0, 0). At z = -1 or with znorm = 0 there is no finite
// point and the coordinates are not finite; ToPixel still gives a pixel.
ChartPoint ImpedanceToChart(double R, double X, double znorm);

// The pixel of a chart point: the product with the radius is rounded first and
// then added to the centre; up on the screen is positive Im rho (inductive).
// Coordinates that are not finite or far outside the box are clamped.
PixelPoint ToPixel(const ChartGeometry& g, ChartPoint p);

// The pixel of the admittance that belongs to the point: its mirror through the
// centre.
PixelPoint ToAdmittancePixel(const ChartGeometry& g, ChartPoint p);

// The chart point under a pixel; none when no chart is drawn (radius <= 0).
std::optional<ChartPoint> PixelToChart(const ChartGeometry& g, int x, int y);

// True when the point lies on or inside the outer circle.
bool InChart(ChartPoint p);

// The impedance of a chart point; the open-circuit point (1, 0) is met by
// kOpenCircuitDivisor instead of a division by zero. Outside the outer circle
// the resistance is negative.
Impedance ChartToImpedance(ChartPoint p, double znorm);
