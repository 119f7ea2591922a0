// The curves of the chart in an SVG export are drawings, not the screen's
// pixels: each curve one path through its unrounded places, so that the
// drawing enlarged shows no steps. The design: 25 - j50 ohm through a series
// inductor and a parallel capacitor, with the arcs of constant Q and the
// locus over the band shown.
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTransform>
#include <QXmlStreamReader>
#include <cmath>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "app/ExportChart.h"
#include "app/support/BandFixture.h"
#include "chart/ChartItems.h"
#include "platform/qt/PaintBox.h"

namespace {

// A stroked figure of the SVG: its colour and its vertices in the drawing's
// coordinates; a circle has its centre and radius instead.
struct Figure {
  QString stroke;
  std::vector<QPointF> points;
  std::optional<std::pair<QPointF, double>> circle;
};

QTransform MatrixOf(const QString& text) {
  static const QRegularExpression matrix(QStringLiteral("matrix\\(([^)]*)\\)"));
  const QRegularExpressionMatch m = matrix.match(text);
  if (!m.hasMatch()) return {};
  const QStringList v = m.captured(1).split(QLatin1Char(','));
  if (v.size() != 6) return {};
  return {v[0].toDouble(), v[1].toDouble(), v[2].toDouble(),
          v[3].toDouble(), v[4].toDouble(), v[5].toDouble()};
}

// Every path and polyline with the stroke and transformation of its group.
std::vector<Figure> FiguresOf(const QByteArray& svg) {
  static const QRegularExpression number(QStringLiteral("-?[0-9]*\\.?[0-9]+(?:[eE][-+]?[0-9]+)?"));
  std::vector<Figure> figures;
  std::vector<std::pair<QString, QTransform>> groups{{QString(), QTransform()}};
  QXmlStreamReader xml(svg);
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isEndElement() && xml.name() == QLatin1String("g")) groups.pop_back();
    if (!xml.isStartElement()) continue;
    const QXmlStreamAttributes a = xml.attributes();
    if (xml.name() == QLatin1String("g")) {
      const QString stroke = a.hasAttribute(QStringLiteral("stroke"))
                                 ? a.value(QStringLiteral("stroke")).toString()
                                 : groups.back().first;
      groups.emplace_back(stroke, MatrixOf(a.value(QStringLiteral("transform")).toString()));
      continue;
    }
    // A circle, or an ellipse as one of radius -1 unless its radii agree.
    if (xml.name() == QLatin1String("circle") || xml.name() == QLatin1String("ellipse")) {
      const auto value = [&a](const char* name) { return a.value(QLatin1String(name)).toDouble(); };
      const bool circle = xml.name() == QLatin1String("circle");
      const double rx = circle ? value("r") : value("rx"), ry = circle ? rx : value("ry");
      const QTransform& m = groups.back().second;
      figures.push_back({groups.back().first.toLower(),
                         {},
                         std::pair(m.map(QPointF(value("cx"), value("cy"))), (rx + ry) / 2 * m.m11())});
      if (rx != ry) figures.back().circle->second = -1;
      continue;
    }
    const bool path = xml.name() == QLatin1String("path"), polyline = xml.name() == QLatin1String("polyline");
    if (!path && !polyline) continue;
    const QString data = a.value(path ? QStringLiteral("d") : QStringLiteral("points")).toString();
    Figure f{groups.back().first.toLower(), {}, std::nullopt};
    std::vector<double> values;
    for (auto it = number.globalMatch(data); it.hasNext();) values.push_back(it.next().captured().toDouble());
    for (std::size_t i = 0; i + 1 < values.size(); i += 2)
      f.points.push_back(groups.back().second.map(QPointF(values[i], values[i + 1])));
    figures.push_back(std::move(f));
  }
  EXPECT_FALSE(xml.hasError()) << Text(xml.errorString());
  return figures;
}

QString Hex(Color c) { return QStringLiteral("#%1").arg(c, 6, 16, QLatin1Char('0')); }

class ExportCurves : public BandFixture {
 protected:
  void SetUp() override {
    BandFixture::SetUp();
    SetDesign("25", "-50", {{kSeriesInductor, "0.1194"}, {kParallelCapacitor, "31.83"}});
    for (const char* item : {"QBogen", "VerloopOpKaart"}) {
      Item(item)->trigger();
      Settle();
    }
  }

  QByteArray Svg() {
    return chartexport::ChartSvg(M(), Get<PaintBox>("SmithPbox")->imageSize(), QStringLiteral("DejaVu Sans"),
                                 QStringLiteral("Vorlek"));
  }
};

