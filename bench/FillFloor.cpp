#include "FillFloor.h"

#include <algorithm>
#include <vector>

#include "BenchWindow.h"

double MeasureWhiteFillSeconds() {
  static QImage image(kBenchChartSide, kBenchChartSide, QImage::Format_RGB32);
  static QImageCanvas canvas(&image);
  canvas.Brush.SetColor(clWhite);
  std::vector<double> batches;
  constexpr int kFills = 10;
  for (int batch = 0; batch < 15; ++batch) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFills; ++i) canvas.FillRect(0, 0, kBenchChartSide, kBenchChartSide);
    benchmark::DoNotOptimize(image.constBits());
    batches.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                      kFills);
  }
  std::nth_element(batches.begin(), batches.begin() + 7, batches.end());
  return batches[7];
}

FillRatio::FillRatio() : fillBefore_(MeasureWhiteFillSeconds()), start_(std::chrono::steady_clock::now()) {}

void FillRatio::Report(benchmark::State& state) const {
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  if (state.iterations() == 0) return;
  const double fill = (fillBefore_ + MeasureWhiteFillSeconds()) / 2;
  state.counters["x_fill"] = seconds / static_cast<double>(state.iterations()) / fill;
  state.counters["fill_us"] = fill * 1e6;
}
