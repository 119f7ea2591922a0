#pragma once
#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "platform/Canvas.h"
#include "platform/qt/KeptBackground.h"
#include "platform/qt/QtCanvas.h"

// The image canvas of a paint box with layers. It draws through the box's own
// canvas, and remembers in tiles of 16 x 16 pixels where it has drawn. It can
// keep the picture as the background and put the background back in just the
// tiles drawn on since; and it asks the widget to repaint only the tiles that
// changed, once per batch of drawing, instead of the whole box.
class LayeredCanvas : public Canvas {
 public:
  // Draws with `inner` into `image`; repaints `widget` (none: nothing to repaint).
  LayeredCanvas(QImageCanvas& inner, QImage& image, QWidget* widget);

  int Width() const override;
  int Height() const override;

  void FillRect(int left, int top, int right, int bottom) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void TextOut(int x, int y, const std::string& text) override;
  void Draw(int x, int y, const Bitmap& bitmap) override;

  void KeepAsBackground() override;
  bool RestoreBackground() override;

  // Asks the widget now for the repaint of what changed since the last time.
  void FlushRepaint();
  // The image was made anew: nothing kept is its background any more, also
  // when it has the kept size again (a box shrunk and grown back before
  // anything was drawn at the size between).
  void DropBackground();

 private:
  // A set of tiles over the image; each tile row is one band.
  class Tiles {
   public:
    void Resize(int width, int height);
    void Mark(int left, int top, int right, int bottom);
    void MarkAll();
    void Clear();
    bool Empty() const { return count_ == 0; }
    // A run of marked tiles in one tile row: columns first .. last - 1.
    struct Run {
      int row, first, last;
    };
    std::vector<Run> Runs() const;
    // The runs as rectangles in pixels, in rows from the top: a region's
    // banded form.
    std::vector<QRect> Rectangles() const;
    QRect RectangleOf(const Run& run) const;
    void Mark(const Run& run);

   private:
    int columns_ = 0, rows_ = 0, width_ = 0, height_ = 0;
    std::vector<std::uint8_t> marked_;
    std::vector<int> rowCounts_;  // marked tiles in each row
    int count_ = 0;
  };

  void FollowSize();
  void QueueRepaint();
  void UseState();
  void Changed(int left, int top, int right, int bottom);
  void ChangedAround(int left, int top, int right, int bottom, int margin);

  QImageCanvas& inner_;
  QImage& image_;
  QPointer<QWidget> widget_;
  KeptBackground background_;
  QSize tilesSize_;
  Tiles drawnOver_;  // since the background was kept or restored
  Tiles toRepaint_;  // since the last repaint asked for
  bool flushQueued_ = false;
  int penX_ = 0, penY_ = 0;
};
