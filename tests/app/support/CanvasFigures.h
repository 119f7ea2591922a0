#pragma once
#include <QImage>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <tuple>

#include "platform/Canvas.h"

// A set of figures that uses every canvas call the way the chart and the
// schematic do (thin and wide pens, filled and open ellipses, arcs whose boxes
// reach far outside, clipped lines, texts on both brushes, a pixel-art
// bitmap), on a canvas of kFigureSide x kFigureSide logical pixels.
constexpr int kFigureSide = 240;

// Blue strokes on white with diagonals and curves, like a schematic tile.
inline Bitmap FigureBitmap() {
  Bitmap b(40, 30, clWhite);
  for (int i = 0; i < 20; ++i) {
    b.Set(5 + i, 3, clBlue);       // a rail
    b.Set(5 + i, 22, clBlue);      // the other rail
    b.Set(24 - i, 3 + i, clBlue);  // the stroke of a Z
    b.Set(30, 5 + i, clBlue);      // a lead
    b.Set(31, 5 + i, clBlue);      // two pixels wide
  }
  for (int k = 0; k < 24; ++k) {  // a small loop, as the coils have
    const double a = k * std::numbers::pi / 12;
    b.Set(33 + int(std::lround(3 * std::cos(a))), 14 + int(std::lround(4 * std::sin(a))), clBlue);
  }
  return b;
}

inline void DrawShapeFigures(Canvas& c) {
  c.Brush.SetColor(clWhite);
  c.FillRect(0, 0, kFigureSide, kFigureSide);
  c.Brush.SetColor(0xE0E0FF);
  c.FillRect(150, 200, 230, 170);  // corners the other way round
  c.Brush.SetStyle(BrushStyle::bsClear);
  c.FillRect(0, 0, 50, 50);  // nothing

  // The outer circle and r, x circles of a small chart, as the grid draws them.
  c.Pen.Width = 1;
  c.Pen.Color = clBlack;
  c.Ellipse(15, 15, 226, 226);
  c.Pen.Color = clMagenta;
  c.Ellipse(120, 68, 226, 173);
  c.Pen.Color = clBlack;
  c.Arc(120, 120, 331, -91, 120, 15, 225, 120);   // x = 1, its box far above
  c.Arc(120, 120, 331, 331, 225, 120, 120, 225);  // x = -1
  c.Arc(120, 120, 1175, -935, 20, 60, 225, 120);  // x = 0.2, a huge box
  c.Arc(60, 60, 30, 30, 45, 30, 45, 30);          // equal rays: whole
  c.MoveTo(15, 120);
  c.LineTo(226, 120);

  // Traces with the wide pen: arcs both ways, a polyline, far lines.
  c.Pen.Width = 2;
  c.Pen.Color = clRed;
  c.Arc(40, 150, 140, 210, 140, 180, 40, 180);
  c.Arc(140, 210, 40, 150, 40, 180, 90, 150);
  c.MoveTo(30, 30);
  for (int i = 1; i <= 24; ++i) c.LineTo(30 + 7 * i, 30 + (i * i * 3) % 41);
  c.MoveTo(-32000, 10200);  // through (0, 200) and (240, 125)
  c.LineTo(32000, -9800);
  c.Pen.Width = 3;
  c.Pen.Color = clGreen;
  c.MoveTo(200, 10);
  c.LineTo(180, 90);
  c.Pen.Width = 5;
  c.MoveTo(10, 230);
  c.LineTo(60, 228);

  // Markers: filled dots, an open one, a lone pixel.
  c.Pen.Width = 1;
  for (auto [x, y, colour] : {std::tuple{120, 120, clRed}, {60, 100, clLime}, {200, 140, clBlue}}) {
    c.Pen.Color = colour == clLime ? clGreen : colour;
    c.Brush.SetColor(colour);
    c.Ellipse(x - 3, y - 3, x + 3, y + 3);
  }
  c.Brush.SetStyle(BrushStyle::bsClear);
  c.Pen.Color = clBlue;
  c.Ellipse(97, 137, 103, 143);
  c.Ellipse(5, 5, 6, 6);
  c.Pen.Width = 2;
  c.Brush.SetColor(clLime);
  c.Ellipse(170, 30, 205, 51);  // an ellipse with a wide pen, filled

  // A huge circle crossing the picture.
  c.Pen.Width = 1;
  c.Pen.Color = clBlack;
  c.Brush.SetStyle(BrushStyle::bsClear);
  c.Ellipse(120 - 30000, 232, 120 + 30001, 232 + 60001);

  c.Draw(150, 150, FigureBitmap());
  c.Draw(-20, 200, FigureBitmap());
}

inline void DrawTextFigures(Canvas& c) {
  c.Brush.SetColor(clWhite);
  c.FillRect(0, 0, kFigureSide, kFigureSide);
  c.Pen.Color = clBlack;
  c.MoveTo(0, 60);
  c.LineTo(kFigureSide, 60);
  struct {
    int x, y, size;
    BrushStyle style;
    const char* text;
  } const texts[] = {
      {5, 5, 7, BrushStyle::bsSolid, "Smith Chart"},     {150, 5, 7, BrushStyle::bsSolid, "Inductief"},
      {10, 55, 9, BrushStyle::bsSolid, "0.5j"},          {60, 55, 9, BrushStyle::bsClear, "-2.0j"},
      {5, 100, 11, BrushStyle::bsSolid, "Zin = 50 ohm"}, {-8, 140, 14, BrushStyle::bsClear, "Capacitief"},
      {200, 200, 9, BrushStyle::bsSolid, "5.0"},
  };
  for (const auto& t : texts) {
    c.Font.Size = t.size;
    c.Brush.SetColor(clWhite);
    c.Brush.SetStyle(t.style);
    c.TextOut(t.x, t.y, t.text);
  }
}

// FNV-1a over the colours of every pixel, row by row.
inline std::uint64_t PictureChecksum(const QImage& image) {
  std::uint64_t h = 14695981039346656037ull;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const std::uint32_t c = image.pixel(x, y) & 0xFFFFFFu;
      for (int k = 0; k < 3; ++k) {
        h ^= (c >> (8 * k)) & 0xFFu;
        h *= 1099511628211ull;
      }
    }
  return h;
}
