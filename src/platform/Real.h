#pragma once
#include <cmath>

#include "platform/Exceptions.h"

// The stored real type. Values are IEEE doubles, but every store keeps the
// range of the program's original real type: magnitudes of 2^127 and above
// (and infinities) raise EOverflow, NaN raises EInvalidOp, and nonzero
// magnitudes below 2^-128 are stored as zero.
class Real {
 public:
  static constexpr double kMax = 0x1p127;   // about 1.7e38
  static constexpr double kMin = 0x1p-128;  // about 2.9e-39

  constexpr Real() = default;
  Real(double x) : v_(Check(x)) {}  // NOLINT: implicit, like a stored real
  Real& operator=(double x) {
    v_ = Check(x);
    return *this;
  }
  operator double() const { return v_; }  // NOLINT

  Real& operator+=(double x) { return *this = v_ + x; }
  Real& operator-=(double x) { return *this = v_ - x; }
  Real& operator*=(double x) { return *this = v_ * x; }
  Real& operator/=(double x) { return *this = v_ / x; }

  static double Check(double x) {
    if (std::isnan(x)) throw EInvalidOp();
    const double a = std::fabs(x);
    if (a >= kMax) throw EOverflow();
    if (a < kMin) return x < 0 ? -0.0 : 0.0;
    return x;
  }

 private:
  double v_ = 0.0;
};
