#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <functional>
#include <set>

#include "platform/qt/QtCanvas.h"

namespace {

// An image with its canvas, white to start with.
struct Sheet {
  explicit Sheet(int w, int h, QRgb ground = 0xFFFFFFFF) : image(w, h, QImage::Format_RGB32), canvas(&image) {
    image.fill(ground);
  }
  Color At(int x, int y) const { return image.pixel(x, y) & 0xFFFFFFu; }
  // Pixels for which the test holds.
  int Count(const std::function<bool(int x, int y, Color c)>& test) const {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += test(x, y, At(x, y));
    return n;
  }
  QImage image;
  QImageCanvas canvas;
};

// The circle inscribed in the box (0, 0)-(101, 101): centre (50, 50), radius 50.
enum Quadrant { kUpperRight = 1, kUpperLeft = 2, kLowerLeft = 4, kLowerRight = 8, kAll = 15 };

// The quadrant of a pixel, or 0 on the bands along the axes where a wide pen
// from either side may land.
int QuadrantOf(int x, int y) {
  if (std::abs(x - 50) <= 2 || std::abs(y - 50) <= 2) return 0;
  if (y < 50) return x > 50 ? kUpperRight : kUpperLeft;
  return x < 50 ? kLowerLeft : kLowerRight;
}

struct ArcCase {
  const char* name;
  int corners[4];
  int start[2];
  int end[2];
  int quadrants;
};

TEST(QtCanvasArc, RunsCounterClockwiseOnScreenBetweenTheRays) {
  const ArcCase cases[] = {
      {"right to top", {0, 0, 101, 101}, {101, 50}, {50, 0}, kUpperRight},
      {"corners reversed", {101, 101, 0, 0}, {101, 50}, {50, 0}, kUpperRight},
      {"corners crossed", {0, 101, 101, 0}, {101, 50}, {50, 0}, kUpperRight},
      {"rays far out on the same lines", {0, 0, 101, 101}, {3000, 50}, {50, -3000}, kUpperRight},
      {"left to bottom", {0, 0, 101, 101}, {-5, 50}, {50, 120}, kLowerLeft},
      {"top to right: the other three quarters", {0, 0, 101, 101}, {50, 0}, {101, 50}, kAll & ~kUpperRight},
      {"equal rays: whole circle", {0, 0, 101, 101}, {101, 50}, {101, 50}, kAll},
      {"same ray, different points: whole circle", {0, 0, 101, 101}, {80, 20}, {110, -10}, kAll},
  };
  for (int width : {1, 2})
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << ", pen width " << width);
      Sheet s(101, 101);
      s.canvas.Pen.Width = width;
      s.canvas.Pen.Color = clRed;
      s.canvas.Arc(c.corners[0], c.corners[1], c.corners[2], c.corners[3], c.start[0], c.start[1], c.end[0],
                   c.end[1]);
      for (int q : {kUpperRight, kUpperLeft, kLowerLeft, kLowerRight}) {
        int ink = s.Count([&](int x, int y, Color col) { return col == clRed && QuadrantOf(x, y) == q; });
        // A quarter of the circle, less the bands, is some 70 pixels long.
        if (c.quadrants & q)
          EXPECT_GE(ink, 60 * width) << "quadrant " << q;
        else
          EXPECT_EQ(ink, 0) << "quadrant " << q;
      }
      int offCircle = s.Count([&](int x, int y, Color col) {
        return col == clRed && std::abs(std::hypot(x - 50, y - 50) - 50) > 1.5 + width / 2.0;
      });
      EXPECT_EQ(offCircle, 0);
    }
}

// The chart's reactance arc x = 1 on a 400-pixel chart: its box reaches far
// above the image; only the quarter inside the outer circle is drawn, from the
// top of the chart to the open-circuit point.
TEST(QtCanvasArc, ChartReactanceArcStaysInsideItsQuarter) {
  Sheet s(400, 400);
  s.canvas.Arc(200, 200, 570, -170, 200, 15, 385, 200);
  int outside = s.Count([](int x, int y, Color c) { return c != clWhite && (x < 199 || y < 14 || y > 200); });
  EXPECT_EQ(outside, 0);
  int off = s.Count([](int x, int y, Color c) {
    return c != clWhite && std::abs(std::hypot(x - 384.5, y - 14.5) - 184.5) > 1.5;
  });
  EXPECT_EQ(off, 0);
  auto inkNear = [&](int px, int py) {
    return s.Count([&](int x, int y, Color c) { return c == clBlack && std::hypot(x - px, y - py) <= 3; }) >
           0;
  };
  EXPECT_TRUE(inkNear(200, 15));
  EXPECT_TRUE(inkNear(384, 199));
  EXPECT_TRUE(inkNear(254, 145));  // the middle of the quarter
}

