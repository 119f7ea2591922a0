#include <gtest/gtest.h>

#include <cmath>

#include "rf/WorkingImpedance.h"

namespace {

TEST(Invert, ReciprocalWithTheLimitsOnLargePositiveParts) {
  const struct {
    double re, im, invRe, invIm;
  } cases[] = {
      {3, 4, 0.12, -0.16},   {2e14, 0, 1e-14, 0},  // limited to 1e14
      {-2e14, 0, -5e-15, 0},                       // large negative parts are not limited
      {0, 2e14, 0, -1e-14},  {0, 0, 0, 0},         // D = 0 is replaced, so zero stays zero
  };
  for (const auto& c : cases) {
    WorkingImpedance z{c.re, c.im};
    Invert(z);
    EXPECT_NEAR(z.re, c.invRe, std::fabs(c.invRe) * 1e-12) << c.re << " " << c.im;
    EXPECT_NEAR(z.im, c.invIm, std::fabs(c.invIm) * 1e-12) << c.re << " " << c.im;
  }
}

TEST(LiftTinyParts, BothPartsAtLeastOneInTenToTheFourteen) {
  const struct {
    double re, im, liftedRe, liftedIm;
  } cases[] = {
      {0, 0, 1e-14, 1e-14}, {-5e-15, 3, 1e-14, 3}, {50, -1e-20, 50, 1e-14}, {-1e-14, 1e-14, -1e-14, 1e-14}};
  for (const auto& c : cases) {
    WorkingImpedance z{c.re, c.im};
    LiftTinyParts(z);
    EXPECT_EQ(double(z.re), c.liftedRe);
    EXPECT_EQ(double(z.im), c.liftedIm);
  }
}

}  // namespace
