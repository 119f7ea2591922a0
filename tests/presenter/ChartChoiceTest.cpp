// The chart items chosen in "Beeld" stay on the chart whatever draws it
// again: an evaluation, the landing ring of a standard series under the
// mouse, a new interface language.
#include <string>

#include "chart/ChartItems.h"
#include "presenter/FakeTranslation.h"
#include "presenter/PresenterFixture.h"

namespace {

class ChartChoiceKept : public PresenterTest {
 protected:
  void SetUp() override {
    PresenterTest::SetUp();
    SetLoad(50, 0);
    Set([&](Design& d) {
      d.Kind(1) = kSeriesCapacitor;
      d.Value(1) = 7;
      d.ValueText(1) = std::string("7");
    });
    view.SetFocus(Field::Edit1);
    ChartChoice choice;
    choice.admittanceGrid = true;
    choice.swrCircle = 2;
    choice.qArcs = 2;
    choice.locusBand = Band{50, 150, 21};
    m.SetChartChoice(choice);
    design::Options options;
    options.standardValues = ESeries::kE12;
    m.SetOptions(options);
  }
  void TearDown() override {
    SetTranslator(nullptr);
    PresenterTest::TearDown();
  }

  // The colours of the chart items that the chart's last drawing used.
  std::vector<Color> ItemColoursDrawn() const {
    std::vector<Color> found;
    for (Color colour : {kAdmittanceGridColor, kSwrCircleColor, kQArcColor, kLocusColor}) {
      for (const Call& c : view.chart.calls) {
        if (c.pen.Color == colour) {
          found.push_back(colour);
          break;
        }
      }
    }
    return found;
  }
  static std::vector<Color> AllItems() {
    return {kAdmittanceGridColor, kSwrCircleColor, kQArcColor, kLocusColor};
  }
};

TEST_F(ChartChoiceKept, EveryRedrawKeepsTheChosenItems) {
  view.chart.Clear();
  m.EvaluateNetwork();
  ASSERT_EQ(ItemColoursDrawn(), AllItems()) << "the evaluation draws them";
  // -j50 asks 31.83 pF, which snaps to 33 pF: the ring is drawn, over the items.
  view.chart.Clear();
  MoveTo(PixelOf(50, -50));
  ASSERT_FALSE(view.chart.calls.empty()) << "the ring is drawn";
  EXPECT_EQ(ItemColoursDrawn(), AllItems()) << "with the landing ring";
  // Where no ring lands the chart is drawn again without it, items and all.
  view.chart.Clear();
  MoveTo(PixelOf(50, 50));
  ASSERT_FALSE(view.chart.calls.empty());
  EXPECT_EQ(ItemColoursDrawn(), AllItems()) << "without the ring";
  // A new interface language.
  TranslateWith({{"Inductief", "Inductive"}});
  view.chart.Clear();
  m.ShowInInterfaceLanguage();
  EXPECT_EQ(ItemColoursDrawn(), AllItems()) << "in the new language";
}

}  // namespace
