#include "app/RecoverySignals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <csignal>

namespace {

int sockets[2] = {-1, -1};
QSocketNotifier* notifier = nullptr;
constexpr int kSignals[] = {SIGTERM, SIGHUP};

// Only what is safe in a signal handler: one write.
void OnSignal(int signal) {
  const unsigned char number = static_cast<unsigned char>(signal);
  [[maybe_unused]] const ssize_t written = ::write(sockets[1], &number, 1);
}

void RaiseAgain(int signal) {
  RestoreSignalDefaults();
  ::raise(signal);
}

}  // namespace

void EndGracefullyOnSignals(QObject* context, std::function<void()> beforeEnd, std::function<void(int)> end) {
  RestoreSignalDefaults();
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0) {
    qWarning("Vorlek: no socket for the signals; a kill loses the change of the last second");
    return;
  }
  if (!end) end = RaiseAgain;
  notifier = new QSocketNotifier(sockets[0], QSocketNotifier::Read, context);
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [beforeEnd, end] {
    unsigned char number = 0;
    if (::read(sockets[0], &number, 1) != 1) return;
    if (beforeEnd) beforeEnd();
    end(number);
  });
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int s : kSignals) ::sigaction(s, &action, nullptr);
}

void RestoreSignalDefaults() {
  for (int s : kSignals) ::signal(s, SIG_DFL);
  delete notifier;
  notifier = nullptr;
  for (int& fd : sockets) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
}
