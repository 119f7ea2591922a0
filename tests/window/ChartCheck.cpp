// Checks screenshots of the main window.
//   vorlek_chartcheck <screenshot.png>
//     a drawn Smith chart: the magenta circles r = 1 and g = 1, which both pass
//     through the chart centre, must be there.
//   vorlek_chartcheck --locate <screenshot.png>
//     prints where the schematic's load box ("zlbox <left> <top>") and the chart
//     ("chart <centre x> <centre y> <radius>") are, in screenshot pixels.
//   vorlek_chartcheck --path <screenshot.png> <r0> <x0> <r1> <x1> ...
//     a drawn ladder: a red path on the chart that starts at the load's marker
//     (normalised impedance r0 + j x0) and joins every later node, the last of
//     which must carry the green input marker.
//   vorlek_chartcheck --band <screenshot.png>
//     a drawn band plot: prints where the shading of its zone within the SWR
//     limit is ("band <left> <top> <right> <bottom>").
//   vorlek_chartcheck --sharp <screenshot.png> <ratio>
//     a chart drawn at that device pixel ratio (above 1): its circles r = 1
//     and g = 1 whole and round, their strokes `ratio` pixels wide, and their
//     edges smooth, not doubled pixels: many 2 x 2 blocks along them are not
//     of one colour, however the blocks are aligned.
// Exits 0 when the check passes, 1 when not, 2 on a usage or file error.
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <optional>
#include <vector>

