// Capacitors and inductors with a constant Q: the impedance they give, the
// paths they draw and how their Q is taken.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <variant>

#include "rf/Evaluate.h"
#include "rf/LadderCases.h"
#include "rf/LossyElements.h"
#include "rf/Sweep.h"

namespace {

using Z = std::complex<double>;

const double w = kOmega100MHz;

void ExpectClose(Z actual, Z expected, const std::string& what) {
  const double tolerance = 1e-9 * (1 + std::abs(expected));
  EXPECT_NEAR(actual.real(), expected.real(), tolerance) << what;
  EXPECT_NEAR(actual.imag(), expected.imag(), tolerance) << what;
}

// Each lossy kind against its closed form, by the evaluation and by the
// sweep: the ideal part's reactance in series with |X| / Q, in parallel as
// that pair in one branch.
TEST(Lossy, InputImpedanceAgreesWithTheSeriesPairOfPartAndResistor) {
  const struct {
    const char* what;
    Ladder ladder;
    Z load, input;
  } cases[] = {
      {"series C",
       LadderOf({{kSeriesCapacitor, 31.83, 50, 40}}),
       {50, 0},
       SeriesWith({50, 0}, WithQ(CapacitorAt(w, 31.83), 40))},
      {"parallel C",
       LadderOf({{kParallelCapacitor, 15.9, 50, 80}}),
       {40, -20},
       ParallelWith({40, -20}, WithQ(CapacitorAt(w, 15.9), 80))},
      {"series L",
       LadderOf({{kSeriesInductor, 0.1194, 50, 15}}),
       {25, -50},
       SeriesWith({25, -50}, WithQ(InductorAt(w, 0.1194), 15))},
      {"parallel L",
       LadderOf({{kParallelInductor, 0.2, 50, 0.5}}),
       {80, 20},
       ParallelWith({80, 20}, WithQ(InductorAt(w, 0.2), 0.5))},
      {"a Q below 1",
       LadderOf({{kSeriesCapacitor, 10, 50, 0.01}}),
       {5, 5},
       SeriesWith({5, 5}, WithQ(CapacitorAt(w, 10), 0.01))},
      {"three lossy parts",
       LadderOf({{kSeriesCapacitor, 50, 50, 200},
                 {kParallelInductor, 0.1, 50, 60},
                 {kSeriesInductor, 0.05, 50, 30}}),
       {10, -20},
       SeriesWith(
           ParallelWith(SeriesWith({10, -20}, WithQ(CapacitorAt(w, 50), 200)), WithQ(InductorAt(w, 0.1), 60)),
           WithQ(InductorAt(w, 0.05), 30))},
  };
  for (const auto& c : cases) {
    const Evaluation e = Evaluate(c.ladder, c.load, w, w, 50);
    ASSERT_TRUE(e.Complete()) << c.what;
    ExpectClose(*e.Node(3), c.input, c.what);
    const auto swept = Sweep(c.ladder, ConstantLoad(c.load), Band{100, 100, 1}, w);
    ASSERT_TRUE(swept[0]) << c.what;
    ExpectClose(*swept[0], c.input, c.what + std::string(" (sweep)"));
  }
}

// The manual's match of 25 - j50 ohm with a coil of Q 15: the coil's 75 ohm
// bring 5 ohm in series, node 1 becomes 30 + j25 instead of 25 + j25, and
// the parallel 31.83 pF then give 49.21 - j9.02 ohm: |Gamma| = 0.0909, SWR 1.20
// instead of 1.00.
TEST(Lossy, CoilOfQ15SpoilsThePerfectMatchToSwr1Point2) {
  Ladder ladder = LadderOf({{kSeriesInductor, 0.1194}, {kParallelCapacitor, 31.83}});
  const Evaluation lossless = Evaluate(ladder, {25, -50}, w, w, 50);
  EXPECT_NEAR(*lossless.LastMark()->swr, 1.0, 2e-3);
  ladder.At(1).q = 15;
  const Evaluation e = Evaluate(ladder, {25, -50}, w, w, 50);
  ASSERT_TRUE(e.Complete());
  const double xl = w * 0.1194e-6;
  ExpectClose(*e.Node(1), {25 + xl / 15, -50 + xl}, "node 1");
  EXPECT_NEAR(e.Node(3)->real(), 49.2147, 1e-4);
  EXPECT_NEAR(e.Node(3)->imag(), -9.0235, 1e-4);
  EXPECT_NEAR(*e.LastMark()->swr, 1.2000, 1e-4);
}

// A Q of none, of 0 or less or not finite, or on a kind without one, leaves
// the lossless arithmetic exactly as it is.
TEST(Lossy, OnlyAFinitePositiveQOfACapacitorOrInductorCounts) {
  const std::int16_t kinds[] = {kNoElement,      kSeriesCapacitor,  kParallelCapacitor, kTransmissionLine,
                                kSeriesInductor, kParallelInductor, kSeriesResistor,    kParallelResistor};
  for (std::int16_t kind : kinds) {
    const Ladder plain = LadderOf({{kind, 0.3, 75}});
    const Evaluation reference = Evaluate(plain, {30, 40}, w, w, 50);
    const bool takes = kind == kSeriesCapacitor || kind == kParallelCapacitor || kind == kSeriesInductor ||
                       kind == kParallelInductor;
    EXPECT_EQ(TakesQuality(kind), takes) << kind;
    for (double q : {0.0, -5.0, std::nan(""), HUGE_VAL, 25.0}) {
      Ladder ladder = plain;
      ladder.At(1).q = q;
      const bool lossy = takes && q == 25.0;
      EXPECT_EQ(QualityInEffect(ladder.At(1)).has_value(), lossy) << kind << " q " << q;
      if (lossy) continue;
      const Evaluation e = Evaluate(ladder, {30, 40}, w, w, 50);
      EXPECT_EQ(*e.Node(3), *reference.Node(3)) << kind << " q " << q;
      EXPECT_EQ(e.steps[0].path.index(), reference.steps[0].path.index()) << kind << " q " << q;
    }
  }
}

// The zero guards are those of the lossless parts: a series C and a parallel
// L of 0 count as 1e-12 (nearly open, nearly short), a parallel C of 0 adds
// nothing.
TEST(Lossy, ZeroValuesAreGuardedAsWithoutLosses) {
  const Evaluation seriesC = Evaluate(LadderOf({{kSeriesCapacitor, 0, 50, 10}}), {50, 0}, w, w, 50);
  EXPECT_EQ(seriesC.steps[0].valueUsed, 1e-12);
  EXPECT_GT(seriesC.steps[0].mark->gamma.re, 0.999);
  const Evaluation parallelL = Evaluate(LadderOf({{kParallelInductor, 0, 50, 10}}), {50, 0}, w, w, 50);
  EXPECT_EQ(parallelL.steps[0].valueUsed, 1e-12);
  EXPECT_LT(parallelL.steps[0].mark->gamma.re, -0.999);
  const Evaluation parallelC = Evaluate(LadderOf({{kParallelCapacitor, 0, 50, 10}}), {50, 20}, w, w, 50);
  EXPECT_NEAR(std::abs(*parallelC.Node(1) - Z(50, 20)), 0, 1e-9);
}

// ---- Paths ----

const PolylinePath& PathOf(const Evaluation& e, int position) {
  return std::get<PolylinePath>(e.steps[static_cast<std::size_t>(position - 1)].path);
}

Z ImpedanceAt(GammaPoint g) { return 50.0 * Z(1 + g.re, g.im) / Z(1 - g.re, -g.im); }

double Distance(GammaPoint a, GammaPoint b) { return std::hypot(a.re - b.re, a.im - b.im); }

// How far the impedance (series) or admittance (parallel) of a point lies off
// the straight way from `from` by `step`, and how far along it, 0..1.
struct OnTheWay {
  double along, off;
};
OnTheWay WayOf(Z point, Z from, Z step) {
  const Z t = (point - from) / step;
  return {t.real(), std::fabs(t.imag())};
}

// A lossy part's path runs from the entering point to the node marker along
// the straight way of its impedance or admittance: every sample on it, in
// order, with no chord long enough to cut a corner of the drawn circle.
TEST(Lossy, PathsFollowTheLossyPartFromTheEnteringPointToTheNode) {
  const struct {
    const char* what;
    Part part;
    Z load;
  } cases[] = {
      {"series C", {kSeriesCapacitor, 20, 50, 5}, {50, 0}},
      {"parallel C", {kParallelCapacitor, 30, 50, 5}, {40, -20}},
      {"series L", {kSeriesInductor, 0.2, 50, 3}, {10, -30}},
      {"parallel L", {kParallelInductor, 0.05, 50, 2}, {200, 100}},
      // Nearly open: the way ends close to the open-circuit point.
      {"tiny series C", {kSeriesCapacitor, 0.01, 50, 100}, {50, 0}},
      {"parallel C on a high load", {kParallelCapacitor, 100, 50, 1}, {5000, 3000}},
  };
  for (const auto& c : cases) {
    const Evaluation e = Evaluate(LadderOf({c.part}), c.load, w, w, 50);
    ASSERT_TRUE(e.Complete()) << c.what;
    const PolylinePath& path = PathOf(e, 1);
    EXPECT_LT(Distance(path.start, e.loadMark->gamma), 1e-9) << c.what;
    ASSERT_TRUE(path.points.back()) << c.what;
    EXPECT_EQ(path.points.back()->re, e.steps[0].mark->gamma.re) << c.what;
    EXPECT_EQ(path.points.back()->im, e.steps[0].mark->gamma.im) << c.what;
    const bool parallel = c.part.kind == kParallelCapacitor || c.part.kind == kParallelInductor;
    const auto plane = [parallel](Z z) { return parallel ? 1.0 / z : z; };
    const Z from = plane(c.load), step = plane(*e.Node(1)) - from;
    GammaPoint previous = path.start;
    double previousAlong = 0;
    for (const auto& point : path.points) {
      ASSERT_TRUE(point) << c.what;
      const OnTheWay way = WayOf(plane(ImpedanceAt(*point)), from, step);
      EXPECT_LT(way.off, 1e-6) << c.what;
      EXPECT_GT(way.along, previousAlong) << c.what;
      EXPECT_LE(Distance(previous, *point), 1.0 / 64 + 1e-12) << c.what;
      previous = *point;
      previousAlong = way.along;
    }
    EXPECT_NEAR(previousAlong, 1, 1e-6) << c.what;
    EXPECT_LT(path.points.size(), 800u) << c.what;
  }
}

// With a Q far beyond any real part the path is the lossless arc's circle.
TEST(Lossy, PathOfAVeryHighQLiesOnTheLosslessCircle) {
  const Evaluation e = Evaluate(LadderOf({{kSeriesInductor, 0.2, 50, 1e12}}), {25, -50}, w, w, 50);
  const PolylinePath& path = PathOf(e, 1);
  // The circle r = 0.5: centre (1/3, 0), radius 2/3.
  for (const auto& point : path.points) EXPECT_NEAR(Distance(*point, {1.0 / 3, 0}), 2.0 / 3, 1e-9);
}

// Znorm 0 has no chart: no path, as for the lossless parts.
TEST(Lossy, NoPathWithoutAChart) {
  const Evaluation e = Evaluate(LadderOf({{kSeriesInductor, 0.2, 50, 10}}), {25, -50}, w, w, 0);
  EXPECT_TRUE(std::holds_alternative<NoPath>(e.steps[0].path));
  EXPECT_TRUE(e.Complete());
}

}  // namespace
