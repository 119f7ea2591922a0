#pragma once
#include <QFont>
#include <QString>
#include <unordered_map>
#include <vector>

#include "platform/qt/ArcClip.h"

// The ink of one text in one font, without anti-aliasing, relative to the
// text's top-left corner, with the box its background fills.
struct TextStamp {
  int advance = 0;
  int height = 0;
  std::vector<RasterPoint> ink;
};

// Texts rendered once and kept: the chart draws the same labels on every
// redraw, which then costs only their pixels. Kept per family and size.
class TextStamps {
 public:
  const TextStamp& Get(const QFont& font, const QString& text);

 private:
  static TextStamp Render(const QFont& font, const QString& text);

  QString family_;
  int pixels_ = -1;
  std::unordered_map<QString, TextStamp> stamps_;
};
