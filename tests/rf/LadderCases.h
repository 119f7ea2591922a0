#pragma once
#include <cmath>
#include <complex>
#include <initializer_list>
#include <optional>

#include "platform/RealMath.h"
#include "rf/Element.h"

// Ladders for the rf tests, built position by position from the load.
struct Part {
  std::int16_t kind;
  double value;
  double lineZ0 = 50;
  std::optional<double> q = std::nullopt;  // capacitors and inductors with losses
};

inline Ladder LadderOf(std::initializer_list<Part> parts) {
  Ladder ladder;
  int position = 1;
  for (const Part& p : parts) {
    Element& e = ladder.At(position++);
    e.kind = p.kind;
    e.value = p.value;
    e.lineZ0 = p.lineZ0;
    e.q = p.q;
  }
  return ladder;
}

constexpr double kOmega100MHz = kTwoPi * 1e8;

// Closed forms of the lossless elements at omega (values in pF, uH, ohm).
inline std::complex<double> SeriesWith(std::complex<double> z, std::complex<double> part) { return z + part; }
inline std::complex<double> ParallelWith(std::complex<double> z, std::complex<double> part) {
  return 1.0 / (1.0 / z + 1.0 / part);
}
inline std::complex<double> CapacitorAt(double omega, double pf) { return {0, -1 / (omega * pf * 1e-12)}; }
inline std::complex<double> InductorAt(double omega, double uh) { return {0, omega * uh * 1e-6}; }
// The same parts with a constant Q: the reactance in series with |X| / Q.
inline std::complex<double> WithQ(std::complex<double> ideal, double q) {
  return {std::fabs(ideal.imag()) / q, ideal.imag()};
}
// A lossless line of electrical length `turns` wavelengths terminated in z.
inline std::complex<double> LineInput(std::complex<double> z, double z0, double turns) {
  const std::complex<double> t(0, std::tan(kTwoPi * turns));
  return z0 * (z + z0 * t) / (z0 + z * t);
}
