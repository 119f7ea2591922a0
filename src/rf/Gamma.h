#pragma once
#include <complex>
#include <optional>

// The reflection coefficient Gamma = (z - 1) / (z + 1) of a normalised
// impedance z = r + jx: the plane the Smith chart draws. Every point the
// program puts on the chart, and every point it reads back from it, goes
// through these functions.

struct GammaPoint {
  double re = 0;
  double im = 0;  // positive for inductive impedances, drawn upwards
};

// (r + 1)^2 + x^2, the divisor of Gamma; zero only at z = -1.
inline double GammaDenominator(double r, double x) { return (r + 1) * (r + 1) + x * x; }

// Gamma of r + jx with the divisor already computed (and guarded, where the
// caller has a substitute for zero).
inline GammaPoint GammaOf(double r, double x, double denominator) {
  return {(x * x + r * r - 1) / denominator, 2 * x / denominator};
}

// Gamma of r + jx, or none at z = -1, which has no place on the chart.
inline std::optional<GammaPoint> GammaOf(double r, double x) {
  const double d = GammaDenominator(r, x);
  if (d == 0) return std::nullopt;
  return GammaOf(r, x, d);
}

// |Gamma|^2, computed the same way for the inside test and for the
// resistance, so that a point counted as inside never shows a negative one.
inline double SquaredMagnitude(GammaPoint g) { return g.re * g.re + g.im * g.im; }

// On or inside the outer circle |Gamma| = 1.
inline bool InsideChart(GammaPoint g) { return SquaredMagnitude(g) <= 1; }

// Replaces the divisor of the impedance at the open-circuit point Gamma = 1,
// where it is exactly zero.
constexpr double kOpenCircuitDivisor = 1e-14;

// The impedance in ohm of a point of the plane against znorm. Outside the
// outer circle the resistance is negative.
inline std::complex<double> ImpedanceOf(GammaPoint g, double znorm) {
  double d = (1 - g.re) * (1 - g.re) + g.im * g.im;
  if (d == 0) d = kOpenCircuitDivisor;
  return {znorm * (1 - SquaredMagnitude(g)) / d, 2 * znorm * g.im / d};
}

// Gamma of the impedance z in ohm against znorm; none with znorm = 0 or at
// z = -znorm.
inline std::optional<GammaPoint> GammaOfImpedance(std::complex<double> z, double znorm) {
  if (znorm == 0) return std::nullopt;
  return GammaOf(z.real() / znorm, z.imag() / znorm);
}
