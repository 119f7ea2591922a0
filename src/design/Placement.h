#pragma once
#include <complex>
#include <optional>

#include "design/Edit.h"
#include "design/Options.h"
#include "rf/Evaluate.h"

// Placing a value by a click on the chart: the selected element gets the value
// that takes the impedance after it to the clicked point along the one
// coordinate the element can change; the selected load takes the clicked
// impedance itself.
namespace design {

// The impedance under the mouse as the last move over the chart found it.
struct ChartCursor {
  double r = 0;  // ohm; negative outside the outer circle
  double x = 0;  // ohm, positive when inductive
  bool inChart = false;
};

// The placement on the design's selected row, with the node impedances and the
// frequency of `evaluation`, which must be the design's own and complete. The
// value travels as text, exactly as if it had been typed. A value that would
// have to be negative is refused with a warning naming the kind to use; one
// with no finite or storable result changes nothing, and so does any click
// while the evaluation has no load (outside a measurement's range).
//
// With losses shown, a capacitor or inductor with a Q matches the same
// coordinate of the click with its loss included (a parallel one becomes a
// little larger or smaller; a series one keeps the lossless value). With a
// standard series chosen, a capacitor's, inductor's or resistor's value is
// the nearest value of the series, written exactly; lines and the load are
// never snapped. The element keeps its Q.
Edit PlaceByClick(const Design& d, const Evaluation& evaluation, const ChartCursor& cursor,
                  const Options& options = {});

// True for the kinds whose placed value snaps to a standard series:
// capacitors, inductors and resistors.
bool SnapsToStandardValues(int kind);

// Where a click would take the node after the selected element: the node's
// impedance with the value PlaceByClick would place. None when the click
// would place nothing, or be refused, or for the load.
std::optional<std::complex<double>> LandingOfClick(const Design& d, const Evaluation& evaluation,
                                                   const ChartCursor& cursor, const Options& options);

}  // namespace design
