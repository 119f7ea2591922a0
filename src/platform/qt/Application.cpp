#include "platform/qt/Application.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QMetaObject>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "platform/Format.h"
#include "platform/qt/DecimalSeparatorOf.h"
#include "platform/qt/ProgramIcon.h"

namespace {

// The text shown for an error that carries no message of its own.
constexpr const char* kUnknownError = "Unknown exception.";

// Errors caught at the event loop wait here to be shown, one box at a time
// and in order; the same error raised again while it waits or is on screen
// is not queued a second time.
struct LoopReports {
  QStringList waiting;
  bool showing = false;
};

LoopReports& Reports() {
  static LoopReports reports;
  return reports;
}

// The window the message box belongs to: the modal dialog on top, else the
// active window, so that it appears over what the user is looking at.
QWidget* MessageParent() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return QApplication::activeWindow();
}

void ShowError(const QString& text) {
  QWidget* parent = MessageParent();
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Vorlek"), text, QMessageBox::Ok, parent);
  box.exec();
  // Without a window manager the focus would not come back by itself.
  if (parent != nullptr && parent->window()->isVisible()) parent->window()->activateWindow();
}

void ShowWaitingReports() {
  LoopReports& r = Reports();
  if (r.showing) return;
  r.showing = true;
  while (!r.waiting.isEmpty()) {
    ShowError(r.waiting.first());
    r.waiting.removeFirst();
  }
  r.showing = false;
}

}  // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  DecimalSeparator = DecimalSeparatorOf(QLocale::system());
  setApplicationName(QStringLiteral("Vorlek"));
  setWindowIcon(ProgramIcon());
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  QString message;
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    message = QString::fromLatin1(e.what());
  } catch (...) {
    message = QString::fromLatin1(kUnknownError);
  }
  // The event's own handling is abandoned. The report waits for the event
  // loop, because a modal box must not open inside a paint or layout event.
  LoopReports& r = Reports();
  if (r.waiting.contains(message)) return false;
  r.waiting.append(message);
  if (!r.showing) QMetaObject::invokeMethod(this, &ShowWaitingReports, Qt::QueuedConnection);
  return false;
}

void TApplication::HandleException(const std::exception& e) { ShowError(QString::fromLatin1(e.what())); }

bool TApplication::Guard(const std::function<void()>& handler) {
  try {
    handler();
    return true;
  } catch (const std::exception& e) {
    HandleException(e);
  } catch (...) {
    ShowError(QString::fromLatin1(kUnknownError));
  }
  return false;
}

TApplication* Application() { return qobject_cast<TApplication*>(QCoreApplication::instance()); }
