// Sizing the window to the screen and the chart box to the largest square.

#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <algorithm>

#include "app/Vorlekun.h"
#include "app/WindowLayout.h"
#include "platform/qt/PaintBox.h"

namespace {

// The menu bar's share of the window's height at this width, as the main
// window's layout computes it.
int MenuBarHeight(const QMenuBar* bar, int width) {
  if (bar == nullptr || bar->isHidden() || bar->isNativeMenuBar()) return 0;
  const int height = bar->heightForWidth(std::max(width, bar->minimumWidth()));
  return height >= 0 ? height : bar->sizeHint().height();
}

// A hidden widget gets its resize event only when it is shown; the box's
// image must have the new size at once, because the chart is drawn next.
void PlaceBox(PaintBox* box, const QRect& place) {
  const QSize old = box->imageSize();
  box->setGeometry(place);
  if (box->imageSize() != place.size()) {
    QResizeEvent resized(place.size(), old);
    QCoreApplication::sendEvent(box, &resized);
  }
}

}  // namespace

void TForm1::LayOutWindow() {
  const QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
  LayOutWindowIn(where ? where->availableGeometry() : QRect(QPoint(0, 0), kDesignClientSize));
}

// The window takes the whole available area, its frame included, at one
// pixel from the area's corner; the client area is what the menu bar leaves.
// A window that a window manager has maximized over the area already has that
// size: resizing it would only take it out of the maximized state, whose
// frame is narrower, and push its edges off the screen.
void TForm1::LayOutWindowIn(const QRect& available) {
  if (!(isMaximized() && frameGeometry() == available)) {
    const QSize frame = frameGeometry().size() - geometry().size();
    resize((available.size() - frame).expandedTo(QSize(0, 0)));
    move(available.topLeft() + QPoint(1, 1));
  }
  const QSize window = size();
  const QSize client(window.width(), std::max(0, window.height() - MenuBarHeight(menuBar(), window.width())));
  client_->resize(client);
  AlignComponents();
  PlaceBox(SmithPbox, QRect(QPoint(0, 0), ChartBoxSize(client)));
}

// The schematic stays at the right edge over the full height, the panel at
// its bottom, whatever size the client area takes.
void TForm1::AlignComponents() {
  Schema->setGeometry(SchemaPlace(client_->size()));
  Panel1->setGeometry(PanelPlace(Schema->size()));
}