namespace {

constexpr QRgb kMagenta = 0xffff00ff;
constexpr QRgb kRed = 0xffff0000;
constexpr QRgb kBlue = 0xff0000ff;
constexpr QRgb kGreen = 0xff008000;
constexpr QRgb kLime = 0xff00ff00;
constexpr int kSamples = 72;

bool HasColour(const QImage& image, int x, int y, QRgb colour) {
  return image.rect().contains(x, y) && (image.pixel(x, y) | 0xff000000) == colour;
}

// True when a pixel of the colour lies within `slack` pixels of (x, y).
bool ColourNear(const QImage& image, double x, double y, int slack, QRgb colour) {
  const int px = static_cast<int>(std::lround(x));
  const int py = static_cast<int>(std::lround(y));
  for (int dy = -slack; dy <= slack; ++dy)
    for (int dx = -slack; dx <= slack; ++dx)
      if (HasColour(image, px + dx, py + dy, colour)) return true;
  return false;
}

// How many of kSamples points round the circle have magenta beside them.
int CircleHits(const QImage& image, double cx, double cy, double radius) {
  int hits = 0;
  for (int k = 0; k < kSamples; ++k) {
    const double a = 2 * std::numbers::pi * k / kSamples;
    if (ColourNear(image, cx + radius * std::cos(a), cy + radius * std::sin(a), 2, kMagenta)) ++hits;
  }
  return hits;
}

bool IsPureMagenta(QRgb p) { return (p | 0xff000000) == kMagenta; }

// Mostly magenta over white: the edges of a smoothed circle are blends.
bool IsMostlyMagenta(QRgb p) { return qRed(p) >= 0xc0 && qBlue(p) >= 0xc0 && qGreen(p) <= 0x80; }

QRect MagentaBounds(const QImage& image, long& count, bool (*isMagenta)(QRgb) = IsPureMagenta) {
  QRect bounds;
  count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (isMagenta(image.pixel(x, y))) {
        bounds |= QRect(x, y, 1, 1);
        ++count;
      }
  return bounds;
}

struct Chart {
  double cx = 0;
  double cy = 0;
  double radius = 0;
};

// The chart's centre and radius from the bounds of the magenta circles r = 1
// and g = 1, which side by side span 2R across and R high, R the chart radius.
Chart ChartFromBounds(const QRect& bounds) {
  Chart chart;
  chart.radius = (bounds.width() - 1) / 2.0;
  chart.cx = bounds.left() + chart.radius;
  chart.cy = bounds.top() + (bounds.height() - 1) / 2.0;
  return chart;
}

bool HasChartShape(const QRect& bounds, const Chart& chart) {
  return chart.radius >= 100 && std::abs((bounds.height() - 1) - chart.radius) <= 3 + 0.02 * chart.radius;
}

// The chart, or nothing when there are too few magenta pixels or they do not
// have the chart's shape.
std::optional<Chart> FindChart(const QImage& image, long& count) {
  const QRect bounds = MagentaBounds(image, count);
  if (count < 100) return std::nullopt;
  const Chart chart = ChartFromBounds(bounds);
  if (!HasChartShape(bounds, chart)) return std::nullopt;
  return chart;
}

int CheckChart(const QImage& image) {
  long count = 0;
  const QRect bounds = MagentaBounds(image, count);
  if (count < 100) {
    std::printf("no chart: %ld magenta pixels\n", count);
    return 1;
  }
  const Chart c = ChartFromBounds(bounds);
  const int rHits = CircleHits(image, c.cx + c.radius / 2, c.cy, c.radius / 2);
  const int gHits = CircleHits(image, c.cx - c.radius / 2, c.cy, c.radius / 2);
  const bool throughCentre = ColourNear(image, c.cx, c.cy, 2, kMagenta);
  std::printf("chart centre (%.1f, %.1f), radius %.1f, r=1 circle %d/%d, g=1 circle %d/%d, centre %s\n", c.cx,
              c.cy, c.radius, rHits, kSamples, gHits, kSamples, throughCentre ? "hit" : "missed");
  const bool ok = HasChartShape(bounds, c) && throughCentre && rHits >= kSamples * 85 / 100 &&
                  gHits >= kSamples * 85 / 100;
  if (!ok) std::printf("the magenta pixels do not form the chart's r = 1 and g = 1 circles\n");
  return ok ? 0 : 1;
}

struct Run {
  int left = 0;
  int right = -1;
  int Length() const { return right - left + 1; }
};

// The longest run of blue pixels on row y from column x0 on, bridging gaps of
// up to two pixels: the schematic boxes stand one pixel apart, so the rails
// that cross them are broken there.
Run LongestBlueRun(const QImage& image, int y, int x0) {
  Run best, current;
  int gap = 3;
  for (int x = x0; x < image.width(); ++x) {
    if (!HasColour(image, x, y, kBlue)) {
      ++gap;
      continue;
    }
    if (gap > 2) current.left = x;
    current.right = x;
    gap = 0;
    if (current.Length() > best.Length()) best = current;
  }
  return best;
}

// The schematic's rails run on rows 23 and 71 of its boxes, from the input
// terminals to column 13 of the load box. The topmost long blue run with its
// twin 48 rows below is the top rail; its right end places the load box.
// The window need not fill the screen, so the whole width is searched.
std::optional<QPoint> FindLoadBox(const QImage& image) {
  constexpr int kMinRail = 150;
  for (int y = 23; y + 48 < image.height(); ++y) {
    const Run top = LongestBlueRun(image, y, 0);
    if (top.Length() < kMinRail) continue;
    const Run bottom = LongestBlueRun(image, y + 48, 0);
    if (bottom.Length() < kMinRail || std::abs(bottom.right - top.right) > 1) continue;
    return QPoint(top.right - 13, y - 23);
  }
  return std::nullopt;
}

int Locate(const QImage& image) {
  long count = 0;
  const std::optional<Chart> chart = FindChart(image, count);
  const std::optional<QPoint> box = FindLoadBox(image);
  if (box) std::printf("zlbox %d %d\n", box->x(), box->y());
  if (chart)
    std::printf("chart %ld %ld %ld\n", std::lround(chart->cx), std::lround(chart->cy),
                std::lround(chart->radius));
  if (!box) std::printf("no schematic rails found\n");
  if (!chart) std::printf("no chart found (%ld magenta pixels)\n", count);
  return box && chart ? 0 : 1;
}

// The pixel of a normalised impedance: rho = (z - 1) / (z + 1), up inductive.
QPoint PixelOf(const Chart& c, std::complex<double> z) {
  const std::complex<double> rho = (z - 1.0) / (z + 1.0);
  return QPoint(static_cast<int>(std::lround(c.cx + c.radius * rho.real())),
                static_cast<int>(std::lround(c.cy - c.radius * rho.imag())));
}

// The red pixels joined to the seeds through red pixels at most two apart
// (a marker drawn over the trace may leave a thin gap), inside the chart.
std::vector<QPoint> FloodRed(const QImage& image, const Chart& c, const std::vector<QPoint>& seeds) {
  const double limit = c.radius + 3;
  std::vector<char> seen(static_cast<size_t>(image.width()) * image.height(), 0);
  auto index = [&](QPoint p) { return static_cast<size_t>(p.y()) * image.width() + p.x(); };
  std::vector<QPoint> reached;
  for (const QPoint& s : seeds)
    if (!seen[index(s)]) {
      seen[index(s)] = 1;
      reached.push_back(s);
    }
  for (size_t next = 0; next < reached.size(); ++next) {
    const QPoint p = reached[next];
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx) {
        const QPoint q(p.x() + dx, p.y() + dy);
        if (!HasColour(image, q.x(), q.y(), kRed) || seen[index(q)]) continue;
        if (std::hypot(q.x() - c.cx, q.y() - c.cy) > limit) continue;
        seen[index(q)] = 1;
        reached.push_back(q);
      }
  }
  return reached;
}

