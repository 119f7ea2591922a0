#include "platform/qt/ProgramIcon.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kGround(0, 0, 170);
const QColor kWire(255, 255, 255);
const QColor kElement(0, 160, 0);
const QColor kLetter(255, 0, 0);

// Lines of width 2 lie on odd and the letters' strokes of width 4 on even
// coordinates of the 64 grid, so that both stay crisp at 64 and at 32 pixels.

// The two rails with the input terminals on the left and the load on the right.
void DrawLadder(QPainter& p) {
  p.setPen(QPen(kWire, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(9, 31), QPointF(17, 31));   // upper rail up to the series element
  p.drawLine(QPointF(35, 31), QPointF(55, 31));  // upper rail after it
  p.drawLine(QPointF(9, 53), QPointF(55, 53));   // lower rail
  p.drawLine(QPointF(55, 31), QPointF(55, 53));  // the load closes the loop
  p.setPen(Qt::NoPen);
  p.setBrush(kWire);
  p.drawEllipse(QPointF(8, 31), 3, 3);  // input terminals
  p.drawEllipse(QPointF(8, 53), 3, 3);
}

// A green series element (an inductor's loops) on the upper rail.
void DrawSeriesElement(QPainter& p) {
  p.setPen(QPen(kElement, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  QPainterPath coil(QPointF(17, 31));
  for (int loop = 0; loop < 4; ++loop) {
    const double x = 17 + 4.5 * loop;
    coil.cubicTo(QPointF(x, 23), QPointF(x + 4.5, 23), QPointF(x + 4.5, 31));
  }
  p.drawPath(coil);
}

// A capacitor from the upper to the lower rail: two leads and two plates.
void DrawCapacitor(QPainter& p) {
  p.setPen(QPen(kWire, 2, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(43, 31), QPointF(43, 39));
  p.drawLine(QPointF(43, 45), QPointF(43, 53));
  p.drawLine(QPointF(35, 39), QPointF(51, 39));
  p.drawLine(QPointF(35, 45), QPointF(51, 45));
}

// The letters are stroked rather than typeset so that the icon looks the same
// whatever fonts the system has.
void DrawLetters(QPainter& p) {
  p.setPen(QPen(kLetter, 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(Qt::NoBrush);
  const QPointF z[] = {{8, 6}, {22, 6}, {8, 20}, {22, 20}};
  p.drawPolyline(z, 4);
  // "C": an open arc round (38, 13), opening to the right.
  p.drawArc(QRectF(32, 6, 14, 14), 45 * 16, 270 * 16);
}

}  // namespace

QImage ProgramIconImage(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(kGround);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.scale(size / 64.0, size / 64.0);
  DrawLadder(p);
  DrawSeriesElement(p);
  DrawCapacitor(p);
  DrawLetters(p);
  return image;
}

QPixmap ProgramIconPixmap(int size) { return QPixmap::fromImage(ProgramIconImage(size)); }

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 32, 48, 64}) icon.addPixmap(ProgramIconPixmap(size));
  return icon;
}
