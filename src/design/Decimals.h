#pragma once
#include <cstdint>

// Decimals for a fixed-format readout of v: 3, 2 above 10, 1 above 100, 0
// above 1000, on the signed value.
inline std::int16_t DecimalsFor(double v) {
  std::int16_t decimals = 3;
  if (v > 10) decimals = 2;
  if (v > 100) decimals = 1;
  if (v > 1000) decimals = 0;
  return decimals;
}
