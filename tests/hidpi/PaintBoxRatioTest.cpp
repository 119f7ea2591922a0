// A paint box on screens of device pixel ratio 2: its image has the device
// pixels, its canvas and its owner the logical ones, and a move to a screen
// of another ratio makes the image anew.
#include <gtest/gtest.h>

#include <QPixmap>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "app/support/QtText.h"
#include "hidpi/Screens.h"
#include "platform/qt/PaintBox.h"

namespace {

class PaintBoxRatio : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(ScreenOf(TestScreen::Sharp), nullptr);
    ASSERT_EQ(ScreenOf(TestScreen::Sharp)->devicePixelRatio(), 2);
    window.resize(300, 200);
    box = new PaintBox(&window);
    box->setGeometry(10, 10, 120, 80);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  // Moves the window to the screen and lets the events of the move run.
  void MoveTo(TestScreen which) {
    window.windowHandle()->setScreen(ScreenOf(which));
    QTest::qWait(20);
  }
  QWidget window;
  PaintBox* box = nullptr;
};

TEST_F(PaintBoxRatio, ImageHasTheDevicePixelsAndTheScreenShowsThem) {
  EXPECT_EQ(Text(box->image().size()), "240 x 160");
  EXPECT_EQ(box->image().devicePixelRatio(), 2);
  EXPECT_EQ(Text(box->imageSize()), "120 x 80");
  EXPECT_EQ(box->canvas().Width(), 120);
  EXPECT_EQ(box->canvas().Height(), 80);

  box->canvas().Pen.Color = clBlue;
  box->canvas().MoveTo(0, 40);
  box->canvas().LineTo(120, 40);
  QTest::qWait(20);
  const QImage shown = box->grab().toImage();
  ASSERT_EQ(Text(shown.size()), "240 x 160");
  for (int y : {79, 82}) EXPECT_EQ(shown.pixel(120, y) & 0xFFFFFFu, clWhite) << y;
  for (int y : {80, 81}) EXPECT_EQ(shown.pixel(120, y) & 0xFFFFFFu, clBlue) << y;
  EXPECT_EQ(box->canvas().PixelAt(60, 40), clBlue);
  EXPECT_EQ(box->canvas().PixelAt(60, 41), clWhite);
}

TEST_F(PaintBoxRatio, ResizeKeepsThePictureInLogicalPixels) {
  box->canvas().Brush.SetColor(clRed);
  box->canvas().FillRect(0, 0, 120, 80);
  box->resize(200, 150);
  EXPECT_EQ(Text(box->image().size()), "400 x 300");
  EXPECT_EQ(box->canvas().PixelAt(119, 79), clRed);
  EXPECT_EQ(box->canvas().PixelAt(120, 79), clWhite);
  EXPECT_EQ(box->canvas().PixelAt(5, 149), clWhite);
  box->canvas().FillRect(190, 140, 200, 150);
  EXPECT_EQ(box->canvas().PixelAt(199, 149), clRed);
  EXPECT_EQ(box->image().pixel(399, 299) & 0xFFFFFFu, clRed);
}

// The owner draws again when told; until then the old picture shows, scaled.
TEST_F(PaintBoxRatio, MovingToAScreenOfAnotherRatioMakesTheImageAnew) {
  QSignalSpy remade(box, &PaintBox::pixelRatioChanged);
  box->canvas().Brush.SetColor(clRed);
  box->canvas().FillRect(20, 20, 60, 50);

  MoveTo(TestScreen::Plain);
  EXPECT_EQ(remade.count(), 1);
  EXPECT_EQ(box->image().devicePixelRatio(), 1);
  EXPECT_EQ(Text(box->image().size()), "120 x 80");
  EXPECT_EQ(box->canvas().PixelAt(40, 35), clRed);
  EXPECT_EQ(box->canvas().PixelAt(10, 10), clWhite);
  box->canvas().Pen.Color = clBlue;
  box->canvas().MoveTo(0, 5);
  box->canvas().LineTo(120, 5);
  EXPECT_EQ(box->image().pixel(60, 5) & 0xFFFFFFu, clBlue);

  MoveTo(TestScreen::Sharp);
  EXPECT_EQ(remade.count(), 2);
  EXPECT_EQ(box->image().devicePixelRatio(), 2);
  EXPECT_EQ(Text(box->image().size()), "240 x 160");
  EXPECT_EQ(box->canvas().PixelAt(40, 35), clRed);

  // Another screen of the same ratio needs no new picture.
  MoveTo(TestScreen::AlsoSharp);
  EXPECT_EQ(remade.count(), 2);
  EXPECT_EQ(box->canvas().PixelAt(40, 35), clRed);

  // A fractional ratio: device pixels rounded up, logical size kept.
  MoveTo(TestScreen::Fractional);
  EXPECT_EQ(remade.count(), 3);
  EXPECT_EQ(Text(box->image().size()), "180 x 120");
  EXPECT_EQ(Text(box->imageSize()), "120 x 80");
  box->canvas().Brush.SetColor(clBlue);
  box->canvas().FillRect(0, 0, 120, 80);
  EXPECT_EQ(box->canvas().PixelAt(119, 79), clBlue);
  QTest::qWait(20);
  const QImage shown = box->grab().toImage();
  EXPECT_EQ(shown.pixel(shown.width() - 1, shown.height() - 1) & 0xFFFFFFu, clBlue);
}

}  // namespace
