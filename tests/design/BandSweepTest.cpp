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

// A parallel 290 pF on 43.45 - j0.016 ohm at 10.5 GHz: Z = 1 / (G + jwC),
// R = G / (G^2 + B^2) = 6.29e-5 ohm, far below the readouts' 0.0001 ohm. The
// readouts show 0 and an infinite SWR; the exports have the computed numbers.
Design TinyResistance() {
  Design d = ResetDesign(Design{});
  d.freqMHz = 10500;
  d.loadRe = 43.45;
  d.loadIm = -0.016;
  d.Kind(1) = kParallelCapacitor;
  d.Value(1) = 290;
  return d;
}

TEST(ComputedSweep, TheExportsHaveTheNumbersTheReadoutsRound) {
  const Design d = TinyResistance();
  const Band at{10500, 10500, 1};
  const std::complex<double> load(43.45, -0.016);
  const std::complex<double> expected =
      1.0 / (1.0 / load + std::complex<double>(0, kTwoPi * 10.5e9 * 290e-12));
  const std::vector<BandSample> shown = design::SweepDesign(d, at, false);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].zin.real(), 0);
  EXPECT_TRUE(std::isinf(shown[0].swr));
  const std::vector<BandSample> computed = design::SweepDesignComputed(d, at, false);
  ASSERT_EQ(computed.size(), 1u);
  EXPECT_NEAR(computed[0].zin.real(), expected.real(), 1e-9 * std::abs(expected));
  EXPECT_NEAR(computed[0].zin.imag(), expected.imag(), 1e-9 * std::abs(expected));
  EXPECT_NEAR(computed[0].swr, SwrOfReflection(std::abs((expected - 50.0) / (expected + 50.0))),
              1e-6 * computed[0].swr);
  // What the ladder puts in for a part of zero is no result: a matched load
  // stays matched, a pure reactance reflects all.
  Design matched = ResetDesign(Design{});
  matched.loadRe = 50;
  const BandSample match = design::SweepDesignComputed(matched, at, false).at(0);
  EXPECT_EQ(match.zin, std::complex<double>(50, 0));
  EXPECT_TRUE(std::isinf(match.returnLossDb));
  matched.loadRe = 0;
  matched.loadIm = 30;
  EXPECT_TRUE(std::isinf(design::SweepDesignComputed(matched, at, false).at(0).swr));
}

// Swept a piece at a time, the samples are those of the whole band, in its
// order, and the frequencies left out are counted.
TEST(ComputedSweep, PiecesMakeTheWholeBand) {
  Design d = SeriesResonant();
  d.Quality(1) = 1e-300;  // a resistance too large to compute
  d.QualityText(1) = "1e-300";
  const Band band{50, 150, 10};
  const auto measuredFrom80 = [](double hz) {
    return hz < 80e6 ? std::nullopt : std::optional<std::complex<double>>(50);
  };
  std::vector<int> sizes;
  const design::SweepCounts none = design::SweepDesignInPieces(
      d, measuredFrom80, band, true, [&](const std::vector<BandSample>& p) { sizes.push_back(p.size()); }, 3);
  EXPECT_EQ(none.samples, 0);
  EXPECT_EQ(none.withoutLoad, 3);  // 50, 61.1 and 72.2 MHz
  EXPECT_EQ(none.notComputable, 7);
  EXPECT_TRUE(sizes.empty()) << "a piece without samples is not handed on";

  std::vector<BandSample> pieces;
  const design::SweepCounts counts = design::SweepDesignInPieces(
      d, measuredFrom80, band, false,
      [&](const std::vector<BandSample>& p) {
        sizes.push_back(p.size());
        pieces.insert(pieces.end(), p.begin(), p.end());
      },
      3);
  EXPECT_EQ(counts.samples, 7);
  EXPECT_EQ(counts.withoutLoad, 3);
  EXPECT_EQ(counts.notComputable, 0);
  EXPECT_EQ(sizes, (std::vector<int>{3, 3, 1}));  // the first piece lies below 80 MHz
  ASSERT_EQ(pieces.size(), 7u);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    EXPECT_EQ(pieces[i].freqMHz, band.FrequencyMHz(static_cast<int>(i) + 3));
    EXPECT_EQ(pieces[i].zin,
              design::SweepDesignComputed(d, Band{pieces[i].freqMHz, pieces[i].freqMHz, 1}, false).at(0).zin);
  }
}

}  // namespace
