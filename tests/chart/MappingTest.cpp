#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "chart/Mapping.h"
#include "platform/RealMath.h"

namespace {

// The chart of a 400 x 400 box.
const ChartGeometry k400{200, 200, 185};

TEST(Mapping, ImpedancesToPixels) {
  struct Case {
    const char* name;
    double R, X;
    PixelPoint z, y;  // impedance pixel and its admittance mirror
  } cases[] = {
      {"match", 50, 0, {200, 200}, {200, 200}},
      {"short circuit", 0, 0, {15, 200}, {385, 200}},
      {"+j: top, inductive", 0, 50, {200, 15}, {200, 385}},
      {"-j: bottom", 0, -50, {200, 385}, {200, 15}},
      {"50 + j50", 50, 50, {237, 126}, {163, 274}},
      {"150: 92.5 rounds to even", 150, 0, {292, 200}, {108, 200}},
  };
  for (const Case& c : cases) {
    const ChartPoint p = ImpedanceToChart(c.R, c.X, 50);
    EXPECT_EQ(ToPixel(k400, p), c.z) << c.name;
    EXPECT_EQ(ToAdmittancePixel(k400, p), c.y) << c.name;
  }
}

TEST(Mapping, ReflectionCoefficientOfAnImpedance) {
  const ChartPoint p = ImpedanceToChart(25, -50, 50);  // z = 0.5 - j
  EXPECT_DOUBLE_EQ(p.a, (0.25 + 1 - 1) / (2.25 + 1));
  EXPECT_DOUBLE_EQ(p.b, -2 / 3.25);
  // The normalisation follows the reference impedance.
  const ChartPoint q = ImpedanceToChart(75, 0, 75);
  EXPECT_EQ(q.a, 0);
  EXPECT_EQ(q.b, 0);
}

TEST(Mapping, PixelsToImpedances) {
  struct Case {
    const char* name;
    int x, y;
    double R, X;
    bool inside;
  } cases[] = {
      {"centre", 200, 200, 50, 0, true},
      {"short circuit", 15, 200, 0, 0, true},
      {"top", 200, 15, 0, 50, true},
      {"bottom", 200, 385, 0, -50, true},
      {"50 + j50", 237, 126, 50, 50, true},
      {"open circuit: divisor replaced", 385, 200, 0, 0, true},
      {"next to the open circuit", 384, 200, 18450, 0, true},
      {"one pixel above the top", 200, 14,
       50 * (1 - (186.0 / 185) * (186.0 / 185)) / (1 + (186.0 / 185) * (186.0 / 185)),
       100 * (186.0 / 185) / (1 + (186.0 / 185) * (186.0 / 185)), false},
      {"one pixel right of the open circuit", 386, 200, -50 * 371, 0, false},
  };
  for (const Case& c : cases) {
    const auto p = PixelToChart(k400, c.x, c.y);
    ASSERT_TRUE(p) << c.name;
    EXPECT_EQ(InChart(*p), c.inside) << c.name;
    const Impedance z = ChartToImpedance(*p, 50);
    EXPECT_TRUE(std::isfinite(z.R) && std::isfinite(z.X)) << c.name;
    EXPECT_NEAR(z.R, c.R, 1e-9 * (1 + std::fabs(c.R))) << c.name;
    EXPECT_NEAR(z.X, c.X, 1e-9 * (1 + std::fabs(c.X))) << c.name;
  }
}

// Inside the chart the resistance is never negative, also on the rim where
// rounding could make 1 - |rho|^2 a hair below zero.
TEST(Mapping, NoNegativeResistanceOnTheRim) {
  for (int y = 15; y <= 385; ++y) {
    for (int x = 15; x <= 385; ++x) {
      const auto p = PixelToChart(k400, x, y);
      if (InChart(*p)) {
        ASSERT_GE(ChartToImpedance(*p, 50).R, 0) << x << "," << y;
      }
    }
  }
}

// Mapping an impedance to its pixel and back lands within half a pixel of
// the reflection coefficient, in every quadrant and for another Z norm.
TEST(Mapping, RoundTripThroughAPixel) {
  for (double znorm : {50.0, 75.0}) {
    for (double R : {0.0, 5.0, 20.0, 50.0, 120.0, 800.0}) {
      for (double X : {-300.0, -40.0, -1.0, 0.0, 7.0, 60.0, 500.0}) {
        const ChartPoint p = ImpedanceToChart(R, X, znorm);
        const PixelPoint px = ToPixel(k400, p);
        const auto back = PixelToChart(k400, px.x, px.y);
        ASSERT_TRUE(back);
        EXPECT_LE(std::hypot(back->a - p.a, back->b - p.b), 0.5 * std::sqrt(2.0) / 185 + 1e-12)
            << R << " " << X << " " << znorm;
        EXPECT_TRUE(InChart(*back) || std::hypot(p.a, p.b) > 1 - 1.0 / 185);
      }
    }
  }
}

TEST(Mapping, NoChartNoPoint) {
  EXPECT_FALSE(PixelToChart({0, 0, 0}, 0, 0));
  EXPECT_FALSE(PixelToChart({5, 5, -10}, 3, 3));
}

// z = -1 (or a zero reference) has no point; its pixel is far away, never an
// undefined conversion.
TEST(Mapping, PointsWithoutAPlaceGetAFarPixel) {
  const ChartPoint p = ImpedanceToChart(-50, 0, 50);
  EXPECT_FALSE(std::isfinite(p.a) && std::isfinite(p.b));
  const PixelPoint px = ToPixel(k400, p);
  EXPECT_GE(std::abs(px.x - 200) + std::abs(px.y - 200), kPixelLimit);
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(ToPixel(k400, {inf, -inf}), (PixelPoint{200 + kPixelLimit, 200 + kPixelLimit}));
  EXPECT_EQ(ToAdmittancePixel(k400, {inf, -inf}), (PixelPoint{200 - kPixelLimit, 200 - kPixelLimit}));
}

}  // namespace
