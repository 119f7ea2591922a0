#pragma once
#include <QFont>
#include <QImage>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/qt/ArcClip.h"
#include "platform/qt/PixelRaster.h"
#include "platform/qt/SmoothStroke.h"
#include "platform/qt/TextStamps.h"

// The old canvas drawing into a QImage of Format_RGB32. Coordinates are
// logical pixels; an image with a device pixel ratio other than 1 holds that
// many device pixels per logical pixel, and is drawn at its own resolution.
//
// At ratio 1 nothing is anti-aliased, so that every pixel drawn is exactly one
// of the pure colours handed in: lines, ellipses, arcs, fills and bitmaps are
// written straight into the image's pixels, computing only what falls inside
// it; each text is rendered once with a QPainter and its ink kept. At other
// ratios lines, curves and text are anti-aliased like the widgets' own text,
// fills stay pure and bitmaps are scaled as pixel art. Nothing stays open
// between calls, so the owner may resize or replace the image at any time.
class QImageCanvas : public Canvas {
 public:
  explicit QImageCanvas(QImage* image);
  QImageCanvas(const QImageCanvas&) = delete;
  QImageCanvas& operator=(const QImageCanvas&) = delete;

  // Draws into another image from now on.
  void Rebind(QImage* image);

  // Text is drawn in this family (Arial unless told; the system picks the
  // nearest font it has).
  void SetFontFamily(const QString& family);
  // Called after every call that may have changed pixels, e.g. to schedule a
  // repaint of the widget that shows the image.
  void SetChangeCallback(std::function<void()> onChange);

  // The image's size in logical pixels.
  int Width() const override;
  int Height() const override;

  // The colour of the logical pixel (x, y), read at its centre; white outside
  // the image.
  Color PixelAt(int x, int y) const;

  void FillRect(int left, int top, int right, int bottom) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void TextOut(int x, int y, const std::string& text) override;
  void Draw(int x, int y, const Bitmap& bitmap) override;

 private:
  double Ratio() const;
  bool Target(PixelTarget& target);
  const std::vector<RasterPoint>& Footprint();
  void StrokeArc(PixelTarget& target, const EllipseShape& e, double from, double sweep);
  void UseFont();
  void Changed();

  // The same at a ratio other than 1 (QtCanvasScaled.cpp).
  void ScaledFillRect(PixelTarget& target, int left, int top, int right, int bottom);
  void ScaledLine(PixelTarget& target, RasterPoint from, RasterPoint to);
  void ScaledFill(PixelTarget& target, const EllipseShape& e);
  void ScaledArc(PixelTarget& target, const EllipseShape& e, double from, double sweep);
  void ScaledText(PixelTarget& target, int x, int y, const TextStamp& stamp);

  QImage* image_;
  QString family_ = QStringLiteral("Arial");
  QFont font_;
  TextStamps stamps_;
  int fontPixels_ = -1;
  bool fontSmooth_ = false;
  // The last line drawn at a ratio other than 1, which the next line may go
  // on from: valid while no other call has drawn since (changes_ counts the
  // calls that drew) and the image's pixels are the same.
  struct LastLine {
    StrokePiece piece;
    const uchar* image = nullptr;
    std::uint32_t changes = 0;
    int width = 0;
    Color color = 0;
    RasterPoint end{0, 0};
  } lastLine_;
  std::uint32_t changes_ = 0;
  std::vector<RasterPoint> footprint_;
  int footprintWidth_ = -1;
  int penX_ = 0;
  int penY_ = 0;
  std::function<void()> onChange_;
};
