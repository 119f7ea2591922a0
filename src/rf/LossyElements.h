#pragma once
#include <optional>

#include "platform/Real.h"
#include "rf/Element.h"
#include "rf/WorkingImpedance.h"

// Capacitors and inductors with losses: a quality factor Q that holds at every
// frequency, modelled as the part's reactance X in series with R = |X| / Q. A
// parallel part is that series pair as one branch. Lines and resistors have no
// Q; a part without one keeps the lossless arithmetic of WorkingImpedance.h.

// True for the kinds that take a Q: capacitors and inductors, in series or in
// parallel.
bool TakesQuality(int kind);

// The Q the model uses for the element: its own, if it takes one and the Q is
// a finite number above 0; none (lossless) otherwise.
std::optional<double> QualityInEffect(const Element& element);

// What a lossy part adds to the working impedance: an impedance in series
// (ohm), or the admittance of its branch in parallel (siemens).
struct LossyBranch {
  bool parallel = false;
  Real re, im;
};

// The branch of a capacitor or inductor of quality q at omega. A value of 0
// counts as 1e-12 where the lossless part would divide by it (series C,
// parallel L); a parallel C of 0 adds nothing, as without losses.
LossyBranch LossyBranchOf(const Element& element, double omega, double q);

// Adds the branch: in series to z, in parallel between two inversions.
void AddLossyBranch(WorkingImpedance& z, const LossyBranch& branch);
