// The evaluation as the user sees it in the real window: the readouts after
// typed loads and elements, the markers and traces on the chart image, the
// frequency bar, and an evaluation that overflows.
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <cmath>
#include <complex>
#include <functional>

#include "app/support/FormFixture.h"
#include "platform/qt/PaintBox.h"

namespace {

constexpr Color kGreen = 0x008000;
constexpr Color kLime = 0x00FF00;
constexpr Color kRed = 0xFF0000;
constexpr Color kBlue = 0x0000FF;

class FormEvaluation : public FormFixture {
 protected:
  std::string Row(const char* name) { return Text(Get<QLineEdit>(name)->text()); }

  // The load typed into the two input boxes that a click on ZlBox opens.
  void EnterLoad(const char* re, const char* im) {
    answer.Type(QString::fromLatin1(re)).Type(QString::fromLatin1(im));
    QTest::mouseClick(Get<PaintBox>("ZlBox"), Qt::LeftButton);
    Settle();
  }

  // A series capacitor at position 1: a left click on its box, then Enter on
  // its row and the value typed.
  void EnterSeriesCapacitor(const char* pF) {
    QTest::mouseClick(Get<PaintBox>("PaintBox1"), Qt::LeftButton);
    ASSERT_EQ(Row("Edit1"), " Serie condensator");
    answer.Type(QString::fromLatin1(pF));
    QTest::keyClick(Get<QLineEdit>("Edit1"), Qt::Key_Return);
    Settle();
  }

  // The frequency typed with FreqButton; failing: it ends with an error box, answered OK.
  void EnterFrequency(const char* mhz, bool failing = false) {
    answer.Type(QString::fromLatin1(mhz));
    if (failing) answer.Press(QMessageBox::Ok);
    QTest::mouseClick(Get<QPushButton>("FreqButton"), Qt::LeftButton);
    Settle();
  }

  // The pixel of the impedance R + jX against 50 ohm on the chart as it is
  // drawn now; mirror gives the pixel of its admittance.
  QPoint PixelOf(double R, double X, bool mirror = false) {
    const std::complex<double> z(R / 50, X / 50);
    const std::complex<double> rho = (z - 1.0) / (z + 1.0);
    const ChartGeometry g = form->presenter().Chart();
    const double sign = mirror ? -1 : 1;
    return {g.centerX + int(std::nearbyint(sign * g.radius * rho.real())),
            g.centerY - int(std::nearbyint(sign * g.radius * rho.imag()))};
  }

  // The message boxes shown so far.
  int MessageBoxes() {
    int n = 0;
    for (const SeenDialog& d : answer.Seen()) n += d.type == QStringLiteral("QMessageBox");
    return n;
  }

  Color ChartPixel(QPoint p) { return Get<PaintBox>("SmithPbox")->image().pixel(p) & 0xFFFFFFu; }

  // Whether the square of this half-width about p holds a pixel of the colour.
  bool ChartHasNear(QPoint p, int half, Color color) {
    for (int dy = -half; dy <= half; ++dy)
      for (int dx = -half; dx <= half; ++dx)
        if (ChartPixel(p + QPoint(dx, dy)) == color) return true;
    return false;
  }

  // Where this part of the frequency bar is drawn now.
  QRect BarPart(QStyle::SubControl part) {
    auto* bar = Get<QScrollBar>("ScrollBar1");
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
  }

