#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <variant>

#include "platform/Exceptions.h"
#include "rf/Evaluate.h"
#include "rf/LadderCases.h"

namespace {

using Z = std::complex<double>;

void ExpectClose(Z actual, Z expected, const std::string& what) {
  const double tolerance = 1e-9 * (1 + std::abs(expected));
  EXPECT_NEAR(actual.real(), expected.real(), tolerance) << what;
  EXPECT_NEAR(actual.imag(), expected.imag(), tolerance) << what;
}

// Every kind, alone and in ladders, against the closed form at 100 MHz and
// Znorm 50 with Fo = 100 MHz.
TEST(Evaluate, InputImpedanceOfLaddersAgreesWithTheClosedForm) {
  const double w = kOmega100MHz;
  const struct {
    const char* what;
    Ladder ladder;
    Z load, input;
  } cases[] = {
      {"nothing", LadderOf({}), {25, -50}, {25, -50}},
      {"series C",
       LadderOf({{kSeriesCapacitor, 31.83}}),
       {50, 0},
       SeriesWith({50, 0}, CapacitorAt(w, 31.83))},
      {"parallel C",
       LadderOf({{kParallelCapacitor, 31.83}}),
       {50, 0},
       ParallelWith({50, 0}, CapacitorAt(w, 31.83))},
      {"series L", LadderOf({{kSeriesInductor, 0.1}}), {10, -3}, SeriesWith({10, -3}, InductorAt(w, 0.1))},
      {"parallel L",
       LadderOf({{kParallelInductor, 0.2}}),
       {80, 20},
       ParallelWith({80, 20}, InductorAt(w, 0.2))},
      {"series R", LadderOf({{kSeriesResistor, 33}}), {50, 20}, {83, 20}},
      {"parallel R", LadderOf({{kParallelResistor, 50}}), {50, 0}, {25, 0}},
      {"quarter-wave line", LadderOf({{kTransmissionLine, 0.25, 50}}), {100, 0}, {25, 0}},
      {"line of 75 ohm", LadderOf({{kTransmissionLine, 0.1, 75}}), {30, 40}, LineInput({30, 40}, 75, 0.1)},
      // The worked example: an L network from 25 - j50 to 50 ohm.
      {"L match",
       LadderOf({{kSeriesInductor, 0.1194}, {kParallelCapacitor, 31.83}}),
       {25, -50},
       ParallelWith(SeriesWith({25, -50}, InductorAt(w, 0.1194)), CapacitorAt(w, 31.83))},
      {"three kinds",
       LadderOf({{kSeriesCapacitor, 50}, {kTransmissionLine, 0.1, 50}, {kParallelInductor, 0.1}}),
       {10, -20},
       ParallelWith(LineInput(SeriesWith({10, -20}, CapacitorAt(w, 50)), 50, 0.1), InductorAt(w, 0.1))},
  };
  for (const auto& c : cases) {
    const Evaluation e = Evaluate(c.ladder, c.load, w, w, 50);
    ASSERT_TRUE(e.Complete()) << c.what;
    ExpectClose(*e.Node(3), c.input, c.what);
    ExpectClose(*e.Node(0), c.load, c.what);
  }
}

TEST(Evaluate, NodesMarksAndSwrAlongTheLadder) {
  // 25 - j50 matched to 50 ohm: the SWR falls from 4.27 at the load to 1 at the input.
  const Evaluation e = Evaluate(LadderOf({{kSeriesInductor, 0.1194}, {kParallelCapacitor, 31.83}}), {25, -50},
                                kOmega100MHz, kOmega100MHz, 50);
  ASSERT_TRUE(e.Complete());
  ASSERT_TRUE(e.loadMark && e.loadMark->placed && e.loadMark->swr);
  EXPECT_NEAR(*e.loadMark->swr, 4.2656, 1e-4);
  const GammaPoint load = e.loadMark->gamma;
  EXPECT_NEAR(load.re, (0.25 + 1 - 1) / 3.25, 1e-12);  // z = 0.5 - j
  EXPECT_NEAR(load.im, -2 / 3.25, 1e-12);
  EXPECT_NEAR(std::abs(*e.Node(1) - Z(25, 25.02)), 0, 0.01);  // up the r = 0.5 circle
  EXPECT_NEAR(*e.LastMark()->swr, 1.0, 1e-3);
  EXPECT_EQ(e.LastMark(), &*e.steps[2].mark);
  // A position without element passes the impedance on unchanged.
  EXPECT_EQ(*e.Node(3), *e.Node(2));
  EXPECT_TRUE(std::holds_alternative<NoPath>(e.steps[2].path));
}

TEST(Evaluate, SwrLimitAndNodesWithoutReflection) {
  const struct {
    const char* what;
    Z load;
    double znorm;
    bool placed, swr;
  } cases[] = {
      {"last finite SWR", {9900, 0}, 50, true, true}, {"beyond the limit", {10000, 0}, 50, true, false},
      {"short circuit", {0, 0}, 50, true, false},     {"at -Znorm", {-50, 0}, 50, false, false},
      {"Znorm 0", {50, 0}, 0, false, false},
  };
  for (const auto& c : cases) {
    const Evaluation e = Evaluate(Ladder{}, c.load, kOmega100MHz, kOmega100MHz, c.znorm);
    ASSERT_TRUE(e.loadMark) << c.what;
    EXPECT_EQ(e.loadMark->placed, c.placed) << c.what;
    EXPECT_EQ(e.loadMark->swr.has_value(), c.swr) << c.what;
  }
}

TEST(Evaluate, PathsOfEveryKind) {
  const struct {
    std::int16_t kind;
    PathCircle circle;
    bool startsAtEntering;
  } arcs[] = {
      {kSeriesCapacitor, PathCircle::kResistance, true},
      {kSeriesInductor, PathCircle::kResistance, false},
      {kParallelCapacitor, PathCircle::kConductance, false},
      {kParallelInductor, PathCircle::kConductance, true},
      {kSeriesResistor, PathCircle::kReactance, true},
      {kParallelResistor, PathCircle::kSusceptance, false},
  };
  for (const auto& c : arcs) {
    const Evaluation e = Evaluate(LadderOf({{c.kind, 10}}), {50, 25}, kOmega100MHz, kOmega100MHz, 50);
    const auto* arc = std::get_if<ArcPath>(&e.steps[0].path);
    ASSERT_NE(arc, nullptr) << c.kind;
    EXPECT_EQ(arc->circle, c.circle) << c.kind;
    EXPECT_EQ(arc->startsAtEntering, c.startsAtEntering) << c.kind;
    // Both ends are the nodes' own points.
    EXPECT_NEAR(arc->entering->re, e.loadMark->gamma.re, 1e-12) << c.kind;
    EXPECT_NEAR(arc->leaving->im, e.steps[0].mark->gamma.im, 1e-12) << c.kind;
  }
  const Evaluation line =
      Evaluate(LadderOf({{kTransmissionLine, 0.25}}), {100, 0}, kOmega100MHz, kOmega100MHz, 50);
  const auto* polyline = std::get_if<PolylinePath>(&line.steps[0].path);
  ASSERT_NE(polyline, nullptr);
  EXPECT_EQ(polyline->points.size(), 360u);
  // Half a turn clockwise round the centre at |Gamma| = 1/3.
  EXPECT_NEAR(polyline->start.re, 1.0 / 3, 1e-12);
  EXPECT_NEAR(polyline->points.back()->re, -1.0 / 3, 1e-9);
  for (const auto& p : polyline->points) EXPECT_NEAR(std::hypot(p->re, p->im), 1.0 / 3, 1e-9);
}

TEST(Evaluate, ZeroCapacitorOrInductorCountsAsOneInTenToTheTwelve) {
  for (std::int16_t kind : {kSeriesCapacitor, kParallelInductor}) {
    const Evaluation e = Evaluate(LadderOf({{kind, 0}}), {50, 0}, kOmega100MHz, kOmega100MHz, 50);
    EXPECT_EQ(e.steps[0].valueUsed, 1e-12) << kind;
  }
  const Evaluation e = Evaluate(LadderOf({{kSeriesInductor, 0}}), {50, 0}, kOmega100MHz, kOmega100MHz, 50);
  EXPECT_EQ(e.steps[0].valueUsed, 0);
}

// An overflow of a stored real ends the evaluation; what came before it stays.
TEST(Evaluate, OverflowEndsTheEvaluationAndKeepsWhatCameBefore) {
  // A tiny capacitor at position 2 at almost no frequency: 1e46 ohm.
  const Evaluation e = Evaluate(LadderOf({{kSeriesInductor, 0.1}, {kSeriesCapacitor, 1e-20}}), {50, 0}, 1e-14,
                                kOmega100MHz, 50);
  EXPECT_FALSE(e.Complete());
  ASSERT_EQ(e.steps.size(), 2u);
  EXPECT_TRUE(e.steps[0].mark.has_value());
  EXPECT_FALSE(e.steps[1].node.has_value());
  EXPECT_THROW(e.ThrowIfFailed(), EOverflow);

  // A line counted at Fo = 0 fails before its first point.
  const Evaluation line = Evaluate(LadderOf({{kTransmissionLine, 0.1}}), {50, 0}, kOmega100MHz, 0, 50);
  ASSERT_EQ(line.steps.size(), 1u);
  EXPECT_TRUE(std::get<PolylinePath>(line.steps[0].path).points.empty());
  EXPECT_THROW(line.ThrowIfFailed(), EOverflow);

  EXPECT_THROW(AngularFrequencyOf(1e37), EOverflow);
  EXPECT_EQ(AngularFrequencyOf(0), 1e-14);
}

TEST(RoundedForReadout, PartsBelowATenThousandthOfAnOhmAreZero) {
  EXPECT_EQ(RoundedForReadout({50, -0.00005}), Z(50, 0));
  EXPECT_EQ(RoundedForReadout({0.00009, 7}), Z(0, 7));
  EXPECT_EQ(RoundedForReadout({-0.0001, 0.0001}), Z(-0.0001, 0.0001));
}

}  // namespace
