// Losses in the window: the Q box after a capacitor's or inductor's value,
// the row with its Q, the model and the paths with the loss, the loss as the
// hint of the Z_in readouts, and placement by a click with a lossy part.
#include <cmath>
#include <string>
#include <vector>

#include "design/MatchDesign.h"
#include "design/Quality.h"
#include "platform/RealMath.h"
#include "presenter/PresenterFixture.h"

namespace {

const std::string kQualityCaption = "Q (leeg = verliesvrij)";
const std::string kBadQuality = "Dit is geen goede waarde voor de Q";

class Losses : public PresenterTest {
 protected:
  void SetUp() override {
    PresenterTest::SetUp();
    ShowLosses(true);
  }
  void ShowLosses(bool on) {
    design::Options options = m.CurrentOptions();
    options.losses = on;
    m.SetOptions(options);
  }
  // Position 1 of this kind with this value, as typed entry leaves it.
  void Type(int kind, const std::string& value, const std::string& q) {
    Set([&](Design& d) { d.Kind(1) = static_cast<std::int16_t>(kind); });
    view.SetFocus(Field::Edit1);
    view.prompts.clear();
    view.answers = {value, q};
    m.EditKeyPress(Field::Edit1, '\r');
  }
};

TEST_F(Losses, CapacitorsAndInductorsAreAskedTheirQ) {
  const struct {
    int kind;
    const char* row;
  } cases[] = {
      {kSeriesCapacitor, " Serie condensator 31.83 pF  Q 50"},
      {kParallelCapacitor, " Parallel condensator 31.83 pF  Q 50"},
      {kSeriesInductor, " Serie spoel 31.83 uH  Q 50"},
      {kParallelInductor, " Parallel spoel 31.83 uH  Q 50"},
  };
  for (const auto& c : cases) {
    Set([](Design& d) {
      d.QualityText(1).clear();
      d.Quality(1).reset();
    });
    Type(c.kind, "31.83", "50");
    ASSERT_EQ(view.prompts.size(), 2u) << c.row;
    EXPECT_EQ(view.prompts[1].caption, kQualityCaption);
    EXPECT_EQ(view.prompts[1].prompt, "Geef (nieuwe) waarde");
    EXPECT_EQ(view.prompts[1].defaultText, "");  // lossless so far
    EXPECT_EQ(view.Text(Field::Edit1), c.row);
    EXPECT_EQ(D().Quality(1), 50.0);
    // The next entry offers the Q; an empty answer makes the part lossless.
    view.prompts.clear();
    view.answers = {FakeView::kCancel, ""};
    m.EditKeyPress(Field::Edit1, '\r');
    EXPECT_EQ(view.prompts[1].defaultText, "50");
    EXPECT_EQ(D().Quality(1), std::nullopt);
    EXPECT_EQ(view.Text(Field::Edit1), std::string(c.row).substr(0, std::string(c.row).size() - 6));
  }
  EXPECT_TRUE(view.messages.empty());
  // Lines and resistors have no Q.
  for (int kind : {kSeriesResistor, kParallelResistor}) {
    Type(kind, "10", "");
    view.answers.clear();
    EXPECT_EQ(view.prompts.size(), 1u) << kind;
  }
  Set([](Design& d) { d.Kind(1) = kTransmissionLine; });
  view.prompts.clear();
  view.answers = {"0.1", "50"};
  m.EditKeyPress(Field::Edit1, '\r');
  EXPECT_EQ(view.prompts.size(), 2u);
  EXPECT_EQ(view.prompts[1].caption, "Lijn Impedantie (ohm)");
}

TEST_F(Losses, QIsANumberAboveZero) {
  const struct {
    std::string typed;
    char separator;
    std::optional<double> q;  // none: refused, the Q stays 40
    std::string text;
  } cases[] = {
      {"25", '.', 25, "25"},
      {"0.5", '.', 0.5, "0.5"},
      {"12.5", ',', 12.5, "12,5"},
      {"1k", '.', 1000, "1000"},
      {"   ", '.', std::nullopt, ""},  // blanks: lossless
      {"0", '.', std::nullopt, "40"},
      {"-5", '.', std::nullopt, "40"},
      {"abc", '.', std::nullopt, "40"},
      {"1e400", '.', std::nullopt, "40"},
      {"12,5", '.', std::nullopt, "40"},
  };
  for (const auto& c : cases) {
    DecimalSeparator = c.separator;
    Set([](Design& d) {
      d.QualityText(1) = std::string("40");
      d.Quality(1) = 40;
    });
    view.messages.clear();
    Type(kSeriesInductor, "0.1", c.typed);
    const bool refused = c.text == "40";
    EXPECT_EQ(D().QualityText(1), c.text) << c.typed;
    EXPECT_EQ(D().Quality(1), refused ? std::optional<double>(40) : c.q) << c.typed;
    EXPECT_EQ(MessageTexts(), refused ? std::vector<std::string>{kBadQuality} : std::vector<std::string>{})
        << c.typed;
  }
}

// Losses off is the program without them: no Q box, no Q in the rows, the
// lossless model and no hint. The Q stays in the design for when they are on.
TEST_F(Losses, OffTheDesignKeepsItsQButNothingUsesIt) {
  SetLoad(25, -50);
  Type(kSeriesInductor, "0.1194", "15");
  const std::complex<double> lossy = Node(3);
  ShowLosses(false);
  EXPECT_EQ(view.Text(Field::Edit1), " Serie spoel 0.1194 uH");
  EXPECT_EQ(view.Hint(Field::Edit5), "");
  EXPECT_NEAR(Node(1).real(), 25, 1e-9);
  EXPECT_EQ(D().Quality(1), 15.0);
  view.prompts.clear();
  view.answers = {FakeView::kCancel};
  m.EditKeyPress(Field::Edit1, '\r');
  EXPECT_EQ(view.prompts.size(), 1u);
  ShowLosses(true);
  EXPECT_EQ(view.Text(Field::Edit1), " Serie spoel 0.1194 uH  Q 15");
  EXPECT_EQ(Node(3), lossy);
}

TEST_F(Losses, AnotherKindIsALosslessPart) {
  Type(kSeriesCapacitor, "10", "30");
  m.MouseDown(Box::PaintBox1, MouseButton::mbLeft);
  EXPECT_EQ(D().Kind(1), kParallelCapacitor);
  EXPECT_EQ(D().Quality(1), std::nullopt);
  EXPECT_EQ(D().QualityText(1), "");
}

// The hint of both Z_in readouts, against first principles: a series 50 ohm
// before 50 ohm takes half (3.01 dB) and leaves 100 ohm at the input (SWR 2,
// 0.51 dB); the manual's match with a coil of Q 15 loses 0.79 dB in the coil
// and 0.04 dB by its mismatch.
TEST_F(Losses, HintOfTheReadoutsTellsTheLoss) {
  SetLoad(50, 0);
  Type(kSeriesResistor, "50", "");
  const std::string half = "Verlies in de onderdelen 3.01 dB, door fout-aanpassing 0.51 dB";
  EXPECT_EQ(view.Hint(Field::Edit5), half);
  EXPECT_EQ(view.Hint(Field::Edit6), half);
  SetLoad(25, -50);
  Type(kSeriesInductor, "0.1194", "15");
  SetElement(2, kParallelCapacitor, 31.83);
  Evaluate();
  EXPECT_EQ(view.Hint(Field::Edit5), "Verlies in de onderdelen 0.79 dB, door fout-aanpassing 0.04 dB");
  EXPECT_EQ(view.Text(Field::SWRedit), "1.2");
  // A reactive load takes nothing: the coil dissipates all.
  SetLoad(0, 30);
  Evaluate();
  EXPECT_EQ(view.Hint(Field::Edit6).substr(0, 56),
            "Verlies in de onderdelen oneindig, door fout-aanpassing ");
  // No hint beside readouts without a value.
  m.MouseDown(Box::PaintBox3, MouseButton::mbLeft);
  EXPECT_EQ(view.Hint(Field::Edit5), "");
  Evaluate();
  EXPECT_EQ(view.Text(Field::Edit5), "Kan niet berekend worden");
  EXPECT_EQ(view.Hint(Field::Edit5), "");
  ShowLosses(false);
  Set([](Design& d) { d.Kind(3) = kNoElement; });
  Evaluate();
  EXPECT_EQ(view.Hint(Field::Edit5), "");
}

// A lossy part leaves its circle: its trace is a polyline, the lossless one an arc.
TEST_F(Losses, LossyTraceIsAPolyline) {
  SetLoad(25, -50);
  Type(kSeriesInductor, "0.1194", "5");
  Evaluate();
  const auto lossy = FirstTrace();
  EXPECT_TRUE(Only(lossy, Op::Arc).empty());
  EXPECT_GT(Only(lossy, Op::LineTo).size(), 8u);
  for (const Call& c : Only(lossy, Op::LineTo)) EXPECT_EQ(c.pen.Color, clRed);
  // The last point is node 1's marker.
  const PixelPoint node1 = PixelOf(Node(1).real(), Node(1).imag());
  EXPECT_EQ(lossy.back().a[0], node1.x);
  EXPECT_EQ(lossy.back().a[1], node1.y);
  ShowLosses(false);
  Evaluate();
  EXPECT_EQ(Only(FirstTrace(), Op::Arc).size(), 1u);
}

// A click with a lossy part matches the same coordinate as without loss, with
// the loss included, and keeps the Q.
TEST_F(Losses, PlacementIncludesTheLossAndKeepsTheQ) {
  SetLoad(50, 0);
  Type(kParallelCapacitor, "1", "10");
  // 40 - j20 ohm is 0.02 + j0.01 S: 15.92 pF without loss, 1.01 times that (16.07)
  // with Q 10, whose branch has only 1/(1 + 1/100) of the capacitor's susceptance.
  m.mouse.cursor = {40, -20, true};
  m.SmithPboxMouseDown(MouseButton::mbLeft, 0, 0);
  EXPECT_EQ(D().ValueText(1), "16.07");
  EXPECT_EQ(view.Text(Field::Edit1), " Parallel condensator 16.07 pF  Q 10");
  const std::complex<double> y = 1.0 / Node(1);
  EXPECT_NEAR(y.imag(), 0.01, 1e-5);
  EXPECT_EQ(D().Quality(1), 10.0);
  // In series the reactance is the same with any Q, and so is the value.
  Type(kSeriesInductor, "1", "3");
  m.mouse.cursor = {50, 50, true};
  m.SmithPboxMouseDown(MouseButton::mbLeft, 0, 0);
  EXPECT_EQ(D().ValueText(1), "0.080");
  EXPECT_EQ(D().Quality(1), 3.0);
  EXPECT_NEAR(Node(1).imag(), kTwoPi * 1e8 * 0.08e-6, 1e-9);
}

// An applied matching network is made of new, lossless parts.
TEST_F(Losses, AnAppliedMatchIsLossless) {
  SetLoad(25, -50);
  Type(kSeriesInductor, "0.2", "15");
  const MatchResult matches = design::MatchNetworksOf(D());
  ASSERT_FALSE(matches.solutions.empty());
  m.ApplyMatchingNetwork(matches.solutions.front());
  for (int p = 1; p <= 3; ++p) EXPECT_EQ(D().Quality(p), std::nullopt) << p;
  EXPECT_EQ(view.Text(Field::SWRedit), "1");
}

}  // namespace
