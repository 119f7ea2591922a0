#pragma once
#include "chart/Mapping.h"
#include "platform/Canvas.h"
#include "rf/Evaluate.h"

// What an evaluation draws over the grid: the path of every element and the
// two markers of every node, in the ladder's order from the load to the input.
// Each kind of item has its own drawing function, so that more kinds can be
// drawn over the same grid.

// The load's markers, then per position the element's path and the markers of
// the node after it; the input node in the input colours. Stops where the
// evaluation stopped.
void DrawEvaluation(Canvas& canvas, const ChartGeometry& geometry, const Evaluation& evaluation);

// The impedance marker of a node and its admittance mirror: red and blue
// (white inside) for the load and the inner nodes, green with lime and white
// for the input.
void DrawNodeMark(Canvas& canvas, const ChartGeometry& geometry, const NodeMark& mark, bool isInput);

// The path of one element in red; the canvas's pen width is the caller's.
void DrawElementPath(Canvas& canvas, const ChartGeometry& geometry, const ElementPath& path);
