#pragma once
#include <QFont>
#include <QString>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/qt/ArcClip.h"

// The ink of one text in one font, relative to the text's top-left corner,
// with the box its background fills. A font without anti-aliasing leaves
// `shade` empty: every ink pixel is black. With anti-aliasing, shade[i] is how
// much of the ground shows through at ink[i], per channel (0xRRGGBB, 0 for
// full ink).
struct TextStamp {
  int advance = 0;
  int height = 0;
  std::vector<RasterPoint> ink;
  std::vector<std::uint32_t> shade;
};

// Texts rendered once and kept: the chart draws the same labels on every
// redraw, which then costs only their pixels. Kept per family, size and
// anti-aliasing.
class TextStamps {
 public:
  const TextStamp& Get(const QFont& font, const QString& text);

 private:
  static TextStamp Render(const QFont& font, const QString& text);

  QString family_;
  int pixels_ = -1;
  QFont::StyleStrategy strategy_ = QFont::PreferDefault;
  std::unordered_map<QString, TextStamp> stamps_;
};
