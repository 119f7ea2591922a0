#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/Canvas.h"

// A canvas that draws nothing and records every call with the pen, brush and
// font in force, so tests can check the exact figures a routine draws. It
// keeps no background unless told to (`layers`); then it records keeping and
// restoring one as calls too.
class RecordingCanvas : public Canvas {
 public:
  enum class Op {
    FillRect,
    MoveTo,
    LineTo,
    Ellipse,
    Arc,
    TextOut,
    Draw,
    KeepAsBackground,
    RestoreBackground
  };
  struct Call {
    Op op = Op::MoveTo;
    int a[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    std::string text;
    const Bitmap* bitmap = nullptr;
    TPen pen;
    TBrush brush;
    TFont font;
  };

  RecordingCanvas(int width, int height) : width_(width), height_(height) {}
  void Resize(int width, int height) {
    width_ = width;
    height_ = height;
  }

  int Width() const override { return width_; }
  int Height() const override { return height_; }

  void FillRect(int l, int t, int r, int b) override { Add(Op::FillRect, {l, t, r, b}); }
  void MoveTo(int x, int y) override { Add(Op::MoveTo, {x, y}); }
  void LineTo(int x, int y) override { Add(Op::LineTo, {x, y}); }
  void Ellipse(int x1, int y1, int x2, int y2) override { Add(Op::Ellipse, {x1, y1, x2, y2}); }
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override {
    Add(Op::Arc, {x1, y1, x2, y2, x3, y3, x4, y4});
  }
  void TextOut(int x, int y, const std::string& text) override {
    Add(Op::TextOut, {x, y});
    calls.back().text = text;
  }
  void Draw(int x, int y, const Bitmap& bitmap) override {
    Add(Op::Draw, {x, y});
    calls.back().bitmap = &bitmap;
  }
  void KeepAsBackground() override {
    if (!layers) return;
    Add(Op::KeepAsBackground, {});
    kept_ = {width_, height_};
  }
  bool RestoreBackground() override {
    if (!layers || kept_ != std::make_pair(width_, height_)) return false;
    Add(Op::RestoreBackground, {});
    return true;
  }

  // Calls of one kind, in order.
  std::vector<Call> Of(Op op) const {
    std::vector<Call> out;
    for (const auto& c : calls)
      if (c.op == op) out.push_back(c);
    return out;
  }
  // The first TextOut of this text, or nullptr.
  const Call* Text(const std::string& text) const {
    for (const auto& c : calls)
      if (c.op == Op::TextOut && c.text == text) return &c;
    return nullptr;
  }
  void Clear() { calls.clear(); }

  std::vector<Call> calls;
  bool layers = false;

 private:
  void Add(Op op, std::initializer_list<int> args) {
    Call c;
    c.op = op;
    int i = 0;
    for (int v : args) c.a[i++] = v;
    c.pen = Pen;
    c.brush = Brush;
    c.font = Font;
    calls.push_back(std::move(c));
  }
  int width_;
  int height_;
  std::pair<int, int> kept_{-1, -1};
};
