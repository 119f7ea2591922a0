// The canvas on images of more than one device pixel per logical pixel: the
// figures of ratio 1 at the device resolution, smooth, in logical coordinates.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "platform/qt/QtCanvas.h"
#include "support/CanvasFigures.h"

namespace {

// An image of w x h logical pixels at the ratio, white, with its canvas.
struct Sheet {
  Sheet(int w, int h, double r)
      : image(int(std::ceil(w * r - 1e-6)), int(std::ceil(h * r - 1e-6)), QImage::Format_RGB32),
        canvas(&image),
        ratio(r) {
    image.setDevicePixelRatio(r);
    image.fill(Qt::white);
  }
  Color Device(int x, int y) const { return image.pixel(x, y) & 0xFFFFFFu; }
  // Device pixels for which the test holds; x and y are device pixels.
  int Count(const std::function<bool(int x, int y, Color c)>& test) const {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += test(x, y, Device(x, y));
    return n;
  }
  // The logical position of a device pixel's centre.
  double Logical(int device) const { return (device + 0.5) / ratio; }
  QImage image;
  QImageCanvas canvas;
  double ratio;
};

int Channel(Color c, int k) { return int((c >> (8 * k)) & 0xFFu); }

// How much of colour c a pixel shows over white (1 for c itself), and
// whether it is such a blend at all.
struct Blend {
  double share;
  bool fits;  // within the rounding a blend leaves, for a colour this far from white
};
Blend BlendOf(Color pixel, Color c) {
  double num = 0, den = 0, strength = 0;
  for (int k = 0; k < 3; ++k) {
    num += double(255 - Channel(pixel, k)) * (255 - Channel(c, k));
    den += double(255 - Channel(c, k)) * (255 - Channel(c, k));
    strength = std::max(strength, 255.0 - Channel(c, k));
  }
  const double share = num / den;
  double miss = 0;
  for (int k = 0; k < 3; ++k)
    miss = std::max(miss, std::abs(Channel(pixel, k) - (share * Channel(c, k) + (1 - share) * 255)));
  return {share, miss <= 6 + 0.1 * strength};
}

// Whether the pixel is (at least `least` of) c over white.
bool MostlyOf(Color pixel, Color c, double least = 0.5) {
  const Blend b = BlendOf(pixel, c);
  return b.fits && b.share >= least && b.share <= 1.25;
}

// The colour of the palette that, laid over white, makes the pixel; white
// when none does (where two colours meet, say).
template <std::size_t N>
Color Dominant(Color pixel, const Color (&palette)[N]) {
  for (Color c : palette)
    if (MostlyOf(pixel, c, 0.4)) return c;
  return clWhite;
}

TEST(QtCanvasRatio, SizesFillsAndReadingStayLogical) {
  for (double r : {1.5, 2.0, 3.0}) {
    SCOPED_TRACE(testing::Message() << "ratio " << r);
    Sheet s(101, 77, r);
    EXPECT_EQ(s.canvas.Width(), 101);
    EXPECT_EQ(s.canvas.Height(), 77);
    s.canvas.Brush.SetColor(clBlue);
    s.canvas.FillRect(5, 7, 2, 3);  // corners the other way round
    // Fills end on the device pixel edges nearest to the logical ones, pure.
    auto edge = [&](int v) { return int(std::floor(v * r + 0.5)); };
    const int expected = (edge(5) - edge(2)) * (edge(7) - edge(3));
    EXPECT_EQ(s.Count([](int, int, Color c) { return c == clBlue; }), expected);
    EXPECT_EQ(s.Count([](int, int, Color c) { return c != clBlue && c != clWhite; }), 0);
    EXPECT_EQ(s.canvas.PixelAt(2, 3), clBlue);
    EXPECT_EQ(s.canvas.PixelAt(4, 6), clBlue);
    EXPECT_EQ(s.canvas.PixelAt(5, 3), clWhite);
    EXPECT_EQ(s.canvas.PixelAt(2, 7), clWhite);
    EXPECT_EQ(s.canvas.PixelAt(-1, 3), clWhite);
    EXPECT_EQ(s.canvas.PixelAt(101, 76), clWhite);
    s.canvas.FillRect(-100, -100, 100000, 100000);
    EXPECT_EQ(s.Count([](int, int, Color c) { return c == clBlue; }), s.image.width() * s.image.height());
  }
}

// Each line covers the device pixels of the logical pixels it covers at ratio
// 1: a thin one from the first up to the last pixel, which it leaves out, a
// wide one both ends and the row above its path.
TEST(QtCanvasRatio, LinesCoverTheirLogicalPixels) {
  Sheet s(40, 30, 2);
  s.canvas.MoveTo(2, 2);
  s.canvas.LineTo(12, 2);
  s.canvas.LineTo(12, 12);
  for (int x = 4; x < 24; ++x) {
    EXPECT_EQ(s.Device(x, 4), clBlack) << x;
    EXPECT_EQ(s.Device(x, 5), clBlack) << x;
    EXPECT_EQ(s.Device(x, 3), clWhite) << x;
    EXPECT_EQ(s.Device(x, 6), clWhite) << x;
  }
  EXPECT_EQ(s.Device(24, 24), clWhite);  // (12, 12) is left out
  EXPECT_EQ(s.Device(25, 23), clBlack);
  EXPECT_EQ(s.Device(26, 10), clWhite);
  EXPECT_EQ(s.canvas.PixelAt(12, 11), clBlack);
  EXPECT_EQ(s.canvas.PixelAt(12, 12), clWhite);

  s.canvas.Pen.Width = 2;
  s.canvas.Pen.Color = clRed;
  s.canvas.MoveTo(5, 20);
  s.canvas.LineTo(15, 20);
  for (int x = 10; x < 30; ++x)
    for (int y = 38; y <= 41; ++y) EXPECT_EQ(s.Device(x, y), clRed) << x << "," << y;
  EXPECT_EQ(s.Device(20, 37), clWhite);
  EXPECT_EQ(s.Device(20, 42), clWhite);
  // The pen's disc covers the pixel before the start and the end pixel,
  // rounded at their outer corners.
  auto block = [&](int x, int y) {  // the logical pixel's four device pixels, averaged
    return s.image.copy(2 * x, 2 * y, 2, 2)
               .scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
               .pixel(0, 0) &
           0xFFFFFFu;
  };
  for (int y : {19, 20}) {
    EXPECT_TRUE(MostlyOf(block(4, y), clRed)) << y;
    EXPECT_TRUE(MostlyOf(block(15, y), clRed)) << y;
    EXPECT_EQ(s.canvas.PixelAt(3, y), clWhite) << y;
    EXPECT_EQ(s.canvas.PixelAt(16, y), clWhite) << y;
  }
}

// The circle inscribed in the box (0, 0)-(101, 101), around (50.5, 50.5).
enum Quadrant { kUpperRight = 1, kUpperLeft = 2, kLowerLeft = 4, kLowerRight = 8, kAll = 15 };

int QuadrantOf(double x, double y) {
  if (std::abs(x - 50.5) <= 3 || std::abs(y - 50.5) <= 3) return 0;
  if (y < 50.5) return x > 50.5 ? kUpperRight : kUpperLeft;
  return x < 50.5 ? kLowerLeft : kLowerRight;
}

TEST(QtCanvasRatio, ArcsRunCounterClockwiseBetweenTheRays) {
  const struct {
    const char* name;
    int corners[4];
    int start[2];
    int end[2];
    int quadrants;
  } cases[] = {
      {"right to top", {0, 0, 101, 101}, {101, 50}, {50, 0}, kUpperRight},
      {"corners crossed", {0, 101, 101, 0}, {101, 50}, {50, 0}, kUpperRight},
      {"rays far out", {0, 0, 101, 101}, {3000, 50}, {50, -3000}, kUpperRight},
      {"top to right: three quarters", {0, 0, 101, 101}, {50, 0}, {101, 50}, kAll & ~kUpperRight},
      {"equal rays: whole circle", {0, 0, 101, 101}, {80, 20}, {110, -10}, kAll},
  };
  for (double r : {1.5, 2.0})
    for (int width : {1, 2})
      for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << ", pen width " << width << ", ratio " << r);
        Sheet s(101, 101, r);
        s.canvas.Pen.Width = width;
        s.canvas.Pen.Color = clRed;
        s.canvas.Arc(c.corners[0], c.corners[1], c.corners[2], c.corners[3], c.start[0], c.start[1], c.end[0],
                     c.end[1]);
        for (int q : {kUpperRight, kUpperLeft, kLowerLeft, kLowerRight}) {
          int ink = s.Count([&](int x, int y, Color col) {
            return MostlyOf(col, clRed) && QuadrantOf(s.Logical(x), s.Logical(y)) == q;
          });
          // A quarter less the bands is some 68 logical pixels long.
          if (c.quadrants & q)
            EXPECT_GE(ink, 60 * width * r * r) << "quadrant " << q;
          else
            EXPECT_EQ(ink, 0) << "quadrant " << q;
        }
        // The path of a pen of even width lies half a pixel up and to the left.
        const double centre = width % 2 == 1 ? 50.5 : 50;
        int offCircle = s.Count([&](int x, int y, Color col) {
          return col != clWhite &&
                 std::abs(std::hypot(s.Logical(x) - centre, s.Logical(y) - centre) - 50) > 1 + width / 2.0;
        });
        EXPECT_EQ(offCircle, 0);
      }
}

