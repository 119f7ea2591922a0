#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/qt/ArcClip.h"

// Lines and spans written straight into the 32-bit pixels of an image: exact
// pure colours, and a cost in proportion to the pixels that land in the image.

struct PixelTarget {
  std::uint32_t* bits = nullptr;
  std::ptrdiff_t stride = 0;  // pixels from one row to the next
  int width = 0;
  int height = 0;

  void Put(long long x, long long y, std::uint32_t value) {
    if (x >= 0 && y >= 0 && x < width && y < height) bits[y * stride + x] = value;
  }
  // Multiplies the pixel with `shade` channel by channel (0xFFFFFF keeps it):
  // black ink over the ground, as much as an anti-aliased glyph covers it.
  void Shade(long long x, long long y, std::uint32_t shade);
  // Pixels x0..x1 of row y, clipped to the image.
  void Span(int y, int x0, int x1, std::uint32_t value);
  // The rectangle [left, right) x [top, bottom), clipped to the image.
  void Block(int left, int top, int right, int bottom, std::uint32_t value);
};

// The pixels a pen of this width covers round each point of its path: one
// pixel for the thin pen, a disc (a 2 x 2 square for width 2) for wider ones.
std::vector<RasterPoint> PenFootprint(int width);

// The line from a to b drawn with the footprint. The last pixel (b itself) is
// left out unless `withEnd`, as a thin pen always did.
void RasterLine(PixelTarget& target, RasterPoint a, RasterPoint b, std::uint32_t value,
                const std::vector<RasterPoint>& footprint, bool withEnd);
