#pragma once
#include "chart/Mapping.h"
#include "platform/Canvas.h"

// Where a click on the chart would take the selected element's node, shown
// while the mouse moves: a red ring around the place the node's marker would
// take. Used while standard values are chosen, since the snapped value does
// not end on the mouse.
void DrawLandingMark(Canvas& canvas, const ChartGeometry& geometry, GammaPoint landing);
