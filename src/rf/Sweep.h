#pragma once
#include <complex>
#include <functional>
#include <optional>
#include <vector>

#include "rf/Element.h"

// Z_in of a ladder over a band of frequencies, with the arithmetic of the
// evaluation at one frequency but none of its chart geometry.

// The load's impedance in ohm at a frequency in Hz; none where the load is
// not known (outside the range of a measured load).
using LoadImpedance = std::function<std::optional<std::complex<double>>(double freqHz)>;

// A load of the same impedance at every frequency.
LoadImpedance ConstantLoad(std::complex<double> impedance);

// Frequencies from start to stop in MHz, evenly spaced, both ends included;
// one point is the start alone.
struct Band {
  double startMHz = 0;
  double stopMHz = 0;
  int points = 0;

  double FrequencyMHz(int index) const;
  bool operator==(const Band&) const = default;
};

// Z_in at every frequency of the band, in order. Lines count their length in
// wavelengths at foOmega and scale it with the frequency; L and C follow the
// frequency, R does not. A frequency without a load, or one at which a stored
// value would overflow, has none.
std::vector<std::optional<std::complex<double>>> Sweep(const Ladder& ladder, const LoadImpedance& load,
                                                       const Band& band, double foOmega);
// The same for `count` frequencies of the band from index `first` on, so that
// a long band can be swept a piece at a time.
std::vector<std::optional<std::complex<double>>> Sweep(const Ladder& ladder, const LoadImpedance& load,
                                                       const Band& band, double foOmega, int first,
                                                       int count);
