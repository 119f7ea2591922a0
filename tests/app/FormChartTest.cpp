// The chart in the real window: the readout under the mouse, and a click that
// places the selected element or the load, with the pixels computed from the
// chart's own geometry. The boxes are taken as plain widgets and the chart as
// the widget shows it on the screen.
#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>

#include "app/support/ChartMouse.h"
#include "app/support/FormFixture.h"

namespace {

const char* const kRows[] = {"Edit1", "Edit2", "Edit3", "Edit4"};
const Field kRowFields[] = {Field::Edit1, Field::Edit2, Field::Edit3, Field::Edit4};

class FormChart : public FormFixture {
 protected:
  Presenter& M() { return form->presenter(); }
  QWidget* Chart() { return Get<QWidget>("SmithPbox"); }
  QImage Screen() { return Chart()->grab().toImage(); }
  std::string Row(const char* name) { return Get<QLineEdit>(name)->text().toStdString(); }
  QString Focus() { return form->focusWidget() ? form->focusWidget()->objectName() : QString(); }
  // A pixel at (du, dv) radii from the centre, v downwards.
  QPoint AtRadii(int du, int dv) {
    return CentrePixel(M()) + QPoint(du * M().Chart().radius, dv * M().Chart().radius);
  }
};

// ---- Mouse readout ----

TEST_F(FormChart, ReadoutAtTheCentreTheAxisEndsAndInBothHalves) {
  const struct {
    const char* where;
    QPoint pixel;
    const char* impedance;
    const char* rho;
  } cases[] = {
      {"centre", AtRadii(0, 0), "50.00 +0 j ohm", "0.00  hoek: 0 graden"},
      {"top", AtRadii(0, -1), "0.00 +50 j ohm", "1.00  hoek: 90 graden"},
      {"bottom", AtRadii(0, 1), "0.00 -50 j ohm", "1.00  hoek: -90 graden"},
      {"left end", AtRadii(-1, 0), "0.00 +0 j ohm", "1.00  hoek: 180 graden"},
      {"25 + j25", PixelOf(M(), 25, 25), "25.00 +25 j ohm", "0.45  hoek: 117 graden"},
      {"50 - j50", PixelOf(M(), 50, -50), "50.00 -50 j ohm", "0.45  hoek: -63 graden"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    MoveMouse(Chart(), c.pixel);
    EXPECT_EQ(Row("MuisPosEdit"), c.impedance);
    EXPECT_EQ(Row("RhoEdit"), c.rho);
    EXPECT_TRUE(M().mouse.cursor.inChart);
  }
}

// The open-circuit pixel lies on the outer circle: it is read without a
// division by zero and without an error box.
TEST_F(FormChart, ReadoutAtTheOpenCircuitEndDoesNotFail) {
  MoveMouse(Chart(), AtRadii(1, 0));
  Settle();
  EXPECT_TRUE(answer.Seen().empty());
  EXPECT_TRUE(M().mouse.cursor.inChart);
  EXPECT_FALSE(Row("MuisPosEdit").empty());
  EXPECT_EQ(Row("RhoEdit"), "1.00  hoek: 0 graden");
}

// One pixel past the outer circle, in every direction and on the diagonal,
// both fields are emptied; the cursor impedance still follows the mouse.
TEST_F(FormChart, ReadoutIsEmptyJustOutsideTheCircle) {
  const int radius = M().Chart().radius;
  int diagonal = 0;  // the first diagonal step that leaves the circle
  while (2 * diagonal * diagonal <= radius * radius) ++diagonal;
  const struct {
    const char* where;
    QPoint outside;
    QPoint inside;
  } cases[] = {
      {"above", {0, -radius - 1}, {0, -radius}},
      {"below", {0, radius + 1}, {0, radius}},
      {"left", {-radius - 1, 0}, {-radius, 0}},
      {"right", {radius + 1, 0}, {radius, 0}},
      {"diagonal", {diagonal, diagonal}, {diagonal - 1, diagonal - 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    MoveMouse(Chart(), CentrePixel(M()) + c.inside);
    ASSERT_FALSE(Row("MuisPosEdit").empty());
    ASSERT_FALSE(Row("RhoEdit").empty());
    MoveMouse(Chart(), CentrePixel(M()) + c.outside);
    EXPECT_EQ(Row("MuisPosEdit"), "");
    EXPECT_EQ(Row("RhoEdit"), "");
    EXPECT_FALSE(M().mouse.cursor.inChart);
    EXPECT_LT(double(M().mouse.cursor.r), 0.0);
  }
}

// A move colours the focused row blue and the others black, whatever colours
// they had.
TEST_F(FormChart, MoveColoursTheFocusedRow) {
  for (int focused = 0; focused < 4; ++focused) {
    SCOPED_TRACE(kRows[focused]);
    Get<QLineEdit>(kRows[focused])->setFocus();
    ASSERT_EQ(Text(Focus()), kRows[focused]);
    for (int i = 0; i < 4; ++i) form->SetFontColor(kRowFields[i], i == focused ? clBlack : clBlue);
    MoveMouse(Chart(), CentrePixel(M()) + QPoint(focused, 0));
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(form->FontColor(kRowFields[i]), i == focused ? clBlue : clBlack) << kRows[i];
  }
}

// ---- Placing by a click ----

const char* const kSeriesC = "Negatieve condensatoren bestaan niet, gebruik een serie SPOEL";
const char* const kResistor = "Negatieve weerstanden bestaan niet!";

class ChartPlacement : public FormChart {
 protected:
  // The load typed into the input boxes of a click on its box.
  void EnterLoad(const char* re, const char* im) {
    answer.Type(QString::fromLatin1(re)).Type(QString::fromLatin1(im));
    QTest::mouseClick(Get<QWidget>("ZlBox"), Qt::LeftButton);
    Settle();
    Reactivate();
  }
  // Steps position 1 from "geen" to the kind, which selects its row.
  void ChooseKind(int presses) {
    for (int i = 0; i < presses; ++i) QTest::mouseClick(Get<QWidget>("PaintBox1"), Qt::LeftButton);
    ASSERT_EQ(Text(Focus()), "Edit1");
  }
  // Moves onto the pixel of the impedance, checks that the readout found it
  // there, and clicks.
  void ClickOn(double R, double X) {
    const QPoint pixel = PixelOf(M(), R, X);
    MoveMouse(Chart(), pixel);
    ASSERT_NEAR(double(M().mouse.cursor.r), R, 0.01) << "pixel " << Text(pixel);
    ASSERT_NEAR(double(M().mouse.cursor.x), X, 0.01) << "pixel " << Text(pixel);
    QTest::mouseClick(Chart(), Qt::LeftButton, Qt::NoModifier, pixel);
    Settle();
  }
};

TEST_F(ChartPlacement, ElementTakesTheClickedPointOrIsRefused) {
  const struct {
    const char* name;
    int presses;  // on the box of position 1: 1 series C, 2 parallel C, 3 line, 4 series L, ...
    const char* loadRe;
    double R, X;          // the clicked impedance
    const char* row;      // the row after the click, or nullptr when refused
    const char* warning;  // the refusal
  } cases[] = {
      {"series C to 50 - j50", 1, "50", 50, -50, " Serie condensator 31.83 pF", nullptr},
      {"series C upwards", 1, "50", 50, 50, nullptr, kSeriesC},
      {"parallel C to 40 - j20", 2, "50", 40, -20, " Parallel condensator 15.92 pF", nullptr},
      {"line a quarter wave from 100 to 25", 3, "100", 25, 0, "50 ohm lijn.  Lengte 0.250 lambda", nullptr},
      {"series L to 50 + j50", 4, "50", 50, 50, " Serie spoel 0.080 uH", nullptr},
      {"series R below the load", 6, "50", 25, 0, nullptr, kResistor},
      {"series R below the load, reactive", 6, "50", 40, 30, nullptr, kResistor},
      {"parallel R to 25", 7, "50", 25, 0, " Parallel weerstand 50.00 ohm", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Get<QAction>("Nieuw1")->trigger();
    Settle();
    EnterLoad(c.loadRe, "0");
    ChooseKind(c.presses);
    const std::string rowBefore = Row("Edit1"), textBefore = M().CurrentDesign().ValueText(1);
    const double valueBefore = M().CurrentDesign().Value(1);
    answer.ClearSeen();
    if (c.warning) answer.Press(QMessageBox::Ok);
    ClickOn(c.R, c.X);
    if (c.row) {
      EXPECT_TRUE(answer.Seen().empty());
      EXPECT_EQ(Row("Edit1"), c.row);
    } else {
      ASSERT_EQ(answer.Seen().size(), 1u);
      EXPECT_EQ(Text(answer.Last().text), c.warning);
      EXPECT_EQ(answer.Last().icon, QMessageBox::Warning);
      EXPECT_EQ(answer.Last().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
      EXPECT_EQ(Row("Edit1"), rowBefore);
      EXPECT_EQ(M().CurrentDesign().ValueText(1), textBefore);
      EXPECT_EQ(double(M().CurrentDesign().Value(1)), valueBefore);
      // The selection survives the warning, so the next click places again.
      Reactivate();
      EXPECT_EQ(Text(Focus()), "Edit1");
    }
    // Either way the network was evaluated again.
    EXPECT_NE(Row("Edit5"), " Nog niet berekend");
  }
}

// With the load's row selected a click inside the chart sets the load; one
// outside the outer circle leaves it alone.
TEST_F(ChartPlacement, LoadTakesAClickInsideTheChartOnly) {
  EnterLoad("25", "-50");
  QTest::mouseClick(Get<QWidget>("ZlBox"), Qt::RightButton);  // selects the load, asks nothing
  ASSERT_EQ(Text(Focus()), "Edit4");
  ASSERT_EQ(Row("Edit4"), " 25 -50 j ohm");

  const QPoint corner(2, 2);  // inside the box, outside the circle
  ClickAt(Chart(), corner);
  Settle();
  ASSERT_FALSE(M().mouse.cursor.inChart);
  EXPECT_EQ(Row("Edit4"), " 25 -50 j ohm");
  EXPECT_EQ(M().CurrentDesign().loadReText, "25");
  EXPECT_EQ(double(M().CurrentDesign().loadIm), -50.0);

  ClickAt(Chart(), CentrePixel(M()));
  Settle();
  EXPECT_EQ(answer.Seen().size(), 2u) << "only the two input boxes of the load";
  EXPECT_EQ(Row("Edit4"), " 50.00 +0.00 j ohm");
  EXPECT_EQ(double(M().CurrentDesign().loadRe), 50.0);
  EXPECT_EQ(double(M().CurrentDesign().loadIm), 0.0);
  EXPECT_EQ(Row("FreqText"), "100");  // the frequency stays
}

// True when a pure red pixel lies within two pixels of the point.
bool RedNear(const QImage& image, QPoint at) {
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx) {
      const QPoint p = at + QPoint(dx, dy);
      if (image.valid(p) && (image.pixel(p) & 0xFFFFFFu) == 0xFF0000u) return true;
    }
  return false;
}

// The trace of the series capacitor runs along the r = 1 circle from the
// load to its end; after the click it ends at the clicked reactance.
TEST_F(ChartPlacement, NewTraceShowsInTheChartImage) {
  EnterLoad("50", "0");
  ChooseKind(1);  // 25 pF at 100 MHz: down to about 50 - j63.7
  form->RepaintNow();
  const QPoint pastTheClick = PixelOf(M(), 50, -58), onTheWay = PixelOf(M(), 50, -25);
  ASSERT_TRUE(RedNear(Screen(), pastTheClick)) << "the trace of the default value";
  ASSERT_TRUE(RedNear(Screen(), onTheWay));

  ClickOn(50, -50);
  ASSERT_EQ(Row("Edit1"), " Serie condensator 31.83 pF");
  const QImage image = Screen();
  EXPECT_TRUE(RedNear(image, onTheWay));
  EXPECT_FALSE(RedNear(image, pastTheClick)) << "the trace now stops at -j50";
}

}  // namespace
