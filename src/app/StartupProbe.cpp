#include "app/StartupProbe.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace {

constexpr const char* kQuitVariable = "VORLEK_QUIT_AFTER_FIRST_PAINT";

void QuitFromEventLoop() {
  // The paint may only have drawn into the boxes' images; their screen updates
  // wait in the event queue and belong to the first picture. Nothing else that
  // waits there is delivered: it would only lengthen the measured start-up.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
  // exit() rather than quit(): quit() first asks every window to close, and the
  // main window answers that with its close query, which would wait for a user.
  QCoreApplication::exit(0);
}

}  // namespace

bool QuitAfterFirstPaintRequested() {
  const QByteArray value = qgetenv(kQuitVariable);
  return !value.isEmpty() && value != "0";
}

void NoteFirstPaint() {
  static bool noted = false;
  if (noted || QCoreApplication::instance() == nullptr) return;
  noted = true;
  if (QuitAfterFirstPaintRequested()) QTimer::singleShot(0, QCoreApplication::instance(), &QuitFromEventLoop);
}
