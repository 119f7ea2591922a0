#pragma once
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <QWindow>
#include <functional>

#include "BenchDisplay.h"
#include "BenchWindow.h"
#include "app/Vorlekabt.h"
#include "app/Vorlekun.h"
#include "platform/qt/PaintBox.h"

// The real main window on the benchmarks' screen, and what the end-to-end
// benchmarks wait for.

// Runs the event loop until `done` or a second has passed; false on timeout.
inline bool ProcessUntil(const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > 1000) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
  return true;
}

// Counts the paint events a widget receives.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
  int paints = 0;
};

// The program's two forms as main() makes them, the main window shown
// maximized on the bench's screen with the benchmark ladder evaluated (or,
// lossy, the three lossy parts with "Verliezen" on).
class OnScreen {
 public:
  explicit OnScreen(bool lossy = false) {
    form = new TForm1;
    AboutBox = new TAboutBox;
    form->ShowAtStartUp();
    ready = ProcessUntil([this] {
      return form->isActiveWindow() && form->windowHandle() != nullptr && form->windowHandle()->isExposed();
    });
    Design d = form->presenter().CurrentDesign();
    d.ladder = BenchLadder();
    if (lossy) {
      SetLossyLadder(d);
      design::Options options;
      options.losses = true;
      form->presenter().SetOptions(options);
    }
    d.loadRe = 10;
    d.loadIm = -20;
    form->presenter().CommitDesign(d, Presenter::Change::kOther);
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
  }
  ~OnScreen() {
    delete AboutBox;
    AboutBox = nullptr;
    delete form;
  }
  OnScreen(const OnScreen&) = delete;
  OnScreen& operator=(const OnScreen&) = delete;

  TForm1* form = nullptr;
  bool ready = false;
};

// Skips the benchmark, with the reason, unless the window is up at the size
// the benchmarks measure.
inline bool Prepared(benchmark::State& state, const OnScreen& screen) {
  if (!EndToEndAvailable()) {
    state.SkipWithError(EndToEndUnavailableReason().c_str());
    return false;
  }
  if (!screen.ready) state.SkipWithError("the main window never became active and exposed");
  if (screen.form->SmithPbox->width() != kBenchChartSide)
    state.SkipWithError("the chart box is not 1005 pixels wide on this screen");
  return screen.ready && screen.form->SmithPbox->width() == kBenchChartSide;
}
