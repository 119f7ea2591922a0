#include "ChildRun.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// The last bytes of the program's error output: enough to show why it failed.
constexpr long kErrorTail = 600;

// Closes a file descriptor when it goes out of scope.
class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

std::string ErrorTail(int fd) {
  const off_t size = lseek(fd, 0, SEEK_END);
  if (size <= 0) return {};
  const off_t from = size > kErrorTail ? size - kErrorTail : 0;
  std::string text(static_cast<size_t>(size - from), '\0');
  const ssize_t got = pread(fd, text.data(), text.size(), from);
  text.resize(got > 0 ? static_cast<size_t>(got) : 0);
  return text;
}

// Waits until the child has exited (without reaping it); false at the deadline.
// A pidfd wakes us at the moment of the exit; kernels without one are polled.
bool AwaitExit(pid_t pid, Clock::time_point deadline) {
#ifdef SYS_pidfd_open
  const Fd pidfd(static_cast<int>(syscall(SYS_pidfd_open, pid, 0)));
  if (pidfd.get() >= 0) {
    for (;;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      if (left.count() <= 0) return false;
      pollfd p{pidfd.get(), POLLIN, 0};
      const int ready = poll(&p, 1, static_cast<int>(left.count()) + 1);
      if (ready > 0) return true;
      if (ready < 0 && errno != EINTR) break;
    }
  }
#endif
  while (Clock::now() < deadline) {
    siginfo_t info{};
    if (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid)
      return true;
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  return false;
}

std::string StatusText(int status) {
  if (WIFEXITED(status)) return "exited with status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return std::string("was killed by signal ") + strsignal(WTERMSIG(status));
  return "ended abnormally";
}

}  // namespace

long OwnRssKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) != 0) continue;
    std::istringstream fields(line.substr(6));
    long kib = 0;
    fields >> kib;
    return kib;
  }
  return 0;
}

ChildRun RunChild(const std::string& program, const std::vector<std::string>& env,
                  std::chrono::milliseconds timeout) {
  ChildRun run;
  if (access(program.c_str(), X_OK) != 0) {
    run.error = program + " is not an executable program";
    return run;
  }
  // Everything the child needs exists before the fork: after it only
  // async-signal-safe calls are allowed.
  std::vector<std::string> argTexts{program};
  std::vector<std::string> envTexts = env;
  std::vector<char*> argv = Pointers(argTexts);
  std::vector<char*> envp = Pointers(envTexts);
  const Fd devNull(open("/dev/null", O_RDWR | O_CLOEXEC));
  const Fd errors(memfd_create("child-stderr", MFD_CLOEXEC));
  if (devNull.get() < 0 || errors.get() < 0) {
    run.error = std::string("cannot prepare the child's files: ") + strerror(errno);
    return run;
  }
  run.spawnerRssKiB = OwnRssKiB();

  const Clock::time_point start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(devNull.get(), STDIN_FILENO);
    dup2(devNull.get(), STDOUT_FILENO);
    dup2(errors.get(), STDERR_FILENO);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  if (pid < 0) {
    run.error = std::string("fork failed: ") + strerror(errno);
    return run;
  }
  const bool exited = AwaitExit(pid, start + timeout);
  const Clock::time_point end = Clock::now();
  if (!exited) kill(pid, SIGKILL);
  int status = 0;
  rusage usage{};
  while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
  }
  run.seconds = std::chrono::duration<double>(end - start).count();
  run.maxRssKiB = usage.ru_maxrss;
  run.timedOut = !exited;
  if (!exited)
    run.error = program + " did not exit within " + std::to_string(timeout.count()) + " ms";
  else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    run.error = program + " " + StatusText(status);
  else
    run.ok = true;
  if (!run.ok) {
    const std::string tail = ErrorTail(errors.get());
    if (!tail.empty()) run.error += "; its error output ends with: " + tail;
  }
  return run;
}
