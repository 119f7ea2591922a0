// The power the parts dissipate and the mismatch loss, against designs whose
// loss follows from first principles.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>

#include "rf/LadderCases.h"
#include "rf/LossFigures.h"

namespace {

using Z = std::complex<double>;

const double w = kOmega100MHz;

double Db(double ratio) { return 10 * std::log10(ratio); }

// 1 - |Gamma|^2 of an impedance against 50 ohm.
double Accepted(Z z) {
  const Z gamma = (z - 50.0) / (z + 50.0);
  return 1 - std::norm(gamma);
}

struct Expected {
  const char* what;
  Ladder ladder;
  Z load;
  double share;  // of the power going in, what the parts dissipate
  Z input;       // for the mismatch loss
};

void ExpectLoss(const Expected& c) {
  const auto loss = LossOf(c.ladder, c.load, w, w, 50);
  ASSERT_TRUE(loss) << c.what;
  EXPECT_NEAR(loss->dissipatedShare, c.share, 1e-12) << c.what;
  EXPECT_NEAR(loss->partsDb, -Db(1 - c.share), 1e-10) << c.what;
  ASSERT_TRUE(loss->mismatchDb) << c.what;
  EXPECT_NEAR(*loss->mismatchDb, -Db(Accepted(c.input)), 1e-10) << c.what;
}

TEST(LossFigures, ResistorsTakeTheirShareByCurrentAndVoltage) {
  const double xl = 100;  // ohm: the coil of 100 / w H
  const double lUh = xl / w * 1e6;
  const Expected cases[] = {
      // In series with the load the same current flows: R of R + 50.
      {"series 1 ohm", LadderOf({{kSeriesResistor, 1}}), {50, 0}, 1.0 / 51, {51, 0}},
      {"series 50 ohm", LadderOf({{kSeriesResistor, 50}}), {50, 0}, 0.5, {100, 0}},
      {"series 150 ohm", LadderOf({{kSeriesResistor, 150}}), {50, 0}, 0.75, {200, 0}},
      // Across it the same voltage: the conductances share.
      {"parallel 200 ohm", LadderOf({{kParallelResistor, 200}}), {50, 0}, 50.0 / 250, {40, 0}},
      // A coil of Q 50 and 100 ohm has 2 ohm in series with it.
      {"coil Q 50 in series", LadderOf({{kSeriesInductor, lUh, 50, 50}}), {50, 0}, 2.0 / 52, {52, 100}},
      // Across the load its branch conducts 1 / (|X| (Q + 1/Q)) = 1/5002 S.
      {"coil Q 50 across",
       LadderOf({{kParallelInductor, lUh, 50, 50}}),
       {50, 0},
       (1.0 / 5002) / (1.0 / 5002 + 1.0 / 50),
       ParallelWith({50, 0}, {2, 100})},
      // A lossless quarter-wave line turns 100 ohm into 25 ohm and dissipates
      // nothing: the series 25 ohm after it take half.
      {"through a line",
       LadderOf({{kTransmissionLine, 0.25, 50}, {kSeriesResistor, 25}}),
       {100, 0},
       0.5,
       {50, 0}},
  };
  for (const auto& c : cases) ExpectLoss(c);
}

// Reactive parts without a Q dissipate nothing at all: exactly 0 dB.
TEST(LossFigures, LosslessMatchDissipatesNothing) {
  const Ladder match =
      LadderOf({{kSeriesInductor, 0.1194}, {kParallelCapacitor, 31.83}, {kTransmissionLine, 0.1}});
  const auto loss = LossOf(match, {25, -50}, w, w, 50);
  ASSERT_TRUE(loss);
  EXPECT_EQ(loss->dissipatedShare, 0);
  EXPECT_EQ(loss->partsDb, 0);
  EXPECT_NEAR(*loss->mismatchDb, 0, 1e-5);
}

// The manual's match with a coil of Q 15: the coil's 5 ohm in series with the
// load's 25 take 1/6 of the power, 10 log10(30/25) = 0.79 dB; the SWR of 1.2
// at the input costs 0.04 dB more.
TEST(LossFigures, CoilOfQ15CostsCloseToOneDecibel) {
  const Ladder match = LadderOf({{kSeriesInductor, 0.1194, 50, 15}, {kParallelCapacitor, 31.83}});
  const auto loss = LossOf(match, {25, -50}, w, w, 50);
  ASSERT_TRUE(loss);
  const double r = w * 0.1194e-6 / 15;
  EXPECT_NEAR(loss->dissipatedShare, r / (25 + r), 1e-12);
  EXPECT_NEAR(loss->partsDb, 0.7920, 1e-4);
  EXPECT_NEAR(*loss->mismatchDb, 0.0360, 1e-4);
}

TEST(LossFigures, WhereTheFiguresHaveNoMeaning) {
  // A reactive load takes nothing: everything that goes in is dissipated.
  const auto reactive = LossOf(LadderOf({{kSeriesResistor, 10}}), {0, 30}, w, w, 50);
  ASSERT_TRUE(reactive);
  EXPECT_EQ(reactive->dissipatedShare, 1);
  EXPECT_EQ(reactive->partsDb, HUGE_VAL);
  // Nothing goes in, or the load gives power back.
  EXPECT_FALSE(LossOf(LadderOf({}), {0, 30}, w, w, 50));
  EXPECT_FALSE(LossOf(LadderOf({{kSeriesResistor, 100}}), {-20, 0}, w, w, 50));
  // No reference impedance, no mismatch; a negative input resistance has none either.
  const auto noReference = LossOf(LadderOf({{kSeriesResistor, 10}}), {50, 0}, w, w, 0);
  ASSERT_TRUE(noReference);
  EXPECT_FALSE(noReference->mismatchDb);
  EXPECT_FALSE(LossOf(LadderOf({{kSeriesResistor, -60}}), {50, 0}, w, w, 50));
  // A short load behind a capacitor: a pure reactance takes no power.
  EXPECT_FALSE(LossOf(LadderOf({{kSeriesCapacitor, 10}}), {0, 0}, w, w, 50));
  // A negative resistor gives power: its figure is a gain.
  const auto gain = LossOf(LadderOf({{kSeriesResistor, -40}}), {50, 0}, w, w, 50);
  ASSERT_TRUE(gain);
  EXPECT_TRUE(gain->mismatchDb);
  EXPECT_LT(gain->partsDb, 0);
}

TEST(LossFigures, OverABandEveryFrequencyAsAlone) {
  const Ladder ladder = LadderOf({{kSeriesCapacitor, 30, 50, 100}, {kParallelInductor, 0.08, 50, 40}});
  const Band band{50, 150, 5};
  const LoadImpedance load = [](double hz) -> std::optional<Z> {
    if (hz > 140e6) return std::nullopt;  // beyond the measured range
    return Z(20 + hz * 1e-7, -10);
  };
  const auto losses = LossOverBand(ladder, load, band, w, 50);
  ASSERT_EQ(losses.size(), 5u);
  for (int i = 0; i < 4; ++i) {
    const double f = band.FrequencyMHz(i);
    const auto alone = LossOf(ladder, *load(f * 1e6), kTwoPi * f * 1e6, w, 50);
    ASSERT_TRUE(losses[i] && alone) << f;
    EXPECT_EQ(losses[i]->partsDb, alone->partsDb) << f;
    EXPECT_GT(losses[i]->partsDb, 0) << f;
  }
  EXPECT_FALSE(losses[4]);
}

}  // namespace
