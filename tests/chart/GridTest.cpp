#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "chart/Grid.h"
#include "platform/Format.h"
#include "platform/RecordingCanvas.h"

namespace {

using Op = RecordingCanvas::Op;
using Call = RecordingCanvas::Call;

// The chart drawn once on a fresh square box of the given side.
struct Drawn {
  explicit Drawn(int side) : chart(side, side), geometry(DrawGrid(chart)) {}
  std::vector<Call> Of(Op op) const { return chart.Of(op); }
  RecordingCanvas chart;
  ChartGeometry geometry;
};

void ExpectBox(const Call& c, int l, int t, int r, int b) {
  EXPECT_EQ(c.a[0], l);
  EXPECT_EQ(c.a[1], t);
  EXPECT_EQ(c.a[2], r);
  EXPECT_EQ(c.a[3], b);
}

void ExpectAt(const Call* c, int x, int y) {
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->a[0], x);
  EXPECT_EQ(c->a[1], y);
}

// The grid ellipses: r = 0, 0.2, 0.5, 1, g = 1, 2, 5; then the legend dots.
constexpr int kR02 = 1, kR1 = 3, kG1 = 4, kFirstDot = 7;

TEST(SmithChartGeometry, FollowsTheBoxSize) {
  struct Case {
    int side, center, radius, font;
  } cases[] = {
      {400, 200, 185, 7},  {389, 194, 179, 7},  // a margin of 14.59 rounds to 15
      {600, 300, 278, 9},                       // 22.5 rounds to the even 22
      {800, 400, 370, 11}, {450, 225, 208, 8},  // a font of 7.5 points rounds to the even 8
  };
  for (const Case& c : cases) {
    Drawn d(c.side);
    EXPECT_EQ(d.geometry.centerX, c.center) << c.side;
    EXPECT_EQ(d.geometry.centerY, c.center) << c.side;
    EXPECT_EQ(d.geometry.radius, c.radius) << c.side;
    EXPECT_EQ(d.chart.Font.Size, c.font) << c.side;
  }
}

TEST(SmithChartGrid, StartsFromAWhiteBoxAndEndsWithABlackPenOnWhite) {
  Drawn d(400);
  const Call& first = d.chart.calls.front();
  EXPECT_EQ(first.op, Op::FillRect);
  ExpectBox(first, 0, 0, 400, 400);
  EXPECT_EQ(first.brush.color, clWhite);
  EXPECT_EQ(first.brush.style, BrushStyle::bsSolid);
  EXPECT_EQ(d.chart.Pen.Color, clBlack);
  EXPECT_EQ(d.chart.Pen.Width, 1);
  EXPECT_EQ(d.chart.Brush.color, clWhite);
  EXPECT_EQ(d.chart.Brush.style, BrushStyle::bsSolid);

  const Call& axis = d.chart.calls[2];
  ASSERT_EQ(axis.op, Op::LineTo);
  EXPECT_EQ(d.chart.calls[1].a[0], 15);
  EXPECT_EQ(d.chart.calls[1].a[1], 200);
  EXPECT_EQ(axis.a[0], 385);
  EXPECT_EQ(axis.a[1], 200);
}

TEST(SmithChartGrid, ResistanceCirclesAt400) {
  Drawn d(400);
  const auto ellipses = d.Of(Op::Ellipse);
  ASSERT_EQ(ellipses.size(), 10u);
  ExpectBox(ellipses[0], 15, 15, 385, 385);
  ExpectBox(ellipses[kR02], 77, 46, 385, 354);
  ExpectBox(ellipses[kR1], 200, 108, 385, 292);  // 292.5 and 107.5 round to even
  ExpectBox(ellipses[kG1], 15, 108, 200, 292);
  ExpectAt(d.chart.Text("0.2"), 81, 202);
  ExpectAt(d.chart.Text("1.0"), 204, 202);
  ExpectAt(d.chart.Text("0.0"), 19, 202);
  // Every resistance circle touches the outer circle at the open circuit.
  for (int i : {0, 1, 2, 3, 5, 6}) EXPECT_EQ(ellipses[i].a[2], 385) << i;
}

