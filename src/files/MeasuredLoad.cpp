#include "files/MeasuredLoad.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

// How close to a measured frequency counts as on it, relative.
constexpr double kSameFrequency = 1e-12;

bool IsFinite(std::complex<double> v) { return std::isfinite(v.real()) && std::isfinite(v.imag()); }

// Whether hz counts as the measured frequency f (at least 0).
bool Same(double hz, double f) { return std::abs(hz - f) <= kSameFrequency * f; }

void Require(bool condition, const char* what) {
  if (!condition) throw std::invalid_argument(std::string("MeasuredLoad: ") + what);
}

}  // namespace

MeasuredLoad::MeasuredLoad(const TouchstoneNetwork& network)
    : frequencyHz_(network.frequencyHz), s11_(network.s11) {
  Require(!network.referenceOhm.empty(), "no reference resistance");
  referenceOhm_ = network.referenceOhm[0];
  Require(std::isfinite(referenceOhm_) && referenceOhm_ > 0.0, "reference resistance not above 0");
  Require(frequencyHz_.size() >= 2, "fewer than two frequencies");
  Require(frequencyHz_.size() == s11_.size(), "one reflection per frequency");
  for (std::size_t i = 0; i < frequencyHz_.size(); ++i) {
    Require(std::isfinite(frequencyHz_[i]) && IsFinite(s11_[i]), "values not finite");
    Require(i == 0 || frequencyHz_[i] > frequencyHz_[i - 1], "frequencies not strictly increasing");
  }
}

bool MeasuredLoad::Covers(double hz) const {
  return (hz >= LowestHz() && hz <= HighestHz()) || Same(hz, LowestHz()) || Same(hz, HighestHz());
}

std::optional<std::complex<double>> MeasuredLoad::ReflectionAt(double hz) const {
  if (!Covers(hz)) return std::nullopt;  // also NaN
  const auto above = std::lower_bound(frequencyHz_.begin(), frequencyHz_.end(), hz);
  const std::size_t upper = static_cast<std::size_t>(above - frequencyHz_.begin());
  if (upper < frequencyHz_.size() && Same(hz, frequencyHz_[upper])) return s11_[upper];
  if (upper > 0 && Same(hz, frequencyHz_[upper - 1])) return s11_[upper - 1];
  // Strictly between two measured frequencies.
  const std::size_t lower = upper - 1;
  const double t = (hz - frequencyHz_[lower]) / (frequencyHz_[upper] - frequencyHz_[lower]);
  return (1.0 - t) * s11_[lower] + t * s11_[upper];
}

std::optional<std::complex<double>> MeasuredLoad::ImpedanceAt(double hz) const {
  const std::optional<std::complex<double>> gamma = ReflectionAt(hz);
  if (!gamma) return std::nullopt;
  if (*gamma == 1.0) return std::complex<double>(std::numeric_limits<double>::infinity(), 0.0);
  return referenceOhm_ * ((1.0 + *gamma) / (1.0 - *gamma));
}

std::optional<std::complex<double>> MeasuredLoad::ReflectionAt(double hz, double znormOhm) const {
  const std::optional<std::complex<double>> gamma = ReflectionAt(hz);
  if (!gamma) return std::nullopt;
  // The bilinear change of reference: (G + r) / (1 + r G), r the reflection
  // of the file's reference against the chart's.
  const double r = (referenceOhm_ - znormOhm) / (referenceOhm_ + znormOhm);
  return (*gamma + r) / (1.0 + r * *gamma);
}
