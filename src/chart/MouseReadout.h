#pragma once
#include <complex>
#include <optional>
#include <string>

#include "chart/Mapping.h"

// What the chart shows under the mouse: the impedance and the reflection
// coefficient at a pixel.
struct MouseReadout {
  // On or inside the outer circle.
  bool inChart = false;
  // The impedance in ohm there; none without a drawn chart, or when it is too
  // large to keep as a stored real.
  std::optional<std::complex<double>> impedance;
  // "R +X j ohm" and "|rho|  hoek: A graden" inside the chart, else empty.
  std::string impedanceText;
  std::string rhoText;
};

MouseReadout ReadoutAt(const ChartGeometry& geometry, double znorm, int x, int y);
