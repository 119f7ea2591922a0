#pragma once
#include <complex>

#include "design/Edit.h"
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
Edit PlaceByClick(const Design& d, const Evaluation& evaluation, const ChartCursor& cursor);

}  // namespace design
