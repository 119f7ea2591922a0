#include "platform/qt/SmoothStroke.h"

#include <algorithm>
#include <cmath>

namespace {

// A pixel whose centre lies `inside` pixels within an edge (negative:
// outside) is covered this much: all of it half a pixel in, none half out.
inline double EdgeCoverage(double inside) { return std::clamp(inside + 0.5, 0.0, 1.0); }

double Distance(double x, double y) { return std::sqrt(x * x + y * y); }

// c over the pixel p with coverage a of 255, red and blue at once.
inline std::uint32_t Over(std::uint32_t p, std::uint32_t c, std::uint32_t a) {
  const std::uint32_t w = a + (a >> 7), rest = 256 - w;  // 255 is all of it
  const std::uint32_t rb = (((p & 0xFF00FFu) * rest + (c & 0xFF00FFu) * w) >> 8) & 0xFF00FFu;
  const std::uint32_t g = (((p & 0x00FF00u) * rest + (c & 0x00FF00u) * w) >> 8) & 0x00FF00u;
  return 0xFF000000u | rb | g;
}

std::uint32_t Level(double coverage) { return std::uint32_t(coverage * 255 + 0.5); }

// A piece with its direction and length worked out once.
struct Frame {
  explicit Frame(const StrokePiece& p) : a(p.a), b(p.b), flat(p.flatEnds) {
    length = Distance(b.x - a.x, b.y - a.y);
    ux = length > 1e-9 ? (b.x - a.x) / length : 1;
    uy = length > 1e-9 ? (b.y - a.y) / length : 0;
  }
  CurvePoint a, b;
  bool flat;
  double length, ux, uy;
};

// How much of a pixel a piece of this half-width covers, from where the
// pixel's centre lies: `along` the piece from a, and to its `side`.
inline double CoverageAt(const Frame& f, double halfWidth, double along, double side) {
  side = std::abs(side);
  if (f.flat) return EdgeCoverage(halfWidth - side) * EdgeCoverage(along) * EdgeCoverage(f.length - along);
  if (along >= 0 && along <= f.length) return EdgeCoverage(halfWidth - side);
  return EdgeCoverage(halfWidth - Distance(along < 0 ? along : along - f.length, side));
}

double Coverage(const Frame& f, double halfWidth, double px, double py) {
  const double rx = px - f.a.x, ry = py - f.a.y;
  return CoverageAt(f, halfWidth, rx * f.ux + ry * f.uy, ry * f.ux - rx * f.uy);
}

// What a pixel shows of two pieces that cover it `already` and `coverage`:
// flat ends abut, so their shares add up; round ends overlap, so the larger
// share is all there is.
double Together(const Frame& f, double already, double coverage) {
  return f.flat ? std::min(1.0, already + coverage) : std::max(already, coverage);
}

bool Meet(CurvePoint a, CurvePoint b) { return std::abs(a.x - b.x) < 1e-9 && std::abs(a.y - b.y) < 1e-9; }

}  // namespace

SmoothStroke::SmoothStroke(PixelTarget& target, Color color, double width)
    : target_(target), color_(0xFF000000u | (color & 0xFFFFFFu)), halfWidth_(width / 2) {}

// Where `already` of the pixel is covered by this pen, the pixel shows
// d + (c - d) already; laying (a - already) / (1 - already) of c over it gives
// d + (c - d) a, as if it had been covered a at once.
inline void SmoothStroke::Lay(int x, int y, double coverage, double already) {
  const std::uint32_t level = Level(coverage), held = Level(already);
  if (level <= held) return;
  std::uint32_t& p = target_.bits[std::ptrdiff_t(y) * target_.stride + x];
  if (level == 255)
    p = color_;
  else
    p = Over(p, color_, held == 0 ? level : (255 * (level - held) + (255 - held) / 2) / (255 - held));
}

// Visits the pixels near the piece row by row, only where its band of
// half-width + half a pixel crosses the row: the cost is the stroke's area.
void SmoothStroke::Piece(const StrokePiece& piece, const StrokePiece* before, const StrokePiece* after) {
  const Frame f(piece);
  const Frame previous(before ? *before : piece), next(after ? *after : piece);
  const double reach = halfWidth_ + 0.5;
  const bool slanted = std::abs(f.uy) > 1e-12;
  const double perRow = slanted ? f.ux / f.uy : 0, band = slanted ? reach / std::abs(f.uy) : 0;
  const int y0 = int(std::max(0.0, std::floor(std::min(f.a.y, f.b.y) - reach)));
  const int y1 = int(std::min(double(target_.height - 1), std::ceil(std::max(f.a.y, f.b.y) + reach)));
  for (int y = y0; y <= y1; ++y) {
    const double py = y + 0.5;
    double lo = std::min(f.a.x, f.b.x) - reach, hi = std::max(f.a.x, f.b.x) + reach;
    if (slanted) {  // within reach of the line through a and b
      const double middle = f.a.x + (py - f.a.y) * perRow;
      lo = std::max(lo, middle - band);
      hi = std::min(hi, middle + band);
    }
    const int x0 = int(std::max(0.0, std::ceil(lo - 0.5)));
    const int x1 = int(std::min(double(target_.width - 1), std::floor(hi - 0.5)));
    // Where the pixel centres lie along the piece and to its side, stepping
    // by one pixel to the right.
    const double rx = x0 + 0.5 - f.a.x, ry = py - f.a.y;
    double along = rx * f.ux + ry * f.uy, side = ry * f.ux - rx * f.uy;
    for (int x = x0; x <= x1; ++x, along += f.ux, side -= f.uy) {
      const double coverage = CoverageAt(f, halfWidth_, along, side);
      if (coverage <= 0) continue;
      // Only near the joints can the neighbours reach this piece's pixels.
      double already = 0;
      if (before && along < reach) already = Coverage(previous, halfWidth_, x + 0.5, py);
      if (after && along > f.length - reach)
        already = std::max(already, Coverage(next, halfWidth_, x + 0.5, py));
      Lay(x, y, Together(f, already, coverage), already);
    }
  }
}

void SmoothStroke::Curve(const std::vector<CurvePoint>& points) {
  if (points.size() == 1) Dot(points.front());
  if (points.size() < 2) return;
  const bool closed = points.size() > 3 && Meet(points.front(), points.back());
  StrokePiece first{points[0], points[1]}, previous = first;
  Piece(first);
  for (std::size_t i = 2; i < points.size(); ++i) {
    const StrokePiece next{points[i - 1], points[i]};
    Piece(next, &previous, closed && i + 1 == points.size() ? &first : nullptr);
    previous = next;
  }
}

void SmoothStroke::Dot(CurvePoint p) { Piece({p, p, false}); }
