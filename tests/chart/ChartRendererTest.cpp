#include <gtest/gtest.h>

#include <vector>

#include "chart/ChartRenderer.h"
#include "chart/Grid.h"
#include "platform/Format.h"
#include "platform/RecordingCanvas.h"
#include "rf/Evaluate.h"
#include "rf/LadderCases.h"

namespace {

using Op = RecordingCanvas::Op;
using Call = RecordingCanvas::Call;

Evaluation LineAndMarkers() {
  const Ladder ladder = LadderOf({{kSeriesCapacitor, 30}, {kTransmissionLine, 0.1, 50}});
  return Evaluate(ladder, {10, -20}, kOmega100MHz, kOmega100MHz, 50);
}

bool SameCall(const Call& a, const Call& b) {
  for (int i = 0; i < 8; ++i)
    if (a.a[i] != b.a[i]) return false;
  return a.op == b.op && a.pen.Color == b.pen.Color && a.pen.Width == b.pen.Width &&
         a.brush.color == b.brush.color && a.brush.style == b.brush.style && a.font.Size == b.font.Size;
}

// The calls of an overlay drawn on a grid drawn afresh.
std::vector<Call> OverlayOnFreshGrid(int side, const Evaluation& e) {
  RecordingCanvas canvas(side, side);
  ChartRenderer renderer;
  renderer.Show(canvas, {&e});
  RecordingCanvas gridOnly(side, side);
  DrawGrid(gridOnly);
  return {canvas.calls.begin() + static_cast<long>(gridOnly.calls.size()), canvas.calls.end()};
}

// On a canvas that keeps its background the grid is drawn once; every later
// overlay starts by putting it back and then draws exactly what it would draw
// on a fresh grid.
TEST(ChartRenderer, GridOnceThenRestoreAndTheSameOverlay) {
  const Evaluation e = LineAndMarkers();
  RecordingCanvas canvas(400, 400);
  canvas.layers = true;
  ChartRenderer renderer;
  renderer.Show(canvas, {&e});
  EXPECT_EQ(canvas.Of(Op::FillRect).size(), 1u);
  EXPECT_EQ(canvas.Of(Op::KeepAsBackground).size(), 1u);
  canvas.Pen.Color = clLime;  // whatever the last overlay left
  canvas.Pen.Width = 5;
  canvas.calls.clear();
  const ChartGeometry g = renderer.Show(canvas, {&e});
  EXPECT_EQ(g.radius, 185);
  ASSERT_FALSE(canvas.calls.empty());
  EXPECT_EQ(canvas.calls.front().op, Op::RestoreBackground);
  EXPECT_TRUE(canvas.Of(Op::TextOut).empty()) << "the grid is not drawn again";
  const std::vector<Call> fresh = OverlayOnFreshGrid(400, e);
  ASSERT_EQ(canvas.calls.size(), fresh.size() + 1);
  for (std::size_t i = 0; i < fresh.size(); ++i) EXPECT_TRUE(SameCall(canvas.calls[i + 1], fresh[i])) << i;
}

TEST(ChartRenderer, NewSizeOrSeparatorDrawsTheGridAgain) {
  const Evaluation e = LineAndMarkers();
  RecordingCanvas canvas(400, 400);
  canvas.layers = true;
  ChartRenderer renderer;
  renderer.Show(canvas, {&e});
  canvas.Resize(600, 600);
  canvas.calls.clear();
  EXPECT_EQ(renderer.Show(canvas, {&e}).radius, 278);
  EXPECT_EQ(canvas.calls.front().op, Op::FillRect);

  DecimalSeparator = ',';
  canvas.calls.clear();
  renderer.Show(canvas, {&e});
  DecimalSeparator = '.';
  EXPECT_EQ(canvas.calls.front().op, Op::FillRect);
  EXPECT_NE(canvas.Text("0,2"), nullptr);
}

// Without layers the grid comes first on every show, as it always did.
TEST(ChartRenderer, CanvasWithoutLayersGetsTheGridEveryTime) {
  const Evaluation e = LineAndMarkers();
  RecordingCanvas canvas(400, 400);
  ChartRenderer renderer;
  for (int i = 0; i < 2; ++i) {
    canvas.calls.clear();
    renderer.Show(canvas, {&e});
    EXPECT_EQ(canvas.calls.front().op, Op::FillRect);
    EXPECT_TRUE(canvas.Of(Op::RestoreBackground).empty());
  }
}

}  // namespace
