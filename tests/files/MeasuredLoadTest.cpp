#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <variant>

#include "files/MeasuredLoad.h"
#include "files/Touchstone.h"

namespace {

using Complex = std::complex<double>;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// 100 MHz: 0.2 + 0.4j (Z = 50 + 50j at 50 ohm), 200 MHz: -0.6, 300 MHz: 1 (open).
TouchstoneNetwork ThreePoints(double referenceOhm = 50.0) {
  TouchstoneNetwork n;
  n.referenceOhm = {referenceOhm};
  n.frequencyHz = {100e6, 200e6, 300e6};
  n.s11 = {{0.2, 0.4}, {-0.6, 0.0}, {1.0, 0.0}};
  n.matrices = n.s11;
  return n;
}

void ExpectNear(std::optional<Complex> actual, Complex expected) {
  ASSERT_TRUE(actual.has_value());
  EXPECT_NEAR(actual->real(), expected.real(), 1e-12);
  EXPECT_NEAR(actual->imag(), expected.imag(), 1e-12);
}

TEST(MeasuredLoad, ExactlyTheMeasuredValueAtAMeasuredFrequency) {
  const TouchstoneNetwork n = ThreePoints();
  const MeasuredLoad load(n);
  for (std::size_t i = 0; i < n.frequencyHz.size(); ++i) {
    EXPECT_EQ(load.ReflectionAt(n.frequencyHz[i]), n.s11[i]);
    // A conversion a few ulps off (0.1 GHz * 1e9 against 100 MHz * 1e6) is the same point.
    EXPECT_EQ(load.ReflectionAt(std::nextafter(n.frequencyHz[i], kInf)), n.s11[i]);
    EXPECT_EQ(load.ReflectionAt(std::nextafter(n.frequencyHz[i], 0.0)), n.s11[i]);
  }
  ExpectNear(load.ImpedanceAt(100e6), {50.0, 50.0});
  EXPECT_EQ(load.ImpedanceAt(300e6), Complex(kInf, 0.0));  // open circuit
}

TEST(MeasuredLoad, LinearInRealAndImaginaryPartsBetweenNeighbours) {
  const MeasuredLoad load(ThreePoints());
  ExpectNear(load.ReflectionAt(125e6), {0.0, 0.3});
  ExpectNear(load.ReflectionAt(150e6), {-0.2, 0.2});
  ExpectNear(load.ReflectionAt(175e6), {-0.4, 0.1});
  ExpectNear(load.ReflectionAt(250e6), {0.2, 0.0});
  // Z follows the interpolated reflection, not a line between the impedances
  // (which would give 31.25 + 25j here).
  ExpectNear(load.ImpedanceAt(150e6), 50.0 * Complex(0.92, 0.4) / 1.48);
}

TEST(MeasuredLoad, NothingOutsideTheMeasuredRange) {
  const MeasuredLoad load(ThreePoints());
  EXPECT_TRUE(load.Covers(100e6));
  EXPECT_TRUE(load.Covers(300e6));
  for (double hz : {99.9999e6, 300.0001e6, 0.0, -200e6, 1e300, kInf, -kInf, kNaN}) {
    EXPECT_FALSE(load.Covers(hz)) << hz;
    EXPECT_FALSE(load.ReflectionAt(hz)) << hz;
    EXPECT_FALSE(load.ImpedanceAt(hz)) << hz;
    EXPECT_FALSE(load.ReflectionAt(hz, 50.0)) << hz;
  }
}

TEST(MeasuredLoad, ReflectionAgainstTheChartsReference) {
  const MeasuredLoad load(ThreePoints());
  const Complex z(50.0, 50.0);
  const struct {
    double hz;
    double znorm;
    Complex expected;
  } rows[] = {
      {100e6, 50.0, {0.2, 0.4}},                  // the file's own reference
      {100e6, 25.0, (z - 25.0) / (z + 25.0)},     // a lower one
      {100e6, 600.0, (z - 600.0) / (z + 600.0)},  // a higher one
      {200e6, 12.5, {0.0, 0.0}},                  // 12.5 ohm against 12.5 ohm
      {300e6, 75.0, {1.0, 0.0}},                  // an open circuit stays open
  };
  for (const auto& row : rows) ExpectNear(load.ReflectionAt(row.hz, row.znorm), row.expected);
}

TEST(MeasuredLoad, PortOnesReferenceFromTheFile) {
  const TouchstoneResult result = ParseTouchstone(
      "[Version] 2.0\n# MHz S RI\n[Number of Ports] 2\n[Reference] 75 50\n[Number of Frequencies] 2\n"
      "[Network Data]\n100 0 0 1 0 1 0 0 0\n200 0.2 0.4 1 0 1 0 0 0\n[End]\n",
      2);
  const MeasuredLoad load(std::get<TouchstoneNetwork>(result));
  EXPECT_EQ(load.ReferenceOhm(), 75.0);
  EXPECT_EQ(load.ImpedanceAt(100e6), Complex(75.0, 0.0));
  ExpectNear(load.ImpedanceAt(200e6), {75.0, 75.0});
  EXPECT_EQ(load.LowestHz(), 100e6);
  EXPECT_EQ(load.HighestHz(), 200e6);
}

TEST(MeasuredLoad, RefusesDataTheReaderNeverGives) {
  const struct {
    const char* why;
    void (*spoil)(TouchstoneNetwork&);
  } rows[] = {
      {"one frequency",
       [](TouchstoneNetwork& n) {
         n.frequencyHz.resize(1);
         n.s11.resize(1);
       }},
      {"falling", [](TouchstoneNetwork& n) { n.frequencyHz[2] = 150e6; }},
      {"repeated", [](TouchstoneNetwork& n) { n.frequencyHz[1] = 100e6; }},
      {"NaN frequency", [](TouchstoneNetwork& n) { n.frequencyHz[1] = kNaN; }},
      {"infinite S11", [](TouchstoneNetwork& n) { n.s11[0] = kInf; }},
      {"fewer values than frequencies", [](TouchstoneNetwork& n) { n.s11.pop_back(); }},
      {"no reference", [](TouchstoneNetwork& n) { n.referenceOhm.clear(); }},
      {"reference 0", [](TouchstoneNetwork& n) { n.referenceOhm[0] = 0.0; }},
  };
  for (const auto& row : rows) {
    TouchstoneNetwork n = ThreePoints();
    row.spoil(n);
    EXPECT_THROW(MeasuredLoad{n}, std::invalid_argument) << row.why;
  }
}

}  // namespace