// A line drawn as pieces that go on from each other looks as the whole line
// does: the joints are neither darker nor lighter.
TEST(QtCanvasRatio, LinesThatGoOnFromEachOtherShowNoJoints) {
  for (double r : {1.5, 2.0})
    for (int width : {1, 2, 3})
      for (auto [dx, dy] : {std::pair{10, 0}, {10, 5}, {3, 7}}) {
        SCOPED_TRACE(testing::Message()
                     << "ratio " << r << ", pen width " << width << ", step " << dx << "," << dy);
        Sheet whole(130, 90, r), pieces(130, 90, r);
        for (Sheet* s : {&whole, &pieces}) {
          s->canvas.Pen.Width = width;
          s->canvas.Pen.Color = clRed;
          s->canvas.MoveTo(10, 10);
        }
        whole.canvas.LineTo(10 + 10 * dx, 10 + 10 * dy);
        for (int i = 1; i <= 10; ++i) pieces.canvas.LineTo(10 + i * dx, 10 + i * dy);
        int differ = 0;
        for (int y = 0; y < whole.image.height(); ++y)
          for (int x = 0; x < whole.image.width(); ++x) {
            const Color a = whole.Device(x, y), b = pieces.Device(x, y);
            for (int k = 0; k < 3; ++k) differ += std::abs(Channel(a, k) - Channel(b, k)) > 2;
          }
        EXPECT_EQ(differ, 0);
      }
}

