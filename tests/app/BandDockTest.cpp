// The band view in its dock: beside the panel in the width the chart and the
// schematic leave on a wide screen, floating above the main window on a
// narrow one, and where the user put it last.
#include <QDockWidget>
#include <QGroupBox>
#include <QScreen>
#include <QWindow>

#include "app/WindowLayout.h"
#include "app/support/BandFixture.h"
#include "app/support/ChartPixels.h"
#include "platform/qt/PaintBox.h"

namespace {

class BandDockTest : public BandFixture {
 protected:
  QDockWidget* Dock() { return Get<QDockWidget>("BandDock"); }
  QWidget* Client() { return form->centralWidget(); }
  // The window laid out on a screen of this size, as the reset does it.
  void LayOutOn(const QSize& screen) {
    form->LayOutWindowIn(QRect(QPoint(0, 0), screen));
    for (int i = 0; i < 3; ++i) Settle();
  }
  int Separator() { return form->DockSeparator(); }
  // The chart as large as the client area is high, drawn whole, and the
  // panel touching it.
  void ExpectChartAtFullHeightAndPanelBesideIt() {
    auto* box = Get<PaintBox>("SmithPbox");
    const QRect chart = box->geometry();
    EXPECT_EQ(Text(chart), Text(QRect(0, 0, Client()->height(), Client()->height())));
    EXPECT_EQ(Get<QGroupBox>("Schema")->x(), chart.right() + 1);
    const ChartGeometry& drawn = M().Chart();
    EXPECT_EQ(drawn.centerX, chart.width() / 2);
    EXPECT_EQ(MagentaShare(box->image(), QPointF(drawn.centerX, drawn.centerY), drawn.radius), 1.0);
  }
  void CloseDock() {
    Dock()->close();
    Settle();
  }
};

TEST_F(BandDockTest, DocksBesideThePanelInTheWidthLeftOnAWideScreen) {
  for (const QSize screen : {QSize(1920, 1080), QSize(3840, 2160), QSize(1920, 1080)}) {
    SCOPED_TRACE(Text(screen));
    LayOutOn(screen);
    BandWindow* w = OpenBandWindow();
    ASSERT_NE(w, nullptr);
    QDockWidget* dock = Dock();
    EXPECT_EQ(dock->widget(), w);
    EXPECT_FALSE(dock->isFloating());
    EXPECT_EQ(form->dockWidgetArea(dock), Qt::RightDockWidgetArea);
    EXPECT_EQ(Text(dock->windowTitle()), "Frequentieverloop");
    ExpectChartAtFullHeightAndPanelBesideIt();
    EXPECT_EQ(Client()->width(), FormWidth(Client()->height()));
    // The dock has the rest of the window.
    EXPECT_EQ(dock->x(), Client()->width() + Separator());
    EXPECT_EQ(dock->geometry().right(), form->width() - 1);
    EXPECT_EQ(dock->height(), Client()->height());
    EXPECT_EQ(dock->width(), BandDockWidth({form->width(), Client()->height()}, Separator()));
  }
  // Closed, it leaves the form the whole window again, the panel still
  // beside the chart.
  CloseDock();
  EXPECT_FALSE(Get<QWidget>("BandWindow")->isVisible());
  EXPECT_EQ(Client()->width(), form->width());
  ExpectChartAtFullHeightAndPanelBesideIt();
}

// Where the chart and the schematic take the window, the window looks as it
// did without the view, and the view floats, kept above the main window.
TEST_F(BandDockTest, FloatsAboveTheMainWindowOnANarrowScreen) {
  for (const QSize screen : {QSize(1280, 1024), QSize(1366, 768), QSize(1024, 768)}) {
    SCOPED_TRACE(Text(screen));
    LayOutOn(screen);
    const QRect chart = Get<PaintBox>("SmithPbox")->geometry();
    const QRect schema = Get<QGroupBox>("Schema")->geometry();
    BandWindow* w = OpenBandWindow();
    ASSERT_NE(w, nullptr);
    QDockWidget* dock = Dock();
    EXPECT_TRUE(dock->isFloating());
    EXPECT_TRUE(dock->isWindow());
    ASSERT_NE(dock->windowHandle(), nullptr);
    EXPECT_EQ(dock->windowHandle()->transientParent(), form->windowHandle()) << "kept above the main window";
    for (int i = 0; i < 3; ++i) Settle();
    EXPECT_EQ(Text(Get<PaintBox>("SmithPbox")->geometry()), Text(chart));
    EXPECT_EQ(Text(Get<QGroupBox>("Schema")->geometry()), Text(schema));
    EXPECT_EQ(Client()->width(), form->width());
    CloseDock();
  }
}

// The view docked follows the design, closes and opens again as the floating
// window did.
TEST_F(BandDockTest, TheDockedViewFollowsTheDesignAndClosesAndOpens) {
  LayOutOn({1920, 1080});
  BandWindow* w = OpenBandWindow();
  ASSERT_NE(w, nullptr);
  ASSERT_FALSE(Dock()->isFloating());
  SetDesign("25", "-50", {{5, "0.1194"}});
  const std::size_t samples = w->Plot->Samples().size();
  EXPECT_EQ(samples, 201u);
  const double swr = w->Plot->Samples()[100].swr;
  TypeInto(w->BandPoints->findChild<QLineEdit*>(), QStringLiteral("11"));
  Settle();
  EXPECT_EQ(w->Plot->Samples().size(), 11u);
  CloseDock();
  SetDesign("50", "0", {});
  Item("Frequentieverloop1")->trigger();
  Settle();
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(Dock()->isFloating());
  EXPECT_EQ(form->findChildren<QDockWidget*>(QStringLiteral("BandDock")).size(), 1);
  ASSERT_EQ(w->Plot->Samples().size(), 11u) << "the band kept";
  EXPECT_NE(w->Plot->Samples()[5].swr, swr) << "the design changed while it was closed";
}

// The user's choice counts: floated, it floats at its place next time;
// docked again, it docks. Floating because the window had no room is no
// choice of the user's.
TEST_F(BandDockTest, OpensWhereTheUserPutItLast) {
  LayOutOn({1280, 1024});
  ASSERT_NE(OpenBandWindow(), nullptr);
  ASSERT_TRUE(Dock()->isFloating());
  CloseDock();
  LayOutOn({1920, 1080});
  ASSERT_NE(OpenBandWindow(), nullptr);
  EXPECT_FALSE(Dock()->isFloating()) << "floating for want of room is not remembered";

  Dock()->setFloating(true);  // as its float button does
  Settle();
  const QRect place(120, 80, 700, 500);
  Dock()->setGeometry(place);
  CloseDock();
  ASSERT_NE(OpenBandWindow(), nullptr);
  EXPECT_TRUE(Dock()->isFloating());
  EXPECT_EQ(Text(Dock()->geometry()), Text(place));

  // (On the test screen, narrower than the window, it floats again at once:
  // the window is laid out anew before it opens.)
  Dock()->setFloating(false);
  Settle();
  CloseDock();
  LayOutOn({1920, 1080});
  ASSERT_NE(OpenBandWindow(), nullptr);
  EXPECT_FALSE(Dock()->isFloating());
}

// Docked into a window on a screen too narrow for the smallest form and the
// view side by side, the window would have to grow beyond the screen: the
// view floats again. (The test screen is 800 pixels wide.)
TEST_F(BandDockTest, DockedWhereTheScreenHasNoRoomItFloatsAgain) {
  const QRect screen = form->screen()->availableGeometry();
  ASSERT_LT(screen.width(), 1000);
  LayOutOn(screen.size());
  ASSERT_NE(OpenBandWindow(), nullptr);
  ASSERT_TRUE(Dock()->isFloating());
  Dock()->setFloating(false);  // as the user docks it
  for (int i = 0; i < 3; ++i) Settle();
  EXPECT_TRUE(Dock()->isFloating());
  EXPECT_TRUE(Dock()->isVisible());
  EXPECT_LE(form->frameGeometry().width(), screen.width());
}

}  // namespace
