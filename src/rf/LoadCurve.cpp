#include "rf/LoadCurve.h"

#include <algorithm>
#include <cmath>

namespace {

double Limited(double part) {
  if (std::isnan(part)) return part;
  return std::clamp(part, -kLoadPartLimit, kLoadPartLimit);
}

}  // namespace

std::complex<double> LimitedLoadImpedance(std::complex<double> z) {
  return {Limited(z.real()), Limited(z.imag())};
}
