#include "files/TouchstoneValues.h"

#include <cmath>
#include <numbers>

std::complex<double> PairValue(TouchstoneNotation notation, double first, double second) {
  if (notation == TouchstoneNotation::kRealImaginary) return {first, second};
  const double magnitude =
      notation == TouchstoneNotation::kDecibelAngle ? std::pow(10.0, first / 20.0) : first;
  // Not std::polar: a negative magnitude, which some writers use, is defined here.
  const double radians = second * (std::numbers::pi / 180.0);
  return {magnitude * std::cos(radians), magnitude * std::sin(radians)};
}

namespace {

using Complex = std::complex<double>;

// S11 of a two-port of impedances with the references r1, r2 as resistors:
// the closed form of S = (Z - R)(Z + R)^-1 for its first element, which stays
// finite where the input impedance itself is infinite.
Complex ImpedanceReflection(Complex z11, Complex z12z21, Complex z22, double r1, double r2) {
  return ((z11 - r1) * (z22 + r2) - z12z21) / ((z11 + r1) * (z22 + r2) - z12z21);
}

// The same for admittances, with the reference conductances g1, g2.
Complex AdmittanceReflection(Complex y11, Complex y12y21, Complex y22, double g1, double g2) {
  return ((g1 - y11) * (g2 + y22) + y12y21) / ((g1 + y11) * (g2 + y22) - y12y21);
}

}  // namespace

std::complex<double> LoadReflection(TouchstoneParameter parameter, const std::complex<double>* matrix,
                                    int ports, const std::vector<double>& referenceOhm) {
  if (parameter == TouchstoneParameter::kScattering) return matrix[0];
  const double r1 = referenceOhm[0];
  // A one-port is a two-port whose second port is cut off: Z12 Z21 = 0.
  const bool two = ports == 2;
  const Complex product = two ? matrix[1] * matrix[2] : Complex(0.0);
  const Complex m22 = two ? matrix[3] : Complex(0.0);
  const double r2 = two ? referenceOhm[1] : 1.0;
  if (parameter == TouchstoneParameter::kImpedance)
    return ImpedanceReflection(matrix[0], product, m22, r1, r2);
  return AdmittanceReflection(matrix[0], product, m22, 1.0 / r1, 1.0 / r2);
}
