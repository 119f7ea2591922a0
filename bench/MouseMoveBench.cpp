#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "BenchView.h"
#include "platform/RealMath.h"

namespace {

// The shared ladder with element 2 selected and the chart drawn once.
void PrepareLadder(VorlekModule& m, BenchView& view) {
  SetLadder(m);
  view.SetFocus(Field::Edit2);
  m.EvaluateNetwork();
}

// Cursor positions on a spiral from the centre out past the rim, so that the
// moves meet every quadrant, both texts and the empty readout outside.
std::vector<std::pair<int, int>> Path(const VorlekModule& m) {
  std::vector<std::pair<int, int>> path;
  for (int i = 0; i < 256; ++i) {
    const double r = 1.05 * m.ChartRadius * i / 255, angle = 0.37 * i;
    path.emplace_back(m.ChartCenterX + Round(r * std::cos(angle)),
                      m.ChartCenterY + Round(r * std::sin(angle)));
  }
  return path;
}

void BM_SmithPboxMouseMove(benchmark::State& state) {
  BenchView view;
  VorlekModule m(view);
  PrepareLadder(m, view);
  const auto path = Path(m);
  std::size_t i = 0;
  for (auto _ : state) {
    const auto& [x, y] = path[i++ % path.size()];
    m.SmithPboxMouseMove(x, y);
  }
  benchmark::DoNotOptimize(view.Text(Field::MuisPosEdit));
}
BENCHMARK(BM_SmithPboxMouseMove)->Unit(benchmark::kMicrosecond)->Repetitions(9)->DisplayAggregatesOnly(true);

// The evaluation on the same window and ladder, to read the ratio of the two.
void BM_EvaluateNetworkUnderTheMouse(benchmark::State& state) {
  BenchView view;
  VorlekModule m(view);
  PrepareLadder(m, view);
  for (auto _ : state) m.EvaluateNetwork();
  benchmark::DoNotOptimize(view.Text(Field::Edit5));
}
BENCHMARK(BM_EvaluateNetworkUnderTheMouse)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->DisplayAggregatesOnly(true);

}  // namespace