  // Presses a part of the frequency bar with the mouse, as a user does.
  void ClickBar(QStyle::SubControl part) {
    const QRect rect = BarPart(part);
    ASSERT_FALSE(rect.isEmpty()) << "the bar has no such part";
    QTest::mouseClick(Get<QScrollBar>("ScrollBar1"), Qt::LeftButton, Qt::NoModifier, rect.center());
  }
};

// ---- Readouts ----

TEST_F(FormEvaluation, ResetNetworkIsAShortCircuit) {
  EXPECT_EQ(Row("Edit5"), "0.000 +0 j ohm (Ls=0.000 uH)");
  EXPECT_EQ(Row("Edit6"), "0.000 // 0 j ohm (Lp=0.000 uH)");
  EXPECT_EQ(Row("SWRedit"), "oneindig");
  // The input's markers: the impedance on the short-circuit end of the axis,
  // the admittance (green ring) on the open-circuit end.
  EXPECT_EQ(ChartPixel(PixelOf(0, 0)), kLime);
  EXPECT_TRUE(ChartHasNear(PixelOf(0, 0, true), 3, kGreen));
}

TEST_F(FormEvaluation, TypedLoadShowsItsEquivalentsAndSwr) {
  const struct {
    const char* re;
    const char* im;
    const char* row;
    const char* series;
    const char* parallel;
    const char* swr;
  } loads[] = {
      {"25", "-50", " 25 -50 j ohm", "25.00 -50 j ohm (Cs=31.83 pF)", "125.0 // -62.5 j ohm (Cp=25.46 pF)",
       "4.27"},
      // A pure resistance: the 1e-10 offset gives a huge parallel reactance.
      {"50", "0", " 50 +0 j ohm", "50.00 +0 j ohm (Ls=0.000 uH)", "50.00 // 2.5E13 j ohm (Lp=3.979E10 uH)",
       "1"},
      {"50", "25", " 50 +25 j ohm", "50.00 +25 j ohm (Ls=0.040 uH)", "62.50 // 125 j ohm (Lp=0.199 uH)",
       "1.64"},
      // The row keeps the sign typed; the readout rounds the reactance to +0.
      {"50", "-0.00005", " 50 -0.00005 j ohm", "50.00 +0 j ohm (Ls=0.000 uH)",
       "50.00 // 2.5E13 j ohm (Lp=3.979E10 uH)", "1"},
  };
  for (const auto& l : loads) {
    SCOPED_TRACE(std::string(l.re) + " " + l.im);
    EnterLoad(l.re, l.im);
    EXPECT_EQ(Row("Edit4"), l.row);
    EXPECT_EQ(Row("Edit5"), l.series);
    EXPECT_EQ(Row("Edit6"), l.parallel);
    EXPECT_EQ(Row("SWRedit"), l.swr);
  }
}

// A kind chosen but no value entered yet: no readout, though the path is drawn.
TEST_F(FormEvaluation, ElementWithoutValueCannotBeComputed) {
  EnterLoad("50", "0");
  QTest::mouseClick(Get<PaintBox>("PaintBox2"), Qt::LeftButton);
  EXPECT_EQ(Row("Edit5"), "Kan niet berekend worden");
  EXPECT_EQ(Row("Edit6"), "Kan niet berekend worden");
  // The default 25 pF has moved the input from the centre of the chart.
  EXPECT_NE(ChartPixel(PixelOf(50, 0)), kLime);
  EXPECT_EQ(ChartPixel(PixelOf(50, -63.66198)), kLime);
}

// ---- Chart ----

TEST_F(FormEvaluation, MarkersOfTheLoadAndTheInput) {
  ASSERT_NE(ChartPixel(PixelOf(25, -50)), kRed);
  EnterLoad("25", "-50");
  EnterSeriesCapacitor("25");  // -63.66 ohm at 100 MHz
  ASSERT_EQ(Row("Edit5"), "25.00 -113.7 j ohm (Cs=14.00 pF)");
  const double inputX = -50 - 63.66198;
  // The load: red impedance marker, blue ring round its admittance.
  EXPECT_EQ(ChartPixel(PixelOf(25, -50)), kRed);
  EXPECT_TRUE(ChartHasNear(PixelOf(25, -50, true), 3, kBlue));
  // The input: lime with a green ring, and a green ring round its admittance.
  EXPECT_EQ(ChartPixel(PixelOf(25, inputX)), kLime);
  EXPECT_TRUE(ChartHasNear(PixelOf(25, inputX), 3, kGreen));
  EXPECT_TRUE(ChartHasNear(PixelOf(25, inputX, true), 3, kGreen));
  // Nothing is left at the short circuit where the reset had its markers.
  EXPECT_NE(ChartPixel(PixelOf(0, 0)), kLime);
}

// A series capacitor after a matched load runs down the r = 1 circle in red.
TEST_F(FormEvaluation, SeriesCapacitorDrawsItsRedArc) {
  EnterLoad("50", "0");
  const double path[] = {-15, -30, -45};  // reactances between the load and the input
  for (double x : path) ASSERT_FALSE(ChartHasNear(PixelOf(50, x), 1, kRed)) << x;
  EnterSeriesCapacitor("25");
  for (double x : path) EXPECT_TRUE(ChartHasNear(PixelOf(50, x), 1, kRed)) << x;
  // The arc goes no further than the input, -63.66 ohm.
  EXPECT_FALSE(ChartHasNear(PixelOf(50, -150), 2, kRed));
  // The inductive half stays without trace.
  EXPECT_FALSE(ChartHasNear(PixelOf(50, 30), 1, kRed));
}

// ---- Frequency bar ----

TEST_F(FormEvaluation, FrequencyBarEvaluatesOnEveryStep) {
  EnterLoad("50", "0");
  EnterSeriesCapacitor("25");
  auto* bar = Get<QScrollBar>("ScrollBar1");
  enum How { Click, Trigger };
  const struct {
    How how;
    int what;  // QStyle::SubControl or QAbstractSlider::SliderAction
    int position;
    const char* frequency;
    const char* series;
    const char* swr;
  } steps[] = {
      {Click, QStyle::SC_ScrollBarAddLine, 101, "101.0", "50.00 -63.03 j ohm (Cs=25.00 pF)", "3.28"},
      // Back at Fo the frequency has two decimals, unlike the reset's "100".
      {Click, QStyle::SC_ScrollBarSubLine, 100, "100.00", "50.00 -63.66 j ohm (Cs=25.00 pF)", "3.32"},
      {Click, QStyle::SC_ScrollBarAddPage, 110, "110.0", "50.00 -57.87 j ohm (Cs=25.00 pF)", "3.01"},
      {Trigger, QAbstractSlider::SliderSingleStepAdd, 111, "111.0", "50.00 -57.35 j ohm (Cs=25.00 pF)",
       "2.98"},
      {Trigger, QAbstractSlider::SliderPageStepAdd, 121, "121.0", "50.00 -52.61 j ohm (Cs=25.00 pF)", "2.74"},
      {Trigger, QAbstractSlider::SliderToMaximum, 500, "500.0", "50.00 -12.73 j ohm (Cs=25.00 pF)", "1.29"},
      {Trigger, QAbstractSlider::SliderToMinimum, 20, "20.00", "50.00 -318.3 j ohm (Cs=25.00 pF)", "42.5"},
      {Click, QStyle::SC_ScrollBarAddLine, 21, "21.00", "50.00 -303.2 j ohm (Cs=25.00 pF)", "38.7"},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.frequency);
    if (s.how == Click)
      ClickBar(static_cast<QStyle::SubControl>(s.what));
    else
      bar->triggerAction(static_cast<QAbstractSlider::SliderAction>(s.what));
    EXPECT_EQ(bar->value(), s.position);
    EXPECT_EQ(Row("FreqText"), s.frequency);
    EXPECT_EQ(Row("Edit5"), s.series);
    EXPECT_EQ(Row("SWRedit"), s.swr);
  }
}

