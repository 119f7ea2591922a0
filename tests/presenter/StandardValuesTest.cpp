// Standard values: a value placed by a click snaps to the nearest value of the
// chosen E series; the row and the path follow the snapped value, and while
// the mouse moves a ring shows where it would land.
#include <cmath>
#include <string>

#include "platform/RealMath.h"
#include "presenter/PresenterFixture.h"
#include "rf/Evaluate.h"

namespace {

const double w = AngularFrequencyOf(100);

Ladder LadderOfOne(int kind, double value) {
  Ladder ladder;
  ladder.At(1).kind = static_cast<std::int16_t>(kind);
  ladder.At(1).value = value;
  return ladder;
}

class StandardValues : public PresenterTest {
 protected:
  void SetUp() override {
    PresenterTest::SetUp();
    SetLoad(50, 0);
  }
  void Choose(std::optional<ESeries> series, bool losses = false) {
    design::Options options;
    options.standardValues = series;
    options.losses = losses;
    m.SetOptions(options);
  }
  void Select(int kind) {
    Set([&](Design& d) {
      d.Kind(1) = static_cast<std::int16_t>(kind);
      d.Value(1) = 7;
      d.ValueText(1) = std::string("7");
    });
    view.SetFocus(Field::Edit1);
  }
  // The rings drawn since the chart was last cleared: the node markers are
  // drawn with a pen of width 1.
  std::vector<Call> Rings() const {
    std::vector<Call> rings;
    for (const Call& c : view.chart.Of(Op::Ellipse))
      if (c.pen.Width == 2) rings.push_back(c);
    return rings;
  }
  void ClickAt(double r, double x) {
    m.mouse.cursor = {r, x, true};
    m.SmithPboxMouseDown(MouseButton::mbLeft, 0, 0);
  }
  // The impedance that, clicked after 50 ohm, asks for this exact value.
  static std::complex<double> AimFor(int kind, double value) {
    switch (kind) {
      case kSeriesResistor:
        return {50 + value, 0};
      case kSeriesCapacitor:
        return {50, -1e12 / (w * value)};
      case kSeriesInductor:
        return {50, w * value * 1e-6};
      case kParallelCapacitor:  // the admittance 0.02 + jB
        return 1.0 / std::complex<double>(0.02, w * value * 1e-12);
      default:  // parallel inductor
        return 1.0 / std::complex<double>(0.02, -1e6 / (w * value));
    }
  }
};

// The nearest value on a logarithmic scale, across the decade's edge too.
TEST_F(StandardValues, ClickedValueSnapsAtTheDecadeEdges) {
  const struct {
    ESeries series;
    int kind;
    double asked;
    const char* text;
    const char* row;
  } cases[] = {
      {ESeries::kE12, kSeriesResistor, 9.95, "10", " Serie weerstand 10 ohm"},
      {ESeries::kE12, kSeriesResistor, 1.0, "1", " Serie weerstand 1 ohm"},
      {ESeries::kE12, kSeriesResistor, 99.4, "100", " Serie weerstand 100 ohm"},
      {ESeries::kE12, kSeriesResistor, 8.9, "8.2", " Serie weerstand 8.2 ohm"},
      {ESeries::kE6, kSeriesCapacitor, 8.3, "10", " Serie condensator 10 pF"},
      {ESeries::kE6, kSeriesCapacitor, 8.2, "6.8", " Serie condensator 6.8 pF"},
      {ESeries::kE24, kSeriesInductor, 0.0995, "0.1", " Serie spoel 0.1 uH"},
      {ESeries::kE48, kParallelCapacitor, 1.03, "1.05", " Parallel condensator 1.05 pF"},
      {ESeries::kE96, kParallelInductor, 0.0977, "0.0976", " Parallel spoel 0.0976 uH"},
      {ESeries::kE96, kSeriesInductor, 0.00994, "0.01", " Serie spoel 0.01 uH"},
  };
  for (const auto& c : cases) {
    Choose(c.series);
    Select(c.kind);
    const std::complex<double> aim = AimFor(c.kind, c.asked);
    ClickAt(aim.real(), aim.imag());
    EXPECT_EQ(D().ValueText(1), c.text) << c.asked;
    EXPECT_EQ(view.Text(Field::Edit1), c.row) << c.asked;
    // The path ends where the standard value leads, not on the click.
    const Evaluation alone = ::Evaluate(LadderOfOne(c.kind, StrToFloat(c.text)), {50, 0}, w, w, 50);
    EXPECT_EQ(Node(1), *alone.Node(1)) << c.asked;
  }
  EXPECT_TRUE(view.messages.empty());
}

// Lines and the load are never snapped; typed values never change.
TEST_F(StandardValues, OnlyClickedCapacitorsInductorsAndResistorsSnap) {
  Choose(ESeries::kE12);
  SetLoad(100, 0);
  Select(kTransmissionLine);
  Set([](Design& d) { d.LineZ0(1) = 50; });
  ClickAt(25, 0);
  EXPECT_EQ(D().ValueText(1), "0.250");
  view.SetFocus(Field::Edit4);
  ClickAt(47.3, 11.9);
  EXPECT_EQ(D().loadReText, "47.30");
  Select(kSeriesResistor);
  view.answers = {"9.95"};
  m.EditKeyPress(Field::Edit1, '\r');
  EXPECT_EQ(D().ValueText(1), "9.95");
  EXPECT_EQ(double(D().Value(1)), 9.95);
  // "Geen" places as before: rounded to the readout's digits.
  Choose(std::nullopt);
  SetLoad(50, 0);
  Select(kSeriesResistor);
  ClickAt(59.95, 0);
  EXPECT_EQ(D().ValueText(1), "9.950");
}

// With losses a parallel capacitor of Q 10 needs 16.07 pF for 40 - j20 ohm:
// the snapping starts from there (15 pF in E12) and the part keeps its Q.
TEST_F(StandardValues, SnapsTheValueWithItsLoss) {
  Choose(ESeries::kE12, true);
  Select(kParallelCapacitor);
  Set([](Design& d) {
    d.Quality(1) = 10;
    d.QualityText(1) = std::string("10");
  });
  ClickAt(40, -20);
  EXPECT_EQ(view.Text(Field::Edit1), " Parallel condensator 15 pF  Q 10");
}

// The ring that shows where a click would land, drawn over the evaluation.
TEST_F(StandardValues, RingShowsWhereTheSnappedValueLands) {
  Select(kSeriesCapacitor);
  Evaluate();
  view.chart.Clear();
  // No series: moves draw nothing on the chart.
  MoveTo(PixelOf(50, -50));
  EXPECT_TRUE(view.chart.calls.empty());
  Choose(ESeries::kE12);
  view.chart.Clear();
  // -j50 asks 31.83 pF: 33 pF lands at -j48.23.
  MoveTo(PixelOf(50, -50));
  const auto rings = Rings();
  ASSERT_EQ(rings.size(), 1u);
  const Call& ring = rings.back();
  const PixelPoint lands = PixelOf(50, -1e12 / (w * 33));
  EXPECT_EQ(ring.a[0], lands.x - 6);
  EXPECT_EQ(ring.a[1], lands.y - 6);
  EXPECT_EQ(ring.a[2], lands.x + 6);
  EXPECT_EQ(ring.a[3], lands.y + 6);
  EXPECT_EQ(ring.pen.Color, clRed);
  EXPECT_EQ(ring.pen.Width, 2);
  EXPECT_EQ(ring.brush.style, BrushStyle::bsClear);
  EXPECT_EQ(view.Text(Field::MuisPosEdit), "50.00 -50 j ohm");  // the readout is the mouse's
  // A move that lands on the same pixel draws nothing again.
  view.chart.Clear();
  MoveTo(PixelOf(50.2, -50.1));
  EXPECT_TRUE(view.chart.calls.empty());
  // Where the click would be refused there is no ring.
  MoveTo(PixelOf(50, 50));
  ASSERT_FALSE(view.chart.calls.empty());  // drawn again without it
  EXPECT_TRUE(Rings().empty());
  // Nor for a line, a position without element or the load.
  for (int kind : {kTransmissionLine, kNoElement, kLoadKind}) {
    Select(kind == kLoadKind ? kSeriesCapacitor : kind);
    if (kind == kLoadKind) view.SetFocus(Field::Edit4);
    Evaluate();
    view.chart.Clear();
    MoveTo(PixelOf(50, -50));
    EXPECT_TRUE(view.chart.calls.empty()) << kind;
  }
}

}  // namespace
