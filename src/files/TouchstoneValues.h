#pragma once
#include <complex>
#include <vector>

#include "files/Touchstone.h"

// From the numbers of one frequency to the values and the load they mean.

// How a file writes a complex value as two numbers; angles in degrees.
enum class TouchstoneNotation {
  kMagnitudeAngle,  // |v|, angle
  kDecibelAngle,    // 20 log10 |v|, angle
  kRealImaginary,   // Re v, Im v
};

std::complex<double> PairValue(TouchstoneNotation notation, double first, double second);

// The reflection coefficient at port 1 against referenceOhm[0], with port 2
// (for ports == 2) terminated in referenceOhm[1]: S11 of the network, from
// the full ports x ports matrix (row by row) of S, Z in ohm or Y in siemens.
// Not finite when the network has no such value (Z11 = -R for one port).
std::complex<double> LoadReflection(TouchstoneParameter parameter, const std::complex<double>* matrix,
                                    int ports, const std::vector<double>& referenceOhm);