// A drag of the thumb sets the frequency and evaluates at every move.
TEST_F(FormEvaluation, DraggingTheBarFollowsTheThumb) {
  EnterLoad("50", "0");
  EnterSeriesCapacitor("25");
  auto* bar = Get<QScrollBar>("ScrollBar1");
  const QRect thumb = BarPart(QStyle::SC_ScrollBarSlider);
  ASSERT_FALSE(thumb.isEmpty());
  QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, thumb.center());
  QStringList seen;
  int last = bar->sliderPosition();
  for (int dx = 4; dx <= 20; dx += 4) {
    QTest::mouseMove(bar, thumb.center() + QPoint(dx, 0));
    const int position = bar->sliderPosition();
    EXPECT_GT(position, last);
    last = position;
    // Fo is 100 MHz: the position is the frequency, with one decimal above 100.
    EXPECT_EQ(Row("FreqText"), std::to_string(position) + ".0");
    seen << Get<QLineEdit>("Edit5")->text();
  }
  QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, thumb.center() + QPoint(20, 0));
  EXPECT_EQ(bar->value(), last);
  EXPECT_EQ(Row("FreqText"), std::to_string(last) + ".0");
  seen.removeDuplicates();
  EXPECT_EQ(seen.size(), 5) << Text(seen);
}

