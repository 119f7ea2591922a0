#pragma once
#include <optional>
#include <string>

// The recovery files of every Vorlek window in one folder. Each window writes
// a file of its own, "herstel-<pid>-<n>.EPN", and holds a lock on the file
// "herstel-<pid>-<n>.lock" beside it for as long as it lives, so two running
// programs never write the same file. A file whose lock nobody holds belongs
// to a window that has ended, by quitting, a crash, a kill or a logout: the
// newest of those is the design a new window offers to bring back. Only
// regular files of this user are read or removed: a link, a device or a FIFO
// that has one of these names is left alone.
class RecoveryStore {
 public:
  // The number of ended windows' files kept; older ones are removed.
  static constexpr int kKeptEnded = 10;

  explicit RecoveryStore(std::string folder);
  ~RecoveryStore();
  RecoveryStore(const RecoveryStore&) = delete;
  RecoveryStore& operator=(const RecoveryStore&) = delete;

  // The bytes of the newest recovery file of an ended window, if there is one
  // that can be read.
  std::optional<std::string> NewestEnded() const;

  // Replaces this window's recovery file with these bytes: a new file takes
  // the name in one rename, so nothing is ever written into a file or
  // through a link somebody put there. The first write claims a name that
  // nothing has yet, its lock and its (empty) file made new together. Raises
  // the platform's EInOutError when the file cannot be written.
  void Write(const std::string& bytes);

  // Removes the files of ended windows beyond the newest kKeptEnded.
  void RemoveOldEnded() const;

  // This window's recovery file; empty before the first write.
  const std::string& Path() const { return path_; }

 private:
  bool Claim();

  std::string folder_;
  std::string path_;
  int lockFd_ = -1;
};
