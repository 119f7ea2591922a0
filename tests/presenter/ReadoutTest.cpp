#include <gtest/gtest.h>

#include <cctype>
#include <functional>

#include "design/Decimals.h"
#include "platform/Exceptions.h"
#include "platform/RealMath.h"
#include "presenter/PresenterFixture.h"

namespace {

struct ReadoutCase {
  const char* what;
  double re, im;
  const char* series;
  const char* parallel;
  const char* swr;
};
void PrintTo(const ReadoutCase& c, std::ostream* os) { *os << c.what; }

class LoadReadoutTest : public PresenterTest, public ::testing::WithParamInterface<ReadoutCase> {};

TEST_P(LoadReadoutTest, ShowsSeriesParallelAndSwrOfTheInput) {
  const ReadoutCase& c = GetParam();
  SetLoad(c.re, c.im);
  Evaluate();
  EXPECT_EQ(Text(Field::Edit5), c.series);
  EXPECT_EQ(Text(Field::Edit6), c.parallel);
  EXPECT_EQ(Text(Field::SWRedit), c.swr);
}

INSTANTIATE_TEST_SUITE_P(
    Loads, LoadReadoutTest,
    ::testing::Values(ReadoutCase{"short circuit after the reset", 0, 0, "0.000 +0 j ohm (Ls=0.000 uH)",
                                  "0.000 // 0 j ohm (Lp=0.000 uH)", "oneindig"},
                      // The 1e-10 offset gives a pure resistance a huge parallel reactance,
                      // shown in the general format once it has too many digits.
                      ReadoutCase{"matched", 50, 0, "50.00 +0 j ohm (Ls=0.000 uH)",
                                  "50.00 // 2.5E13 j ohm (Lp=3.979E10 uH)", "1"},
                      ReadoutCase{"capacitive", 25, -50, "25.00 -50 j ohm (Cs=31.83 pF)",
                                  "125.0 // -62.5 j ohm (Cp=25.46 pF)", "4.27"},
                      ReadoutCase{"inductive", 50, 25, "50.00 +25 j ohm (Ls=0.040 uH)",
                                  "62.50 // 125 j ohm (Lp=0.199 uH)", "1.64"},
                      // Parts below 0.0001 ohm are rounded to 0, so the tiny capacitive
                      // reactance reads as an inductive +0.
                      ReadoutCase{"tiny negative reactance", 50, -0.00005, "50.00 +0 j ohm (Ls=0.000 uH)",
                                  "50.00 // 2.5E13 j ohm (Lp=3.979E10 uH)", "1"},
                      // |rho| just below and just above 0.99; five integer digits switch
                      // the fixed format to the general one.
                      ReadoutCase{"last finite SWR", 9900, 0, "9900 +0 j ohm (Ls=0.000 uH)",
                                  "9900 // 9.801E17 j ohm (Lp=1.56E15 uH)", "198"},
                      ReadoutCase{"SWR beyond the limit", 10000, 0, "1E4 +0 j ohm (Ls=0.000 uH)",
                                  "1E4 // 1E18 j ohm (Lp=1.592E15 uH)", "oneindig"}),
    [](const auto& info) {
      std::string name = info.param.what;
      for (char& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST(DecimalsForTest, StepsDownAboveTenHundredAndThousandOnTheSignedValue) {
  const struct {
    double v;
    int decimals;
  } cases[] = {{0, 3},    {10, 3},     {10.001, 2}, {100, 2},  {100.5, 1},
               {1000, 1}, {1000.5, 0}, {1e30, 0},   {-5000, 3}};
  for (const auto& c : cases) EXPECT_EQ(DecimalsFor(c.v), c.decimals) << c.v;
}

TEST_F(PresenterTest, MarkersOfEveryNodeInLegendColours) {
  Evaluate();
  // Load 0 + j0: impedance markers at the short circuit (15, 200), admittance
  // markers mirrored at the open circuit (385, 200); the input node last, in green.
  const struct {
    int x;
    Color pen, brush;
  } expected[] = {{385, clBlue, clWhite}, {15, clRed, clRed}, {385, clBlue, clWhite},  {15, clRed, clRed},
                  {385, clBlue, clWhite}, {15, clRed, clRed}, {385, clGreen, clWhite}, {15, clGreen, clLime}};
  const auto markers = MarkersDrawn();
  ASSERT_EQ(markers.size(), std::size(expected));
  for (std::size_t i = 0; i < markers.size(); ++i) {
    const auto& c = markers[i];
    EXPECT_EQ(c.a[0], expected[i].x - 3) << i;
    EXPECT_EQ(c.a[1], 197) << i;
    EXPECT_EQ(c.a[2], expected[i].x + 3) << i;
    EXPECT_EQ(c.a[3], 203) << i;
    EXPECT_EQ(c.pen.Color, expected[i].pen) << i;
    EXPECT_EQ(c.brush.color, expected[i].brush) << i;
    EXPECT_EQ(c.brush.style, BrushStyle::bsSolid) << i;
    EXPECT_EQ(c.pen.Width, 1) << i;
    EXPECT_EQ(c.pen.Mode, PenMode::pmCopy) << i;
  }
  EXPECT_EQ(view.chart.Pen.Color, clBlack);
}

TEST_F(PresenterTest, InductiveImpedanceMarkerIsUpAndItsAdmittanceMirrored) {
  // 50 + j50 ohm: rho = 0.2 + j0.4.
  SetLoad(50, 50);
  Evaluate();
  const auto markers = MarkersDrawn();
  ASSERT_GE(markers.size(), 2u);
  EXPECT_EQ(Centre(markers[0]), std::make_pair(163, 274));
  EXPECT_EQ(Centre(markers[1]), std::make_pair(237, 126));
}

TEST_F(PresenterTest, SwrOfTheInputIsComputedBeforeTheRounding) {
  // The input node gets 50 + j1e-14 from the floors, which rounds to 50 + j0
  // in the readouts; the SWR is that of the node itself.
  SetLoad(50, 0);
  Evaluate();
  EXPECT_EQ(Text(Field::SWRedit), "1");
  EXPECT_DOUBLE_EQ(RoundedForReadout(Node(3)).imag(), 0);
  EXPECT_DOUBLE_EQ(Node(3).imag(), 1e-14);
}

struct KindRowCase {
  std::int16_t kind;
  RowText row;
  bool cannotCompute;
};

TEST_F(PresenterTest, RowShowingOnlyItsKindNameMakesTheInputUnknown) {
  const KindRowCase cases[] = {
      {kSeriesCapacitor, KindNameRow(kSeriesCapacitor), true},
      {kTransmissionLine, KindNameRow(kTransmissionLine), true},
      {kSeriesCapacitor, ElementRow(kSeriesCapacitor, "   25.00"), false},
      {kNoElement, KindNameRow(kNoElement), false},
      // A row naming another kind than its own is not a pending entry.
      {kSeriesInductor, KindNameRow(kSeriesCapacitor), false},
  };
  SetLoad(50, 0);
  for (const auto& c : cases) {
    SetElement(2, c.kind, c.kind == kTransmissionLine ? 0.1 : 25);
    Set([&](Design& d) {
      d.LineZ0(2) = 50;
      d.Row(2) = c.row;
    });
    Evaluate();
    const bool cannot = Text(Field::Edit5) == "Kan niet berekend worden";
    EXPECT_EQ(cannot, c.cannotCompute) << ShownRow(c.row);
    EXPECT_EQ(Text(Field::Edit6) == "Kan niet berekend worden", c.cannotCompute) << ShownRow(c.row);
  }
}

TEST_F(PresenterTest, PendingEntryStillDrawsThePathWithTheCurrentValue) {
  SetLoad(50, 0);
  SetElement(1, kSeriesCapacitor, 31.830988618);
  Set([](Design& d) { d.Row(1) = KindNameRow(kSeriesCapacitor); });
  Evaluate();
  EXPECT_EQ(Text(Field::Edit5), "Kan niet berekend worden");
  EXPECT_EQ(Only(FirstTrace(), Op::Arc).size(), 1u);
  EXPECT_NEAR(Node(1).imag(), -50, 1e-6);
}

TEST_F(PresenterTest, ZeroZnormLeavesTheChartEmptyAndTheSwrUnknown) {
  SetLoad(50, 25);
  SetElement(1, kSeriesCapacitor, 31.83);
  SetElement(2, kTransmissionLine, 0.1);
  Set([](Design& d) { d.LineZ0(2) = 50; });
  SetElement(3, kParallelInductor, 0.08);
  Evaluate();
  const std::string series = Text(Field::Edit5), parallel = Text(Field::Edit6);

  // Z_in does not depend on Znorm; only the chart and the SWR do.
  Set([](Design& d) { d.znorm = 0; });
  ASSERT_NO_THROW(Evaluate());
  EXPECT_EQ(Text(Field::Edit5), series);
  EXPECT_EQ(Text(Field::Edit6), parallel);
  EXPECT_EQ(Text(Field::SWRedit), "Kan niet berekend worden");
  EXPECT_TRUE(AfterGrid().empty());
}

TEST_F(PresenterTest, NodeAtMinusZnormHasNoSwrAndNoMarkers) {
  // As a load: its own markers are skipped, the nodes after it (lifted to
  // -50 + j1e-14 by the floors) lie far off the chart and are clamped.
  SetLoad(-50, 0);
  ASSERT_NO_THROW(Evaluate());
  const auto markers = MarkersDrawn();
  ASSERT_EQ(markers.size(), 6u);
  EXPECT_EQ(Centre(markers[0]), std::make_pair(200, kPixelLimit));
  EXPECT_EQ(Centre(markers[1]), std::make_pair(200, 200 - kPixelLimit));
  EXPECT_EQ(Text(Field::SWRedit), "oneindig");
}

TEST_F(PresenterTest, OverflowOfARealLeavesTheEvaluationToTheCaller) {
  // A tiny capacitor at frequency 0 (Omega = 1e-14) has a reactance of 1e46 ohm.
  Set([](Design& d) { d.freqMHz = 0; });
  SetLoad(50, 0);
  SetElement(1, kSeriesCapacitor, 1e-20);
  EXPECT_THROW(Evaluate(), EOverflow);

  // Near the top of the real range the chart point of the load overflows.
  Set([](Design& d) { d.freqMHz = 100; });
  SetLoad(1e38, 0);
  SetElement(1, kSeriesInductor, 1);
  EXPECT_THROW(Evaluate(), EOverflow);

  // A line counted in wavelengths at Fo = 0 has no finite length.
  SetLoad(50, 0);
  SetElement(1, kTransmissionLine, 0.1);
  Set([](Design& d) {
    d.LineZ0(1) = 50;
    d.foOmega = 0;
  });
  EXPECT_THROW(Evaluate(), EOverflow);
}

// After a good design, one that fails shows none of its numbers: the readouts
// that could not be made say so, those that could keep their value.
TEST_F(PresenterTest, ReadoutsThatCannotBeMadeSaySo) {
  const std::string none = "Kan niet berekend worden";
  struct Case {
    const char* what;
    std::function<void(Design&)> design;
    std::string series, parallel, swr;
  } cases[] = {
      {"the evaluation overflows at 0 MHz",
       [](Design& d) {
         d.freqMHz = 0;
         d.Kind(1) = kSeriesCapacitor;
         d.Value(1) = 1e-20;
       },
       none, none, none},
      // Z_in j1e20 has a parallel resistance beyond the real range.
      {"the parallel readout overflows",
       [](Design& d) {
         d.loadRe = 0;
         d.loadIm = 1e20;
       },
       "0.000 +1E20 j ohm (Ls=1.592E17 uH)", none, "oneindig"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Set([](Design& d) { d = ResetDesign(d); });
    SetLoad(25, -50);
    Evaluate();
    ASSERT_EQ(Text(Field::SWRedit), "4.27");
    Set(c.design);
    EXPECT_THROW(Evaluate(), EOverflow);
    EXPECT_EQ(Text(Field::Edit5), c.series);
    EXPECT_EQ(Text(Field::Edit6), c.parallel);
    EXPECT_EQ(Text(Field::SWRedit), c.swr);
  }
}

TEST_F(PresenterTest, FrequencyBarSetsThePercentageOfFo) {
  const struct {
    int position;
    const char* text;
  } cases[] = {{150, "150.0"}, {100, "100.00"}, {20, "20.00"}, {500, "500.0"}, {101, "101.0"}};
  SetLoad(50, 25);
  for (const auto& c : cases) {
    // A frequency typed with the frequency button does not move Fo.
    Set([](Design& d) { d.freqMHz = 37; });
    view.SetText(Field::Edit5, "");
    int position = c.position;
    m.ScrollBar1Scroll(position);
    EXPECT_EQ(Text(Field::FreqText), c.text);
    EXPECT_NEAR(D().freqMHz, c.position, 1e-9);
    EXPECT_NEAR(m.LastEvaluation().omega, kTwoPi * 1e6 * c.position, 1e-3);
    EXPECT_EQ(Text(Field::Edit5).substr(0, 6), "50.00 ") << "evaluated";
  }
}

TEST_F(PresenterTest, FoTextChangeRecentresTheBarWithoutChangingTheFrequency) {
  view.scrollPos = 333;
  Set([](Design& d) { d.freqMHz = 42; });
  m.FoEditChange();
  EXPECT_EQ(view.scrollPos, 100);
  EXPECT_DOUBLE_EQ(D().freqMHz, 42);
}

}  // namespace
