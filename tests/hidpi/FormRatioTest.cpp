// The real window on a screen of device pixel ratio 2: the same layout and
// geometry in logical pixels, the chart and the tiles at the device
// resolution, and exactly the ratio-1 pictures after a move to a screen of
// ratio 1.
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWindow>
#include <set>

#include "app/support/CanvasFigures.h"
#include "app/support/FormFixture.h"
#include "app/support/StartPictures.h"
#include "hidpi/Screens.h"
#include "platform/qt/PaintBox.h"

namespace {

class FormRatio : public FormFixture {
 protected:
  PaintBox* Box(const char* name) { return Get<PaintBox>(name); }
  void MoveTo(TestScreen which) {
    form->windowHandle()->setScreen(ScreenOf(which));
    QTest::qWait(20);
    Settle();
  }
  // The share of the 2 x 2 device blocks holding magenta that are not of
  // one colour: 0 for a picture drawn at half the resolution and doubled.
  double MixedMagentaBlocks(const QImage& image) {
    int magenta = 0, mixed = 0;
    for (int y = 0; y + 1 < image.height(); y += 2)
      for (int x = 0; x + 1 < image.width(); x += 2) {
        std::set<Color> block;
        bool any = false;
        for (int k = 0; k < 4; ++k) {
          const Color c = image.pixel(x + k % 2, y + k / 2) & 0xFFFFFFu;
          block.insert(c);
          any = any || ((c >> 16) > 0xC0 && (c & 0xFF) > 0xC0 && ((c >> 8) & 0xFF) < 0x80);
        }
        magenta += any;
        mixed += any && block.size() > 1;
      }
    return magenta > 0 ? double(mixed) / magenta : 0;
  }
};

TEST_F(FormRatio, ChartAndTilesHaveTheDevicePixelsInTheSameLayout) {
  ASSERT_EQ(form->windowHandle()->screen(), ScreenOf(TestScreen::Sharp));
  PaintBox* chart = Box("SmithPbox");
  EXPECT_EQ(Text(chart->geometry()), "0, 0, 552 x 552");
  EXPECT_EQ(Text(chart->imageSize()), "552 x 552");
  EXPECT_EQ(Text(chart->image().size()), "1104 x 1104");
  EXPECT_GT(MixedMagentaBlocks(chart->image()), 0.5);
  for (const char* tile : {"ZlBox", "ZinBox", "PaintBox1"}) {
    SCOPED_TRACE(tile);
    EXPECT_EQ(Box(tile)->image().size(), 2 * Box(tile)->size());
  }
  // The tile strip's rails stand on rows 23 and 71 of every tile.
  for (int y : {23, 71}) EXPECT_EQ(Box("PaintBox1")->canvas().PixelAt(20, y), clBlue) << y;
  EXPECT_EQ(Box("PaintBox1")->canvas().PixelAt(20, 24), clWhite);
}

// The chart's geometry stays logical: the mouse at the centre of the
// 552-pixel box reads the match, as at ratio 1.
TEST_F(FormRatio, MouseReadoutUsesLogicalPixels) {
  QWidget* chart = Box("SmithPbox");
  const QPoint centre(276, 276);
  QMouseEvent move(QEvent::MouseMove, centre, chart->mapToGlobal(centre), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(chart, &move);
  EXPECT_EQ(Text(Get<QLineEdit>("MuisPosEdit")->text()), "50.00 +0 j ohm");
  EXPECT_EQ(Text(Get<QLineEdit>("RhoEdit")->text()), "0.00  hoek: 0 graden");
}

// A resize lays the window out in logical pixels and gives the chart box an
// image of the new size in device pixels; one that keeps the chart's size
// leaves the chart as it is.
TEST_F(FormRatio, ResizesFollowTheLogicalLayout) {
  PaintBox* chart = Box("SmithPbox");
  form->resize(900, 560);
  Settle();
  const int side = chart->width();
  ASSERT_EQ(side, chart->height());
  EXPECT_LT(side, 552);
  EXPECT_EQ(Text(chart->imageSize()), Text(QSize(side, side)));
  EXPECT_EQ(Text(chart->image().size()), Text(QSize(2 * side, 2 * side)));

  chart->image().setPixel(1, 1, 0x123456);  // a mark that a redraw would cover
  form->resize(950, 560);                   // wider: the chart is as high as before
  Settle();
  EXPECT_EQ(chart->width(), side);
  EXPECT_EQ(chart->image().pixel(1, 1) & 0xFFFFFFu, 0x123456u);
}

TEST_F(FormRatio, MovesBetweenScreensRedrawAtTheNewRatio) {
  MoveTo(TestScreen::Plain);
  EXPECT_EQ(Box("SmithPbox")->image().devicePixelRatio(), 1);
  EXPECT_EQ(PictureChecksum(Box("SmithPbox")->image()), kStartChartChecksum);
  EXPECT_EQ(PictureChecksum(Box("ZlBox")->image()), kStartLoadTileChecksum);
  EXPECT_EQ(PictureChecksum(Box("ZinBox")->image()), kStartInputTileChecksum);

  MoveTo(TestScreen::Sharp);
  EXPECT_EQ(Text(Box("SmithPbox")->image().size()), "1104 x 1104");
  EXPECT_GT(MixedMagentaBlocks(Box("SmithPbox")->image()), 0.5);

  MoveTo(TestScreen::Fractional);
  EXPECT_EQ(Text(Box("SmithPbox")->image().size()), "828 x 828");
  EXPECT_EQ(Text(Box("SmithPbox")->imageSize()), "552 x 552");
  EXPECT_GT(MixedMagentaBlocks(Box("SmithPbox")->image()), 0.5);
}

}  // namespace
