#include "files/TemporaryFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <limits>
#include <string_view>

namespace {

constexpr std::string_view kPrefix = ".vorlek-";
constexpr std::string_view kSuffix = ".tmp";

// A run of decimal digits, the whole text, that fits the type.
template <class T>
std::optional<T> DigitsValue(std::string_view text) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool ProcessIsGone(pid_t pid) { return ::kill(pid, 0) == -1 && errno == ESRCH; }

// Another process that shares our process ids nowhere (another pid
// namespace, another machine on a shared folder) may still be writing it:
// such a writer holds the file locked.
bool NobodyWrites(int dirFd, const char* name) {
  const int fd = ::openat(dirFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  ::close(fd);
  return free;
}

bool IsStale(int dirFd, const char* name) {
  const std::optional<pid_t> pid = TemporaryFileOwner(name);
  if (!pid || *pid == ::getpid()) return false;
  struct stat st;
  if (::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return false;
  if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) return false;
  return ProcessIsGone(*pid) && NobodyWrites(dirFd, name);
}

}  // namespace

std::string TemporaryFileName(pid_t pid, unsigned n) {
  return std::string(kPrefix) + std::to_string(pid) + "-" + std::to_string(n) + std::string(kSuffix);
}

std::optional<pid_t> TemporaryFileOwner(const std::string& name) {
  std::string_view text = name;
  if (!text.starts_with(kPrefix) || !text.ends_with(kSuffix)) return std::nullopt;
  text.remove_prefix(kPrefix.size());
  text.remove_suffix(kSuffix.size());
  const std::size_t dash = text.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  const std::optional<pid_t> pid = DigitsValue<pid_t>(text.substr(0, dash));
  if (!pid || *pid <= 0 || !DigitsValue<unsigned>(text.substr(dash + 1))) return std::nullopt;
  return pid;
}

void RemoveStaleTemporaries(const std::string& directory) {
  DIR* dir = ::opendir(directory.c_str());
  if (dir == nullptr) return;
  const int dirFd = ::dirfd(dir);
  while (const dirent* entry = ::readdir(dir)) {
    if (IsStale(dirFd, entry->d_name)) ::unlinkat(dirFd, entry->d_name, 0);
  }
  ::closedir(dir);
}

void LockTemporary(int fd) { (void)::flock(fd, LOCK_EX | LOCK_NB); }
