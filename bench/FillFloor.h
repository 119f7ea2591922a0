#pragma once
#include <benchmark/benchmark.h>

#include <chrono>

// The yardstick of every ratio the benchmarks report: one white fill of the
// 1005-pixel chart image with the program's image canvas (the median of many
// batches), so that the ratios hold on any machine.
double MeasureWhiteFillSeconds();

// Times the loop of a benchmark with the wall clock and reports the time of
// one iteration as the counter "x_fill", a multiple of the white fill. The
// fill is measured just before the loop and again just after it, and the two
// averaged, so that a machine busy with other work weighs on both sides.
class FillRatio {
 public:
  FillRatio();
  void Report(benchmark::State& state) const;

 private:
  double fillBefore_;
  std::chrono::steady_clock::time_point start_;
};
