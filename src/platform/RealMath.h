#pragma once
#include <cmath>
#include <cstdint>

#include "platform/Exceptions.h"

// 2 pi as the program has always used it.
constexpr double kTwoPi = 6.283185307179586;

// Rounds to the nearest integer, halves to the even neighbour. A NaN, an
// infinity or a value outside the int range raises EInvalidOp instead of
// being converted (which would be undefined behaviour).
inline int Round(double x) {
  if (!(x >= -2147483648.5 && x < 2147483647.5)) throw EInvalidOp();
  return static_cast<int>(std::nearbyint(x));  // default FP mode: to even
}

// Integer division truncating towards zero, as the old "div".
inline int Div(int a, int b) { return a / b; }

// Largest pixel coordinate handed to a canvas: far outside any chart box, yet
// small enough that no drawing engine overflows on it.
constexpr int kPixelLimit = 32767;

// Round() for pixel coordinates: never fails. Values beyond the limit, and
// infinities, are clamped to it; NaN goes to the positive limit, far away.
inline int PixelRound(double x) {
  if (std::isnan(x)) return kPixelLimit;
  if (x >= kPixelLimit) return kPixelLimit;
  if (x <= -kPixelLimit) return -kPixelLimit;
  return static_cast<int>(std::nearbyint(x));
}
