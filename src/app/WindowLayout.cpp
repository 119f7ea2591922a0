#include "app/WindowLayout.h"

#include <algorithm>

QSize ChartBoxSize(const QSize& client) {
  const int side = std::min(client.width() - kSchemaWidth, client.height());
  return side > 0 ? QSize(side, side) : QSize(0, 0);
}

QRect SchemaPlace(const QSize& client) {
  return QRect(client.width() - kSchemaWidth, 0, kSchemaWidth, client.height());
}

QRect PanelPlace(const QSize& schema) {
  return QRect(kPanelInset, schema.height() - kPanelInset - kPanelHeight, schema.width() - 2 * kPanelInset,
               kPanelHeight);
}

QRect RestoredFrame(const QRect& available, const QSize& decoration) {
  QRect frame(QPoint(0, 0), (kDesignClientSize + decoration).boundedTo(available.size()));
  frame.moveTopLeft(available.topLeft() + QPoint((available.width() - frame.width()) / 2,
                                                 (available.height() - frame.height()) / 2));
  return frame;
}
