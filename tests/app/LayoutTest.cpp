// The window sized to the screen and the chart box made the largest square
// beside the schematic.
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QWindow>

#include "app/WindowLayout.h"
#include "app/support/ChartPixels.h"
#include "app/support/FormFixture.h"
#include "platform/qt/PaintBox.h"

namespace {

TEST(ChartBoxSize, LargestSquareBesideTheSchematic) {
  const struct {
    QSize client;
    QSize chart;
    const char* why;
  } rows[] = {
      {{1000, 500}, {500, 500}, "wide: the height decides"},
      {{700, 900}, {456, 456}, "tall: the width beside the schematic decides"},
      {{744, 500}, {500, 500}, "both sides equal"},
      {{792, 554}, {548, 548}, "the design size"},
      {{245, 300}, {1, 1}, "one column left"},
      {{244, 300}, {0, 0}, "no room beside the schematic"},
      {{100, 300}, {0, 0}, "narrower than the schematic: no negative size"},
      {{800, 0}, {0, 0}, "no height"},
  };
  for (const auto& row : rows) EXPECT_EQ(Text(ChartBoxSize(row.client)), Text(row.chart)) << row.why;
}

TEST(PanelPlace, AlongTheBottomOfTheSchematicRightBesideTheChart) {
  EXPECT_EQ(Text(PanelPlace({244, 554})), Text(QRect(2, 295, 240, 257)));
  EXPECT_EQ(Text(PanelPlace({244, 1000})), Text(QRect(2, 741, 240, 257)));
  EXPECT_EQ(Text(SchemaPlace({1280, 1100})), Text(QRect(1036, 0, 244, 1100))) << "narrow: at the right edge";
  EXPECT_EQ(Text(SchemaPlace({1280, 700})), Text(QRect(700, 0, 244, 700))) << "wide: beside the chart";
  // 1280 x 1024 under a menu bar of 19: 31 pixels to spare stay where they always were.
  EXPECT_EQ(Text(SchemaPlace({1280, 1005})), Text(QRect(1036, 0, 244, 1005))) << "the usual shape";
  EXPECT_EQ(Text(SchemaPlace({1280, 1280 - 244 - kNarrowSpare + 1})), Text(QRect(1036, 0, 244, 973)))
      << "just too little to spare";
  EXPECT_EQ(Text(SchemaPlace({1280, 1280 - 244 - kNarrowSpare})), Text(QRect(972, 0, 244, 972)))
      << "enough to spare: beside the chart";
  EXPECT_EQ(Text(SchemaPlace({100, 300})), Text(QRect(0, 0, 244, 300))) << "no chart: not off the left";
}

// The band view beside the form takes what the chart at full height and the
// schematic leave of the window below the menu bar.
TEST(BandDockWidth, TheWidthTheChartAndTheSchematicLeave) {
  constexpr int kSeparator = 6;
  constexpr int kMinimum = 560;
  const struct {
    QSize client;
    int dock;
    bool fits;
    const char* why;
  } rows[] = {
      {{1024, 746}, 28, false, "1024 x 768: no room, it floats"},
      {{1366, 746}, 370, false, "1366 x 768: less than the view's smallest width"},
      {{1280, 1002}, 28, false, "1280 x 1024: the shape the layout rule was made for"},
      {{1280, 1100}, 0, false, "taller: the chart takes the whole width beside the schematic"},
      {{1920, 1058}, 612, true, "1920 x 1080"},
      {{3840, 2138}, 1452, true, "3840 x 2160: half the window"},
      {{1360, 550}, 560, true, "just the smallest width"},
      {{1359, 550}, 559, false, "one pixel less"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(BandDockWidth(row.client, kSeparator), row.dock) << row.why;
    EXPECT_EQ(BandDockFits(row.client, kSeparator, kMinimum), row.fits) << row.why;
    EXPECT_EQ(FormWidth(row.client.height()), row.client.height() + 244) << row.why;
  }
  EXPECT_FALSE(BandDockFits({244, 0}, 0, 0)) << "no width at all is no room";
}

TEST(FloatingBandPlace, TheLowerLeftCornerOfTheScreenOverTheChart) {
  const struct {
    QRect available;
    int chart;
    QRect place;
    const char* why;
  } rows[] = {
      {{0, 0, 1280, 1024}, 1002, {0, 439, 762, 585}, "over the chart's corner"},
      {{100, 20, 1024, 700}, 780, {100, 135, 762, 585}, "an area that does not start at the corner"},
      {{0, 0, 1366, 768}, 719, {0, 183, 719, 585}, "no wider than the chart: the panel stays free"},
      {{0, 0, 640, 480}, 900, {0, 0, 640, 480}, "no larger than the screen"},
  };
  for (const auto& row : rows)
    EXPECT_EQ(Text(FloatingBandPlace(row.available, {762, 585}, row.chart)), Text(row.place)) << row.why;
}

class WindowLayout : public FormFixture {
 protected:
  // The client area as the main window's own layout gives it.
  QSize Client() {
    QCoreApplication::processEvents();
    return form->centralWidget()->size();
  }
  PaintBox* Chart() { return Get<PaintBox>("SmithPbox"); }
};

TEST_F(WindowLayout, FillsTheAvailableAreaForBothAspectRatios) {
  const QRect areas[] = {{0, 0, 1400, 640}, {0, 0, 760, 1000}, {50, 30, 1024, 700}};
  for (const QRect& area : areas) {
    SCOPED_TRACE(area.width() * 10000 + area.height());
    form->LayOutWindowIn(area);
    EXPECT_EQ(Text(form->frameGeometry()), Text(area)) << "not a pixel off the screen";
    const QSize frame = form->frameGeometry().size() - form->geometry().size();
    const QSize client = Client();
    EXPECT_EQ(Text(client), Text(area.size() - frame - QSize(0, form->menuBar()->height())));
    const int side = std::min(client.width() - 244, client.height());
    EXPECT_EQ(Text(Chart()->geometry()), Text(QRect(0, 0, side, side)));
    EXPECT_EQ(form->ChartCanvas().Width(), side);
    EXPECT_EQ(form->ChartCanvas().Height(), side);
    EXPECT_EQ(Text(Get<QGroupBox>("Schema")->geometry()), Text(QRect(side, 0, 244, client.height())));
    EXPECT_EQ(Text(Get<QFrame>("Panel1")->geometry()), Text(QRect(2, client.height() - 259, 240, 257)));
  }
}

// The reset lays the window out on the screen it is on.
TEST_F(WindowLayout, ResetUsesTheScreensAvailableArea) {
  const QRect available = form->screen()->availableGeometry();
  form->resize(500, 400);
  Get<QAction>("Nieuw1")->trigger();
  EXPECT_EQ(Text(form->frameGeometry().size()), Text(available.size()));
  const QSize client = Client();
  EXPECT_EQ(Chart()->width(), std::min(client.width() - 244, client.height()));
  EXPECT_EQ(Chart()->width(), Chart()->height());
}

// Every resize runs the layout rule of the reset again and draws the chart at
// its new size; the design stays as it was.
TEST_F(WindowLayout, EveryResizeLaysTheWindowOutAgain) {
  answer.Type("25").Type("-50");
  QTest::mouseClick(Get<QWidget>("ZlBox"), Qt::LeftButton);
  QTest::mouseClick(Get<QWidget>("PaintBox1"), Qt::LeftButton);
  Settle();
  form->RepaintNow();
  const auto design = [this] {
    QStringList texts;
    for (const char* name :
         {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "SWRedit", "FoEdit", "FreqText", "ZnEdit"})
      texts << Get<QLineEdit>(name)->text();
    const Design& m = form->presenter().CurrentDesign();
    texts << QString::number(m.Kind(1)) << QString::number(double(m.Value(1)))
          << QString::number(double(m.loadIm)) << form->windowTitle();
    return Text(texts);
  };
  const std::string before = design();
  ASSERT_NE(before.find("25 -50 j ohm"), std::string::npos) << before;

  const QSize sizes[] = {{1000, 650}, {900, 800}, {600, 700}, {1200, 500}, {1000, 650}};
  for (const QSize& size : sizes) {
    SCOPED_TRACE(size.width() * 10000 + size.height());
    form->resize(size);
    Settle();
    const QSize client = Client();
    const int side = std::min(client.width() - 244, client.height());
    EXPECT_EQ(Text(Chart()->geometry()), Text(QRect(0, 0, side, side)));
    EXPECT_EQ(form->ChartCanvas().Width(), side);
    EXPECT_EQ(Text(Get<QGroupBox>("Schema")->geometry()), Text(QRect(side, 0, 244, client.height())));
    EXPECT_EQ(Get<QFrame>("Panel1")->y(), client.height() - 259);
    // Drawn again at the new size.
    EXPECT_EQ(form->presenter().Chart().centerX, side / 2);
    EXPECT_EQ(form->presenter().Chart().radius, side / 2 - qRound(15 * side / 400.0));
    EXPECT_EQ(design(), before);
  }
}

// The window's layout may give the chart box a size between two repaints and
// take it back (a dock shown beside the form is sized after it is shown):
// the chart is drawn whole at the size it comes back to.
TEST_F(WindowLayout, AChartBoxShrunkAndGrownBackBeforeARepaintIsDrawnWhole) {
  form->resize(1000, 700);
  Settle();
  form->resize(800, 700);
  form->resize(1000, 700);
  Settle();
  const ChartGeometry& chart = form->presenter().Chart();
  EXPECT_EQ(MagentaShare(Chart()->image(), QPointF(chart.centerX, chart.centerY), chart.radius), 1.0);
}

// At 500 x 350 the readout panel covered the schematic and the element
// boxes: the window refuses a size below the one at which nothing overlaps,
// also when the screen is smaller.
TEST_F(WindowLayout, RefusesASizeAtWhichThePanelWouldCoverTheSchematic) {
  for (const bool smallScreen : {false, true}) {
    SCOPED_TRACE(smallScreen ? "laid out on a screen of 500 x 350" : "resized to 500 x 350");
    form->resize(1000, 700);
    Settle();
    if (smallScreen)
      form->LayOutWindowIn({0, 0, 500, 350});
    else
      form->resize(500, 350);
    Settle();
    const QSize smallest = form->size();
    EXPECT_EQ(Text(smallest), Text(form->minimumSize()));
    EXPECT_GT(smallest.height(), 350);
    ASSERT_NE(form->windowHandle(), nullptr);
    EXPECT_EQ(Text(form->windowHandle()->minimumSize()), Text(smallest)) << "a window manager is told";

    const QSize client = Client();
    const QRect schema = Get<QGroupBox>("Schema")->geometry();
    const QRect panel = Get<QFrame>("Panel1")->geometry();
    EXPECT_TRUE(QRect(QPoint(0, 0), client).contains(schema)) << Text(schema) << " in " << Text(client);
    EXPECT_TRUE(QRect(QPoint(0, 0), schema.size()).contains(panel)) << Text(panel);
    EXPECT_FALSE(Chart()->geometry().intersects(schema)) << Text(Chart()->geometry());
    for (const char* name : {"ZinBox", "PaintBox3", "PaintBox2", "PaintBox1", "ZlBox", "ELabel"})
      EXPECT_FALSE(panel.intersects(Get<QWidget>(name)->geometry())) << name << " under the panel";
    EXPECT_EQ(Chart()->width(), client.height()) << "and a chart as large as the height";
    // Small enough for a screen of 640 x 480 logical pixels with a frame.
    EXPECT_LE(smallest.width(), 636);
    EXPECT_LE(smallest.height(), 450);
  }
}

TEST(RestoredFrame, TheDesignSizeCentredOnTheScreenOrTheScreenItself) {
  const struct {
    QRect available;
    QSize decoration;
    QRect frame;
    const char* why;
  } rows[] = {
      {{0, 0, 1280, 1024}, {2, 45}, {243, 212, 794, 599}, "the design size with menu bar and frame, centred"},
      {{50, 30, 1024, 700}, {2, 45}, {165, 80, 794, 599}, "an area that does not start at the corner"},
      {{0, 0, 700, 560}, {2, 45}, {0, 0, 700, 560}, "a small screen: the whole area"},
      {{0, 0, 1000, 500}, {2, 45}, {103, 0, 794, 500}, "too low only"},
  };
  for (const auto& row : rows)
    EXPECT_EQ(Text(RestoredFrame(row.available, row.decoration)), Text(row.frame)) << row.why;
}

// A window not on screen yet is laid out just the same, its chart canvas included.
TEST(HiddenWindowLayout, ChartCanvasTakesTheNewSizeAtOnce) {
  TForm1 form;
  form.LayOutWindowIn({0, 0, 1000, 640});
  const QSize window = form.size();
  EXPECT_EQ(Text(form.frameGeometry().size()), "1000 x 640");
  const int side =
      std::min(window.width() - 244, window.height() - form.menuBar()->heightForWidth(window.width()));
  EXPECT_EQ(form.ChartCanvas().Width(), side);
  EXPECT_EQ(form.ChartCanvas().Height(), side);
}

}  // namespace
