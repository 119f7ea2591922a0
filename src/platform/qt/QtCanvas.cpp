#include "platform/qt/QtCanvas.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

#include "platform/qt/PixelArt.h"

namespace {

// Text is always drawn in the font's colour, black, whatever the pen.
constexpr Color kFontColor = clBlack;
constexpr double kWholeTurn = 2 * std::numbers::pi;
// Pens are drawn at most this wide, so that no call can run away.
constexpr int kWidestPen = 100;

std::uint32_t Opaque(Color c) { return 0xFF000000u | (c & 0xFFFFFFu); }

// a + length without leaving the int range.
int Beyond(int a, int length) { return int(std::min<long long>((long long)a + length, INT_MAX)); }

bool IsThirtyTwoBit(QImage::Format f) {
  return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied;
}

int LogicalLength(int devicePixels, double ratio) {
  return ratio == 1 ? devicePixels : int(std::floor(devicePixels / ratio + 1e-6));
}

}  // namespace

QImageCanvas::QImageCanvas(QImage* image) : image_(image) {}

void QImageCanvas::Rebind(QImage* image) { image_ = image; }

void QImageCanvas::SetFontFamily(const QString& family) {
  family_ = family;
  fontPixels_ = -1;
}

void QImageCanvas::SetChangeCallback(std::function<void()> onChange) { onChange_ = std::move(onChange); }

double QImageCanvas::Ratio() const { return image_ ? image_->devicePixelRatio() : 1.0; }

// An image of device pixels covers at least its logical size (owners round
// up), and less than one more logical pixel.
int QImageCanvas::Width() const { return image_ ? LogicalLength(image_->width(), Ratio()) : 0; }
int QImageCanvas::Height() const { return image_ ? LogicalLength(image_->height(), Ratio()) : 0; }

Color QImageCanvas::PixelAt(int x, int y) const {
  if (image_ == nullptr || image_->isNull()) return clWhite;
  const double ratio = Ratio();
  const double px = std::floor((x + 0.5) * ratio), py = std::floor((y + 0.5) * ratio);
  if (px < 0 || py < 0 || px >= image_->width() || py >= image_->height()) return clWhite;
  return image_->pixel(int(px), int(py)) & 0xFFFFFFu;
}

// The image's pixels for this call; false when there is nothing to draw on.
// Taking the bits detaches an image shared with a copy, so they are taken
// afresh on every call.
bool QImageCanvas::Target(PixelTarget& target) {
  if (image_ == nullptr || image_->isNull()) return false;
  if (!IsThirtyTwoBit(image_->format())) *image_ = image_->convertToFormat(QImage::Format_RGB32);
  target.bits = reinterpret_cast<std::uint32_t*>(image_->bits());
  target.stride = image_->bytesPerLine() / 4;
  target.width = image_->width();
  target.height = image_->height();
  return true;
}

const std::vector<RasterPoint>& QImageCanvas::Footprint() {
  int w = std::clamp(Pen.Width, 1, kWidestPen);
  if (w != footprintWidth_) {
    footprint_ = PenFootprint(w);
    footprintWidth_ = w;
  }
  return footprint_;
}

void QImageCanvas::Changed() {
  ++changes_;
  if (onChange_) onChange_();
}

void QImageCanvas::FillRect(int left, int top, int right, int bottom) {
  PixelTarget t;
  if (!Target(t) || Brush.style == BrushStyle::bsClear) return;
  if (Ratio() != 1) {
    ScaledFillRect(t, left, top, right, bottom);
    Changed();
    return;
  }
  t.Block(std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom),
          Opaque(Brush.color));
  Changed();
}

void QImageCanvas::MoveTo(int x, int y) {
  penX_ = x;
  penY_ = y;
}

// A thin pen leaves out the last pixel of a line as the old canvas did; a
// wider pen covers both ends.
void QImageCanvas::LineTo(int x, int y) {
  RasterPoint from{penX_, penY_};
  penX_ = x;
  penY_ = y;
  PixelTarget t;
  if (!Target(t)) return;
  if (Ratio() != 1)
    ScaledLine(t, from, {x, y});
  else
    RasterLine(t, from, {x, y}, Opaque(Pen.Color), Footprint(), Pen.Width > 1);
  Changed();
}

void QImageCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  PixelTarget t;
  if (!Target(t)) return;
  EllipseShape e = EllipseInBox(x1, y1, x2, y2);
  if (Ratio() != 1) {
    if (Brush.style == BrushStyle::bsSolid) ScaledFill(t, e);
    ScaledArc(t, e, 0, kWholeTurn);
    Changed();
    return;
  }
  if (Brush.style == BrushStyle::bsSolid)
    for (const PixelSpan& s : InteriorSpans(e, t.width, t.height))
      t.Span(s.y, s.x0, s.x1, Opaque(Brush.color));
  StrokeArc(t, e, 0, kWholeTurn);
  Changed();
}

void QImageCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  PixelTarget t;
  if (!Target(t)) return;
  EllipseShape e = EllipseInBox(x1, y1, x2, y2);
  double from = RayParameter(e, x3, y3);
  double sweep = CounterClockwiseSweep(from, RayParameter(e, x4, y4));
  if (Ratio() != 1)
    ScaledArc(t, e, from, sweep);
  else
    StrokeArc(t, e, from, sweep);
  Changed();
}

// Strokes the visible pieces of the arc, each a polyline close to the curve.
void QImageCanvas::StrokeArc(PixelTarget& t, const EllipseShape& e, double from, double sweep) {
  const auto& footprint = Footprint();
  double m = std::clamp(Pen.Width, 1, kWidestPen) + 2;
  std::uint32_t value = Opaque(Pen.Color);
  for (const auto& piece : VisibleArcPieces(e, from, sweep, {-m, -m, t.width - 1 + m, t.height - 1 + m})) {
    if (piece.size() == 1) RasterLine(t, piece[0], piece[0], value, footprint, true);
    for (std::size_t i = 1; i < piece.size(); ++i)
      RasterLine(t, piece[i - 1], piece[i], value, footprint, Pen.Width > 1);
  }
}

// Points to pixels at the image's 96 dots per inch, times its ratio. At
// ratio 1 the glyphs are pure ink; at other ratios they are smoothed as the
// system smooths the widgets' text.
void QImageCanvas::UseFont() {
  int px = (std::clamp(Font.Size, 1, 750) * 96 + 36) / 72;
  const double ratio = Ratio();
  const bool smooth = ratio != 1;
  if (smooth) px = std::max(1, int(std::lround(px * ratio)));
  if (px == fontPixels_ && smooth == fontSmooth_) return;
  font_ = QFont(family_);
  font_.setPixelSize(px);
  font_.setStyleStrategy(smooth ? QFont::PreferDefault : QFont::NoAntialias);
  fontPixels_ = px;
  fontSmooth_ = smooth;
}

// A solid brush fills the text's box first; the ink is always the font's
// colour.
void QImageCanvas::TextOut(int x, int y, const std::string& text) {
  PixelTarget t;
  if (!Target(t) || text.empty()) return;
  UseFont();
  const TextStamp& stamp = stamps_.Get(font_, QString::fromStdString(text));
  if (Ratio() != 1) {
    ScaledText(t, x, y, stamp);
    Changed();
    return;
  }
  if (Brush.style == BrushStyle::bsSolid)
    t.Block(x, y, Beyond(x, stamp.advance), Beyond(y, stamp.height), Opaque(Brush.color));
  const std::uint32_t ink = Opaque(kFontColor);
  for (const RasterPoint& p : stamp.ink) t.Put((long long)x + p.x, (long long)y + p.y, ink);
  Changed();
}

// Copies the bitmap's pixels straight into the image, clipped to it.
void QImageCanvas::Draw(int x, int y, const Bitmap& bitmap) {
  PixelTarget t;
  if (!Target(t) ||
      bitmap.Pixels.size() < std::size_t(std::max(0, bitmap.Width)) * std::max(0, bitmap.Height))
    return;
  if (Ratio() != 1) {
    DrawPixelArt(t, Ratio(), x, y, bitmap);
    Changed();
    return;
  }
  long long x0 = std::max(0LL, (long long)x), x1 = std::min((long long)t.width, (long long)x + bitmap.Width);
  long long y0 = std::max(0LL, (long long)y),
            y1 = std::min((long long)t.height, (long long)y + bitmap.Height);
  for (long long yy = y0; yy < y1; ++yy) {
    std::uint32_t* line = t.bits + yy * t.stride;
    const Color* src = bitmap.Pixels.data() + std::size_t(yy - y) * bitmap.Width;
    for (long long xx = x0; xx < x1; ++xx) line[xx] = Opaque(src[xx - x]);
  }
  Changed();
}
