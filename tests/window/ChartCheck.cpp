// Checks a screenshot for a drawn Smith chart: the magenta circles r = 1 and
// g = 1, which both pass through the chart centre, must be there.
//   vorlek_chartcheck <screenshot.png>
// Exits 0 when they are found, 1 when not, 2 on a usage or file error.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

namespace {

constexpr QRgb kMagenta = 0xffff00ff;
constexpr int kSamples = 72;

bool IsMagenta(const QImage& image, int x, int y) {
  return image.rect().contains(x, y) && (image.pixel(x, y) | 0xff000000) == kMagenta;
}

// True when a magenta pixel lies within `slack` pixels of (x, y).
bool MagentaNear(const QImage& image, double x, double y, int slack) {
  const int px = static_cast<int>(std::lround(x));
  const int py = static_cast<int>(std::lround(y));
  for (int dy = -slack; dy <= slack; ++dy)
    for (int dx = -slack; dx <= slack; ++dx)
      if (IsMagenta(image, px + dx, py + dy)) return true;
  return false;
}

// How many of kSamples points round the circle have magenta beside them.
int CircleHits(const QImage& image, double cx, double cy, double radius) {
  int hits = 0;
  for (int k = 0; k < kSamples; ++k) {
    const double a = 2 * std::numbers::pi * k / kSamples;
    if (MagentaNear(image, cx + radius * std::cos(a), cy + radius * std::sin(a), 2)) ++hits;
  }
  return hits;
}

QRect MagentaBounds(const QImage& image, long& count) {
  QRect bounds;
  count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (IsMagenta(image, x, y)) {
        bounds |= QRect(x, y, 1, 1);
        ++count;
      }
  return bounds;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <screenshot.png>\n", argv[0]);
    return 2;
  }
  QImage image;
  if (!image.load(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 2;
  }
  long count = 0;
  const QRect bounds = MagentaBounds(image, count);
  if (count < 100) {
    std::printf("no chart: %ld magenta pixels\n", count);
    return 1;
  }
  // The two circles side by side span 2R across and R high, R the chart radius.
  const double radius = (bounds.width() - 1) / 2.0;
  const double cx = bounds.left() + radius;
  const double cy = bounds.top() + (bounds.height() - 1) / 2.0;
  const int rHits = CircleHits(image, cx + radius / 2, cy, radius / 2);
  const int gHits = CircleHits(image, cx - radius / 2, cy, radius / 2);
  const bool throughCentre = MagentaNear(image, cx, cy, 2);
  const bool shape = std::abs((bounds.height() - 1) - radius) <= 3 + 0.02 * radius;
  std::printf("chart centre (%.1f, %.1f), radius %.1f, r=1 circle %d/%d, g=1 circle %d/%d, centre %s\n", cx,
              cy, radius, rHits, kSamples, gHits, kSamples, throughCentre ? "hit" : "missed");
  const bool ok =
      radius >= 100 && shape && throughCentre && rHits >= kSamples * 85 / 100 && gHits >= kSamples * 85 / 100;
  if (!ok) std::printf("the magenta pixels do not form the chart's r = 1 and g = 1 circles\n");
  return ok ? 0 : 1;
}
