#pragma once
#include <complex>
#include <string>

#include "rf/Evaluate.h"

// The texts of the readout fields, in the program's own language: the
// presenter shows them in the interface language.

// The one text for a readout that has no value.
extern const std::string kCannotCompute;
// What the Z_in readouts say after a reset or a kind change, until the next
// evaluation.
extern const std::string kNotYetComputed;

// The SWR of a node: three digits, "oneindig" from |Gamma| = 0.99 on, and
// kCannotCompute for a node without a reflection coefficient.
std::string SwrText(const NodeMark& mark);

// Z_in as resistance plus reactance, with the capacitance or inductance of
// that reactance at omega. Stored reals: an overflow raises the platform's
// error.
std::string SeriesReadout(std::complex<double> z, double omega);

// Z_in as a parallel resistance and reactance, with its capacitance or
// inductance.
std::string ParallelReadout(std::complex<double> z, double omega);
