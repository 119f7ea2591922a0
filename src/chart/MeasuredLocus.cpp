#include "chart/MeasuredLocus.h"

void DrawMeasuredLocus(Canvas& c, const ChartGeometry& g, const std::vector<GammaPoint>& locus) {
  if (locus.empty()) return;
  c.Pen.Mode = PenMode::pmCopy;
  c.Pen.Width = 1;
  c.Pen.Color = kMeasuredLocusColor;
  std::vector<TracePoint> curve;
  curve.reserve(locus.size() + 1);
  for (const GammaPoint& p : locus) curve.push_back(TracePointOf(g, p));
  // A locus of one frequency is a dot.
  if (locus.size() == 1) {
    const TracePoint start = curve.front();
    curve.push_back({start.x + 1, start.y, start.exactX + 1, start.exactY});
  }
  c.Curve(curve);
  c.Pen.Color = clBlack;
}
