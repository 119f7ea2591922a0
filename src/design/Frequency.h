#pragma once
#include "design/Edit.h"
#include "rf/Evaluate.h"

namespace design {

// The frequency bar at `percent` of Fo: the analysis frequency and its text.
Edit SweepTo(const Design& d, int percent);

// The design's ladder and load (the measured one while it is active)
// evaluated at its analysis frequency, with the Q of its capacitors and
// inductors when `withLosses`; a frequency too large to hold as a real fails
// the evaluation before anything, one outside the measured range gives an
// evaluation without a load.
Evaluation EvaluateDesign(const Design& d, bool withLosses = false);

// True while a row still shows only its kind's name, as a kind change leaves
// it before a value is entered: Z_in cannot be shown then.
bool HasPendingEntry(const Design& d);

}  // namespace design
