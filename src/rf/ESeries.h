#pragma once
#include <optional>
#include <span>

// The series of standard component values of IEC 60063: E6, E12 and E24 with
// two significant digits, E48 and E96 with three. Each series lists one
// decade and repeats in every decade.
enum class ESeries { kE6, kE12, kE24, kE48, kE96 };

// The values of one decade as the standard lists them, scaled to whole
// numbers so that they are exact: 10..82 for E6, E12 and E24; 100..976 for
// E48 and E96. Ascending.
std::span<const int> ESeriesDecade(ESeries series);

// The value of the series nearest to value on a logarithmic scale, in
// whatever decade: 9.95 gives 10 in E12, 1.0 stays 1.0. The result is the
// double nearest to the decimal standard value (4.7e-9 for 4.7 n). Nothing for
// zero, a negative or a non-finite value, nor when the nearest standard value
// lies beyond the range of double.
std::optional<double> SnapToESeries(double value, ESeries series);
