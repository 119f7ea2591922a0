// The canvas at a device pixel ratio other than 1. The figures are those of
// ratio 1 laid over the device pixels: a logical pixel (x, y) is the square
// [x, x + 1) x [y, y + 1) scaled by the ratio, and every stroke runs where the
// pen's footprint at ratio 1 has its middle, so that the picture shrunk to
// logical pixels is the ratio-1 picture with smooth edges.
#include <algorithm>
#include <cmath>

#include "platform/qt/QtCanvas.h"
#include "platform/qt/SmoothStroke.h"

namespace {

constexpr int kWidestPen = 100;
// Curves are stroked as polylines this close to the ellipse, in device pixels.
constexpr double kCurveTolerance = 0.1;

std::uint32_t Opaque(Color c) { return 0xFF000000u | (c & 0xFFFFFFu); }

int PenWidth(int width) { return std::clamp(width, 1, kWidestPen); }

// The middle of the pen's footprint round a pixel, from the pixel's corner: an
// odd width is centred on the pixel, an even one leans up and to the left.
double FootprintMiddle(int width) { return width % 2 == 1 ? 0.5 : 0.0; }

CurvePoint OnDevice(RasterPoint p, int width, double ratio) {
  const double m = FootprintMiddle(width);
  return {(p.x + m) * ratio, (p.y + m) * ratio};
}

// The device pixel edge nearest to a logical edge, within [0, limit].
int DeviceEdge(long long v, double ratio, int limit) {
  return int(std::clamp(std::floor(double(v) * ratio + 0.5), 0.0, double(limit)));
}

// Everything a stroke of this device width may touch, round the image.
ClipBox StrokeClip(const PixelTarget& t, double width) {
  const double m = width + 2;
  return {-m, -m, t.width + m, t.height + m};
}

}  // namespace

void QImageCanvas::ScaledFillRect(PixelTarget& t, int left, int top, int right, int bottom) {
  const double r = Ratio();
  t.Block(DeviceEdge(std::min(left, right), r, t.width), DeviceEdge(std::min(top, bottom), r, t.height),
          DeviceEdge(std::max(left, right), r, t.width), DeviceEdge(std::max(top, bottom), r, t.height),
          Opaque(Brush.color));
}

// A thin pen covers the pixels from the first up to the last, which it leaves
// out: its stroke runs between the first pixel's near edge and the last
// pixel's. A wide pen covers both ends with its disc. A line that goes on from
// the end of the line just drawn with the same pen joins it without darkening
// the joint.
void QImageCanvas::ScaledLine(PixelTarget& t, RasterPoint from, RasterPoint to) {
  const int w = PenWidth(Pen.Width);
  const double r = Ratio();
  const bool joins = lastLine_.changes + 1 == changes_ && lastLine_.image == image_->constBits() &&
                     lastLine_.width == w && lastLine_.color == Pen.Color && lastLine_.end.x == from.x &&
                     lastLine_.end.y == from.y;
  lastLine_.image = nullptr;  // until this line is drawn
  CurvePoint a = OnDevice(from, w, r), b = OnDevice(to, w, r);
  const double dx = double(to.x) - from.x, dy = double(to.y) - from.y;
  const double steps = std::max(std::abs(dx), std::abs(dy));
  StrokePiece piece{a, a, false};
  if (steps == 0) {
    if (w == 1) return;
  } else {
    if (w == 1) {
      const double hx = dx / (2 * steps) * r, hy = dy / (2 * steps) * r;
      a = {a.x - hx, a.y - hy};
      b = {b.x - hx, b.y - hy};
    }
    double s0, s1;
    if (!ClipRange(a.x, a.y, b.x, b.y, StrokeClip(t, w * r), s0, s1)) return;
    const double ex = b.x - a.x, ey = b.y - a.y;
    piece = {{a.x + s0 * ex, a.y + s0 * ey}, {a.x + s1 * ex, a.y + s1 * ey}, w == 1};
  }
  SmoothStroke(t, Pen.Color, w * r).Piece(piece, joins ? &lastLine_.piece : nullptr);
  lastLine_ = {piece, image_->constBits(), changes_, w, Pen.Color, to};
}

// The device pixels whose centres lie inside the ellipse through the centres
// of the logical border pixels, as at ratio 1.
void QImageCanvas::ScaledFill(PixelTarget& t, const EllipseShape& e) {
  if (e.Empty()) return;
  const double r = Ratio();
  const EllipseShape device{(e.cx + 0.5) * r - 0.5, (e.cy + 0.5) * r - 0.5, e.rx * r, e.ry * r};
  for (const PixelSpan& s : InteriorSpans(device, t.width, t.height))
    t.Span(s.y, s.x0, s.x1, Opaque(Brush.color));
}

void QImageCanvas::ScaledArc(PixelTarget& t, const EllipseShape& e, double from, double sweep) {
  if (e.Empty()) return;
  const int w = PenWidth(Pen.Width);
  const double r = Ratio(), m = FootprintMiddle(w);
  const EllipseShape device{(e.cx + m) * r, (e.cy + m) * r, e.rx * r, e.ry * r};
  const auto curves = VisibleArcCurves(device, from, sweep, StrokeClip(t, w * r), kCurveTolerance);
  if (curves.empty()) return;
  SmoothStroke stroke(t, Pen.Color, w * r);
  for (const auto& curve : curves) stroke.Curve(curve);
}

// The stamp is in device pixels already; its corner goes to the device pixel
// nearest to the logical corner.
void QImageCanvas::ScaledText(PixelTarget& t, int x, int y, const TextStamp& stamp) {
  const double r = Ratio();
  const long long left = (long long)std::floor(x * r + 0.5), top = (long long)std::floor(y * r + 0.5);
  if (Brush.style == BrushStyle::bsSolid) {
    auto edge = [](long long v, int limit) { return int(std::clamp<long long>(v, 0, limit)); };
    t.Block(edge(left, t.width), edge(top, t.height), edge(left + stamp.advance, t.width),
            edge(top + stamp.height, t.height), Opaque(Brush.color));
  }
  for (std::size_t i = 0; i < stamp.ink.size(); ++i) {
    const RasterPoint& p = stamp.ink[i];
    if (stamp.shade.empty())
      t.Put(left + p.x, top + p.y, Opaque(clBlack));
    else
      t.Shade(left + p.x, top + p.y, stamp.shade[i]);
  }
}
