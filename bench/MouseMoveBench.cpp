#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "BenchWindow.h"
#include "platform/RealMath.h"

namespace {

// The shared ladder with element 2 selected and the chart drawn once.
void PrepareLadder(Presenter& p, BenchWindow& bench) {
  SetLadder(p);
  bench.window.SetFocus(Field::Edit2);
  p.EvaluateNetwork();
}

// Cursor positions on a spiral from the centre out past the rim, so that the
// moves meet every quadrant, both texts and the empty readout outside.
std::vector<std::pair<int, int>> Path(const Presenter& p) {
  const ChartGeometry g = p.Chart();
  std::vector<std::pair<int, int>> path;
  for (int i = 0; i < 256; ++i) {
    const double r = 1.05 * g.radius * i / 255, angle = 0.37 * i;
    path.emplace_back(g.centerX + Round(r * std::cos(angle)), g.centerY + Round(r * std::sin(angle)));
  }
  return path;
}

void BM_SmithPboxMouseMove(benchmark::State& state) {
  BenchWindow bench;
  Presenter p(bench.window);
  PrepareLadder(p, bench);
  const auto path = Path(p);
  std::size_t i = 0;
  for (auto _ : state) {
    const auto& [x, y] = path[i++ % path.size()];
    p.SmithPboxMouseMove(x, y);
  }
  benchmark::DoNotOptimize(bench.window.Text(Field::MuisPosEdit));
}
BENCHMARK(BM_SmithPboxMouseMove)->Unit(benchmark::kMicrosecond)->Repetitions(9)->DisplayAggregatesOnly(true);

}  // namespace
