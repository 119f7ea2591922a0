#pragma once
#include <complex>
#include <optional>
#include <vector>

#include "files/Touchstone.h"

// The load a measurement gives, at any frequency inside the measured range:
// S11 interpolated linearly in its real and imaginary parts between the two
// neighbouring measured frequencies, exactly the measured value at a measured
// frequency, and no value at all outside the range. Frequencies in Hz.
//
// Use:
//   const TouchstoneResult read = ReadTouchstoneFile(path);  // files/TouchstoneFile.h
//   if (const auto* refusal = std::get_if<TouchstoneRefusal>(&read)) {
//     ... show refusal->message, keep the typed load ...
//   } else {
//     const MeasuredLoad load(std::get<TouchstoneNetwork>(read));
//     const auto z = load.ImpedanceAt(freqMHz * 1e6);  // none: outside the measured range
//   }
// The values are plain doubles: an impedance near an open circuit may lie
// beyond the range of Real, so convert with care.
//
// A frequency within a relative 1e-12 of a measured one counts as that one,
// so that the rounding of a conversion (MHz to Hz) neither moves the value
// nor drops the end points out of the range.
class MeasuredLoad {
 public:
  // From a network the reader accepted. Raises std::invalid_argument for
  // data the reader never gives: fewer than two frequencies, frequencies not
  // strictly increasing or not finite, values not finite, a reference
  // resistance not above 0.
  explicit MeasuredLoad(const TouchstoneNetwork& network);

  // The resistance the measured reflection coefficients refer to (port 1's).
  double ReferenceOhm() const { return referenceOhm_; }
  double LowestHz() const { return frequencyHz_.front(); }
  double HighestHz() const { return frequencyHz_.back(); }
  bool Covers(double hz) const;

  // The measured points, for drawing the locus: frequencies and S11.
  const std::vector<double>& FrequenciesHz() const { return frequencyHz_; }
  const std::vector<std::complex<double>>& Reflections() const { return s11_; }

  // The reflection coefficient against ReferenceOhm(); none outside the range.
  std::optional<std::complex<double>> ReflectionAt(double hz) const;

  // The load impedance in ohm, R (1 + S11) / (1 - S11); none outside the
  // range. An S11 of exactly 1 is an open circuit: real part +infinity.
  std::optional<std::complex<double>> ImpedanceAt(double hz) const;

  // The reflection coefficient of the load against a chart's reference
  // impedance znormOhm (above 0): (Z - Zn) / (Z + Zn), computed from S11 so
  // that an open circuit gives exactly 1. Finite for |S11| <= 1.
  std::optional<std::complex<double>> ReflectionAt(double hz, double znormOhm) const;

 private:
  std::vector<double> frequencyHz_;
  std::vector<std::complex<double>> s11_;
  double referenceOhm_;
};
