#include "platform/qt/LayeredCanvas.h"

#include <QMetaObject>
#include <algorithm>
#include <cmath>

#include "platform/qt/ArcClip.h"

namespace {

constexpr int kTile = 16;

// Beyond the pen itself a few pixels of slack cover the rasteriser's rounding.
int MarginFor(const TPen& pen) { return std::clamp(pen.Width, 1, 100) + 3; }

// The trace of an arc for the tiles: chords no longer than a tile, so that a
// box around each chord covers little more than the curve itself.
double TraceTolerance(const EllipseShape& e) {
  const double r = std::max({e.rx, e.ry, 1.0});
  return std::min(1.0, kTile * kTile / (8 * r));
}

int Floor(double v) { return static_cast<int>(std::clamp(std::floor(v), -1e9, 1e9)); }
int Ceil(double v) { return static_cast<int>(std::clamp(std::ceil(v), -1e9, 1e9)); }

}  // namespace

// ---- Tiles ----

void LayeredCanvas::Tiles::Resize(int width, int height) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  columns_ = (width_ + kTile - 1) / kTile;
  rows_ = (height_ + kTile - 1) / kTile;
  marked_.assign(static_cast<std::size_t>(columns_) * rows_, 0);
  rowCounts_.assign(static_cast<std::size_t>(rows_), 0);
  count_ = 0;
}

void LayeredCanvas::Tiles::Mark(int left, int top, int right, int bottom) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, width_);
  bottom = std::min(bottom, height_);
  if (left >= right || top >= bottom) return;
  for (int row = top / kTile; row <= (bottom - 1) / kTile; ++row) {
    for (int column = left / kTile; column <= (right - 1) / kTile; ++column) {
      std::uint8_t& tile = marked_[static_cast<std::size_t>(row) * columns_ + column];
      count_ += tile == 0;
      rowCounts_[row] += tile == 0;
      tile = 1;
    }
  }
}

void LayeredCanvas::Tiles::MarkAll() { Mark(0, 0, width_, height_); }

void LayeredCanvas::Tiles::Mark(const Run& run) {
  std::uint8_t* line = marked_.data() + static_cast<std::size_t>(run.row) * columns_;
  for (int column = run.first; column < run.last; ++column) {
    count_ += line[column] == 0;
    rowCounts_[run.row] += line[column] == 0;
    line[column] = 1;
  }
}

void LayeredCanvas::Tiles::Clear() {
  if (count_ == 0) return;
  std::fill(marked_.begin(), marked_.end(), 0);
  std::fill(rowCounts_.begin(), rowCounts_.end(), 0);
  count_ = 0;
}

std::vector<LayeredCanvas::Tiles::Run> LayeredCanvas::Tiles::Runs() const {
  std::vector<Run> runs;
  for (int row = 0; row < rows_ && count_ > 0; ++row) {
    if (rowCounts_[row] == 0) continue;
    const std::uint8_t* line = marked_.data() + static_cast<std::size_t>(row) * columns_;
    for (int column = 0; column < columns_;) {
      if (line[column] == 0) {
        ++column;
        continue;
      }
      const int first = column;
      while (column < columns_ && line[column] != 0) ++column;
      runs.push_back({row, first, column});
    }
  }
  return runs;
}

QRect LayeredCanvas::Tiles::RectangleOf(const Run& r) const {
  const int left = r.first * kTile, top = r.row * kTile;
  return {left, top, std::min(r.last * kTile, width_) - left, std::min(top + kTile, height_) - top};
}

std::vector<QRect> LayeredCanvas::Tiles::Rectangles() const {
  std::vector<QRect> rectangles;
  for (const Run& r : Runs()) rectangles.push_back(RectangleOf(r));
  return rectangles;
}

// ---- The canvas ----

LayeredCanvas::LayeredCanvas(QImageCanvas& inner, QImage& image, QWidget* widget)
    : inner_(inner), image_(image), widget_(widget) {}

int LayeredCanvas::Width() const { return inner_.Width(); }
int LayeredCanvas::Height() const { return inner_.Height(); }

// The tiles follow the canvas's size, which its widget may change at any
// time; a new size drops the background, which no longer fits.
void LayeredCanvas::FollowSize() {
  const QSize size(Width(), Height());
  if (size == tilesSize_) return;
  tilesSize_ = size;
  drawnOver_.Resize(size.width(), size.height());
  toRepaint_.Resize(size.width(), size.height());
  background_.Drop();
}

