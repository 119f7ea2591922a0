#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Color.h"
#include "platform/RealMath.h"

enum class BrushStyle { bsSolid, bsClear };
enum class PenMode { pmCopy };

struct TPen {
  ::Color Color = clBlack;
  int Width = 1;
  PenMode Mode = PenMode::pmCopy;
};

struct TBrush {
  // Setting a colour makes the brush solid again, as the old canvas did.
  void SetColor(Color c) {
    color = c;
    style = BrushStyle::bsSolid;
  }
  void SetStyle(BrushStyle s) { style = s; }
  Color color = clWhite;
  BrushStyle style = BrushStyle::bsSolid;
};

struct TFont {
  int Size = 9;  // points
};

// A point of a curve: the pixel it is drawn on at the screen's resolution,
// and where it truly lies, unrounded, in the same coordinates.
struct TracePoint {
  int x = 0;
  int y = 0;
  double exactX = 0;
  double exactY = 0;
};

// The drawing surface of a paint box, with the old canvas's semantics.
// Coordinates are pixels; boxes are given by two corners, right and bottom
// exclusive. Pen, brush and font are read at the time of each call.
class Canvas {
 public:
  virtual ~Canvas() = default;

  TPen Pen;
  TBrush Brush;
  TFont Font;

  virtual int Width() const = 0;
  virtual int Height() const = 0;

  // Fills the rectangle with the brush colour.
  virtual void FillRect(int left, int top, int right, int bottom) = 0;
  virtual void MoveTo(int x, int y) = 0;
  // A line from the pen position to (x, y), which becomes the pen position.
  virtual void LineTo(int x, int y) = 0;
  // Outline with the pen, filled with the brush when it is solid.
  virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
  // An arc of the ellipse inscribed in the box (corners in either order),
  // counter-clockwise on the screen from the ray through (x3, y3) to the ray
  // through (x4, y4), both from the box's centre; equal rays give the whole
  // ellipse.
  virtual void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;
  // One connected curve with the pen through the points, which leaves the pen
  // at the last one. A canvas of pixels draws it from pixel to pixel, as
  // MoveTo and LineTo would; a canvas that draws vectors draws it through the
  // exact places as one path.
  virtual void Curve(const std::vector<TracePoint>& points) {
    for (std::size_t i = 0; i < points.size(); ++i) {
      if (i == 0)
        MoveTo(points[i].x, points[i].y);
      else
        LineTo(points[i].x, points[i].y);
    }
  }
  // Ellipse and Arc at unrounded places: the corners are the true ellipse's
  // extent and the ray points true positions, in the pixels' coordinates. A
  // canvas of pixels rounds each to the nearest pixel and draws as Ellipse and
  // Arc do; a canvas that draws vectors draws the true ellipse, the arc's
  // rays equal when their rounded points are.
  virtual void EllipseAt(double x1, double y1, double x2, double y2) {
    Ellipse(PixelRound(x1), PixelRound(y1), PixelRound(x2), PixelRound(y2));
  }
  virtual void ArcAt(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
    Arc(PixelRound(x1), PixelRound(y1), PixelRound(x2), PixelRound(y2), PixelRound(x3), PixelRound(y3),
        PixelRound(x4), PixelRound(y4));
  }
  // Text with its top-left corner at (x, y); on a brush-coloured background
  // when the brush is solid, transparent when it is clear.
  virtual void TextOut(int x, int y, const std::string& text) = 0;
  // The whole bitmap with its top-left corner at (x, y).
  virtual void Draw(int x, int y, const Bitmap& bitmap) = 0;

  // Layers. The picture drawn so far can be kept as the background and later
  // put back wherever something has been drawn over it since, which is much
  // less than drawing it again. A canvas that keeps no background does
  // nothing for either and answers false; its owner then draws it afresh.
  virtual void KeepAsBackground() {}
  virtual bool RestoreBackground() { return false; }
};