std::vector<QPoint> RedAround(const QImage& image, QPoint centre, int slack) {
  std::vector<QPoint> found;
  for (int dy = -slack; dy <= slack; ++dy)
    for (int dx = -slack; dx <= slack; ++dx)
      if (HasColour(image, centre.x() + dx, centre.y() + dy, kRed))
        found.emplace_back(centre.x() + dx, centre.y() + dy);
  return found;
}

bool Reaches(const std::vector<QPoint>& path, QPoint target, int slack) {
  for (const QPoint& p : path)
    if (std::abs(p.x() - target.x()) <= slack && std::abs(p.y() - target.y()) <= slack) return true;
  return false;
}

int CheckPath(const QImage& image, const std::vector<std::complex<double>>& nodes) {
  constexpr int kSlack = 5;
  long count = 0;
  const std::optional<Chart> chart = FindChart(image, count);
  if (!chart) {
    std::printf("no chart found (%ld magenta pixels)\n", count);
    return 1;
  }
  const QPoint load = PixelOf(*chart, nodes.front());
  const std::vector<QPoint> path = FloodRed(image, *chart, RedAround(image, load, kSlack));
  std::printf("chart centre (%.1f, %.1f), radius %.1f; red path from the load at (%d, %d): %zu pixels\n",
              chart->cx, chart->cy, chart->radius, load.x(), load.y(), path.size());
  bool ok = !path.empty();
  for (size_t i = 1; i < nodes.size(); ++i) {
    const QPoint p = PixelOf(*chart, nodes[i]);
    const bool reached = Reaches(path, p, kSlack);
    std::printf("node %zu at (%d, %d): %s\n", i, p.x(), p.y(), reached ? "on the path" : "not reached");
    ok = ok && reached;
  }
  const QPoint input = PixelOf(*chart, nodes.back());
  const bool marker = ColourNear(image, input.x(), input.y(), kSlack, kGreen) &&
                      ColourNear(image, input.x(), input.y(), kSlack, kLime);
  std::printf("green input marker at (%d, %d): %s\n", input.x(), input.y(), marker ? "found" : "missing");
  return ok && marker ? 0 : 1;
}

bool ParseNodes(int count, char** args, std::vector<std::complex<double>>& nodes) {
  if (count < 4 || count % 2 != 0) return false;
  for (int i = 0; i < count; i += 2) {
    char* end1 = nullptr;
    char* end2 = nullptr;
    const double r = std::strtod(args[i], &end1);
    const double x = std::strtod(args[i + 1], &end2);
    if (*end1 != '\0' || *end2 != '\0' || !std::isfinite(r) || !std::isfinite(x)) return false;
    nodes.emplace_back(r, x);
  }
  return true;
}

bool Load(QImage& image, const char* path) {
  if (image.load(QString::fromLocal8Bit(path))) return true;
  std::fprintf(stderr, "cannot read %s\n", path);
  return false;
}

