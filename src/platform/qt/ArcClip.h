#pragma once
#include <vector>

// Geometry of the canvas's ellipses and arcs, kept free of Qt so that a box of
// any size costs only what is visible: an ellipse whose box reaches far beyond
// the image is sampled only where it crosses the image.

// A pixel position in the image the canvas draws on.
struct RasterPoint {
  int x;
  int y;
};

// A point between pixels, for strokes drawn with anti-aliasing.
struct CurvePoint {
  double x;
  double y;
};

// The ellipse inscribed in a box of two pixel corners given in either order,
// right and bottom exclusive: centre and semi-axes in pixel coordinates.
struct EllipseShape {
  double cx = 0;
  double cy = 0;
  double rx = -1;
  double ry = -1;
  bool Empty() const { return rx < 0 || ry < 0; }
};
EllipseShape EllipseInBox(int x1, int y1, int x2, int y2);

// The inclusive pixel rectangle outside of which nothing needs drawing.
struct ClipBox {
  double left;
  double top;
  double right;
  double bottom;
  bool Contains(double x, double y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// The parameter angle of the ellipse point on the ray from the centre through
// (x, y), counter-clockwise on the screen from the ray to the right. A point at
// the centre gives 0.
double RayParameter(const EllipseShape& e, double x, double y);

// Counter-clockwise sweep on the screen from parameter `from` to parameter
// `to`, in (0, 2 pi]; equal angles give the whole turn.
double CounterClockwiseSweep(double from, double to);

// The parts of the arc from parameter `from` over `sweep` radians
// (counter-clockwise on the screen) that lie inside the clip box, each as a
// polyline of pixel points no farther than a quarter pixel from the ellipse.
std::vector<std::vector<RasterPoint>> VisibleArcPieces(const EllipseShape& e, double from, double sweep,
                                                       const ClipBox& clip);
// The same parts unrounded, each a polyline no farther than `tolerance`
// pixels from the ellipse.
std::vector<std::vector<CurvePoint>> VisibleArcCurves(const EllipseShape& e, double from, double sweep,
                                                      const ClipBox& clip, double tolerance);

// One row of an ellipse's interior: pixels x0..x1 on row y, inclusive.
struct PixelSpan {
  int y;
  int x0;
  int x1;
};
// The interior rows of the ellipse that fall inside the image [0, w) x [0, h).
std::vector<PixelSpan> InteriorSpans(const EllipseShape& e, int w, int h);

// The part of the segment a + s (b - a), s0 <= s <= s1, that lies inside the
// clip box; false when nothing of it does.
bool ClipRange(double ax, double ay, double bx, double by, const ClipBox& clip, double& s0, double& s1);