TEST(SmithChartGrid, OnlyTheCirclesThroughTheMatchAreMagenta) {
  Drawn d(400);
  int magenta = 0;
  for (const Call& c : d.chart.calls) {
    if (c.op != Op::Ellipse && c.op != Op::Arc && c.op != Op::LineTo) continue;
    if (c.pen.Color == clMagenta) ++magenta;
  }
  EXPECT_EQ(magenta, 2);
  const auto ellipses = d.Of(Op::Ellipse);
  EXPECT_EQ(ellipses[kR1].pen.Color, clMagenta);
  EXPECT_EQ(ellipses[kG1].pen.Color, clMagenta);
  for (int i : {0, 1, 2, 5, 6}) {
    EXPECT_EQ(ellipses[i].pen.Color, clBlack) << i;
    EXPECT_EQ(ellipses[i].brush.style, BrushStyle::bsClear) << i;
  }
  for (const Call& arc : d.Of(Op::Arc)) EXPECT_EQ(arc.pen.Color, clBlack);
}

TEST(SmithChartGrid, ReactanceArcsAt400) {
  Drawn d(400);
  const auto arcs = d.Of(Op::Arc);
  ASSERT_EQ(arcs.size(), 10u);
  const Call& up = arcs[2];  // x = 1: counter-clockwise from the top to the open circuit
  ExpectBox(up, 200, -170, 570, 200);
  EXPECT_EQ(up.a[4], 200);
  EXPECT_EQ(up.a[5], 15);
  EXPECT_EQ(up.a[6], 385);
  EXPECT_EQ(up.a[7], 200);
  const Call& down = arcs[7];  // x = -1: from the open circuit to the bottom
  ExpectBox(down, 200, 200, 570, 570);
  EXPECT_EQ(down.a[4], 385);
  EXPECT_EQ(down.a[5], 200);
  EXPECT_EQ(down.a[6], 200);
  EXPECT_EQ(down.a[7], 385);
  ExpectAt(d.chart.Text("1.0j"), 192, 3);
  ExpectAt(d.chart.Text("-1.0j"), 190, 385);
}

// Each arc belongs to the circle of centre (1, 1/x) and radius 1/|x| and runs
// between two points of the outer circle, inside the half of its sign.
TEST(SmithChartGrid, EveryArcLiesOnItsReactanceCircle) {
  Drawn d(800);
  const double cx = 400, cy = 400, radius = 370;
  const double xs[] = {0.2, 0.5, 1, 2, 5, -0.2, -0.5, -1, -2, -5};
  const auto arcs = d.Of(Op::Arc);
  ASSERT_EQ(arcs.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    const Call& a = arcs[i];
    const double x = xs[i];
    EXPECT_NEAR((a.a[0] + a.a[2]) / 2.0, cx + radius, 1) << x;
    EXPECT_NEAR((a.a[1] + a.a[3]) / 2.0, cy - radius / x, 1) << x;
    EXPECT_NEAR((a.a[2] - a.a[0]) / 2.0, radius / std::fabs(x), 1) << x;
    // Counter-clockwise from the meeting point to the open circuit above the
    // axis, and the other way round below it.
    const int meet = x > 0 ? 4 : 6, open = x > 0 ? 6 : 4;
    EXPECT_NEAR(std::hypot(a.a[meet] - cx, a.a[meet + 1] - cy), radius, 1) << x;
    EXPECT_EQ(a.a[meet + 1]<cy, x> 0) << x;
    EXPECT_EQ(a.a[open], cx + radius) << x;
    EXPECT_EQ(a.a[open + 1], cy) << x;
  }
}

