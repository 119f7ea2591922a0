#include "app/BandDock.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMetaObject>
#include <QScreen>

#include "app/BandSettings.h"
#include "app/BandWindow.h"
#include "app/Vorlekun.h"
#include "app/WindowLayout.h"
#include "platform/qt/PaintBox.h"

namespace {

const QString kGeometryKey = QStringLiteral("Band/Geometrie");
const QString kFloatingKey = QStringLiteral("Band/Zwevend");
constexpr QSize kFloatingSize(760, 560);

QRect AvailableArea(const QWidget& widget) {
  const QScreen* where = widget.screen() ? widget.screen() : QGuiApplication::primaryScreen();
  return where ? where->availableGeometry() : QRect(QPoint(0, 0), kFloatingSize);
}

}  // namespace

BandDock::BandDock(TForm1& form, BandWindow* view) : QDockWidget(&form), form_(form) {
  setObjectName(QStringLiteral("BandDock"));
  setAllowedAreas(Qt::RightDockWidgetArea | Qt::LeftDockWidgetArea);
  setWidget(view);
  setWindowTitle(view->windowTitle());
  connect(view, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
  // Added hidden: it shows when first opened.
  hide();
  form_.addDockWidget(Qt::RightDockWidgetArea, this);
  // The form's own handlers: it disconnects them before it goes.
  connect(this, &QDockWidget::topLevelChanged, &form_, [this](bool floating) {
    if (!placing_) UserMoved(floating);
    form_.FollowDocks();
  });
  connect(this, &QDockWidget::visibilityChanged, &form_, [this] { form_.FollowDocks(); });
  connect(this, &QDockWidget::dockLocationChanged, &form_, [this] { form_.FollowDocks(); });
}

bool BandDock::RoomBeside() const {
  const QSize area(form_.width(), form_.centralWidget()->height());
  return BandDockFits(area, form_.DockSeparator(), minimumSizeHint().width());
}

void BandDock::Open() {
  if (!isVisible()) {
    placing_ = true;
    if (!ReadSetting(kFloatingKey, false).toBool() && RoomBeside()) {
      setFloating(false);
      show();
    } else {
      Float();
    }
    placing_ = false;
    form_.FollowDocks();
  }
  widget()->show();
  raise();
  if (isFloating()) activateWindow();
}

// Floating at its remembered place, or at the corner of the screen that the
// chart leaves empty.
void BandDock::Float() {
  setFloating(true);
  if (!restoreGeometry(ReadSetting(kGeometryKey, {}).toByteArray())) {
    const QSize frame = frameGeometry().size() - geometry().size();
    const QRect place =
        FloatingBandPlace(AvailableArea(form_), kFloatingSize + frame, form_.SmithPbox->width());
    resize((place.size() - frame).expandedTo(minimumSizeHint()));
    move(place.topLeft());
  }
  show();
}

// Floated or docked by the user: that is where it opens next time, as far
// as the window has room for it.
void BandDock::UserMoved(bool floating) {
  WriteSetting(kFloatingKey, floating);
  if (!floating)
    QMetaObject::invokeMethod(
        this, [this] { KeepOnScreen(); }, Qt::QueuedConnection);
}

// Docked into a window on a screen too narrow for the smallest form and the
// view side by side, the window has grown out of the screen: the view floats
// again, and the window comes back within the screen's width.
void BandDock::KeepOnScreen() {
  if (isFloating() || !isVisible()) return;
  const QRect area = AvailableArea(form_);
  const int frame = form_.frameGeometry().width() - form_.width();
  const int needed = kMinClientSize.width() + form_.DockSeparator() + minimumSizeHint().width();
  if (frame + needed <= area.width()) return;
  placing_ = true;
  Float();
  placing_ = false;
  form_.FollowDocks();
  // The window's smallest size without the dock, before it shrinks to fit.
  form_.layout()->activate();
  if (form_.frameGeometry().width() > area.width()) form_.resize(area.width() - frame, form_.height());
  if (form_.frameGeometry().right() > area.right()) form_.move(area.left(), form_.frameGeometry().top());
}

void BandDock::hideEvent(QHideEvent* event) {
  if (isFloating()) WriteSetting(kGeometryKey, saveGeometry());
  QDockWidget::hideEvent(event);
}
