// Losses with a measured load: the lossy part's Z_in and the loss hint follow
// the measurement over the frequency bar, and go with it outside its range.
#include <complex>
#include <string>

#include "design/Quality.h"
#include "presenter/MeasurementFixture.h"

namespace {

class MeasuredLoss : public MeasurementTest {
 protected:
  void SetUp() override {
    MeasurementTest::SetUp();
    design::Options options = m.CurrentOptions();
    options.losses = true;
    m.SetOptions(options);
    TakeUp(antenna);
    // 31.83 pF is -50 ohm at 100 MHz; with Q 10 it has 5 ohm in series.
    Set([](Design& d) { d.Kind(1) = kSeriesCapacitor; });
    view.SetFocus(Field::Edit1);
    view.answers = {"31.83", "10"};
    m.EditKeyPress(Field::Edit1, '\r');
  }
};

// The figures by hand: the series resistor R = |X| / 10 and the measured load
// carry the same current, so the parts take R / (R + Re ZL) of what goes in;
// the mismatch is that of ZL + R + jX against 50 ohm.
TEST_F(MeasuredLoss, TheHintFollowsTheMeasuredLoadOverTheBar) {
  ASSERT_TRUE(view.messages.empty());
  EXPECT_EQ(Text(Field::Edit1), " Serie condensator 31.83 pF  Q 10");
  const struct {
    int percent;
    std::complex<double> zin;
    const char* hint;
  } cases[] = {
      {100, {55.00016, -0.00155}, "Verlies in de onderdelen 0.41 dB, door fout-aanpassing 0.01 dB"},
      {150, {53.33344, -33.33437}, "Verlies in de onderdelen 0.28 dB, door fout-aanpassing 0.43 dB"},
      // Between the measured points the load is interpolated: 55.88 + j23.53 ohm.
      {125, {59.88248, -16.47183}, "Verlies in de onderdelen 0.30 dB, door fout-aanpassing 0.13 dB"},
  };
  for (const auto& c : cases) {
    Scroll(c.percent);
    EXPECT_NEAR(Node(3).real(), c.zin.real(), 1e-4) << c.percent;
    EXPECT_NEAR(Node(3).imag(), c.zin.imag(), 1e-4) << c.percent;
    EXPECT_EQ(view.Hint(Field::Edit5), c.hint) << c.percent;
    EXPECT_EQ(view.Hint(Field::Edit6), c.hint) << c.percent;
  }
  // Outside the measured range there is no load and no loss.
  Scroll(160);
  EXPECT_EQ(Text(Field::Edit5), "Buiten het meetbereik van 50 tot 150 MHz");
  EXPECT_EQ(view.Hint(Field::Edit5), "");
  Scroll(100);
  EXPECT_EQ(view.Hint(Field::Edit5), cases[0].hint);
}

}  // namespace