TEST(SmithChartGrid, TextsInDrawingOrder) {
  Drawn d(400);
  std::vector<std::string> texts;
  for (const Call& c : d.Of(Op::TextOut)) texts.push_back(c.text);
  const std::vector<std::string> expected = {
      "0.0",         "0.2",       "0.5",        "1.0",   "2.0",   "5.0",   "0.2j",  "0.5j",
      "1.0j",        "2.0j",      "5.0j",       "-0.2j", "-0.5j", "-1.0j", "-2.0j", "-5.0j",
      "Smith Chart", "Inductief", "Capacitief", "0",     "Zin",   "Z",     "Y"};
  EXPECT_EQ(texts, expected);
}

TEST(SmithChartGrid, TitlesAndLegendAt400) {
  Drawn d(400);
  const RecordingCanvas& c = d.chart;
  ExpectAt(c.Text("Smith Chart"), 340, 8);
  ExpectAt(c.Text("Inductief"), 16, 8);
  ExpectAt(c.Text("Capacitief"), 16, 384);
  ExpectAt(c.Text("0"), 7, 200);
  EXPECT_EQ(c.Text("Smith Chart")->brush.style, BrushStyle::bsClear);

  struct Dot {
    int y;
    Color pen, fill;
    const char* word;
    int wordY;
  } dots[] = {
      {360, clGreen, clLime, "Zin", 356}, {376, clRed, clRed, "Z", 372}, {392, clBlue, clWhite, "Y", 388}};
  const auto ellipses = d.Of(Op::Ellipse);
  for (int i = 0; i < 3; ++i) {
    const Call& e = ellipses[kFirstDot + i];
    ExpectBox(e, 365, dots[i].y - 3, 371, dots[i].y + 3);
    EXPECT_EQ(e.pen.Color, dots[i].pen) << dots[i].word;
    EXPECT_EQ(e.brush.color, dots[i].fill) << dots[i].word;
    EXPECT_EQ(e.brush.style, BrushStyle::bsSolid) << dots[i].word;
    const Call* word = c.Text(dots[i].word);
    ExpectAt(word, 380, dots[i].wordY);
    EXPECT_EQ(word->pen.Color, clBlack);
    EXPECT_EQ(word->brush.color, clWhite);
    EXPECT_EQ(word->brush.style, BrushStyle::bsSolid);
  }
}

TEST(SmithChartGrid, LabelsFollowTheDecimalSeparator) {
  DecimalSeparator = ',';
  Drawn d(400);
  DecimalSeparator = '.';
  EXPECT_NE(d.chart.Text("0,2"), nullptr);
  EXPECT_NE(d.chart.Text("-0,5j"), nullptr);
}

TEST(SmithChartGrid, EveryRedrawStartsAfresh) {
  Drawn d(400);
  const auto first = d.chart.calls.size();
  d.chart.Clear();
  d.chart.Pen.Color = clRed;
  d.chart.Pen.Width = 2;
  DrawGrid(d.chart);
  EXPECT_EQ(d.chart.calls.size(), first);
  EXPECT_EQ(d.chart.calls[2].pen.Color, clBlack);
  EXPECT_EQ(d.chart.calls[2].pen.Width, 1);
}

// A box with no room for the outer circle is only cleared; nothing fails.
TEST(SmithChartGrid, TooSmallABoxIsOnlyCleared) {
  struct Case {
    int w, h;
  } cases[] = {{1, 1}, {0, 0}, {400, 10}};
  for (const Case& c : cases) {
    RecordingCanvas chart(c.w, c.h);
    ChartGeometry g;
    ASSERT_NO_THROW(g = DrawGrid(chart)) << c.w << "x" << c.h;
    EXPECT_LE(g.radius, 0);
    ASSERT_EQ(chart.calls.size(), 1u);
    EXPECT_EQ(chart.calls[0].op, Op::FillRect);
    EXPECT_EQ(chart.Brush.style, BrushStyle::bsSolid);
    EXPECT_EQ(chart.Pen.Color, clBlack);
  }
}

}  // namespace
