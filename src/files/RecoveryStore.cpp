#include "files/RecoveryStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "files/FileIO.h"
#include "files/SchemaFile.h"
#include "platform/Exceptions.h"

namespace {

const std::string kPrefix = "herstel-";
const std::string kDataSuffix = ".EPN";
const std::string kLockSuffix = ".lock";

bool IsRecoveryName(const std::string& name) {
  return name.size() > kPrefix.size() + kDataSuffix.size() && name.starts_with(kPrefix) &&
         name.ends_with(kDataSuffix);
}

std::string LockOf(const std::string& dataPath) {
  return dataPath.substr(0, dataPath.size() - kDataSuffix.size()) + kLockSuffix;
}

// A file made new under this name, for this user only and never through a
// link; -1 with errno EEXIST when anything at all has the name.
int CreateNew(const std::string& path, int access) {
  return ::open(path.c_str(), access | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

// Opens an existing file of the folder without following a link and without
// ever waiting, should something else than a file of ours have the name.
int OpenInFolder(const std::string& path) {
  return ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

// Only a file as a window writes it is one: a regular file of this user with
// no other name. A link, a device, a FIFO or a hard link to some other file
// that was put in the folder is never read or removed.
bool IsOurs(const struct stat& st) {
  return S_ISREG(st.st_mode) && st.st_nlink == 1 && st.st_uid == ::geteuid();
}

// True when no window holds the lock of this recovery file: its window has
// ended (or never got to lock it, and then it has no data file yet either).
bool HasEnded(const std::string& dataPath) {
  const int fd = OpenInFolder(LockOf(dataPath));
  if (fd < 0) return true;
  const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  ::close(fd);  // also lets the lock go again
  return free;
}

// Whether a lock file just made under this name is still the file of that
// name once it is locked: a window that removes an ended window's old files
// may have removed it first.
bool StillNamed(int fd, const std::string& lock) {
  struct stat held, named;
  return ::fstat(fd, &held) == 0 && ::lstat(lock.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
         held.st_ino == named.st_ino;
}

struct EndedFile {
  std::string path;
  std::timespec modified;
};

bool Newer(const EndedFile& a, const EndedFile& b) {
  if (a.modified.tv_sec != b.modified.tv_sec) return a.modified.tv_sec > b.modified.tv_sec;
  if (a.modified.tv_nsec != b.modified.tv_nsec) return a.modified.tv_nsec > b.modified.tv_nsec;
  return a.path > b.path;
}

// The recovery files of ended windows, newest first.
std::vector<EndedFile> EndedFiles(const std::string& folder, const std::string& own) {
  std::vector<EndedFile> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string path = entry.path().string();
    struct stat st;
    if (!IsRecoveryName(entry.path().filename().string()) || path == own) continue;
    if (::lstat(path.c_str(), &st) != 0 || !IsOurs(st) || !HasEnded(path)) continue;
    files.push_back({path, st.st_mtim});
  }
  std::sort(files.begin(), files.end(), Newer);
  return files;
}

// The bytes of a recovery file, checked on the file opened; none when it is
// not ours (swapped since the folder was listed), empty (its window ended
// between claiming the name and the first write) or cannot be read.
std::optional<std::string> ReadRecovery(const std::string& path) {
  const int fd = OpenInFolder(path);
  if (fd < 0) return std::nullopt;
  struct stat st;
  std::optional<std::string> bytes;
  if (::fstat(fd, &st) == 0 && IsOurs(st) && st.st_size > 0) {
    bytes.emplace();
    char chunk[4096];
    while (bytes && bytes->size() < kSchemaMaxBytes) {
      const ssize_t n = ::read(fd, chunk, std::min(sizeof chunk, kSchemaMaxBytes - bytes->size()));
      if (n == 0) break;
      if (n > 0)
        bytes->append(chunk, static_cast<std::size_t>(n));
      else if (errno != EINTR)
        bytes.reset();
    }
  }
  ::close(fd);
  return bytes;
}

}  // namespace

RecoveryStore::RecoveryStore(std::string folder) : folder_(std::move(folder)) {}

RecoveryStore::~RecoveryStore() {
  if (lockFd_ >= 0) ::close(lockFd_);
}

std::optional<std::string> RecoveryStore::NewestEnded() const {
  for (const EndedFile& file : EndedFiles(folder_, path_)) {
    // Gone or unreadable since the folder was listed: the next one.
    if (std::optional<std::string> bytes = ReadRecovery(file.path)) return bytes;
  }
  return std::nullopt;
}

void RecoveryStore::RemoveOldEnded() const {
  const std::vector<EndedFile> files = EndedFiles(folder_, path_);
  for (std::size_t i = kKeptEnded; i < files.size(); ++i) {
    // Under the lock, so that no window that starts now can be claiming it.
    const int fd = OpenInFolder(LockOf(files[i].path));
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      ::close(fd);
      continue;
    }
    ::unlink(files[i].path.c_str());
    ::unlink(LockOf(files[i].path).c_str());
    if (fd >= 0) ::close(fd);
  }
}

// A name nobody has used: its lock file and its data file are both made
// new, so that neither a file an ended window with the same process id left
// (a container's first process is always 1) nor anything else that has the
// name is ever taken over. The lock is held before the data file exists, so
// no other window takes the new file for an ended window's.
bool RecoveryStore::Claim() {
  for (int n = 1; n <= 1000; ++n) {
    const std::string base = folder_ + "/" + kPrefix + std::to_string(::getpid()) + "-" + std::to_string(n);
    const std::string lock = base + kLockSuffix;
    const int fd = CreateNew(lock, O_RDWR);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return false;
    }
    // Waits only for a window that is looking whether this name's window has ended.
    if (::flock(fd, LOCK_EX) != 0) {
      ::unlink(lock.c_str());
      ::close(fd);
      return false;
    }
    if (!StillNamed(fd, lock)) {
      ::close(fd);
      continue;
    }
    const int data = CreateNew(base + kDataSuffix, O_WRONLY);
    if (data < 0) {
      const int error = errno;
      ::unlink(lock.c_str());
      ::close(fd);
      if (error == EEXIST) continue;
      return false;
    }
    ::close(data);
    lockFd_ = fd;
    path_ = base + kDataSuffix;
    return true;
  }
  return false;
}

void RecoveryStore::Write(const std::string& bytes) {
  if (path_.empty() && !Claim())
    throw EInOutError("Cannot create file " + PathAsText(folder_ + "/" + kPrefix + "*" + kDataSuffix));
  // Replaced by a rename, never written into: whatever took the name since
  // the claim, a link too, is replaced, not followed.
  if (!ReplaceName(path_, bytes, 0600)) throw EInOutError("Cannot create file " + PathAsText(path_));
}
