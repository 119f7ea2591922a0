#include "platform/qt/ArcClip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// Rays closer than this are the same ray: far below a pixel even on the
// largest ellipse a canvas is handed.
constexpr double kSameRay = 1e-9;

double Wrap(double a) {
  double w = std::fmod(a, kTurn);
  return w < 0 ? w + kTurn : w;
}

int ToPixel(double v) { return static_cast<int>(std::floor(v + 0.5)); }

CurvePoint PointAt(const EllipseShape& e, double t) {
  return {e.cx + e.rx * std::cos(t), e.cy - e.ry * std::sin(t)};
}

// Parameters where the ellipse crosses the lines of the clip box.
std::vector<double> CrossingParameters(const EllipseShape& e, const ClipBox& clip) {
  std::vector<double> out;
  for (double x : {clip.left, clip.right}) {
    if (e.rx <= 0) continue;
    double c = (x - e.cx) / e.rx;
    if (std::abs(c) > 1) continue;
    double a = std::acos(c);
    out.insert(out.end(), {a, -a});
  }
  for (double y : {clip.top, clip.bottom}) {
    if (e.ry <= 0) continue;
    double s = (e.cy - y) / e.ry;
    if (std::abs(s) > 1) continue;
    double a = std::asin(s);
    out.insert(out.end(), {a, std::numbers::pi - a});
  }
  return out;
}

struct Interval {
  double u0;
  double u1;
};

// The parts of [0, sweep] (measured from `from`) whose points are inside.
std::vector<Interval> InsideIntervals(const EllipseShape& e, double from, double sweep, const ClipBox& clip) {
  std::vector<double> cuts = {0, sweep};
  for (double t : CrossingParameters(e, clip)) {
    double u = Wrap(t - from);
    if (u > 0 && u < sweep) cuts.push_back(u);
  }
  std::sort(cuts.begin(), cuts.end());
  std::vector<Interval> out;
  for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
    double u0 = cuts[i], u1 = cuts[i + 1];
    if (!(u1 > u0)) continue;
    CurvePoint m = PointAt(e, from + (u0 + u1) / 2);
    if (!clip.Contains(m.x, m.y)) continue;
    if (!out.empty() && out.back().u1 == u0)
      out.back().u1 = u1;
    else
      out.push_back({u0, u1});
  }
  return out;
}

// Angular step whose chord stays within `tolerance` pixels of the ellipse,
// with at least sixteen steps a turn so that small circles stay round.
double SampleStep(const EllipseShape& e, double tolerance) {
  double r = std::max(e.rx, e.ry);
  double step = r > tolerance ? 2 * std::acos(1 - tolerance / r) : kTurn;
  return std::min(step, kTurn / 16);
}

// Calls emit with the points of the interval at steps of at most `step`.
template <class Emit>
void ForEachSample(const EllipseShape& e, double from, const Interval& iv, double step, Emit emit) {
  int n = std::max(1, static_cast<int>(std::ceil((iv.u1 - iv.u0) / step)));
  for (int k = 0; k <= n; ++k) emit(PointAt(e, from + iv.u0 + (iv.u1 - iv.u0) * k / n), n);
}

std::vector<RasterPoint> Sample(const EllipseShape& e, double from, const Interval& iv, double step) {
  std::vector<RasterPoint> pts;
  ForEachSample(e, from, iv, step, [&](CurvePoint p, int n) {
    if (pts.empty()) pts.reserve(n + 1);
    RasterPoint q{ToPixel(p.x), ToPixel(p.y)};
    if (pts.empty() || pts.back().x != q.x || pts.back().y != q.y) pts.push_back(q);
  });
  return pts;
}

// The intervals of the arc inside the clip box; none when the ellipse's box
// misses it.
std::vector<Interval> VisibleIntervals(const EllipseShape& e, double from, double sweep,
                                       const ClipBox& clip) {
  if (e.Empty() || !(sweep > 0)) return {};
  if (e.cx + e.rx < clip.left || e.cx - e.rx > clip.right || e.cy + e.ry < clip.top ||
      e.cy - e.ry > clip.bottom)
    return {};
  return InsideIntervals(e, from, std::min(sweep, kTurn), clip);
}

}  // namespace

