// The chart exported from a window on a screen of device pixel ratio 2: as
// shown it has the screen's device pixels, and for print twice the logical
// ones, drawn afresh, which there is the same picture.
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QWindow>

#include "app/DesktopParts.h"
#include "app/ExportChart.h"
#include "app/support/FormFixture.h"
#include "hidpi/Screens.h"
#include "platform/qt/PaintBox.h"

namespace {

using chartexport::Format;

class ExportRatio : public FormFixture {
 protected:
  QImage Exported(Format format) {
    const QString path = folder.filePath(QStringLiteral("kaart.png"));
    form->desktop().exporter().Export(QFile::encodeName(path).toStdString(), format);
    return QImage(path).convertToFormat(QImage::Format_RGB32);
  }
  QTemporaryDir folder;
};

TEST_F(ExportRatio, AsShownHasTheScreensDevicePixels) {
  ASSERT_EQ(form->windowHandle()->screen(), ScreenOf(TestScreen::Sharp));
  const QImage shown = Get<PaintBox>("SmithPbox")->image().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(Text(shown.size()), "1104 x 1104");
  const QImage asShown = Exported(Format::kPngAsShown);
  EXPECT_EQ(Text(asShown.size()), "1104 x 1104");
  EXPECT_TRUE(asShown == shown);
  EXPECT_TRUE(Exported(Format::kPngForPrint) == shown) << "ratio 2 drawn afresh is what the screen shows";
}

}  // namespace
