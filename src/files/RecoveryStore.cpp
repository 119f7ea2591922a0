#include "files/RecoveryStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <filesystem>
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

// True when no window holds the lock of this recovery file: its window has
// ended (or never got to lock it, and then it has no data file yet either).
bool HasEnded(const std::string& dataPath) {
  const int fd = ::open(LockOf(dataPath).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return true;
  const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  ::close(fd);  // also lets the lock go again
  return free;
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
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || !HasEnded(path)) continue;
    files.push_back({path, st.st_mtim});
  }
  std::sort(files.begin(), files.end(), Newer);
  return files;
}

}  // namespace

RecoveryStore::RecoveryStore(std::string folder) : folder_(std::move(folder)) {}

RecoveryStore::~RecoveryStore() {
  if (lockFd_ >= 0) ::close(lockFd_);
}

std::optional<std::string> RecoveryStore::NewestEnded() const {
  for (const EndedFile& file : EndedFiles(folder_, path_)) {
    try {
      return ReadFileBytes(file.path, kSchemaMaxBytes);
    } catch (const EInOutError&) {
      // Gone or unreadable since the folder was listed: the next one.
    }
  }
  return std::nullopt;
}

void RecoveryStore::RemoveOldEnded() const {
  const std::vector<EndedFile> files = EndedFiles(folder_, path_);
  for (std::size_t i = kKeptEnded; i < files.size(); ++i) {
    // Under the lock, so that no window that starts now can be claiming it.
    const int fd = ::open(LockOf(files[i].path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      ::close(fd);
      continue;
    }
    ::unlink(files[i].path.c_str());
    ::unlink(LockOf(files[i].path).c_str());
    if (fd >= 0) ::close(fd);
  }
}

// A name nobody has used: its lock file is made new, so a file that an
// ended window with the same process id left is never taken over.
bool RecoveryStore::Claim() {
  for (int n = 1; n <= 1000; ++n) {
    const std::string base = folder_ + "/" + kPrefix + std::to_string(::getpid()) + "-" + std::to_string(n);
    const int fd = ::open((base + kLockSuffix).c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      ::close(fd);
      continue;
    }
    lockFd_ = fd;
    path_ = base + kDataSuffix;
    return true;
  }
  return false;
}

void RecoveryStore::Write(const std::string& bytes) {
  if (path_.empty() && !Claim())
    throw EInOutError("Cannot create file " + PathAsText(folder_ + "/" + kPrefix + "*" + kDataSuffix));
  WriteFileAtomically(path_, bytes);
}