// The 2 x 2 blocks of device pixels along a circle's edge are not uniform,
// and the edge has shades between the pen and the ground.
TEST(QtCanvasRatio, CircleEdgesAreSmoothNotBlocks) {
  for (int width : {1, 2}) {
    SCOPED_TRACE(testing::Message() << "pen width " << width);
    Sheet s(100, 100, 2);
    s.canvas.Pen.Width = width;
    s.canvas.Brush.SetStyle(BrushStyle::bsClear);
    s.canvas.Ellipse(10, 10, 91, 91);
    int inked = 0, mixed = 0;
    for (int y = 0; y < s.image.height(); y += 2)
      for (int x = 0; x < s.image.width(); x += 2) {
        const std::set<Color> block = {s.Device(x, y), s.Device(x + 1, y), s.Device(x, y + 1),
                                       s.Device(x + 1, y + 1)};
        if (block.size() == 1 && *block.begin() == clWhite) continue;
        ++inked;
        mixed += block.size() > 1;
      }
    EXPECT_GT(inked, 150);
    EXPECT_GT(mixed, inked / 2);
    EXPECT_GT(s.Count([](int, int, Color c) { return c != clWhite && c != clBlack; }), 200);
  }
}

// A whole ellipse is one closed stroke: where it starts and ends (at its
// rightmost point) it looks as on its left, with no gap and no piece twice.
TEST(QtCanvasRatio, WholeEllipsesHaveNoSeam) {
  for (int width : {1, 2, 3}) {
    SCOPED_TRACE(testing::Message() << "pen width " << width);
    Sheet s(100, 60, 2);
    s.canvas.Pen.Width = width;
    s.canvas.Brush.SetStyle(BrushStyle::bsClear);
    s.canvas.Ellipse(10, 10, 91, 51);
    // The ellipse's axis lies at device x 101 (100 for even widths, whose
    // strokes lie half a logical pixel to the left): pixel x mirrors there.
    const int opposite = width % 2 == 1 ? 201 : 199;
    int worst = 0;
    for (int y = 0; y < s.image.height(); ++y)
      for (int x = 150; x < s.image.width(); ++x)
        for (int k = 0; k < 3; ++k)
          worst =
              std::max(worst, std::abs(Channel(s.Device(x, y), k) - Channel(s.Device(opposite - x, y), k)));
    EXPECT_LE(worst, 40);
  }
}

