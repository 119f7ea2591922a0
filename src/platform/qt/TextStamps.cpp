#include "platform/qt/TextStamps.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>

namespace {

// A canvas draws few distinct texts; this bounds the memory if one draws many.
constexpr std::size_t kMaxStamps = 512;
constexpr int kMargin = 2;

}  // namespace

const TextStamp& TextStamps::Get(const QFont& font, const QString& text) {
  if (font.family() != family_ || font.pixelSize() != pixels_ || font.styleStrategy() != strategy_ ||
      stamps_.size() >= kMaxStamps) {
    stamps_.clear();
    family_ = font.family();
    pixels_ = font.pixelSize();
    strategy_ = font.styleStrategy();
  }
  auto it = stamps_.find(text);
  if (it == stamps_.end()) it = stamps_.emplace(text, Render(font, text)).first;
  return it->second;
}

// Draws the text black on white into a scratch image large enough for its ink
// (which may reach outside the background box) and keeps the pixels that are
// not white, with their shade when the font is anti-aliased.
TextStamp TextStamps::Render(const QFont& font, const QString& text) {
  QImage probe(1, 1, QImage::Format_RGB32);
  QFontMetrics fm(font, &probe);
  TextStamp stamp{fm.horizontalAdvance(text), fm.height(), {}, {}};
  QRect ink = fm.boundingRect(text).translated(0, fm.ascent());
  const int ox = kMargin + std::max(0, -ink.left()), oy = kMargin + std::max(0, -ink.top());
  const int w = ox + std::max(stamp.advance, ink.right() + 1) + kMargin;
  const int h = oy + std::max(stamp.height, ink.bottom() + 1) + kMargin;
  QImage scratch(w, h, QImage::Format_RGB32);
  scratch.fill(Qt::white);
  QPainter p(&scratch);
  const bool smooth = !(font.styleStrategy() & QFont::NoAntialias);
  p.setRenderHint(QPainter::TextAntialiasing, smooth);
  p.setFont(font);
  p.setPen(Qt::black);
  p.drawText(QPoint(ox, oy + fm.ascent()), text);
  p.end();
  for (int y = 0; y < h; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
    for (int x = 0; x < w; ++x)
      if ((line[x] & 0xFFFFFFu) != 0xFFFFFFu) {
        stamp.ink.push_back({x - ox, y - oy});
        if (smooth) stamp.shade.push_back(line[x] & 0xFFFFFFu);
      }
  }
  return stamp;
}
