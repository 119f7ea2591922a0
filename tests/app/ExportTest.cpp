// "Exporteren als afbeelding…": the chart as PNG, as shown or at twice the
// resolution, and as an SVG drawing with its texts as text; the dialog
// suggests the schema's name.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include "app/DesktopParts.h"
#include "app/ExportChart.h"
#include "app/support/ChartPixels.h"
#include "app/support/DesignSteps.h"
#include "platform/qt/PaintBox.h"

namespace {

class Export : public SavedExample {
 protected:
  QImage Shown() { return Get<PaintBox>("SmithPbox")->image(); }
  QPointF Centre(double scale) const {
    const ChartGeometry& g = form->presenter().Chart();
    return {(g.centerX + 0.5) * scale, (g.centerY + 0.5) * scale};
  }
  double Radius(double scale) const { return form->presenter().Chart().radius * scale; }
  // Answers the export dialog with the filter at `index` and the name typed.
  void ChooseIn(int index, const QString& name) {
    answer.Do("export as filter " + QString::number(index), [index, name](QWidget* d) {
      auto* dialog = qobject_cast<QFileDialog*>(d);
      auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      types->setCurrentIndex(index);
      emit types->activated(index);
      if (!name.isEmpty()) edit->setText(name);
      QTest::keyClick(edit, Qt::Key_Return);
    });
    Get<QAction>("Exporteren1")->trigger();
    Settle();
  }
};

TEST_F(Export, TheDialogSuggestsTheSchemasNameAndOffersThreeFormats) {
  answer.Cancel();
  Get<QAction>("Exporteren1")->trigger();
  Settle();
  const SeenDialog seen = answer.Last();
  EXPECT_EQ(Text(seen.type), "QFileDialog");
  EXPECT_EQ(seen.acceptMode, QFileDialog::AcceptSave);
  EXPECT_TRUE(seen.options.testFlag(QFileDialog::DontUseNativeDialog));
  EXPECT_EQ(Text(seen.value), Text(folder.filePath("FILTER.png")));
  EXPECT_EQ(Text(seen.filters), Text(chartexport::Filters()));
  EXPECT_EQ(Text(Get<QAction>("Exporteren1")->text()), "&Exporteren als afbeelding…");

  // Another format gives the name its suffix.
  QString renamed;
  answer.Do("pick SVG", [&renamed](QWidget* d) {
    auto* types = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    types->setCurrentIndex(2);
    emit types->activated(2);
    renamed = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
    qobject_cast<QDialog*>(d)->reject();
  });
  Get<QAction>("Exporteren1")->trigger();
  Settle();
  EXPECT_EQ(Text(renamed), "FILTER.svg");
  EXPECT_FALSE(QFile::exists(folder.filePath("FILTER.svg")));
}

// A suffix typed chooses the format whatever filter is selected; a name
// without a known one gets the selected filter's suffix.
TEST_F(Export, TheTypedSuffixChoosesTheFormat) {
  const struct {
    int filter;
    const char* typed;
    const char* written;
    bool svg;
    int scale;  // of a PNG, against the chart as shown
  } rows[] = {
      {0, "kaart.svg", "kaart.svg", true, 0},   {1, "kaart.SVG", "kaart.SVG", true, 0},
      {2, "kaart.png", "kaart.png", false, 1},  {1, "groot.PNG", "groot.PNG", false, 2},
      {2, "tekening", "tekening.svg", true, 0}, {0, "kaart.v2", "kaart.v2.png", false, 1},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.typed);
    ChooseIn(r.filter, QString::fromLatin1(r.typed));
    QFile file(folder.filePath(QString::fromLatin1(r.written)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(bytes.contains("<svg"), r.svg);
    EXPECT_EQ(bytes.startsWith("\x89PNG"), !r.svg);
    if (!r.svg) {
      EXPECT_EQ(Text(QImage::fromData(bytes).size()), Text(Shown().size() * r.scale));
    }
    file.remove();
  }
}

TEST_F(Export, PngAsShownHoldsTheChartsPixels) {
  ChooseIn(0, QString());
  QImage png(folder.filePath("FILTER.png"));
  ASSERT_FALSE(png.isNull());
  EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), Shown().convertToFormat(QImage::Format_RGB32));
}

// Twice the pixels, drawn again rather than scaled: the magenta circles
// where the chart has them.
TEST_F(Export, PngForPrintHasTwiceThePixels) {
  ChooseIn(1, QStringLiteral("groot"));  // the suffix is added
  QImage png(folder.filePath("groot.png"));
  ASSERT_FALSE(png.isNull());
  EXPECT_EQ(Text(png.size()), Text(Shown().size() * 2));
  EXPECT_EQ(MagentaShare(png, Centre(2), Radius(2)), 1.0);
}

TEST_F(Export, SvgIsADrawingWithTextsThatLooksLikeTheChart) {
  ChooseIn(2, QString());
  QFile file(folder.filePath("FILTER.svg"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray svg = file.readAll();
  EXPECT_FALSE(svg.contains("<image")) << "no embedded bitmap";
  for (const char* text : {"Inductief", "Capacitief", "Zin"})
    EXPECT_TRUE(svg.contains(QByteArray(">") + text + "<")) << text << " as a text element";
  EXPECT_GT(svg.count("<text"), 10);

  QSvgRenderer renderer(svg);
  ASSERT_TRUE(renderer.isValid());
  const QImage shown = Shown().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(Text(renderer.viewBox()), Text(QRect(QPoint(0, 0), shown.size())));
  QImage drawn(shown.size(), QImage::Format_RGB32);
  drawn.fill(Qt::white);
  QPainter painter(&drawn);
  renderer.render(&painter);
  painter.end();
  EXPECT_EQ(MagentaShare(drawn, Centre(1), Radius(1)), 1.0);
  // Downscaled 4 x, the drawing and the chart differ only by the smoothing.
  const QSize small = shown.size() / 4;
  const QImage a = drawn.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const QImage b = shown.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  double total = 0;
  int far = 0;
  for (int y = 0; y < small.height(); ++y)
    for (int x = 0; x < small.width(); ++x) {
      const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
      const int d =
          std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue());
      total += d;
      if (d > 150) ++far;
    }
  const double pixels = double(small.width()) * small.height();
  EXPECT_LT(total / pixels, 12.0);
  EXPECT_LT(far / pixels, 0.01);
}

}  // namespace