// Shrunk to logical pixels, the figures at ratio 1.5 and 2 are those of ratio
// 1: every pixel of a colour at ratio 1 has that colour beside it in the
// shrunk picture, and the other way round, but for a few where figures cross.
// (The pale fill is left out: a faint edge of blue looks just like it.)
TEST(QtCanvasRatio, ShrunkFiguresAreTheRatioOneFigures) {
  Sheet one(kFigureSide, kFigureSide, 1);
  DrawShapeFigures(one.canvas);
  const Color palette[] = {clBlack, clRed, clMagenta, clGreen, clLime, clBlue};
  for (double r : {1.5, 2.0}) {
    Sheet other(kFigureSide, kFigureSide, r);
    DrawShapeFigures(other.canvas);
    QImage shrunk =
        other.image.scaled(kFigureSide, kFigureSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (Color c : palette) {
      SCOPED_TRACE(testing::Message() << "ratio " << r << ", colour " << std::hex << c);
      auto inOne = [&](int x, int y) { return one.canvas.PixelAt(x, y) == c; };
      auto inShrunk = [&](int x, int y) {
        return shrunk.valid(x, y) && Dominant(shrunk.pixel(x, y) & 0xFFFFFFu, palette) == c;
      };
      auto near = [](auto&& has, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            if (has(x + dx, y + dy)) return true;
        return false;
      };
      int countOne = 0, countShrunk = 0, missingThere = 0, missingHere = 0;
      for (int y = 0; y < kFigureSide; ++y)
        for (int x = 0; x < kFigureSide; ++x) {
          if (inOne(x, y)) {
            ++countOne;
            missingThere += !near(inShrunk, x, y);
          }
          if (inShrunk(x, y)) {
            ++countShrunk;
            missingHere += !near(inOne, x, y);
          }
        }
      EXPECT_GT(countOne, 30);
      EXPECT_LE(missingThere, countOne / 25);
      EXPECT_LE(missingHere, countShrunk / 25);
    }
  }
}

// Text is the painter's anti-aliased text in the font at the device size,
// with its corner at the device pixel of the logical corner.
TEST(QtCanvasRatio, TextIsThePaintersSmoothTextAtTheDeviceSize) {
  const struct {
    const char* text;
    int x, y, size;
  } cases[] = {{"Smith Chart", 10, 5, 7}, {"-0.5j gyp", 3, 20, 11}, {"Capacitief", -12, -4, 9}};
  for (double r : {1.5, 2.0})
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << c.text << ", ratio " << r);
      Sheet s(90, 40, r);
      s.canvas.Font.Size = c.size;
      s.canvas.Brush.SetStyle(BrushStyle::bsClear);
      s.canvas.TextOut(c.x, c.y, c.text);
      s.canvas.TextOut(c.x, c.y, c.text);  // from what was kept, over itself: a multiply of white stays

      QImage expected(s.image.size(), QImage::Format_RGB32);
      expected.fill(Qt::white);
      QFont font(QStringLiteral("Arial"));
      font.setPixelSize(int(std::lround((c.size * 96 + 36) / 72 * r)));
      QPainter p(&expected);
      p.setFont(font);
      p.setPen(Qt::black);
      const QPoint corner(int(std::floor(c.x * r + 0.5)), int(std::floor(c.y * r + 0.5)));
      p.drawText(corner + QPoint(0, QFontMetrics(font, &expected).ascent()), QString::fromUtf8(c.text));
      p.end();
      // Drawn twice, the shades darken once more; drawn once they are the
      // painter's exactly.
      Sheet once(90, 40, r);
      once.canvas.Font.Size = c.size;
      once.canvas.Brush.SetStyle(BrushStyle::bsClear);
      once.canvas.TextOut(c.x, c.y, c.text);
      EXPECT_EQ(
          once.Count([&](int x, int y, Color col) { return col != (expected.pixel(x, y) & 0xFFFFFFu); }), 0);
      EXPECT_GT(once.Count([](int, int, Color col) { return col != clWhite && col != clBlack; }), 20);
      EXPECT_EQ(s.Count([&](int x, int y, Color col) {
        return (col == clWhite) != ((expected.pixel(x, y) & 0xFFFFFFu) == 0xFFFFFFu);
      }),
                0);
    }
}

