#include "app/RecoverySignals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <cstddef>
#include <iterator>

namespace {

int sockets[2] = {-1, -1};
QSocketNotifier* notifier = nullptr;
constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
// The signals handled here: not those the program was started ignoring.
bool handled[std::size(kSignals)] = {};

// Only what is safe in a signal handler: one write.
void OnSignal(int signal) {
  const unsigned char number = static_cast<unsigned char>(signal);
  [[maybe_unused]] const ssize_t written = ::write(sockets[1], &number, 1);
}

void DefaultActionsBack() {
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    if (handled[i]) ::signal(kSignals[i], SIG_DFL);
    handled[i] = false;
  }
}

// The signal again with its default action, so that whoever started the
// program sees it killed by that signal. The first process of a pid
// namespace (a container's entrypoint) ignores a signal that has its default
// action; it ends with 128 + the signal, the status a shell gives a killed
// program.
void RaiseAgain(int signal) {
  DefaultActionsBack();
  if (::getpid() != 1) ::raise(signal);
  QCoreApplication::exit(128 + signal);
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
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    struct sigaction before = {};
    // Ignored from the start (nohup, a job of a shell without job control): it stays so.
    if (::sigaction(kSignals[i], nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    handled[i] = ::sigaction(kSignals[i], &action, nullptr) == 0;
  }
}

void RestoreSignalDefaults() {
  DefaultActionsBack();
  delete notifier;
  notifier = nullptr;
  for (int& fd : sockets) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
}
