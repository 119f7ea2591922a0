// A design change with the band window open at 1001 points against the same
// change with it closed, end to end on the real windows, until the chart and,
// while it is open, the band plot have been painted. Two changes: a step of
// the frequency bar (the analysis frequency, and with it the plot's marker and
// the bandwidth, moves; the curves stay), and a new value of an element as
// its input box commits it (every curve changes).
//
// The machine may be busy with other work, which comes and goes: the changes
// are timed in blocks, closed and open in turn, and each block is compared
// with the two around it. Reported per change: closed_us, open_us and their
// ratio x_closed; then where the open window's time goes: the sweep, the
// window's update (Qt Charts taking whole point lists) and a repaint of the
// plot area (render_us into an image, repaint_us on the screen).
#include <benchmark/benchmark.h>

#include <QScrollBar>
#include <QSpinBox>
#include <algorithm>
#include <chrono>
#include <vector>

#include "FillFloor.h"
#include "OnScreen.h"
#include "app/BandController.h"
#include "app/BandPlot.h"
#include "app/BandWindow.h"
#include "design/BandSweep.h"
#include "design/ValueEntry.h"

namespace {

constexpr int kBandPoints = 1001;
constexpr int kChangesPerBlock = 16;

enum Change { kFrequencyStep, kValue };

using Clock = std::chrono::steady_clock;

template <class Work>
double MicrosecondsOf(Work work, int times) {
  const auto start = Clock::now();
  for (int i = 0; i < times; ++i) work();
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / times;
}

// One change of the design as the user makes it; the element value goes
// back and forth between two values, the bar between 90 and 110 %.
class DesignChanges {
 public:
  DesignChanges(TForm1* form, int change) : form_(form), change_(change) {}
  void Next() {
    if (change_ == kFrequencyStep) {
      QScrollBar* bar = form_->ScrollBar1;
      if (bar->value() >= 110) direction_ = -1;
      if (bar->value() <= 90) direction_ = 1;
      bar->triggerAction(direction_ > 0 ? QAbstractSlider::SliderSingleStepAdd
                                        : QAbstractSlider::SliderSingleStepSub);
      return;
    }
    Design d = form_->presenter().CurrentDesign();
    high_ = !high_;
    d = design::EnterValue(d, 1, {high_ ? "60" : "50"}).design;
    form_->presenter().CommitDesign(std::move(d), Presenter::Change::kValue);
  }

 private:
  TForm1* form_;
  int change_;
  int direction_ = 1;
  bool high_ = false;
};

class BandBench {
 public:
  BandBench(OnScreen& screen, int change)
      : form_(screen.form), changes_(screen.form, change), chart_(screen.form->SmithPbox) {}

  // Opens the window at 1001 points; false when it does not come up so.
  bool Open() {
    BandController* band = BandControllerOf(*form_);
    band->OpenWindow();
    window_ = band->Window();
    window_->BandPoints->setValue(kBandPoints);
    plot_ = std::make_unique<PaintWatch>(window_->Plot->viewport());
    Settle();
    return form_->presenter().CurrentDesign().band &&
           form_->presenter().CurrentDesign().band->band.points == kBandPoints;
  }

  // The seconds of one change, averaged over a block, with the window open or closed.
  double Block(bool open) {
    if (open != window_->isVisible()) {
      if (open)
        BandControllerOf(*form_)->OpenWindow();
      else
        window_->hide();
      Settle();
    }
    const auto start = Clock::now();
    for (int i = 0; i < kChangesPerBlock; ++i) {
      const int chartBefore = chart_.paints, plotBefore = plot_->paints;
      changes_.Next();
      if (!ProcessUntil([&] { return chart_.paints > chartBefore && (!open || plot_->paints > plotBefore); }))
        return -1;
    }
    return std::chrono::duration<double>(Clock::now() - start).count() / kChangesPerBlock;
  }

  void ReportParts(benchmark::State& state) {
    BandControllerOf(*form_)->OpenWindow();
    Settle();
    const Design& d = form_->presenter().CurrentDesign();
    const Band band = d.band->band;
    state.counters["sweep_us"] =
        MicrosecondsOf([&] { benchmark::DoNotOptimize(design::SweepDesign(d, band, false)); }, 50);
    BandView view;
    view.texts = d.band->texts;
    view.band = band;
    view.analysisMHz = d.freqMHz;
    view.samples = design::SweepDesign(d, band, false);
    state.counters["update_us"] = MicrosecondsOf([&] { window_->Show(view); }, 50);
    QWidget* plot = window_->Plot->viewport();
    const QRect area = window_->Plot->chart()->plotArea().toAlignedRect().adjusted(-4, -4, 4, 4);
    QImage image(plot->size(), QImage::Format_RGB32);
    state.counters["render_us"] =
        MicrosecondsOf([&] { plot->render(&image, area.topLeft(), QRegion(area)); }, 20);
    state.counters["repaint_us"] = MicrosecondsOf([&] { plot->repaint(area); }, 20);
  }

 private:
  void Settle() {
    ProcessUntil([this] {
      return window_->isVisible() == false ||
             (window_->window()->windowHandle() != nullptr && window_->window()->windowHandle()->isExposed());
    });
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    form_->activateWindow();
    ProcessUntil([this] { return form_->isActiveWindow(); });
  }

  TForm1* form_;
  DesignChanges changes_;
  PaintWatch chart_;
  BandWindow* window_ = nullptr;
  std::unique_ptr<PaintWatch> plot_;
};

double Median(std::vector<double> v) {
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

// Arg: the change. One iteration is a closed block and an open block.
void BM_DesignChangeBandWindowOpenAndClosed(benchmark::State& state) {
  OnScreen screen;
  if (!Prepared(state, screen)) return;
  BandBench bench(screen, static_cast<int>(state.range(0)));
  if (!bench.Open()) {
    state.SkipWithError("the band window did not take 1001 points");
    return;
  }
  std::vector<double> closed, open, ratios;
  const FillRatio fill;
  for (auto _ : state) {
    closed.push_back(bench.Block(false));
    open.push_back(bench.Block(true));
    if (closed.back() < 0 || open.back() < 0) {
      state.SkipWithError("the chart or the plot was not painted after a change");
      return;
    }
  }
  // Each open block against the mean of the closed blocks on either side of it.
  for (std::size_t i = 0; i < open.size(); ++i) {
    const double around = i + 1 < closed.size() ? (closed[i] + closed[i + 1]) / 2 : closed[i];
    ratios.push_back(open[i] / around);
  }
  fill.Report(state);
  state.counters["closed_us"] = Median(closed) * 1e6;
  state.counters["open_us"] = Median(open) * 1e6;
  state.counters["x_closed"] = Median(ratios);
  bench.ReportParts(state);
}
BENCHMARK(BM_DesignChangeBandWindowOpenAndClosed)
    ->Arg(kFrequencyStep)
    ->Arg(kValue)
    ->ArgName("value")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

}  // namespace