EllipseShape EllipseInBox(int x1, int y1, int x2, int y2) {
  int l = std::min(x1, x2), r = std::max(x1, x2);
  int t = std::min(y1, y2), b = std::max(y1, y2);
  if (r == l || b == t) return {};
  EllipseShape e;
  e.rx = (double(r) - l - 1) / 2;
  e.ry = (double(b) - t - 1) / 2;
  e.cx = l + e.rx;
  e.cy = t + e.ry;
  return e;
}

double RayParameter(const EllipseShape& e, double x, double y) {
  // The ellipse point (rx cos t, ry sin t) on the ray (dx, up) has
  // tan t = rx * up / (ry * dx); on a circle that is the ray's own angle.
  double dx = x - e.cx, up = e.cy - y;
  return std::atan2(up * std::max(e.rx, 0.0), dx * std::max(e.ry, 0.0));
}

double CounterClockwiseSweep(double from, double to) {
  double s = Wrap(to - from);
  if (s < kSameRay || s > kTurn - kSameRay) return kTurn;
  return s;
}

std::vector<std::vector<RasterPoint>> VisibleArcPieces(const EllipseShape& e, double from, double sweep,
                                                       const ClipBox& clip) {
  std::vector<std::vector<RasterPoint>> pieces;
  double step = SampleStep(e, 0.25);
  for (const Interval& iv : VisibleIntervals(e, from, sweep, clip))
    pieces.push_back(Sample(e, from, iv, step));
  return pieces;
}

std::vector<std::vector<CurvePoint>> VisibleArcCurves(const EllipseShape& e, double from, double sweep,
                                                      const ClipBox& clip, double tolerance) {
  std::vector<std::vector<CurvePoint>> curves;
  double step = SampleStep(e, tolerance);
  for (const Interval& iv : VisibleIntervals(e, from, sweep, clip)) {
    std::vector<CurvePoint>& curve = curves.emplace_back();
    ForEachSample(e, from, iv, step, [&](CurvePoint p, int n) {
      if (curve.empty()) curve.reserve(n + 1);
      curve.push_back(p);
    });
  }
  return curves;
}

std::vector<PixelSpan> InteriorSpans(const EllipseShape& e, int w, int h) {
  std::vector<PixelSpan> spans;
  if (e.Empty() || w <= 0 || h <= 0) return spans;
  int y0 = int(std::clamp(std::ceil(e.cy - e.ry), 0.0, double(h)));
  int y1 = int(std::clamp(std::floor(e.cy + e.ry), -1.0, double(h - 1)));
  for (int y = y0; y <= y1; ++y) {
    double dy = y - e.cy;
    double q = e.ry > 0 ? 1 - (dy / e.ry) * (dy / e.ry) : (dy == 0 ? 1 : -1);
    if (q < 0) continue;
    double half = e.rx * std::sqrt(q);
    double left = std::max(0.0, std::ceil(e.cx - half - 1e-9));
    double right = std::min(double(w - 1), std::floor(e.cx + half + 1e-9));
    if (left <= right) spans.push_back({y, int(left), int(right)});
  }
  return spans;
}

bool ClipRange(double ax, double ay, double bx, double by, const ClipBox& clip, double& s0, double& s1) {
  // Liang-Barsky: narrow [0, 1] edge by edge.
  double dx = bx - ax, dy = by - ay;
  s0 = 0;
  s1 = 1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {ax - clip.left, clip.right - ax, ay - clip.top, clip.bottom - ay};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    double s = q[i] / p[i];
    if (p[i] < 0)
      s0 = std::max(s0, s);
    else
      s1 = std::min(s1, s);
    if (s0 > s1) return false;
  }
  return true;
}
