#pragma once
#include <optional>
#include <variant>
#include <vector>

#include "rf/Gamma.h"

// The path an element moves the impedance along, as the chart draws it. The
// geometry is that of the Gamma plane; the renderer turns it into pixels.

// The chart circle a lossless lumped element moves along, by the quantity it
// keeps constant (normalised to Znorm).
enum class PathCircle {
  kResistance,   // series C and L: constant r
  kConductance,  // parallel C and L: constant g
  kReactance,    // series R: constant x (sign as the reactance)
  kSusceptance,  // parallel R: constant b (sign as the susceptance)
};

// An arc of one chart circle from the entering point to the leaving point.
struct ArcPath {
  PathCircle circle = PathCircle::kResistance;
  double constant = 0;  // r, g, x or b of the circle
  // The ends; none at z = -1, where nothing is drawn.
  std::optional<GammaPoint> entering, leaving;
  // Arcs run counter-clockwise on the screen; this says from which end, so
  // that the arc covers the path as the value grows from 0.
  bool startsAtEntering = true;
  // The series resistor keeps its ends unrounded until it draws them.
  bool unroundedEnds = false;
  // A resistor's circle may grow beyond any size worth drawing as an arc.
  bool mayBeTooLarge = false;
};

// The sampled path of a line: its start and the points after each step; a
// step without a point (z = -1) breaks the polyline.
struct PolylinePath {
  GammaPoint start;
  std::vector<std::optional<GammaPoint>> points;
};

// Nothing to draw: no element, or no chart (Znorm = 0).
using NoPath = std::monostate;

using ElementPath = std::variant<NoPath, ArcPath, PolylinePath>;
