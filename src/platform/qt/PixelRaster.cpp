#include "platform/qt/PixelRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Floor of a / b for b > 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

int Reach(const std::vector<RasterPoint>& footprint) {
  int r = 0;
  for (const RasterPoint& p : footprint) r = std::max({r, std::abs(p.x), std::abs(p.y)});
  return r;
}

void Stamp(PixelTarget& t, long long x, long long y, std::uint32_t value,
           const std::vector<RasterPoint>& footprint) {
  for (const RasterPoint& o : footprint) t.Put(x + o.x, y + o.y, value);
}

}  // namespace

void PixelTarget::Shade(long long x, long long y, std::uint32_t shade) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  std::uint32_t& p = bits[y * stride + x];
  std::uint32_t out = 0xFF000000u;
  for (int shift = 0; shift < 24; shift += 8) {
    const std::uint32_t product = ((p >> shift) & 0xFFu) * ((shade >> shift) & 0xFFu);
    out |= ((product + 127) / 255) << shift;
  }
  p = out;
}

void PixelTarget::Span(int y, int x0, int x1, std::uint32_t value) {
  if (unsigned(y) >= unsigned(height)) return;
  x0 = std::max(x0, 0);
  x1 = std::min(x1, width - 1);
  if (x0 <= x1) std::fill(bits + y * stride + x0, bits + y * stride + x1 + 1, value);
}

// One row is filled and copied to the others, which is as fast as memory.
void PixelTarget::Block(int left, int top, int right, int bottom, std::uint32_t value) {
  left = std::max(left, 0);
  right = std::min(right, width);
  top = std::max(top, 0);
  bottom = std::min(bottom, height);
  if (left >= right || top >= bottom) return;
  std::uint32_t* first = bits + top * stride + left;
  std::fill(first, first + (right - left), value);
  for (int y = top + 1; y < bottom; ++y)
    std::memcpy(bits + y * stride + left, first, std::size_t(right - left) * sizeof(std::uint32_t));
}

std::vector<RasterPoint> PenFootprint(int width) {
  width = std::max(width, 1);
  // Offsets round the pixel; an even width leans up and to the left.
  const double centre = width % 2 == 0 ? -0.5 : 0.0;
  const double limit = width * width / 4.0 + 1e-9;
  std::vector<RasterPoint> out;
  for (int dy = -(width / 2); dy <= (width - 1) / 2; ++dy)
    for (int dx = -(width / 2); dx <= (width - 1) / 2; ++dx)
      if ((dx - centre) * (dx - centre) + (dy - centre) * (dy - centre) <= limit) out.push_back({dx, dy});
  return out;
}

// Steps along the longer axis; the other coordinate is rounded from the exact
// slope of a-b, so clipping a far-away line never bends what is visible.
void RasterLine(PixelTarget& target, RasterPoint a, RasterPoint b, std::uint32_t value,
                const std::vector<RasterPoint>& footprint, bool withEnd) {
  const std::int64_t dx = std::int64_t(b.x) - a.x, dy = std::int64_t(b.y) - a.y;
  const std::int64_t n = std::max(std::abs(dx), std::abs(dy));
  if (n == 0) {
    if (withEnd) Stamp(target, a.x, a.y, value, footprint);
    return;
  }
  const double m = Reach(footprint) + 1;
  const ClipBox clip{-m, -m, target.width - 1 + m, target.height - 1 + m};
  double s0, s1;
  if (!ClipRange(a.x, a.y, b.x, b.y, clip, s0, s1)) return;
  const std::int64_t last = withEnd ? n : n - 1;
  const std::int64_t i0 = std::max<std::int64_t>(0, std::int64_t(std::floor(s0 * n)) - 1);
  const std::int64_t i1 = std::min<std::int64_t>(last, std::int64_t(std::ceil(s1 * n)) + 1);
  const bool alongX = std::abs(dx) >= std::abs(dy);
  const std::int64_t majorStep = (alongX ? dx : dy) > 0 ? 1 : -1;
  const std::int64_t minor = alongX ? dy : dx;
  // across = floor((2 i minor + n) / 2n), kept as a quotient and a remainder
  // in [0, 2n) that change by at most one step per pixel.
  const std::int64_t twoN = 2 * n;
  std::int64_t across = FloorDiv(2 * i0 * minor + n, twoN);
  std::int64_t rest = 2 * i0 * minor + n - across * twoN;
  for (std::int64_t i = i0; i <= i1; ++i) {
    const std::int64_t along = i * majorStep;
    const std::int64_t x = a.x + (alongX ? along : across);
    const std::int64_t y = a.y + (alongX ? across : along);
    if (footprint.size() == 1)
      target.Put(x, y, value);
    else
      Stamp(target, x, y, value, footprint);
    rest += 2 * minor;
    if (rest >= twoN) {
      rest -= twoN;
      ++across;
    } else if (rest < 0) {
      rest += twoN;
      --across;
    }
  }
}
