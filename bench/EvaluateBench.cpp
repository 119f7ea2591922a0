#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "BenchWindow.h"

namespace {

void BM_EvaluateNetwork(benchmark::State& state) {
  BenchWindow bench;
  Presenter p(bench.window);
  SetLadder(p);
  for (auto _ : state) p.EvaluateNetwork();
  benchmark::DoNotOptimize(bench.window.Text(Field::Edit5));
}
BENCHMARK(BM_EvaluateNetwork)->Unit(benchmark::kMicrosecond)->Repetitions(9)->DisplayAggregatesOnly(true);

// The grid alone, which every evaluation redraws first: the rest of an
// evaluation is its share.
void BM_DrawSmithChart(benchmark::State& state) {
  BenchWindow bench;
  Presenter p(bench.window);
  SetLadder(p);
  for (auto _ : state) p.DrawSmithChart();
}
BENCHMARK(BM_DrawSmithChart)->Unit(benchmark::kMicrosecond)->Repetitions(9)->DisplayAggregatesOnly(true);

// The cheapest full redraw: the white fill that starts every chart.
void BM_WhiteFill(benchmark::State& state) {
  BenchWindow bench;
  Canvas& c = bench.canvas;
  c.Brush.SetColor(clWhite);
  for (auto _ : state) c.FillRect(0, 0, kBenchChartSide, kBenchChartSide);
}
BENCHMARK(BM_WhiteFill)->Unit(benchmark::kMicrosecond)->Repetitions(9)->DisplayAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  // Text needs a QGuiApplication; no display is needed for drawing into images.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
