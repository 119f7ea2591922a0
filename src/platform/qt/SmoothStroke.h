#pragma once
#include <cstdint>
#include <vector>

#include "platform/Color.h"
#include "platform/qt/ArcClip.h"
#include "platform/qt/PixelRaster.h"

// A straight piece of a stroke, in device pixels. A flat piece ends at a and
// b exactly; a round one ends in half discs round them.
struct StrokePiece {
  CurvePoint a;
  CurvePoint b;
  bool flatEnds = false;
};

// Anti-aliased strokes of one pen, in the target's own pixels: (0, 0) is the
// top-left corner of the first pixel. A pixel is covered by how far its
// centre lies inside the stroke's outline, which for straight edges is the
// share of its area. Each piece is laid over the image at once; where it meets
// the piece drawn before it (at their joint), it adds only what it covers
// beyond that piece, so that joins do not darken. Pieces that meet are both
// flat (abutting) or both round (overlapping). Callers clip first; the
// pieces also clip to the target.
class SmoothStroke {
 public:
  SmoothStroke(PixelTarget& target, Color color, double width);

  // A piece whose start may be the end of `before`, a piece already drawn with
  // this pen, and whose end may be the start of `after`, likewise.
  void Piece(const StrokePiece& piece, const StrokePiece* before = nullptr,
             const StrokePiece* after = nullptr);
  // A polyline with round joins and ends; one whose ends meet is closed.
  void Curve(const std::vector<CurvePoint>& points);
  // The pen's disc round one point.
  void Dot(CurvePoint p);

 private:
  inline void Lay(int x, int y, double coverage, double already);

  PixelTarget& target_;
  std::uint32_t color_;
  double halfWidth_;
};