// ---- A chart at a device pixel ratio above 1 ----

// How many of `samples` points round the circle have mostly magenta within
// two pixels.
int SmoothCircleHits(const QImage& image, double cx, double cy, double radius, int samples) {
  int hits = 0;
  for (int k = 0; k < samples; ++k) {
    const double a = 2 * std::numbers::pi * k / samples;
    const int px = int(std::lround(cx + radius * std::cos(a))),
              py = int(std::lround(cy + radius * std::sin(a)));
    bool near = false;
    for (int dy = -2; dy <= 2 && !near; ++dy)
      for (int dx = -2; dx <= 2 && !near; ++dx)
        near = image.rect().contains(px + dx, py + dy) && IsMostlyMagenta(image.pixel(px + dx, py + dy));
    hits += near;
  }
  return hits;
}

// Mostly magenta pixels farther than three pixels from both circles.
long OffCircles(const QImage& image, const Chart& c) {
  long off = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      if (!IsMostlyMagenta(image.pixel(x, y))) continue;
      const double r = std::hypot(x - (c.cx + c.radius / 2), y - c.cy);
      const double g = std::hypot(x - (c.cx - c.radius / 2), y - c.cy);
      off += std::abs(r - c.radius / 2) > 3 && std::abs(g - c.radius / 2) > 3;
    }
  return off;
}

// The width in pixels of the r = 1 circle's stroke near its top, where it runs
// across the columns: the median over the columns there of the magenta summed
// down each column (a blend with white counts its share).
double StrokeWidthAtTop(const QImage& image, const Chart& c) {
  std::vector<double> widths;
  const int top = int(std::lround(c.cy - c.radius / 2)), middle = int(std::lround(c.cx + c.radius / 2));
  const int reach = int(c.radius / 8);
  for (int x = middle - reach; x <= middle + reach; ++x) {
    double width = 0;
    bool crossed = false;  // by a grid line: not a measure of the circle alone
    for (int y = top - 8; y <= top + 8; ++y) {
      if (!image.rect().contains(x, y)) continue;
      const QRgb p = image.pixel(x, y);
      if (qRed(p) >= 0xc0 && qBlue(p) >= 0xc0 && std::abs(qRed(p) - qBlue(p)) < 16)
        width += (255.0 - qGreen(p)) / 255;
      else if (qRed(p) < 0xc0 || qBlue(p) < 0xc0)
        crossed = true;
    }
    if (!crossed) widths.push_back(width);
  }
  if (widths.empty()) return 0;
  std::nth_element(widths.begin(), widths.begin() + widths.size() / 2, widths.end());
  return widths[widths.size() / 2];
}

// The least share, over the four ways to align them, of the 2 x 2 blocks that
// hold magenta and are not of one colour. A picture drawn at half the
// resolution and doubled has none in one of the alignments.
double MixedMagentaBlocks(const QImage& image) {
  double least = 1;
  for (int oy = 0; oy < 2; ++oy)
    for (int ox = 0; ox < 2; ++ox) {
      long magenta = 0, mixed = 0;
      for (int y = oy; y + 1 < image.height(); y += 2)
        for (int x = ox; x + 1 < image.width(); x += 2) {
          const QRgb a = image.pixel(x, y), b = image.pixel(x + 1, y), c = image.pixel(x, y + 1),
                     d = image.pixel(x + 1, y + 1);
          if (!IsMostlyMagenta(a) && !IsMostlyMagenta(b) && !IsMostlyMagenta(c) && !IsMostlyMagenta(d))
            continue;
          ++magenta;
          mixed += !(a == b && b == c && c == d);
        }
      least = std::min(least, magenta > 0 ? double(mixed) / magenta : 0.0);
    }
  return least;
}

