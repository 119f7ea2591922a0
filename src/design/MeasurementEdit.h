#pragma once
#include <complex>
#include <optional>
#include <string>
#include <vector>

#include "design/Design.h"
#include "rf/Gamma.h"
#include "rf/Sweep.h"

// The design with a measured load: taking one up and letting it go, the load
// the design has at a frequency, and what the window and the band view show
// of the measurement.
namespace design {

// The design with this measurement standing in for the typed load (another
// one active before, or one the file named and could not be read, is let go);
// the typed load stays as it is.
Design WithMeasurement(const Design& d, Measurement measurement);
// The design back on its typed load, with no measurement named any more.
Design WithoutMeasurement(const Design& d);

// The load at a frequency in Hz: the typed load, or while a measurement is
// active the measured one with its parts limited to what the ladder can carry
// (rf/LoadCurve.h); none outside the measured range.
std::optional<std::complex<double>> LoadImpedanceAt(const Design& d, double hz);
// The same as a function of the frequency, for the sweep over a band; it
// keeps the load the design has now.
LoadImpedance LoadOf(const Design& d);

// What the load row shows: the typed load's row, or the measurement's name
// and its value at the analysis frequency, as in " antenne.s1p: 25.30 -48.10
// j ohm" (" antenne.s1p: Buiten het meetbereik" outside the range).
std::string LoadRowShown(const Design& d);

// The measured load's locus over the band on the chart of Z norm: its
// reflection coefficients from the lowest to the highest frequency of the
// band that the measurement covers, through every measured frequency between
// them. Empty while no measurement is active, when it covers none of the band
// or when Z norm is not above 0.
std::vector<GammaPoint> MeasuredLocus(const Design& d, const Band& band);

// The one warning line for a sweep over the band while a measurement is
// active and does not cover all of its frequencies (those are left out);
// empty when nothing is left out.
std::string OutsideRangeWarning(const Design& d, const Band& band);

}  // namespace design
