#include "chart/Grid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/Format.h"
#include "platform/RealMath.h"
#include "platform/Translation.h"

namespace {

constexpr double kResistances[] = {0, 0.2, 0.5, 1, 2, 5};
constexpr double kReactances[] = {0.2, 0.5, 1, 2, 5, -0.2, -0.5, -1, -2, -5};

// k percent of the box width, in whole pixels: every margin and label offset
// of the chart grows with the box.
int Percent(int width, int k) { return static_cast<int>(static_cast<long long>(width) * k / 100); }

// The geometry variables are 16-bit; a box too large for them is clamped.
std::int16_t ToInt16(int v) { return static_cast<std::int16_t>(std::clamp(v, -32768, 32767)); }

// An ellipse in the box of two corners given in either order, on the screen
// each rounded to the nearest pixel.
void EllipseIn(Canvas& c, double x1, double y1, double x2, double y2) {
  c.EllipseAt(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
}

void DrawTitles(Canvas& c, int w, int leftEnd, int axisY) {
  c.TextOut(Percent(w, 85), Percent(w, 2), Translated("Vorlek", "Smith Chart"));
  c.TextOut(Percent(w, 4), Percent(w, 2), Translated("Vorlek", "Inductief"));
  c.TextOut(Percent(w, 4), Percent(w, 96), Translated("Vorlek", "Capacitief"));
  c.TextOut(leftEnd - Percent(w, 2), axisY, "0");
}

void DrawLegendDot(Canvas& c, int x, int y, Color outline, Color fill) {
  c.Pen.Color = outline;
  c.Brush.SetColor(fill);
  c.Ellipse(x - 3, y - 3, x + 3, y + 3);
}

// The marker colours of the node markers, explained bottom right; the words
// stand on white so that no grid line runs through them.
void DrawLegend(Canvas& c, int w) {
  const int x = Percent(w, 92);
  DrawLegendDot(c, x, Percent(w, 90), clGreen, clLime);
  DrawLegendDot(c, x, Percent(w, 94), clRed, clRed);
  DrawLegendDot(c, x, Percent(w, 98), clBlue, clWhite);
  c.Pen.Color = clBlack;
  c.Brush.SetColor(clWhite);
  c.TextOut(Percent(w, 95), Percent(w, 89), "Zin");
  c.TextOut(Percent(w, 95), Percent(w, 93), "Z");
  c.TextOut(Percent(w, 95), Percent(w, 97), "Y");
}

// The circle of constant resistance r touches the outer circle at the open
// circuit; its centre is (r/(r+1), 0) and its radius 1/(r+1).
void DrawResistanceCircle(Canvas& c, const ChartGeometry& g, double r) {
  const double cx = g.centerX, cy = g.centerY, radius = g.radius;
  c.Pen.Color = r == 1 ? clMagenta : clBlack;
  const double left = cx + radius * (1 - 2 / (r + 1));
  const double half = radius / (r + 1);
  EllipseIn(c, left, cy + half, cx + radius, cy - half);
  c.TextOut(PixelRound(left + Percent(c.Width(), 1)), g.centerY + 2, FloatToStrF(r, ffFixed, 3, 1));
  // The conductance circle g = 1 is the other grid circle through the match.
  if (r == 1) EllipseIn(c, cx, cy + radius / 2, cx - radius, cy - radius / 2);
}

// The circle of constant reactance x has its centre at (1, 1/x); only its part
// inside the outer circle is drawn, from where it meets the outer circle to the
// open circuit.
void DrawReactanceArc(Canvas& c, const ChartGeometry& g, double x) {
  const int w = c.Width();
  const double cx = g.centerX, cy = g.centerY, radius = g.radius;
  const double l = cx + radius * (1 - 1 / x), t = cy;
  const double r = cx + radius * (1 + 1 / x), b = cy - 2 * radius / x;
  const double twoTheta = 2 * std::atan(x);
  const double px = cx - radius * std::cos(twoTheta);
  const double py = cy - radius * std::sin(twoTheta);
  const double ox = cx + radius, oy = cy;
  const double bl = std::min(l, r), bt = std::min(t, b), br = std::max(l, r), bb = std::max(t, b);
  const std::string label = FloatToStrF(x, ffFixed, 3, 1) + "j";
  if (x > 0) {
    c.ArcAt(bl, bt, br, bb, px, py, ox, oy);
    c.TextOut(PixelRound(1.06 * px - Percent(w, 5)), PixelRound(py - Percent(w, 3)), label);
  } else {
    c.ArcAt(bl, bt, br, bb, ox, oy, px, py);
    c.TextOut(PixelRound(1.07 * px - Percent(w, 6)), PixelRound(py), label);
  }
}

}  // namespace

ChartGeometry DrawGrid(Canvas& c) {
  const int w = c.Width();
  const int h = c.Height();
  const double s = w / 400.0;
  c.Font.Size = Round(w / 100.0 + 3);
  c.Brush.SetColor(clWhite);
  c.FillRect(0, 0, w, h);
  c.Brush.SetStyle(BrushStyle::bsClear);
  c.Pen.Color = clBlack;
  c.Pen.Width = 1;

  ChartGeometry g;
  g.centerX = ToInt16(Div(h, 2));
  g.centerY = ToInt16(Div(h, 2));
  g.radius = ToInt16(g.centerX - Round(15 * s));
  if (g.radius <= 0) {
    // No room for a chart: the box stays white, and the mouse readout and the
    // markers see a chart of no size.
    c.Brush.SetColor(clWhite);
    return g;
  }

  c.MoveTo(g.centerX - g.radius, g.centerY);
  c.LineTo(g.centerX + g.radius, g.centerY);
  for (double r : kResistances) DrawResistanceCircle(c, g, r);
  for (double x : kReactances) DrawReactanceArc(c, g, x);
  DrawTitles(c, w, g.centerX - g.radius, g.centerY);
  DrawLegend(c, w);
  return g;
}