// ---- Failures ----

// At 0 MHz the capacitor's reactance is beyond the range of a stored real:
// the platform's message, once, and the window goes on.
TEST_F(FormEvaluation, OverflowIsReportedOnceAndTheWindowGoesOn) {
  EnterSeriesCapacitor("25");
  EnterFrequency("0", true);
  ASSERT_EQ(MessageBoxes(), 1);
  EXPECT_EQ(answer.Last().icon, QMessageBox::Critical);
  EXPECT_EQ(Text(answer.Last().text), "Floating point overflow.");
  EXPECT_EQ(Row("FreqText"), "0");

  EnterFrequency("100");
  EXPECT_EQ(Row("Edit5"), "0.000 -63.66 j ohm (Cs=25.00 pF)");
  EXPECT_EQ(MessageBoxes(), 1);
}

// Every repaint of that design fails the same way. The user has seen the
// message once already and must not get it again for each repaint; any box
// beyond the one expected fails the answerer too.
TEST_F(FormEvaluation, FailingRepaintsShowNoChainOfMessages) {
  EnterSeriesCapacitor("25");
  EnterFrequency("0", true);
  ASSERT_EQ(MessageBoxes(), 1);

  // The ways the window gets exposed again, each checked to have run the
  // repaint: the repaint draws the load's marker again (on the grid it puts
  // back first), wiping a dot put beside it.
  const QPoint besideTheLoad = PixelOf(0, 0) + QPoint(0, -5);
  constexpr QRgb kDot = 0xFF123456;
  const struct {
    const char* what;
    std::function<void(TForm1*)> expose;
  } repaints[] = {
      {"hidden and shown",
       [](TForm1* f) {
         f->hide();
         f->show();
       }},
      {"minimized and restored",
       [](TForm1* f) {
         f->showMinimized();
         QCoreApplication::processEvents();
         f->showMaximized();
       }},
      {"restored and maximized",
       [](TForm1* f) {
         f->showNormal();
         QCoreApplication::processEvents();
         f->showMaximized();
       }},
      {"hidden and shown again",
       [](TForm1* f) {
         f->hide();
         f->show();
       }},
  };
  for (const auto& r : repaints) {
    SCOPED_TRACE(r.what);
    const int before = MessageBoxes();
    Get<PaintBox>("SmithPbox")->image().setPixel(besideTheLoad, kDot);
    r.expose(form);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    Settle();
    EXPECT_NE(ChartPixel(besideTheLoad), kDot & 0xFFFFFFu) << "no repaint ran";
    // Updates of the widgets only show their images again.
    Get<PaintBox>("SmithPbox")->update();
    form->update();
    Settle();
    EXPECT_EQ(MessageBoxes(), before) << "the repaint reported the overflow again";
  }
  EXPECT_TRUE(form->isVisible());
}

}  // namespace
