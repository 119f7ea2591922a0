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
    const auto p = GammaOfImpedance({c.R, c.X}, 50);
    ASSERT_TRUE(p) << c.name;
    EXPECT_EQ(PixelOf(k400, *p), c.z) << c.name;
    EXPECT_EQ(AdmittancePixelOf(k400, *p), c.y) << c.name;
  }
}

TEST(Mapping, ReflectionCoefficientOfAnImpedance) {
  const GammaPoint p = *GammaOfImpedance({25, -50}, 50);  // z = 0.5 - j
  EXPECT_DOUBLE_EQ(p.re, (0.25 + 1 - 1) / (2.25 + 1));
  EXPECT_DOUBLE_EQ(p.im, -2 / 3.25);
  // The normalisation follows the reference impedance.
  const GammaPoint q = *GammaOfImpedance({75, 0}, 75);
  EXPECT_EQ(q.re, 0);
  EXPECT_EQ(q.im, 0);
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
    const auto p = GammaAt(k400, c.x, c.y);
    ASSERT_TRUE(p) << c.name;
    EXPECT_EQ(InsideChart(*p), c.inside) << c.name;
    const std::complex<double> z = ImpedanceOf(*p, 50);
    EXPECT_TRUE(std::isfinite(z.real()) && std::isfinite(z.imag())) << c.name;
    EXPECT_NEAR(z.real(), c.R, 1e-9 * (1 + std::fabs(c.R))) << c.name;
    EXPECT_NEAR(z.imag(), c.X, 1e-9 * (1 + std::fabs(c.X))) << c.name;
  }
}

// Inside the chart the resistance is never negative, also on the rim where
// rounding could make 1 - |rho|^2 a hair below zero.
TEST(Mapping, NoNegativeResistanceOnTheRim) {
  for (int y = 15; y <= 385; ++y) {
    for (int x = 15; x <= 385; ++x) {
      const auto p = GammaAt(k400, x, y);
      if (InsideChart(*p)) {
        ASSERT_GE(ImpedanceOf(*p, 50).real(), 0) << x << "," << y;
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
        const GammaPoint p = *GammaOfImpedance({R, X}, znorm);
        const PixelPoint px = PixelOf(k400, p);
        const auto back = GammaAt(k400, px.x, px.y);
        ASSERT_TRUE(back);
        EXPECT_LE(std::hypot(back->re - p.re, back->im - p.im), 0.5 * std::sqrt(2.0) / 185 + 1e-12)
            << R << " " << X << " " << znorm;
        EXPECT_TRUE(InsideChart(*back) || std::hypot(p.re, p.im) > 1 - 1.0 / 185);
      }
    }
  }
}

TEST(Mapping, NoChartNoPoint) {
  EXPECT_FALSE(GammaAt({0, 0, 0}, 0, 0));
  EXPECT_FALSE(GammaAt({5, 5, -10}, 3, 3));
}

// z = -1 (or a zero reference) has no point; a point that is not finite gets a
// far pixel, never an undefined conversion.
TEST(Mapping, PointsWithoutAPlaceGetAFarPixel) {
  EXPECT_FALSE(GammaOfImpedance({-50, 0}, 50));
  EXPECT_FALSE(GammaOfImpedance({50, 0}, 0));
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(PixelOf(k400, {inf, -inf}), (PixelPoint{kPixelLimit, kPixelLimit}));
  EXPECT_EQ(AdmittancePixelOf(k400, {inf, -inf}), (PixelPoint{200 - kPixelLimit, 200 - kPixelLimit}));
  const PixelPoint px = PixelOf(k400, {nan, nan});
  EXPECT_GE(std::abs(px.x - 200) + std::abs(px.y - 200), kPixelLimit);
}

}  // namespace
