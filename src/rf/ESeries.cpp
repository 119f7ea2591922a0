#include "rf/ESeries.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/FloatDigits.h"
#include "platform/FloatParse.h"

namespace {

// IEC 60063. E24 and below are not the rounded geometric series (2.7, 3.0,
// 3.3 ... 4.7 and 8.2 depart from it), so every table is written out.
constexpr std::array<int, 6> kE6 = {10, 15, 22, 33, 47, 68};
constexpr std::array<int, 12> kE12 = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr std::array<int, 24> kE24 = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                      33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
constexpr std::array<int, 48> kE48 = {100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169,
                                      178, 187, 196, 205, 215, 226, 237, 249, 261, 274, 287, 301,
                                      316, 332, 348, 365, 383, 402, 422, 442, 464, 487, 511, 536,
                                      562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953};
constexpr std::array<int, 96> kE96 = {
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143, 147, 150, 154, 158,
    162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210, 215, 221, 226, 232, 237, 243, 249, 255,
    261, 267, 274, 280, 287, 294, 301, 309, 316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412,
    422, 432, 442, 453, 464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};

// The table's values run from 10^(digits - 1) up to below 10^digits.
int SignificantDigits(ESeries series) { return series == ESeries::kE48 || series == ESeries::kE96 ? 3 : 2; }

// The mantissa of a positive finite value, 1 <= m < 10 up to the rounding of
// the last digit, and the power of ten of its first digit, found exactly.
double Mantissa(double value, int& exponent) {
  const DecimalDigits exact = ExactDigits(value);
  exponent = exact.exponent;
  return *ScanFloat(exact.digits.substr(0, 1) + "." + exact.digits.substr(1), '.');
}

// The double nearest to tableValue times 10^power, computed from its decimal
// text so that 47 x 10^-10 gives exactly the double of 4.7e-9.
double ScaledValue(int tableValue, int power) {
  return *ScanFloat(std::to_string(tableValue) + "e" + std::to_string(power), '.');
}

// Of two neighbouring table values, the one nearer on a logarithmic scale:
// the upper one from their geometric mean on.
int NearerOnLogScale(double scaled, int lower, int upper) {
  return scaled * scaled < static_cast<double>(lower) * upper ? lower : upper;
}

}  // namespace

std::span<const int> ESeriesDecade(ESeries series) {
  switch (series) {
    case ESeries::kE6:
      return kE6;
    case ESeries::kE12:
      return kE12;
    case ESeries::kE24:
      return kE24;
    case ESeries::kE48:
      return kE48;
    case ESeries::kE96:
      break;
  }
  return kE96;
}

std::optional<double> SnapToESeries(double value, ESeries series) {
  if (!std::isfinite(value) || value <= 0) return std::nullopt;
  const int digits = SignificantDigits(series);
  int exponent = 0;
  // The value on the table's scale: 10 <= scaled < 100 for two digits.
  const double scaled = Mantissa(value, exponent) * std::pow(10.0, digits - 1);
  const std::span<const int> decade = ESeriesDecade(series);
  // The first table value above; past the last one comes the next decade's first.
  const auto above = std::upper_bound(decade.begin(), decade.end(), scaled);
  const int lower = *(above - 1);
  const int upper = above == decade.end() ? decade.front() * 10 : *above;
  const int nearest = scaled == lower ? lower : NearerOnLogScale(scaled, lower, upper);
  const double snapped = ScaledValue(nearest, exponent - (digits - 1));
  if (!std::isfinite(snapped) || snapped <= 0) return std::nullopt;
  return snapped;
}