// A solid brush fills the text's box at the device resolution first.
TEST(QtCanvasRatio, TextBackgroundIsTheBoxOfTheDeviceFont) {
  Sheet s(80, 30, 2);
  s.image.fill(0xFF00FF00);
  s.canvas.Font.Size = 7;
  s.canvas.Brush.SetColor(clWhite);
  s.canvas.TextOut(10, 5, "Zin");
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(18);
  QFontMetrics fm(font, &s.image);
  EXPECT_EQ(s.Count([&](int x, int y, Color c) {
    return c != clLime &&
           (x < 20 || y < 10 || x >= 20 + fm.horizontalAdvance("Zin") || y >= 10 + fm.height());
  }),
            0);
  EXPECT_GT(s.Count([](int, int, Color c) { return c == clWhite; }), 4 * 50);
  EXPECT_GT(s.Count([](int, int, Color c) { return MostlyOf(c, clBlack, 0.75); }), 4 * 10);
}

// A bitmap keeps its pure colours; every pixel keeps at least two of its
// four device pixels, straight strokes keep their width, and diagonal ones
// step by device pixels. Only the bitmap's own device pixels change.
TEST(QtCanvasRatio, BitmapsAreScaledAsPixelArt) {
  const Bitmap art = FigureBitmap();
  Sheet s(60, 50, 2);
  s.canvas.Draw(3, 4, art);
  EXPECT_EQ(s.Count([](int, int, Color c) { return c != clWhite && c != clBlue; }), 0);
  EXPECT_EQ(
      s.Count([](int x, int y, Color c) { return c != clWhite && (x < 6 || y < 8 || x >= 86 || y >= 68); }),
      0);
  int unfaithful = 0;
  for (int y = 0; y < art.Height; ++y)
    for (int x = 0; x < art.Width; ++x) {
      const int dx = 2 * (x + 3), dy = 2 * (y + 4);
      int same = 0;
      for (int k = 0; k < 4; ++k) same += s.Device(dx + k % 2, dy + k / 2) == art.At(x, y);
      unfaithful += same < 2;
    }
  EXPECT_EQ(unfaithful, 0);
  // The rail on row 3: two device rows, no more.
  for (int x = 2 * (3 + 6); x < 2 * (3 + 21); ++x) {
    EXPECT_EQ(s.Device(x, 2 * (4 + 3) - 1), clWhite) << x;
    EXPECT_EQ(s.Device(x, 2 * (4 + 3)), clBlue) << x;
    EXPECT_EQ(s.Device(x, 2 * (4 + 3) + 1), clBlue) << x;
    EXPECT_EQ(s.Device(x, 2 * (4 + 3) + 2), clWhite) << x;
  }
  // The stroke of the Z, (24 - i, 3 + i): each of its pixels stays whole,
  // and the ground on its right takes the quarter towards the pixel above,
  // so that the stroke steps by one device pixel.
  for (int i = 2; i < 18; ++i) {
    SCOPED_TRACE(i);
    const int dx = 2 * (3 + 24 - i), dy = 2 * (4 + 3 + i);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(s.Device(dx + k % 2, dy + k / 2), clBlue);
    EXPECT_EQ(s.Device(dx + 2, dy), clBlue);
    EXPECT_EQ(s.Device(dx + 2, dy + 1), clWhite);
    EXPECT_EQ(s.Device(dx + 3, dy), clWhite);
  }

  // Clipped at every edge, at a fractional ratio too.
  for (double r : {1.5, 2.0}) {
    SCOPED_TRACE(testing::Message() << "ratio " << r);
    Sheet t(30, 20, r);
    t.canvas.Draw(-10, -5, art);
    t.canvas.Draw(20, 15, art);
    t.canvas.Draw(-100, 0, art);
    t.canvas.Draw(30, 0, art);
    EXPECT_EQ(t.canvas.PixelAt(0, 17), clBlue);   // (10, 22) of the art, on the lower rail
    EXPECT_EQ(t.canvas.PixelAt(0, 0), clWhite);   // (10, 5)
    EXPECT_EQ(t.canvas.PixelAt(25, 18), clBlue);  // (5, 3), the start of the upper rail
    EXPECT_EQ(t.Count([](int, int, Color c) { return c != clWhite && c != clBlue; }), 0);
  }
}

