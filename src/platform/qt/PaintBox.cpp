#include "platform/qt/PaintBox.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

namespace {

QImage WhiteImage(QSize size) {
  if (size.isEmpty()) return QImage();
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

}  // namespace

PaintBox::PaintBox(QWidget* parent) : QWidget(parent), image_(WhiteImage(size())), canvas_(&image_) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setMouseTracking(true);
  setCursor(Qt::ArrowCursor);
  canvas_.SetChangeCallback([this] { ImageChanged(); });
}

// One update() per batch of drawing calls: a chart redraw makes hundreds.
void PaintBox::ImageChanged() {
  if (repaintPending_) return;
  repaintPending_ = true;
  update();
}

void PaintBox::paintEvent(QPaintEvent* event) {
  repaintPending_ = false;
  QPainter p(this);
  for (const QRect& r : event->region()) p.drawImage(r, image_, r);
  // Beyond the image (only while a resize is on its way) the box is white.
  QRegion rest = event->region().subtracted(QRegion(image_.rect()));
  for (const QRect& r : rest) p.fillRect(r, Qt::white);
}

// The old picture stays in the top-left corner; the new area is white.
void PaintBox::resizeEvent(QResizeEvent* event) {
  // Qt may repeat a resize to the same size; the picture stays as it is.
  if (event->size() == image_.size()) {
    QWidget::resizeEvent(event);
    return;
  }
  QImage next = WhiteImage(event->size());
  if (!next.isNull() && !image_.isNull()) {
    QPainter p(&next);
    p.drawImage(0, 0, image_);
  }
  image_ = std::move(next);
  QWidget::resizeEvent(event);
}

void PaintBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) leftPressed_ = true;
  emit mousePressed(event->button(), event->position().toPoint());
}

void PaintBox::mouseMoveEvent(QMouseEvent* event) { emit mouseMoved(event->position().toPoint()); }

void PaintBox::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !leftPressed_) return;
  leftPressed_ = false;
  if (rect().contains(event->position().toPoint())) emit clicked();
}
