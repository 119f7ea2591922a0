#pragma once
#include <optional>

#include "rf/Sweep.h"

// The chart items the user chose in the menu "Beeld", which every evaluation
// draws over the grid; none by default.
struct ChartChoice {
  bool admittanceGrid = false;
  std::optional<double> swrCircle;  // the SWR limit whose circle is drawn
  std::optional<double> qArcs;      // the loaded Q whose arcs are drawn
  std::optional<Band> locusBand;    // the band whose Z_in locus is drawn
};
