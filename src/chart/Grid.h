#pragma once
#include "chart/Mapping.h"
#include "platform/Canvas.h"

// The Smith chart's grid: cleared to white, the axis, the circles of constant
// resistance 0, 0.2, 0.5, 1, 2, 5 (with the conductance circle 1), the arcs of
// constant reactance +-0.2 .. +-5, the titles and the legend. Everything is in
// proportion to the canvas's width; the chart is centred in its height. Gives
// the geometry it laid out (a radius of 0 or less when there is no room; then
// only the white is drawn). Ends with a black pen of width 1 on a solid white
// brush.
ChartGeometry DrawGrid(Canvas& canvas);
