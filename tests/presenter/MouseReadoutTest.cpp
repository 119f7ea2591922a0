#include <string>

#include "presenter/PresenterFixture.h"

namespace {

using MouseReadout = PresenterTest;

TEST_F(MouseReadout, ImpedanceAndRhoUnderTheCursor) {
  struct Case {
    const char* name;
    int x, y;
    const char* z;
    const char* rho;
  } cases[] = {
      {"centre", 200, 200, "50.00 +0 j ohm", "0.00  hoek: 0 graden"},
      {"top", 200, 15, "0.00 +50 j ohm", "1.00  hoek: 90 graden"},
      {"bottom: plain separator", 200, 385, "0.00 -50 j ohm", "1.00  hoek: -90 graden"},
      {"short circuit", 15, 200, "0.00 +0 j ohm", "1.00  hoek: 180 graden"},
      {"open circuit: divisor replaced", 385, 200, "0.00 +0 j ohm", "1.00  hoek: 0 graden"},
      {"50 + j50", 237, 126, "50.00 +50 j ohm", "0.45  hoek: 63 graden"},
      {"50 - j50", 237, 274, "50.00 -50 j ohm", "0.45  hoek: -63 graden"},
      {"upper right", 300, 100, "41.29 +107.4 j ohm", "0.76  hoek: 45 graden"},
      {"lower left", 100, 300, "7.80 -20.28 j ohm", "0.76  hoek: -135 graden"},
      {"five integer digits go general", 384, 200, "1.845E4 +0 j ohm", "0.99  hoek: 0 graden"},
      {"four integer digits stay fixed", 384, 199, "9200.00 +9250 j ohm", "0.99  hoek: 0 graden"},
  };
  for (const Case& c : cases) {
    MoveTo(c.x, c.y);
    EXPECT_TRUE(m.mouse.cursor.inChart) << c.name;
    EXPECT_EQ(view.Text(Field::MuisPosEdit), c.z) << c.name;
    EXPECT_EQ(view.Text(Field::RhoEdit), c.rho) << c.name;
  }
}

TEST_F(MouseReadout, CursorImpedanceIsKeptForTheClick) {
  MoveTo(PixelOf(50, -50));
  EXPECT_NEAR(m.mouse.cursor.r, 50, 1e-9);
  EXPECT_NEAR(m.mouse.cursor.x, -50, 1e-9);
  // The reference impedance scales the readout.
  Set([&](Design& d) { d.znorm = 75; });
  MoveTo(237, 126);
  EXPECT_NEAR(m.mouse.cursor.r, 75, 1e-9);
  EXPECT_NEAR(m.mouse.cursor.x, 75, 1e-9);
  EXPECT_EQ(view.Text(Field::MuisPosEdit), "75.00 +75 j ohm");
}

TEST_F(MouseReadout, OutsideTheOuterCircleShowsNothing) {
  const struct { int x, y; } outside[] = {{200, 14}, {386, 200}, {14, 200}, {200, 386}, {0, 0}};
  for (const auto& p : outside) {
    MoveTo(200, 200);
    ASSERT_FALSE(view.Text(Field::MuisPosEdit).empty());
    MoveTo(p.x, p.y);
    EXPECT_FALSE(m.mouse.cursor.inChart) << p.x << "," << p.y;
    EXPECT_EQ(view.Text(Field::MuisPosEdit), "") << p.x << "," << p.y;
    EXPECT_EQ(view.Text(Field::RhoEdit), "") << p.x << "," << p.y;
    EXPECT_LT(m.mouse.cursor.r, 0) << p.x << "," << p.y;
  }
  MoveTo(200, 14);
  EXPECT_NEAR(m.mouse.cursor.x, 100 * (186.0 / 185) / (1 + (186.0 / 185) * (186.0 / 185)), 1e-9);
}

TEST_F(MouseReadout, TheFocusedRowIsBlue) {
  const Field rows[] = {Field::Edit1, Field::Edit2, Field::Edit3, Field::Edit4};
  for (Field focused : rows) {
    view.SetFocus(focused);
    for (Field f : rows) view.SetFontColor(f, f == focused ? clBlack : clBlue);
    MoveTo(100, 100);
    for (Field f : rows) EXPECT_EQ(view.FontColor(f), f == focused ? clBlue : clBlack);
  }
  // With the focus elsewhere (here the frequency bar) no row is blue.
  view.SetFocus(Field::FoEdit);
  MoveTo(300, 300);
  for (Field f : rows) EXPECT_EQ(view.FontColor(f), clBlack);
}

TEST_F(MouseReadout, DecimalCommaInBothFields) {
  DecimalSeparator = ',';
  MoveTo(237, 274);
  EXPECT_EQ(view.Text(Field::MuisPosEdit), "50,00 -50 j ohm");
  EXPECT_EQ(view.Text(Field::RhoEdit), "0,45  hoek: -63 graden");
}

// Without a drawn chart (no room for it) the cursor is on nothing.
TEST_F(MouseReadout, NoChartNoReadout) {
  MoveTo(200, 200);
  view.chart.Resize(400, 10);
  m.DrawSmithChart();
  ASSERT_LE(m.Chart().radius, 0);
  view.SetFocus(Field::Edit2);
  ASSERT_NO_THROW(MoveTo(5, 5));
  EXPECT_FALSE(m.mouse.cursor.inChart);
  EXPECT_EQ(view.Text(Field::MuisPosEdit), "");
  EXPECT_EQ(view.Text(Field::RhoEdit), "");
  EXPECT_EQ(view.FontColor(Field::Edit2), clBlue);
}

// A reference impedance so large that the impedance near the open circuit
// cannot be stored: the readout stays empty instead of failing on every move.
TEST_F(MouseReadout, ImpedanceTooLargeToKeep) {
  Set([&](Design& d) { d.znorm = 1e37; });
  MoveTo(200, 200);
  EXPECT_TRUE(m.mouse.cursor.inChart);
  const double kept = m.mouse.cursor.r;
  ASSERT_NO_THROW(MoveTo(384, 200));
  EXPECT_FALSE(m.mouse.cursor.inChart);
  EXPECT_EQ(view.Text(Field::MuisPosEdit), "");
  EXPECT_EQ(m.mouse.cursor.r, kept);
}

}  // namespace
