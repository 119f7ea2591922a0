#pragma once
#include <QImage>
#include <QPainter>
#include <vector>

#include "platform/Color.h"
#include "platform/qt/ArcClip.h"

// Anti-aliased strokes of one pen on an image, in the image's own (device)
// pixels whatever its device pixel ratio: (0, 0) is the top-left corner of the
// first pixel. Callers clip first, so the painter never meets far-away
// coordinates. The painter is open for the object's lifetime only.
class SmoothStroke {
 public:
  // A thin pen ends flat at the given points; a wide one (`roundEnds`) ends
  // and joins in half discs, as a disc drawn along the path does.
  SmoothStroke(QImage& image, Color color, double width, bool roundEnds);

  void Line(CurvePoint a, CurvePoint b);
  // A polyline; one whose ends meet is drawn closed, without ends.
  void Curve(const std::vector<CurvePoint>& points);
  // The pen's disc at one point.
  void Dot(CurvePoint p);

 private:
  QPainter painter_;
};
