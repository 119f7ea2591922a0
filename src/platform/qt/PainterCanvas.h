#pragma once
#include <QString>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/qt/ArcClip.h"

class QPainter;

// The old canvas drawing through a QPainter, as vectors: into an SVG file, a
// printer's page or a PDF. Coordinates are the canvas's pixels, each pixel's
// centre at its coordinate plus a half, as on the image canvas; the painter's
// transformation places and scales the whole. Texts stay texts. Nothing is
// drawn outside the canvas's size.
class PainterCanvas : public Canvas {
 public:
  PainterCanvas(QPainter& painter, int width, int height, const QString& fontFamily);

  int Width() const override { return width_; }
  int Height() const override { return height_; }

  void FillRect(int left, int top, int right, int bottom) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void Curve(const std::vector<TracePoint>& points) override;
  void EllipseAt(double x1, double y1, double x2, double y2) override;
  void ArcAt(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) override;
  void TextOut(int x, int y, const std::string& text) override;
  void Draw(int x, int y, const Bitmap& bitmap) override;

 private:
  void UsePen();
  void UseBrush();
  void DrawArc(const EllipseShape& e, double from, double sweep);

  QPainter& painter_;
  int width_, height_;
  QString family_;
  int penX_ = 0, penY_ = 0;
};
