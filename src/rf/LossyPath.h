#pragma once
#include <complex>
#include <optional>

#include "rf/Gamma.h"
#include "rf/LossyElements.h"
#include "rf/Path.h"

// The path of a lossy capacitor or inductor. As its reactance grows from 0 at
// a constant Q, the part adds an impedance (in series) or an admittance (in
// parallel) that grows along a straight line: a circle on the chart, but one of
// neither constant r nor constant g. It is drawn as a polyline, sampled finer
// where it bends, from the entering point to the node after the part.

// `entering` is the impedance (ohm) before the part, at `start` on the chart;
// `end` is the node after it, as the ladder's arithmetic left it.
PolylinePath LossyPath(std::complex<double> entering, GammaPoint start, const LossyBranch& branch,
                       std::optional<GammaPoint> end, double znorm);