TEST(QtCanvasEllipse, OutlineWithThePenFilledWithASolidBrush) {
  struct {
    BrushStyle style;
    Color centre;
  } const cases[] = {{BrushStyle::bsSolid, clLime}, {BrushStyle::bsClear, clWhite}};
  for (const auto& c : cases) {
    Sheet s(40, 40);
    s.canvas.Pen.Color = clGreen;
    s.canvas.Brush.SetColor(clLime);
    s.canvas.Brush.SetStyle(c.style);
    s.canvas.Ellipse(30, 31, 10, 10);  // corners in either order, right and bottom exclusive
    EXPECT_EQ(s.At(20, 20), c.centre);
    for (auto [x, y] : {std::pair{10, 20}, {29, 20}, {20, 10}, {20, 30}})
      EXPECT_EQ(s.At(x, y), clGreen) << x << "," << y;
    int beyond = s.Count(
        [](int x, int y, Color col) { return col != clWhite && (x < 10 || x > 29 || y < 10 || y > 30); });
    EXPECT_EQ(beyond, 0);
  }
}

TEST(QtCanvasEllipse, SmallMarkerDotIsRoundAndFilled) {
  // The chart's markers: radius 3 round a point.
  Sheet s(20, 20);
  s.canvas.Pen.Color = clRed;
  s.canvas.Brush.SetColor(clRed);
  s.canvas.Ellipse(7, 7, 13, 13);
  int ink = s.Count([](int, int, Color c) { return c == clRed; });
  EXPECT_GE(ink, 20);
  EXPECT_LE(ink, 36);
  EXPECT_EQ(s.At(10, 10), clRed);
  EXPECT_EQ(s.At(7, 7), clWhite);  // a corner of the box is not part of the disc
}

TEST(QtCanvasFillRect, RightAndBottomExclusiveAndNothingWithAClearBrush) {
  struct {
    int l, t, r, b;
    BrushStyle style;
    int filled;
  } const cases[] = {
      {2, 3, 5, 7, BrushStyle::bsSolid, 12},
      {5, 7, 2, 3, BrushStyle::bsSolid, 12},  // corners the other way round
      {2, 3, 2, 7, BrushStyle::bsSolid, 0},   // empty
      {-100, -100, 100000, 100000, BrushStyle::bsSolid, 100},
      {2, 3, 5, 7, BrushStyle::bsClear, 0},
  };
  for (const auto& c : cases) {
    Sheet s(10, 10);
    s.canvas.Brush.SetColor(clBlue);
    s.canvas.Brush.SetStyle(c.style);
    s.canvas.FillRect(c.l, c.t, c.r, c.b);
    EXPECT_EQ(s.Count([](int, int, Color col) { return col == clBlue; }), c.filled) << c.l << "," << c.t;
    if (c.filled == 12) {
      EXPECT_TRUE(s.At(2, 3) == clBlue && s.At(4, 6) == clBlue && s.At(5, 3) == clWhite &&
                  s.At(2, 7) == clWhite);
    }
  }
}

TEST(QtCanvasLine, KeepsThePenPositionAndLeavesOutTheLastPixel) {
  Sheet s(20, 20);
  s.canvas.MoveTo(2, 2);
  s.canvas.LineTo(12, 2);
  s.canvas.LineTo(12, 12);
  EXPECT_EQ(s.At(2, 2), clBlack);
  EXPECT_EQ(s.At(12, 2), clBlack);  // start of the second line
  EXPECT_EQ(s.At(12, 11), clBlack);
  EXPECT_EQ(s.At(12, 12), clWhite);
  EXPECT_EQ(s.Count([](int, int, Color c) { return c == clBlack; }), 20);
}