void LayeredCanvas::QueueRepaint() {
  if (flushQueued_ || widget_.isNull() || toRepaint_.Empty()) return;
  flushQueued_ = true;
  QMetaObject::invokeMethod(
      widget_, [this] { FlushRepaint(); }, Qt::QueuedConnection);
}

void LayeredCanvas::UseState() {
  inner_.Pen = Pen;
  inner_.Brush = Brush;
  inner_.Font = Font;
}

void LayeredCanvas::Changed(int left, int top, int right, int bottom) {
  FollowSize();
  drawnOver_.Mark(left, top, right, bottom);
  toRepaint_.Mark(left, top, right, bottom);
  QueueRepaint();
}

void LayeredCanvas::ChangedAround(int left, int top, int right, int bottom, int margin) {
  Changed(std::min(left, right) - margin, std::min(top, bottom) - margin, std::max(left, right) + margin + 1,
          std::max(top, bottom) + margin + 1);
}

void LayeredCanvas::FillRect(int left, int top, int right, int bottom) {
  UseState();
  inner_.FillRect(left, top, right, bottom);
  Changed(std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom));
}

void LayeredCanvas::MoveTo(int x, int y) {
  UseState();
  inner_.MoveTo(x, y);
  penX_ = x;
  penY_ = y;
}

void LayeredCanvas::LineTo(int x, int y) {
  UseState();
  inner_.LineTo(x, y);
  ChangedAround(penX_, penY_, x, y, MarginFor(Pen));
  penX_ = x;
  penY_ = y;
}

void LayeredCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  UseState();
  inner_.Ellipse(x1, y1, x2, y2);
  ChangedAround(x1, y1, x2, y2, MarginFor(Pen));
}

// The tiles along the curve, not the arc's bounding box: a large arc crosses
// only a few of the tiles of its box.
void LayeredCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  UseState();
  inner_.Arc(x1, y1, x2, y2, x3, y3, x4, y4);
  const EllipseShape e = EllipseInBox(x1, y1, x2, y2);
  if (e.Empty()) return;
  const double from = RayParameter(e, x3, y3);
  const double sweep = CounterClockwiseSweep(from, RayParameter(e, x4, y4));
  const double tolerance = TraceTolerance(e);
  const int m = MarginFor(Pen) + 1;
  const ClipBox around{-2.0 * m, -2.0 * m, Width() - 1.0 + 2 * m, Height() - 1.0 + 2 * m};
  for (const std::vector<CurvePoint>& curve : VisibleArcCurves(e, from, sweep, around, tolerance)) {
    for (std::size_t i = 0; i < curve.size(); ++i) {
      const CurvePoint& a = curve[i == 0 ? 0 : i - 1];
      const CurvePoint& b = curve[i];
      Changed(Floor(std::min(a.x, b.x)) - m, Floor(std::min(a.y, b.y)) - m, Ceil(std::max(a.x, b.x)) + m + 1,
              Ceil(std::max(a.y, b.y)) + m + 1);
    }
  }
}

// A text reaches at most a few font heights to the right and one down; the
// chart's texts all belong to the grid.
void LayeredCanvas::TextOut(int x, int y, const std::string& text) {
  UseState();
  inner_.TextOut(x, y, text);
  const int size = std::clamp(Font.Size, 1, 750) * 2;
  Changed(x - 2, y - 2, x + size * static_cast<int>(text.size() + 1), y + 2 * size);
}

void LayeredCanvas::Draw(int x, int y, const Bitmap& bitmap) {
  UseState();
  inner_.Draw(x, y, bitmap);
  Changed(x, y, x + bitmap.Width, y + bitmap.Height);
}

void LayeredCanvas::KeepAsBackground() {
  FollowSize();
  background_.Keep(image_, kTile);
  drawnOver_.Clear();
}

void LayeredCanvas::DropBackground() { background_.Drop(); }

bool LayeredCanvas::RestoreBackground() {
  FollowSize();
  if (!background_.Fits(image_)) return false;
  for (const Tiles::Run& r : drawnOver_.Runs()) {
    background_.Restore(image_, r.row, r.first, r.last);
    toRepaint_.Mark(r);
  }
  drawnOver_.Clear();
  QueueRepaint();
  return true;
}

void LayeredCanvas::FlushRepaint() {
  flushQueued_ = false;
  if (widget_.isNull() || toRepaint_.Empty()) return;
  const std::vector<QRect> runs = toRepaint_.Rectangles();
  QRegion region;
  region.setRects(runs.data(), static_cast<int>(runs.size()));
  toRepaint_.Clear();
  widget_->update(region);
}
