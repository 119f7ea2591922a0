#include "chart/LandingMark.h"

namespace {

// Twice the radius of a node marker, so that the marker fits inside.
constexpr int kRingRadius = 6;

}  // namespace

void DrawLandingMark(Canvas& c, const ChartGeometry& g, GammaPoint landing) {
  const PixelPoint p = PixelOf(g, landing);
  c.Pen.Mode = PenMode::pmCopy;
  c.Pen.Width = 2;
  c.Pen.Color = clRed;
  c.Brush.SetStyle(BrushStyle::bsClear);
  c.Ellipse(p.x - kRingRadius, p.y - kRingRadius, p.x + kRingRadius, p.y + kRingRadius);
  c.Brush.SetColor(clWhite);
  c.Pen.Width = 1;
  c.Pen.Color = clBlack;
}
