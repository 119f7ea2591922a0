#pragma once
#include <complex>
#include <optional>
#include <vector>

// A load whose impedance depends on the frequency and is known only over a
// range, as a measurement gives it. The design holds one while the measured
// load stands in for the typed one; the evaluation, the sweep and the chart
// all ask it for the load at their frequencies. Frequencies in Hz.
class LoadCurve {
 public:
  virtual ~LoadCurve() = default;

  // The impedance in ohm; none outside the range. It may be too large to
  // store (an open circuit is +infinity): see LimitedLoadImpedance.
  virtual std::optional<std::complex<double>> ImpedanceAt(double hz) const = 0;
  // The reflection coefficient against znormOhm (above 0), finite also at an
  // open circuit; none outside the range.
  virtual std::optional<std::complex<double>> ReflectionAt(double hz, double znormOhm) const = 0;
  virtual bool Covers(double hz) const = 0;
  // The frequencies the curve was measured at, ascending: between two of them
  // it is interpolated, so its locus bends only there.
  virtual const std::vector<double>& FrequenciesHz() const = 0;
};

// The largest part, in ohm, a load from a curve keeps: the limit the ladder's
// inversion applies anyway, so that an open circuit passes the ladder as the
// open it is instead of overflowing the stored reals.
constexpr double kLoadPartLimit = 1e14;

// The impedance with each part limited to +-kLoadPartLimit (+infinity
// included); NaN stays NaN.
std::complex<double> LimitedLoadImpedance(std::complex<double> z);
