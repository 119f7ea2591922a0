#pragma once
#include <QApplication>
#include <QMouseEvent>
#include <QPoint>
#include <QTest>
#include <QWidget>

#include "chart/Mapping.h"
#include "presenter/Presenter.h"

// The mouse on the chart box as a user moves it. The move goes to the widget
// itself, so that it arrives even when the cursor already stands on that
// pixel and no window system has to deliver it.

// The pixel of the chart box where the impedance R + jX ohm is drawn.
inline QPoint PixelOf(const Presenter& m, double R, double X) {
  const PixelPoint p = PixelOf(m.Chart(), *GammaOfImpedance({R, X}, m.CurrentDesign().znorm));
  return {p.x, p.y};
}

// The pixel of the chart's centre, the match.
inline QPoint CentrePixel(const Presenter& m) { return {m.Chart().centerX, m.Chart().centerY}; }

inline void MoveMouse(QWidget* box, QPoint at) {
  QMouseEvent move(QEvent::MouseMove, at, box->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(box, &move);
}

// A move to the pixel and a left click there.
inline void ClickAt(QWidget* box, QPoint at) {
  MoveMouse(box, at);
  QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, at);
}