int CheckSharp(const QImage& image, double ratio) {
  constexpr int kRoundSamples = 360;
  long count = 0;
  const QRect bounds = MagentaBounds(image, count, IsMostlyMagenta);
  if (count < 100) {
    std::printf("no chart: %ld mostly magenta pixels\n", count);
    return 1;
  }
  const Chart c = ChartFromBounds(bounds);
  const int rHits = SmoothCircleHits(image, c.cx + c.radius / 2, c.cy, c.radius / 2, kRoundSamples);
  const int gHits = SmoothCircleHits(image, c.cx - c.radius / 2, c.cy, c.radius / 2, kRoundSamples);
  const long off = OffCircles(image, c);
  const double width = StrokeWidthAtTop(image, c);
  const double mixed = MixedMagentaBlocks(image);
  std::printf(
      "chart centre (%.1f, %.1f), radius %.1f; r=1 circle %d/%d, g=1 circle %d/%d; %ld of %ld magenta pixels "
      "off the circles; stroke %.2f pixels wide; %.0f%% of the 2 x 2 blocks on the circles mixed\n",
      c.cx, c.cy, c.radius, rHits, kRoundSamples, gHits, kRoundSamples, off, count, width, mixed * 100);
  bool ok = true;
  auto expect = [&](bool holds, const char* what) {
    if (!holds) std::printf("%s\n", what);
    ok = ok && holds;
  };
  expect(HasChartShape(bounds, c), "the magenta pixels do not have the chart's shape");
  // Grid lines cross the circles and cover a few samples.
  expect(rHits >= kRoundSamples * 90 / 100 && gHits >= kRoundSamples * 90 / 100, "a circle is not whole");
  expect(off <= count / 100, "magenta off the circles: they are not round");
  expect(std::abs(width - ratio) <= 0.6, "the strokes are not drawn at the device pixel ratio");
  expect(mixed >= 0.3, "the circles are made of 2 x 2 blocks");
  return ok ? 0 : 1;
}

// The band plot's zone within the limit: green at an alpha of 40 over white.
bool IsZoneShade(QRgb p) {
  return std::abs(qRed(p) - 215) <= 6 && std::abs(qBlue(p) - 215) <= 6 && qGreen(p) >= 240;
}

// The rows and the columns with many shaded pixels bound the zone; the
// legend's small swatch of the same colour has too few for either.
int LocateBand(const QImage& image) {
  constexpr int kMinRun = 40;
  std::vector<int> rows(image.height()), columns(image.width());
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (IsZoneShade(image.pixel(x, y))) {
        ++rows[y];
        ++columns[x];
      }
  QRect bounds;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (rows[y] >= kMinRun && columns[x] >= kMinRun) bounds |= QRect(x, y, 1, 1);
  if (bounds.width() < kMinRun || bounds.height() < kMinRun) {
    std::printf("no band plot found\n");
    return 1;
  }
  std::printf("band %d %d %d %d\n", bounds.left(), bounds.top(), bounds.right(), bounds.bottom());
  return 0;
}

int Usage(const char* program) {
  std::fprintf(stderr,
               "usage: %s <screenshot.png>\n"
               "       %s --locate <screenshot.png>\n"
               "       %s --path <screenshot.png> <r0> <x0> <r1> <x1> [<r> <x> ...]\n"
               "       %s --band <screenshot.png>\n"
               "       %s --sharp <screenshot.png> <ratio>\n",
               program, program, program, program, program);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  QImage image;
  if (argc == 2) return Load(image, argv[1]) ? CheckChart(image) : 2;
  if (argc == 3 && std::strcmp(argv[1], "--locate") == 0) return Load(image, argv[2]) ? Locate(image) : 2;
  if (argc == 3 && std::strcmp(argv[1], "--band") == 0) return Load(image, argv[2]) ? LocateBand(image) : 2;
  if (argc == 4 && std::strcmp(argv[1], "--sharp") == 0) {
    const double ratio = std::strtod(argv[3], nullptr);
    if (!(ratio > 1 && ratio <= 8)) return Usage(argv[0]);
    return Load(image, argv[2]) ? CheckSharp(image, ratio) : 2;
  }
  if (argc >= 3 && std::strcmp(argv[1], "--path") == 0) {
    std::vector<std::complex<double>> nodes;
    if (!ParseNodes(argc - 3, argv + 3, nodes)) return Usage(argv[0]);
    return Load(image, argv[2]) ? CheckPath(image, nodes) : 2;
  }
  return Usage(argv[0]);
}