// A line from far outside is clipped before it is stepped, yet every visible
// pixel is the one the whole line would have: the nearest to the exact line.
TEST(QtCanvasLine, FarLinesKeepTheirExactCourseInsideTheImage) {
  struct {
    int ax, ay, bx, by;
  } const cases[] = {
      {-32660, 10060, 32740, -9940},   // shallow, through (40, 60), both ends far away
      {37, -32767, 61, 32767},         // steep
      {30070, 29030, -29930, -28970},  // right to left, through (70, 30)
      {50, 50, 32767, 20000},          // one end inside
  };
  for (const auto& c : cases) {
    Sheet s(100, 100);
    s.canvas.MoveTo(c.ax, c.ay);
    s.canvas.LineTo(c.bx, c.by);
    const bool alongX = std::abs(c.bx - c.ax) >= std::abs(c.by - c.ay);
    int drawn = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x) {
        if (s.At(x, y) != clBlack) continue;
        ++drawn;
        // The minor coordinate is within half a pixel of the exact line.
        double exact = alongX ? c.ay + double(x - c.ax) * (c.by - c.ay) / (c.bx - c.ax)
                              : c.ax + double(y - c.ay) * (c.bx - c.ax) / (c.by - c.ay);
        EXPECT_LE(std::abs((alongX ? y : x) - exact), 0.5 + 1e-9)
            << c.ax << "," << c.ay << " at " << x << "," << y;
      }
    EXPECT_GT(drawn, 20) << c.ax << "," << c.ay;
  }
}

TEST(QtCanvasLine, WidePenCoversBothEnds) {
  Sheet s(20, 20);
  s.canvas.Pen.Width = 2;
  s.canvas.MoveTo(5, 10);
  s.canvas.LineTo(15, 10);
  EXPECT_EQ(s.At(5, 10), clBlack);
  EXPECT_EQ(s.At(15, 10), clBlack);
  int rows = 0;
  for (int y = 0; y < 20; ++y) rows += s.At(10, y) == clBlack;
  EXPECT_EQ(rows, 2);
}

// Texts are rendered once and their ink kept; what lands in the image must be
// exactly what a painter draws with the same font at the same place, also
// where the text is cut by the image's edges.
TEST(QtCanvasText, InkMatchesAPainterDrawingTheSameText) {
  struct {
    const char* text;
    int x, y, size;
  } const cases[] = {
      {"Smith Chart", 10, 5, 7}, {"-0.5j gyp", 3, 20, 11}, {"Capacitief", -12, -4, 9}, {"Zin", 70, 25, 14}};
  for (const auto& c : cases) {
    Sheet s(90, 40);
    s.canvas.Font.Size = c.size;
    s.canvas.Brush.SetStyle(BrushStyle::bsClear);
    s.canvas.TextOut(c.x, c.y, c.text);
    s.canvas.TextOut(c.x, c.y, c.text);  // drawn again from what was kept

    QImage expected(90, 40, QImage::Format_RGB32);
    expected.fill(Qt::white);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize((c.size * 96 + 36) / 72);
    font.setStyleStrategy(QFont::NoAntialias);
    QPainter p(&expected);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QPoint(c.x, c.y + QFontMetrics(font, &expected).ascent()), QString::fromUtf8(c.text));
    p.end();
    int differ = s.Count([&](int x, int y, Color col) { return col != (expected.pixel(x, y) & 0xFFFFFFu); });
    EXPECT_EQ(differ, 0) << c.text;
  }
}

// Text stands with its top-left corner at the given point; a solid brush
// gives it a background box, a clear one leaves the ground showing.
TEST(QtCanvasText, BackgroundFollowsTheBrush) {
  const QRgb ground = 0xFF00FF00;
  for (BrushStyle style : {BrushStyle::bsSolid, BrushStyle::bsClear}) {
    Sheet s(80, 30, ground);
    s.canvas.Font.Size = 7;
    s.canvas.Brush.SetColor(clWhite);
    s.canvas.Brush.SetStyle(style);
    s.canvas.TextOut(10, 5, "Zin");
    int black = s.Count([](int, int, Color c) { return c == clBlack; });
    int white = s.Count([](int, int, Color c) { return c == clWhite; });
    int misplaced = s.Count([](int x, int y, Color c) { return c != clLime && (x < 10 || y < 5); });
    EXPECT_GT(black, 10);
    EXPECT_EQ(misplaced, 0);
    if (style == BrushStyle::bsSolid)
      EXPECT_GT(white, 50);
    else
      EXPECT_EQ(white, 0);
  }
}

