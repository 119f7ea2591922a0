#pragma once
#include <QScrollBar>

// A scroll bar that shows when it has the keyboard focus, with the style's
// focus frame around it: the arrow keys then move it.
class FocusScrollBar : public QScrollBar {
  Q_OBJECT
 public:
  FocusScrollBar(Qt::Orientation orientation, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
