#pragma once
#include <vector>

#include "chart/Mapping.h"
#include "platform/Canvas.h"

// The colour of the measured load's locus, apart from the paths (red), the
// markers and the grid's circles.
constexpr Color kMeasuredLocusColor = 0x008080;

// The locus of a measured load over a band (design/MeasurementEdit.h): a
// polyline through its points, one pixel wide in its own colour. Ends with
// a black pen of width 1.
void DrawMeasuredLocus(Canvas& canvas, const ChartGeometry& geometry, const std::vector<GammaPoint>& locus);
