#pragma once
#include <cmath>
#include <complex>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "files/Touchstone.h"

// A known network written as Touchstone text in any of the format's ways,
// and what a reader must make of it. The network is given by its impedance
// matrix; S and Y and the expected S11 come from matrix algebra here, not
// from the reader's own formulas.
namespace touchstone_samples {

using Complex = std::complex<double>;

// A 2 x 2 matrix, row by row (a one-port uses only a).
struct Matrix {
  Complex a, b, c, d;
};

inline Matrix Product(const Matrix& x, const Matrix& y) {
  return {x.a * y.a + x.b * y.c, x.a * y.b + x.b * y.d, x.c * y.a + x.d * y.c, x.c * y.b + x.d * y.d};
}

inline Matrix Inverse(const Matrix& m, int ports) {
  if (ports == 1) return {1.0 / m.a, 0.0, 0.0, 0.0};
  const Complex det = m.a * m.d - m.b * m.c;
  return {m.d / det, -m.b / det, -m.c / det, m.a / det};
}

// The frequencies of the samples, in MHz.
inline const std::vector<int>& SampleMegahertz() {
  static const std::vector<int> mhz{100, 125, 150, 175, 200};
  return mhz;
}

// The impedance matrix in ohm at f MHz: an inductive port 1, a capacitive
// port 2 and a coupling that is not reciprocal unless asked to be.
inline Matrix SampleImpedance(int mhz, int ports, bool symmetric) {
  const double omega = 2 * std::numbers::pi * mhz * 1e6;
  const Complex z11(30.0, omega * 80e-9);
  if (ports == 1) return {z11, 0.0, 0.0, 0.0};
  const Complex z12(20.0, 5.0);
  return {z11, z12, symmetric ? z12 : Complex(15.0, -3.0), Complex(60.0, -1.0 / (omega * 20e-12))};
}

// S of an impedance matrix with real references: F (Z - R)(Z + R)^-1 F^-1,
// F = diag(1 / (2 sqrt(R))); its diagonal is that of (Z - R)(Z + R)^-1.
inline Matrix Scattering(const Matrix& z, int ports, const std::vector<double>& r) {
  const double r2 = ports == 2 ? r[1] : 0.0;
  const Matrix minus{z.a - r[0], z.b, z.c, z.d - r2};
  const Matrix plus{z.a + r[0], z.b, z.c, z.d + r2};
  Matrix s = Product(minus, Inverse(plus, ports));
  if (ports == 2) {
    s.b *= std::sqrt(r[1] / r[0]);
    s.c *= std::sqrt(r[0] / r[1]);
  }
  return s;
}

// How a sample file writes its numbers.
struct Style {
  std::string unit = "MHz";  // of the frequencies
  char parameter = 'S';      // S, Z or Y
  std::string notation = "RI";
  std::vector<double> references{50.0};
  int ports = 1;
  bool normalised = true;       // Z and Y divided by (multiplied with) R, as version 1 writes them
  std::string order = "21_12";  // 21_12, 12_21, upper or lower
  std::string separator = " ";
  std::string lineEnd = "\n";
  bool split = false;       // a two-port's frequency over two lines
  std::string dataComment;  // after each line of data
  bool symmetric = false;
};

inline std::vector<double> ReferencesOf(const Style& style) {
  return style.references.size() == 1 ? std::vector<double>(style.ports, style.references[0])
                                      : style.references;
}

// The matrix as the file means it: S as written, Z in ohm, Y in siemens.
inline Matrix Meant(const Style& style, int mhz) {
  const Matrix z = SampleImpedance(mhz, style.ports, style.symmetric);
  if (style.parameter == 'Z') return z;
  if (style.parameter == 'Y') return Inverse(z, style.ports);
  return Scattering(z, style.ports, ReferencesOf(style));
}

inline std::string Number(double v) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.17g", v);
  return buffer;
}

inline std::string FrequencyText(int mhz, const std::string& unit) {
  char buffer[40];
  const double scale = unit == "Hz" ? 1e6 : unit == "kHz" ? 1e3 : unit == "MHz" ? 1.0 : 1e-3;
  std::snprintf(buffer, sizeof buffer, "%.10g", mhz * scale);
  return buffer;
}

inline std::string PairText(Complex v, const Style& style) {
  const double degrees = std::arg(v) * 180.0 / std::numbers::pi;
  if (style.notation == "MA") return Number(std::abs(v)) + style.separator + Number(degrees);
  if (style.notation == "DB")
    return Number(20.0 * std::log10(std::abs(v))) + style.separator + Number(degrees);
  return Number(v.real()) + style.separator + Number(v.imag());
}

// The values of one frequency in the file's order, normalised as it writes them.
inline std::vector<Complex> Written(const Style& style, int mhz) {
  Matrix m = Meant(style, mhz);
  const double r = style.references[0];
  const double scale = !style.normalised        ? 1.0
                       : style.parameter == 'Z' ? 1.0 / r
                       : style.parameter == 'Y' ? r
                                                : 1.0;
  if (style.ports == 1) return {m.a * scale};
  m = {m.a * scale, m.b * scale, m.c * scale, m.d * scale};
  if (style.order == "12_21") return {m.a, m.b, m.c, m.d};
  if (style.order == "upper") return {m.a, m.b, m.d};
  if (style.order == "lower") return {m.a, m.c, m.d};
  return {m.a, m.c, m.b, m.d};
}

// The data lines of all sample frequencies.
inline std::string DataLines(const Style& style) {
  std::string text;
  for (int mhz : SampleMegahertz()) {
    text += FrequencyText(mhz, style.unit);
    const std::vector<Complex> values = Written(style, mhz);
    for (std::size_t k = 0; k < values.size(); ++k) {
      if (style.split && k == 2) text += style.dataComment + style.lineEnd + style.separator;
      text += style.separator + PairText(values[k], style);
    }
    text += style.dataComment + style.lineEnd;
  }
  return text;
}

// What the reader must give for a file of this style.
inline TouchstoneNetwork Expected(const Style& style, int version) {
  TouchstoneNetwork n;
  n.version = version;
  n.ports = style.ports;
  n.parameter = style.parameter == 'Z'   ? TouchstoneParameter::kImpedance
                : style.parameter == 'Y' ? TouchstoneParameter::kAdmittance
                                         : TouchstoneParameter::kScattering;
  n.referenceOhm = ReferencesOf(style);
  for (int mhz : SampleMegahertz()) {
    n.frequencyHz.push_back(mhz * 1e6);
    const Matrix m = Meant(style, mhz);
    if (style.ports == 1) {
      n.matrices.push_back(m.a);
    } else {
      n.matrices.insert(n.matrices.end(), {m.a, m.b, m.c, m.d});
    }
    n.s11.push_back(
        Scattering(SampleImpedance(mhz, style.ports, style.symmetric), style.ports, n.referenceOhm).a);
  }
  return n;
}

}  // namespace touchstone_samples
