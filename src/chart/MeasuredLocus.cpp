#include "chart/MeasuredLocus.h"

void DrawMeasuredLocus(Canvas& c, const ChartGeometry& g, const std::vector<GammaPoint>& locus) {
  if (locus.empty()) return;
  c.Pen.Mode = PenMode::pmCopy;
  c.Pen.Width = 1;
  c.Pen.Color = kMeasuredLocusColor;
  const PixelPoint start = PixelOf(g, locus.front());
  c.MoveTo(start.x, start.y);
  // A locus of one frequency is a dot.
  if (locus.size() == 1) c.LineTo(start.x + 1, start.y);
  for (std::size_t i = 1; i < locus.size(); ++i) {
    const PixelPoint p = PixelOf(g, locus[i]);
    c.LineTo(p.x, p.y);
  }
  c.Pen.Color = clBlack;
}
