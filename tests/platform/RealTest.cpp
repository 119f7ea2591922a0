// The stored real type and the rounding helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/Real.h"
#include "platform/RealMath.h"

namespace {

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(Real, StoresValuesInRange) {
  const struct {
    double in;
    double stored;
  } cases[] = {
      {1.7E38, 1.7E38},
      {-1.7E38, -1.7E38},
      {std::nextafter(Real::kMax, 0.0), std::nextafter(Real::kMax, 0.0)},
      {Real::kMin, Real::kMin},  // the smallest magnitude kept
      {2E-39, 0.0},              // below the range: zero, no error
      {std::numeric_limits<double>::denorm_min(), 0.0},
      {12.5, 12.5},
  };
  for (const auto& c : cases) EXPECT_EQ(static_cast<double>(Real(c.in)), c.stored) << c.in;
  EXPECT_TRUE(std::signbit(static_cast<double>(Real(-2E-39))));
}

TEST(Real, OverflowAndNaNRaise) {
  for (double x : {Real::kMax, -Real::kMax, kInf, -kInf, std::numeric_limits<double>::max()}) {
    EXPECT_THROW(Real{x}, EOverflow) << x;
  }
  EXPECT_THROW(Real{kNaN}, EInvalidOp);
  EXPECT_EQ(EOverflow().Message(), "Floating point overflow.");
  EXPECT_EQ(EInvalidOp().Message(), "Invalid floating point operation.");
}

// A failed store leaves the previous value in place.
TEST(Real, CompoundAssignmentChecksTheResult) {
  Real r = 1E38;
  EXPECT_THROW(r *= 2, EOverflow);
  EXPECT_EQ(r, 1E38);
  Real one = 1;
  EXPECT_THROW(one /= 0.0, EOverflow);
  Real zero = 0;
  EXPECT_THROW(zero /= 0.0, EInvalidOp);
  Real small = 1E-38;
  small *= 1E-2;
  EXPECT_EQ(small, 0.0);
}

TEST(Round, HalvesGoToTheEvenNeighbour) {
  const struct {
    double in;
    int out;
  } cases[] = {
      {2.5, 2},
      {3.5, 4},
      {-2.5, -2},
      {-3.5, -4},
      {0.5, 0},
      {1.5, 2},
      {2.4999999999999996, 2},
      {2.6, 3},
      {-0.4, 0},
      {2147483647.4, 2147483647},
      {-2147483648.4, -2147483648},
  };
  for (const auto& c : cases) EXPECT_EQ(Round(c.in), c.out) << c.in;
}

TEST(Round, RaisesWhereNoIntegerFits) {
  for (double x : {kNaN, kInf, -kInf, 2147483647.5, 1E10, -2147483649.0, -1E300}) {
    EXPECT_THROW(Round(x), EInvalidOp) << x;
  }
}

TEST(Div, TruncatesTowardsZero) {
  EXPECT_EQ(Div(7, 2), 3);
  EXPECT_EQ(Div(-7, 2), -3);
  EXPECT_EQ(Div(7, -2), -3);
}

TEST(PixelRound, ClampsAndNeverFails) {
  const struct {
    double in;
    int out;
  } cases[] = {
      {2.5, 2},
      {-2.5, -2},
      {32766.5, 32766},
      {32767.4, kPixelLimit},
      {1E9, kPixelLimit},
      {-1E9, -kPixelLimit},
      {kInf, kPixelLimit},
      {-kInf, -kPixelLimit},
      {kNaN, kPixelLimit},
      {-32767.0, -kPixelLimit},
  };
  for (const auto& c : cases) EXPECT_EQ(PixelRound(c.in), c.out) << c.in;
}

}  // namespace
