#include "platform/qt/SmoothStroke.h"

#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <cmath>

namespace {

QPointF Point(CurvePoint p) { return QPointF(p.x, p.y); }

bool Meet(CurvePoint a, CurvePoint b) { return std::abs(a.x - b.x) < 1e-6 && std::abs(a.y - b.y) < 1e-6; }

}  // namespace

SmoothStroke::SmoothStroke(QImage& image, Color color, double width, bool roundEnds) : painter_(&image) {
  // The painter scales by the image's ratio; undo that to draw in its pixels.
  const qreal ratio = image.devicePixelRatio();
  painter_.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
  painter_.setRenderHint(QPainter::Antialiasing);
  QPen pen(QColor::fromRgb(0xFF000000u | color), width);
  pen.setCapStyle(roundEnds ? Qt::RoundCap : Qt::FlatCap);
  pen.setJoinStyle(Qt::RoundJoin);
  painter_.setPen(pen);
  painter_.setBrush(Qt::NoBrush);
}

void SmoothStroke::Line(CurvePoint a, CurvePoint b) { painter_.drawLine(Point(a), Point(b)); }

void SmoothStroke::Curve(const std::vector<CurvePoint>& points) {
  if (points.empty()) return;
  if (points.size() == 1) {
    Dot(points.front());
    return;
  }
  const bool closed = points.size() > 2 && Meet(points.front(), points.back());
  QPolygonF polygon;
  polygon.reserve(int(points.size()));
  for (std::size_t i = 0; i + (closed ? 1 : 0) < points.size(); ++i) polygon << Point(points[i]);
  if (closed)
    painter_.drawPolygon(polygon);
  else
    painter_.drawPolyline(polygon);
}

void SmoothStroke::Dot(CurvePoint p) {
  const qreal r = painter_.pen().widthF() / 2;
  QPainterPath disc;
  disc.addEllipse(Point(p), r, r);
  painter_.fillPath(disc, painter_.pen().color());
}
