// The evaluation benchmarks at a device pixel ratio of 2, as on a 4K laptop:
// the same 1000-pixel chart drawn into 2000 x 2000 device pixels. Compare with
// BM_WhiteFill and BM_EvaluateNetwork of the same run.
#include <benchmark/benchmark.h>

#include <QImage>

#include "BenchView.h"
#include "network/VorlekModule.h"

namespace {

// The bench window's chart, drawn at ratio 2 from now on.
struct SharpChart {
  explicit SharpChart(BenchView& view)
      : image(2 * kBenchChartSide, 2 * kBenchChartSide, QImage::Format_RGB32) {
    image.setDevicePixelRatio(2);
    image.fill(Qt::white);
    view.Chart().Rebind(&image);
  }
  QImage image;
};

// A whole evaluation, and the grid alone that every evaluation draws first.
template <void (VorlekModule::*kStep)()>
void BM_AtRatio2(benchmark::State& state) {
  BenchView view;
  SharpChart sharp(view);
  VorlekModule m(view);
  SetLadder(m);
  for (auto _ : state) (m.*kStep)();
  benchmark::DoNotOptimize(view.Text(Field::Edit5));
}
BENCHMARK_TEMPLATE(BM_AtRatio2, &VorlekModule::EvaluateNetwork)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->DisplayAggregatesOnly(true);
BENCHMARK_TEMPLATE(BM_AtRatio2, &VorlekModule::DrawSmithChart)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->DisplayAggregatesOnly(true);

void BM_WhiteFillAtRatio2(benchmark::State& state) {
  BenchView view;
  SharpChart sharp(view);
  Canvas& c = view.Chart();
  c.Brush.SetColor(clWhite);
  for (auto _ : state) c.FillRect(0, 0, kBenchChartSide, kBenchChartSide);
}
BENCHMARK(BM_WhiteFillAtRatio2)->Unit(benchmark::kMicrosecond)->Repetitions(9)->DisplayAggregatesOnly(true);

}  // namespace
