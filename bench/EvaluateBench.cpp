#include <benchmark/benchmark.h>

#include "BenchWindow.h"
#include "FillFloor.h"
#include "rf/Sweep.h"

namespace {

// One evaluation as the window does it: the grid put back where the last
// overlay drew, the paths and markers drawn again, the readouts written.
void BM_EvaluateNetwork(benchmark::State& state) {
  BenchWindow bench;
  Presenter p(bench.window);
  SetLadder(p);
  p.EvaluateNetwork();
  const FillRatio ratio;
  for (auto _ : state) p.EvaluateNetwork();
  ratio.Report(state);
  benchmark::DoNotOptimize(bench.window.Text(Field::Edit5));
}
BENCHMARK(BM_EvaluateNetwork)->Unit(benchmark::kMicrosecond)->Repetitions(9)->DisplayAggregatesOnly(true);

// The same with three lossy parts and "Verliezen" on: sampled paths instead
// of the line's 360 segments, and the loss for the readouts' hint.
void BM_EvaluateNetworkLossy(benchmark::State& state) {
  BenchWindow bench;
  Presenter p(bench.window);
  SetLadder(p);
  Design d = p.CurrentDesign();
  SetLossyLadder(d);
  design::Options options;
  options.losses = true;
  p.SetOptions(options);
  p.CommitDesign(d, Presenter::Change::kOther);
  const FillRatio ratio;
  for (auto _ : state) p.EvaluateNetwork();
  ratio.Report(state);
  benchmark::DoNotOptimize(bench.window.Hint(Field::Edit5));
}
BENCHMARK(BM_EvaluateNetworkLossy)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->DisplayAggregatesOnly(true);

// The same with the grid drawn afresh every time, as before the layers.
void BM_EvaluateNetworkFullRedraw(benchmark::State& state) {
  BenchWindow bench(false);
  Presenter p(bench.window);
  SetLadder(p);
  const FillRatio ratio;
  for (auto _ : state) p.EvaluateNetwork();
  ratio.Report(state);
}
BENCHMARK(BM_EvaluateNetworkFullRedraw)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->DisplayAggregatesOnly(true);

// The grid alone, drawn when the chart gets a new size.
void BM_DrawSmithChart(benchmark::State& state) {
  BenchWindow bench;
  Presenter p(bench.window);
  SetLadder(p);
  const FillRatio ratio;
  for (auto _ : state) p.DrawSmithChart();
  ratio.Report(state);
}
BENCHMARK(BM_DrawSmithChart)->Unit(benchmark::kMicrosecond)->Repetitions(9)->DisplayAggregatesOnly(true);

// The yardstick itself, for the record.
void BM_WhiteFill(benchmark::State& state) {
  BenchWindow bench;
  Canvas& c = bench.canvas;
  c.Brush.SetColor(clWhite);
  const FillRatio ratio;
  for (auto _ : state) c.FillRect(0, 0, kBenchChartSide, kBenchChartSide);
  ratio.Report(state);
}
BENCHMARK(BM_WhiteFill)->Unit(benchmark::kMicrosecond)->Repetitions(9)->DisplayAggregatesOnly(true);

// Z_in at 1001 frequencies through the three elements, the line among them.
void BM_Sweep1001(benchmark::State& state) {
  const Ladder ladder = BenchLadder();
  const LoadImpedance load = ConstantLoad({10, -20});
  const Band band{50, 150, 1001};
  const double foOmega = AngularFrequencyOf(100);
  const FillRatio ratio;
  for (auto _ : state) benchmark::DoNotOptimize(Sweep(ladder, load, band, foOmega));
  ratio.Report(state);
}
BENCHMARK(BM_Sweep1001)->Unit(benchmark::kMicrosecond)->Repetitions(9)->DisplayAggregatesOnly(true);

}  // namespace