// The limits callers clamp to: nothing hangs, nothing wholly outside leaves a
// pixel, and what crosses the image lands in it.
TEST(QtCanvasRatio, FiguresAtTheCoordinateLimitsDrawOnlyWhatIsVisible) {
  const int L = 32767;
  for (double r : {1.5, 2.0}) {
    SCOPED_TRACE(testing::Message() << "ratio " << r);
    Sheet s(300, 300, r);
    QImageCanvas& c = s.canvas;
    c.Brush.SetStyle(BrushStyle::bsClear);
    for (int width : {1, 2, 3}) {
      c.Pen.Width = width;
      c.Ellipse(-L, -L, L, L);
      c.Arc(-L, -L, L, L, L, 0, 0, -L);
      c.Arc(L - 10, L - 10, L, L, L, L, L, L);
      c.Ellipse(1000, -L, L, L);
      c.MoveTo(L, -L);
      c.LineTo(L, L);
      c.TextOut(L, L, "Zin");
      c.Draw(L, L, FigureBitmap());
    }
    EXPECT_EQ(s.Count([](int, int, Color col) { return col != clWhite; }), 0);
    c.Pen.Width = 2;
    c.MoveTo(-L, -L);
    c.LineTo(L, L);
    EXPECT_EQ(c.PixelAt(150, 150), clBlack);
    c.Brush.SetColor(clBlue);
    c.Ellipse(-L, -L, L, L);
    EXPECT_EQ(c.PixelAt(0, 0), clBlue);
    EXPECT_EQ(c.PixelAt(299, 299), clBlue);
    // The huge circle of radius 30000 through (100, 100), as at ratio 1.
    Sheet h(200, 200, r);
    h.canvas.Brush.SetStyle(BrushStyle::bsClear);
    h.canvas.Ellipse(100 - 30000, 100, 100 + 30001, 100 + 60001);
    for (int x = 0; x < 200; x += 7) {
      const double y = 30100.5 - std::sqrt(30000.0 * 30000.0 - (x - 100.0) * (x - 100.0));
      EXPECT_TRUE(MostlyOf(h.canvas.PixelAt(x, int(std::floor(y))), clBlack)) << "column " << x;
    }
  }
}

}  // namespace