TEST_F(ExportCurves, EachCurveIsOnePathThroughItsUnroundedPlaces) {
  const std::vector<Figure> figures = FiguresOf(Svg());
  std::map<QString, std::vector<const Figure*>> byStroke;
  for (const Figure& f : figures) byStroke[f.stroke].push_back(&f);
  // The two arcs of constant Q; the locus and the two strokes of its arrow.
  const struct {
    Color color;
    std::size_t most;
  } rows[] = {{kQArcColor, 2}, {kLocusColor, 3}};
  for (const auto& r : rows) {
    SCOPED_TRACE(Text(Hex(r.color)));
    const auto& curves = byStroke[Hex(r.color)];
    ASSERT_FALSE(curves.empty());
    EXPECT_LE(curves.size(), r.most);
    std::size_t vertices = 0, whole = 0;
    for (const Figure* f : curves)
      for (const QPointF& p : f->points) {
        ++vertices;
        whole += p.x() == std::round(p.x()) && p.y() == std::round(p.y());
      }
    EXPECT_GT(vertices, 50u) << "the curve's points";
    EXPECT_LT(whole, vertices / 10) << "places on whole pixels";
  }
}

// Every vertex of the arcs of constant Q lies on its true circle, far closer
// than a pixel of the drawing enlarged four times: the enlargement shows no
// step.
TEST_F(ExportCurves, TheArcsOfConstantQLieOnTheirCircles) {
  const ChartGeometry& g = M().Chart();
  const double q = *M().ShownOverlay().items.qArcs;
  const double radius = g.radius * std::sqrt(1 + 1 / (q * q));
  // Pixel centres are at a half past the pixel's coordinate.
  const QPointF above(g.centerX + 0.5, g.centerY + 0.5 + g.radius / q);
  const QPointF below(g.centerX + 0.5, g.centerY + 0.5 - g.radius / q);
  std::size_t checked = 0;
  double worst = 0;
  for (const Figure& f : FiguresOf(Svg())) {
    if (f.stroke != Hex(kQArcColor)) continue;
    for (const QPointF& p : f.points) {
      const double d = std::min(std::fabs(std::hypot(p.x() - above.x(), p.y() - above.y()) - radius),
                                std::fabs(std::hypot(p.x() - below.x(), p.y() - below.y()) - radius));
      worst = std::max(worst, d);
      ++checked;
    }
  }
  EXPECT_GT(checked, 100u);
  EXPECT_LT(worst, 0.02) << "pixels off the circle";
}

// The grid's circles are where the chart's geometry has them, not on the
// screen's whole pixels: the magenta circles r = 1 and g = 1 about the points
// a half radius either side of the centre.
TEST_F(ExportCurves, TheGridCirclesAreTrueCircles) {
  const ChartGeometry& g = M().Chart();
  std::vector<std::pair<QPointF, double>> magenta;
  for (const Figure& f : FiguresOf(Svg()))
    if (f.stroke == QLatin1String("#ff00ff") && f.circle) magenta.push_back(*f.circle);
  ASSERT_EQ(magenta.size(), 2u);
  for (const auto& [centre, radius] : magenta) {
    EXPECT_NEAR(std::fabs(centre.x() - (g.centerX + 0.5)), g.radius / 2.0, 1e-6);
    EXPECT_NEAR(centre.y(), g.centerY + 0.5, 1e-6);
    EXPECT_NEAR(radius, g.radius / 2.0, 1e-6);
  }
}

// Enlarged four times the drawing still is the chart: the Q arc crosses the
// imaginary axis where its geometry says, to a pixel of the enlargement.
TEST_F(ExportCurves, EnlargedTheArcCrossesTheAxisWhereItShould) {
  const ChartGeometry& g = M().Chart();
  const double q = *M().ShownOverlay().items.qArcs;
  const double top = g.radius * (std::sqrt(1 + 1 / (q * q)) - 1 / q);  // above the centre
  QSvgRenderer renderer(Svg());
  ASSERT_TRUE(renderer.isValid());
  const QSize size = renderer.viewBox().size() * 4;
  QImage drawn(size, QImage::Format_RGB32);
  drawn.fill(Qt::white);
  QPainter painter(&drawn);
  renderer.render(&painter);
  painter.end();
  // Down the column through the centre: the middle of the stroke, weighed by
  // how much of the Q colour over white each pixel has.
  const int x = int(std::floor((g.centerX + 0.5) * 4));
  const double expected = (g.centerY + 0.5 - top) * 4;
  const QColor arc = QColor(QRgb(kQArcColor));
  double sum = 0, weight = 0;
  for (int y = int(expected) - 12; y <= int(expected) + 12; ++y) {
    const QColor c = drawn.pixelColor(x, y);
    const double share = (255.0 - c.blue()) / (255 - arc.blue());
    const bool blend = std::fabs(255 - c.red() - share * (255 - arc.red())) < 24 &&
                       std::fabs(255 - c.green() - share * (255 - arc.green())) < 24;
    if (!blend) continue;
    sum += share * (y + 0.5);
    weight += share;
  }
  ASSERT_GT(weight, 0);
  EXPECT_NEAR(sum / weight, expected, 0.5);
}

}  // namespace
