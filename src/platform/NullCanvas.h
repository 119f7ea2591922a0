#pragma once
#include <string>

#include "platform/Canvas.h"

// A canvas of a given size that draws nothing, for runs that need the
// program's logic but not its picture.
class NullCanvas : public Canvas {
 public:
  NullCanvas(int width, int height) : width_(width), height_(height) {}
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void FillRect(int, int, int, int) override {}
  void MoveTo(int, int) override {}
  void LineTo(int, int) override {}
  void Ellipse(int, int, int, int) override {}
  void Arc(int, int, int, int, int, int, int, int) override {}
  void TextOut(int, int, const std::string&) override {}
  void Draw(int, int, const Bitmap&) override {}

 private:
  int width_;
  int height_;
};
