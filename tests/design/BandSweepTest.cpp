#include <gtest/gtest.h>

#include <cmath>

#include "design/BandEntry.h"
#include "design/BandSweep.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;

// A series L and C resonant at 100 MHz on 50 ohm: X = wL - 1/(wC), and the
// SWR reaches a limit where |X| = 2 R rho / sqrt(1 - rho^2), so that the two
// edges lie exactly X_edge / (pi L) apart in angular frequency over two.
constexpr double kInductanceUH = 0.5;

Design SeriesResonant() {
  Design d = ResetDesign(Design{});
  d.loadRe = 50;
  d.Kind(1) = kSeriesInductor;
  d.Value(1) = kInductanceUH;
  d.Kind(2) = kSeriesCapacitor;
  const double omega = kTwoPi * 100e6;
  d.Value(2) = 1e12 / (omega * omega * kInductanceUH * 1e-6);
  return d;
}

double ResonantWidthMHz(double limit) {
  const double rho = (limit - 1) / (limit + 1);
  const double edgeReactance = 2 * 50 * rho / std::sqrt(1 - rho * rho);
  return edgeReactance / (kTwoPi * kInductanceUH * 1e-6) / 1e6;
}

// What the matching dialog lists: the band window's band and limit, the
// design's own when it holds one.
TEST(BandwidthForMatching, TheBandWindowsBandAtItsLimit) {
  const struct {
    const char* name;
    std::optional<design::BandTexts> band;
    double analysisMHz;
    std::optional<double> widthMHz;
  } rows[] = {
      {"default band, SWR 2", std::nullopt, 100, ResonantWidthMHz(2)},
      {"own band and limit", design::BandTexts{"90", "110", "401", "1.5"}, 100, ResonantWidthMHz(1.5)},
      {"as far as the band goes", design::BandTexts{"99", "101", "11", "2"}, 100, 2.0},
      {"analysis frequency above the limit", std::nullopt, 130, std::nullopt},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    Design d = SeriesResonant();
    d.freqMHz = r.analysisMHz;
    if (r.band) d = design::EnterBand(d, *r.band).design;
    const std::optional<double> width = design::BandwidthMHzAtItsLimit(d, false);
    ASSERT_EQ(width.has_value(), r.widthMHz.has_value());
    if (width) {
      EXPECT_NEAR(*width, *r.widthMHz, 2e-3 * *r.widthMHz);
    }
  }
}

// With the losses shown the inductor's Q counts (its resistance wL/Q in
// series), and the bandwidth is that of the lossy circuit, in closed form:
// Z = 50 + wL/Q + j(wL - 1/(wC)); without them the Q is ignored.
TEST(BandwidthForMatching, TheLossesCountWhileTheyAreShown) {
  constexpr double kQ = 30;
  Design d = SeriesResonant();
  d.freqMHz = 100;
  d.QualityText(1) = "30";
  d.Quality(1) = kQ;
  const double capacitanceF = d.Value(2) * 1e-12;
  const auto swr = [&](double fMHz) {
    const double w = kTwoPi * fMHz * 1e6;
    const std::complex<double> z(50 + w * kInductanceUH * 1e-6 / kQ,
                                 w * kInductanceUH * 1e-6 - 1 / (w * capacitanceF));
    const double rho = std::abs((z - 50.0) / (z + 50.0));
    return (1 + rho) / (1 - rho);
  };
  const auto edge = [&](double inside, double outside) {
    for (int i = 0; i < 100; ++i) {
      const double middle = (inside + outside) / 2;
      (swr(middle) <= 2 ? inside : outside) = middle;
    }
    return inside;
  };
  const double lossyWidth = edge(100, 150) - edge(100, 50);
  const std::optional<double> lossy = design::BandwidthMHzAtItsLimit(d, true);
  ASSERT_TRUE(lossy.has_value());
  EXPECT_NEAR(*lossy, lossyWidth, 2e-3 * lossyWidth);
  const std::optional<double> lossless = design::BandwidthMHzAtItsLimit(d, false);
  ASSERT_TRUE(lossless.has_value());
  EXPECT_NEAR(*lossless, ResonantWidthMHz(2), 2e-3 * ResonantWidthMHz(2));
  EXPECT_GT(*lossy - *lossless, 0.01 * *lossless) << "the loss widens the band noticeably";
}

}  // namespace
