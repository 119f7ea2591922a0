#include "platform/qt/PixelArt.h"

#include <algorithm>
#include <cmath>

namespace {

std::uint32_t Opaque(Color c) { return 0xFF000000u | (c & 0xFFFFFFu); }

// The colour of one quarter of pixel (sx, sy): a quarter between two
// neighbours of one colour that differ from the other two takes their colour.
// Beyond the bitmap's edges its edge pixels continue.
Color Quarter(const Bitmap& b, int sx, int sy, bool right, bool lower) {
  auto at = [&](int x, int y) { return b.At(std::clamp(x, 0, b.Width - 1), std::clamp(y, 0, b.Height - 1)); };
  const Color p = at(sx, sy);
  const Color vertical = at(sx, lower ? sy + 1 : sy - 1);  // the neighbour on this quarter's side
  const Color horizontal = at(right ? sx + 1 : sx - 1, sy);
  const Color oppositeVertical = at(sx, lower ? sy - 1 : sy + 1);
  const Color oppositeHorizontal = at(right ? sx - 1 : sx + 1, sy);
  if (vertical == horizontal && vertical != oppositeVertical && horizontal != oppositeHorizontal)
    return vertical;
  return p;
}

}  // namespace

void DrawPixelArt(PixelTarget& t, double ratio, int x, int y, const Bitmap& bitmap) {
  if (bitmap.Width <= 0 || bitmap.Height <= 0 || !(ratio > 0)) return;
  const long long x0 = std::max(0LL, (long long)std::floor(x * ratio));
  const long long x1 =
      std::min((long long)t.width, (long long)std::ceil(((long long)x + bitmap.Width) * ratio));
  const long long y0 = std::max(0LL, (long long)std::floor(y * ratio));
  const long long y1 =
      std::min((long long)t.height, (long long)std::ceil(((long long)y + bitmap.Height) * ratio));
  for (long long py = y0; py < y1; ++py) {
    // Device pixels sample the doubled picture at their centres.
    const double v = (py + 0.5) / ratio - y;
    const int sy = int(std::floor(v));
    if (sy < 0 || sy >= bitmap.Height) continue;
    const bool lower = v - sy >= 0.5;
    std::uint32_t* line = t.bits + py * t.stride;
    for (long long px = x0; px < x1; ++px) {
      const double u = (px + 0.5) / ratio - x;
      const int sx = int(std::floor(u));
      if (sx < 0 || sx >= bitmap.Width) continue;
      line[px] = Opaque(Quarter(bitmap, sx, sy, u - sx >= 0.5, lower));
    }
  }
}