// Points at 96 dots per inch: 7 points is about 9 pixels, and the size
// is read at each call.
TEST(QtCanvasText, FontSizeIsInPoints) {
  auto inkHeight = [](int size) {
    Sheet s(200, 100);
    s.canvas.Font.Size = size;
    s.canvas.TextOut(5, 5, "EH");
    int top = 100, bottom = -1;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 200; ++x)
        if (s.At(x, y) == clBlack) {
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
    return bottom - top + 1;
  };
  int small = inkHeight(7), large = inkHeight(28);
  EXPECT_GE(small, 5);
  EXPECT_LE(small, 9);
  EXPECT_GE(large, 3 * small);
}

// No anti-aliasing anywhere: every pixel is the ground or a colour drawn.
TEST(QtCanvas, DrawsOnlyPureColours) {
  Sheet s(200, 200);
  QImageCanvas& c = s.canvas;
  c.Pen.Width = 2;
  c.Pen.Color = clRed;
  c.Arc(10, 10, 190, 190, 190, 100, 20, 30);
  c.MoveTo(0, 0);
  c.LineTo(199, 77);
  c.Pen.Width = 1;
  c.Pen.Color = clMagenta;
  c.Ellipse(30, 40, 170, 120);
  c.Pen.Color = clGreen;
  c.Brush.SetColor(clLime);
  c.Ellipse(95, 95, 104, 110);
  c.Font.Size = 11;
  c.TextOut(20, 150, "Capacitief 0.5j");
  c.Brush.SetStyle(BrushStyle::bsClear);
  c.TextOut(20, 170, "Smith Chart");
  const std::set<Color> allowed = {clWhite, clRed, clMagenta, clGreen, clLime, clBlack};
  EXPECT_EQ(s.Count([&](int, int, Color col) { return allowed.count(col) == 0; }), 0);
}

// Three 50-pixel bands with marks at their edges, like the tile strip.
Bitmap Bands() {
  Bitmap b(150, 10, clWhite);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 150; ++x) b.Set(x, y, x < 50 ? clRed : x < 100 ? clGreen : clBlue);
  for (int y = 0; y < 10; ++y) {
    b.Set(50, y, clMagenta);
    b.Set(98, y, clBlack);
  }
  return b;
}

TEST(QtCanvasDraw, ShowsTheColumnsAtTheOffsetClipped) {
  const Bitmap bands = Bands();
  Sheet s(49, 12);
  s.canvas.Draw(-50, 0, bands);
  EXPECT_EQ(s.At(0, 0), clMagenta);
  EXPECT_EQ(s.At(48, 9), clBlack);
  EXPECT_EQ(s.At(1, 5), clGreen);
  EXPECT_EQ(s.At(47, 5), clGreen);
  EXPECT_EQ(s.At(10, 10), clWhite);  // below the bitmap

  Sheet t(49, 12);
  t.canvas.Draw(30, -4, bands);
  EXPECT_EQ(t.At(29, 0), clWhite);
  EXPECT_EQ(t.At(30, 0), clRed);
  EXPECT_EQ(t.At(48, 5), clRed);
  EXPECT_EQ(t.At(30, 6), clWhite);  // the bitmap's last row was row 5

  Sheet u(49, 12);
  u.canvas.Draw(-150, 0, bands);
  u.canvas.Draw(49, 0, bands);
  u.canvas.Draw(0, 12, bands);
  EXPECT_EQ(u.Count([](int, int, Color c) { return c != clWhite; }), 0);
}

