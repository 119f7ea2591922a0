#include "app/WindowLayout.h"

#include <algorithm>

int FormWidth(int clientHeight) { return std::max(clientHeight, 0) + kSchemaWidth; }

QSize ChartBoxSize(const QSize& client) {
  const int side = std::min(client.width() - kSchemaWidth, client.height());
  return side > 0 ? QSize(side, side) : QSize(0, 0);
}

QRect SchemaPlace(const QSize& client) {
  const int spare = client.width() - FormWidth(client.height());
  const int x = spare < kNarrowSpare ? client.width() - kSchemaWidth : ChartBoxSize(client).width();
  return QRect(std::max(x, 0), 0, kSchemaWidth, client.height());
}

QRect PanelPlace(const QSize& schema) {
  return QRect(kPanelInset, schema.height() - kPanelInset - kPanelHeight, schema.width() - 2 * kPanelInset,
               kPanelHeight);
}

int BandDockWidth(const QSize& client, int separator) {
  return std::max(client.width() - FormWidth(client.height()) - separator, 0);
}

bool BandDockFits(const QSize& client, int separator, int minimumWidth) {
  return client.width() - FormWidth(client.height()) - separator >= std::max(minimumWidth, 1);
}

QRect RestoredFrame(const QRect& available, const QSize& decoration) {
  QRect frame(QPoint(0, 0), (kDesignClientSize + decoration).boundedTo(available.size()));
  frame.moveTopLeft(available.topLeft() + QPoint((available.width() - frame.width()) / 2,
                                                 (available.height() - frame.height()) / 2));
  return frame;
}

QRect FloatingBandPlace(const QRect& available, const QSize& frame, int chartWidth) {
  const QSize size =
      frame.boundedTo(QSize(std::max(chartWidth, 1), frame.height())).boundedTo(available.size());
  return QRect(QPoint(available.left(), available.bottom() + 1 - size.height()), size);
}
