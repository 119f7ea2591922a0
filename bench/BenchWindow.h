#pragma once
#include <QImage>

#include "platform/qt/LayeredCanvas.h"
#include "platform/qt/QtCanvas.h"
#include "presenter/Presenter.h"
#include "support/FakeWindow.h"

// The window and the ladder the in-process benchmarks share.

// The chart's side on a 1280 x 1024 screen, as the end-to-end benchmarks see it.
constexpr int kBenchChartSide = 1005;

// A fake window whose chart is an image of that size, drawn by the program's
// image canvas, with layers as the window has them (or without); dialogs
// answer like Cancel.
struct BenchWindow {
  explicit BenchWindow(bool layered = true)
      : image(kBenchChartSide, kBenchChartSide, QImage::Format_RGB32),
        canvas(&image),
        layers(canvas, image, nullptr) {
    window.chartCanvas = layered ? static_cast<Canvas*>(&layers) : &canvas;
  }
  QImage image;
  QImageCanvas canvas;
  LayeredCanvas layers;
  FakeWindow window;
};

// Load 10 - j20 ohm through a series capacitor, a line and a parallel
// inductor at 100 MHz: two arcs, a 360-segment line, eight markers.
inline Ladder BenchLadder() {
  Ladder ladder;
  ladder.At(1).kind = kSeriesCapacitor;
  ladder.At(1).value = 50;
  ladder.At(2).kind = kTransmissionLine;
  ladder.At(2).value = 0.1;
  ladder.At(2).lineZ0 = 50;
  ladder.At(3).kind = kParallelInductor;
  ladder.At(3).value = 0.1;
  return ladder;
}

// Three capacitors and inductors with a Q, their paths sampled: a series C,
// a parallel L and a series L, for 10 - j20 ohm.
inline void SetLossyLadder(Design& d) {
  d.ladder = Ladder();
  const std::int16_t kinds[] = {kSeriesCapacitor, kParallelInductor, kSeriesInductor};
  const double values[] = {50, 0.1, 0.05};
  const double qualities[] = {200, 60, 30};
  for (int p = 1; p <= 3; ++p) {
    d.ladder.At(p).kind = kinds[p - 1];
    d.ladder.At(p).value = values[p - 1];
    d.Quality(p) = qualities[p - 1];
  }
}

inline void SetLadder(Presenter& p) {
  p.LoadPictureClick();
  Design d = p.CurrentDesign();
  d.ladder = BenchLadder();
  d.loadRe = 10;
  d.loadIm = -20;
  p.CommitDesign(d, Presenter::Change::kOther, Presenter::Shown::kNotYet);
}
