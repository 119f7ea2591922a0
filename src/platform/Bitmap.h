#pragma once
#include <cstdint>
#include <vector>

#include "platform/Color.h"

// A plain RGB picture, row-major, one Color per pixel.
struct Bitmap {
  int Width = 0;
  int Height = 0;
  std::vector<Color> Pixels;

  Bitmap() = default;
  Bitmap(int w, int h, Color fill = clWhite) : Width(w), Height(h), Pixels(std::size_t(w) * h, fill) {}
  Color At(int x, int y) const { return Pixels[std::size_t(y) * Width + x]; }
  void Set(int x, int y, Color c) {
    if (x >= 0 && y >= 0 && x < Width && y < Height) Pixels[std::size_t(y) * Width + x] = c;
  }
};
