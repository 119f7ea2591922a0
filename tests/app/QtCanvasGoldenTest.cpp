#include <gtest/gtest.h>

#include <QImage>

#include "app/support/FormFixture.h"
#include "platform/qt/PaintBox.h"
#include "platform/qt/QtCanvas.h"
#include "support/CanvasFigures.h"
#include "support/StartPictures.h"

namespace {

QImage Figures(void (*draw)(Canvas&)) {
  QImage image(kFigureSide, kFigureSide, QImage::Format_RGB32);
  image.fill(Qt::white);
  QImageCanvas canvas(&image);
  draw(canvas);
  return image;
}

// At a device pixel ratio of 1 the canvas draws exactly the pixels it drew
// before it learnt other ratios: these checksums were taken from that
// version. The texts depend on the fonts scripts/ensure-packages installs
// ("Arial" is Liberation Sans there).
TEST(QtCanvasGolden, RatioOneDrawsTheSamePixelsAsEver) {
  const std::uint64_t shapes = PictureChecksum(Figures(DrawShapeFigures));
  const std::uint64_t texts = PictureChecksum(Figures(DrawTextFigures));
  EXPECT_EQ(shapes, 0x56d580c798596720ull);
  EXPECT_EQ(texts, 0x5ff1ac441e52a4c8ull);
}

// The same for the window's chart and two tiles after the start-up reset, with
// the point as decimal separator (the test environment's C locale).
class FormGolden : public FormFixture {};

TEST_F(FormGolden, RatioOneChartAndTilesAreTheSamePixelsAsEver) {
  const QImage chart = Get<PaintBox>("SmithPbox")->image();
  ASSERT_EQ(Text(chart.size()), "552 x 552");
  EXPECT_EQ(PictureChecksum(chart), kStartChartChecksum);
  EXPECT_EQ(PictureChecksum(Get<PaintBox>("ZlBox")->image()), kStartLoadTileChecksum);
  EXPECT_EQ(PictureChecksum(Get<PaintBox>("ZinBox")->image()), kStartInputTileChecksum);
}

}  // namespace