// A circle of radius 30000 that crosses the image: only its visible part is
// computed, and it lands where the circle is.
TEST(QtCanvasHuge, VisiblePartOfAHugeCircleIsDrawnWhereItBelongs) {
  Sheet s(200, 200);
  s.canvas.Brush.SetStyle(BrushStyle::bsClear);
  // Centre (100, 30100), top of the circle at (100, 100).
  s.canvas.Ellipse(100 - 30000, 100, 100 + 30001, 100 + 60001);
  for (int x = 0; x < 200; ++x) {
    double y = 30100 - std::sqrt(30000.0 * 30000.0 - (x - 100.0) * (x - 100.0));
    int ink = 0;
    for (int yy = 0; yy < 200; ++yy)
      if (s.At(x, yy) == clBlack) {
        EXPECT_LE(std::abs(yy - y), 1.0) << "column " << x;
        ++ink;
      }
    EXPECT_GE(ink, 1) << "column " << x;
  }
}

// Boxes and points at the limits callers clamp to, drawn with every figure:
// nothing hangs or crashes, and what lies wholly outside leaves no pixel.
TEST(QtCanvasHuge, FiguresAtTheCoordinateLimitsDrawOnlyWhatIsVisible) {
  const int L = 32767;
  Sheet s(300, 300);
  QImageCanvas& c = s.canvas;
  c.Brush.SetStyle(BrushStyle::bsClear);
  for (int width : {1, 2, 3}) {
    c.Pen.Width = width;
    c.Ellipse(-L, -L, L, L);                  // the image lies inside the circle
    c.Arc(-L, -L, L, L, L, 0, 0, -L);         // likewise
    c.Arc(L - 10, L - 10, L, L, L, L, L, L);  // far away, tiny
    c.Ellipse(1000, -L, L, L);                // wholly to the right
    c.MoveTo(L, -L);
    c.LineTo(L, L);  // a line beyond the right edge
    c.TextOut(L, L, "Zin");
  }
  EXPECT_EQ(s.Count([](int, int, Color col) { return col != clWhite; }), 0);
  c.Pen.Width = 2;
  c.MoveTo(-L, -L);
  c.LineTo(L, L);  // the diagonal through the image
  EXPECT_EQ(s.At(150, 150), clBlack);
  c.Brush.SetColor(clBlue);
  c.Ellipse(-L, -L, L, L);  // a huge filled disc covers the image
  EXPECT_EQ(s.At(0, 0), clBlue);
  EXPECT_EQ(s.At(299, 299), clBlue);
}

TEST(QtCanvas, NullImageDrawsNothingAndDoesNotFail) {
  QImage none;
  QImageCanvas c(&none);
  EXPECT_EQ(c.Width(), 0);
  c.FillRect(0, 0, 10, 10);
  c.LineTo(5, 5);
  c.Ellipse(0, 0, 10, 10);
  c.Arc(0, 0, 10, 10, 10, 5, 5, 0);
  c.TextOut(0, 0, "Z");
  c.Draw(0, 0, Bitmap(4, 4, clBlue));
  EXPECT_TRUE(none.isNull());
}

// The owner may replace its image at any time, and a copy taken of it keeps
// the picture it had.
TEST(QtCanvas, FollowsTheOwnersImageAndLeavesCopiesAlone) {
  QImage image(10, 10, QImage::Format_RGB32);
  image.fill(Qt::white);
  QImageCanvas c(&image);
  int changes = 0;
  c.SetChangeCallback([&] { ++changes; });
  c.Brush.SetColor(clRed);
  c.FillRect(0, 0, 10, 10);
  image = QImage(30, 20, QImage::Format_RGB32);
  image.fill(Qt::white);
  EXPECT_EQ(c.Width(), 30);
  EXPECT_EQ(c.Height(), 20);
  const QImage snapshot = image;
  c.FillRect(20, 10, 30, 20);
  EXPECT_EQ(image.pixel(25, 15) & 0xFFFFFFu, clRed);
  EXPECT_EQ(image.pixel(5, 5) & 0xFFFFFFu, clWhite);
  EXPECT_EQ(snapshot.pixel(25, 15) & 0xFFFFFFu, clWhite);
  EXPECT_EQ(changes, 2);

  QImage other(5, 5, QImage::Format_RGB32);
  other.fill(Qt::white);
  c.Rebind(&other);
  c.FillRect(0, 0, 5, 5);
  EXPECT_EQ(other.pixel(4, 4) & 0xFFFFFFu, clRed);
  EXPECT_EQ(image.pixel(5, 5) & 0xFFFFFFu, clWhite);
}

}  // namespace
