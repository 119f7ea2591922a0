#pragma once
#include <complex>
#include <optional>
#include <vector>

#include "rf/Element.h"
#include "rf/Sweep.h"

// Where the power goes that the network takes in at its input: the share its
// parts (resistors, lossy capacitors and inductors) turn into heat, and what
// the mismatch at the input costs against the reference impedance.
struct PowerLoss {
  // Of the power going into the network, the share the parts dissipate: 0 for
  // a lossless network, 1 when the load takes nothing.
  double dissipatedShare = 0;
  // The same as a loss in dB, 10 log10(P_in / P_load); infinite when the load
  // takes nothing.
  double partsDb = 0;
  // The mismatch loss at the input, -10 log10(1 - |Gamma|^2) against Znorm;
  // infinite for |Gamma| = 1; none beyond it (a negative input resistance) or
  // without a reference (Znorm 0 or less).
  std::optional<double> mismatchDb;
};

// The loss of the ladder on the load at omega, from the voltage and the
// current at every node (the load's current taken as 1 A). Lines count their
// length in wavelengths at foOmega; a capacitor or inductor dissipates only
// with a Q (rf/LossyElements.h). None where the figures have no meaning: no
// power goes into the network, the load gives power back (a negative
// resistance), or a number leaves the range of double.
std::optional<PowerLoss> LossOf(const Ladder& ladder, std::complex<double> load, double omega, double foOmega,
                                double znorm);

// The loss at every frequency of the band, in order; none where the load is
// not known or LossOf has none.
std::vector<std::optional<PowerLoss>> LossOverBand(const Ladder& ladder, const LoadImpedance& load,
                                                   const Band& band, double foOmega, double znorm);
