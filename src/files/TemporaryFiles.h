#pragma once
#include <sys/types.h>

#include <optional>
#include <string>

// The temporary files a save writes beside its target before the rename:
// ".vorlek-<pid>-<n>.tmp", pid the saving process, n its count of saves.

// The name of the n-th temporary file of process pid.
std::string TemporaryFileName(pid_t pid, unsigned n);

// The process whose temporary file this name is, or nothing when the name is
// not one of ours.
std::optional<pid_t> TemporaryFileOwner(const std::string& name);

// Removes the temporary files that a save of ours left in the folder when its
// process died before the rename (killed, or the machine went down): files of
// this user with our name, whose process is gone and which nobody holds
// locked. A file that cannot be removed stays; nothing is reported.
void RemoveStaleTemporaries(const std::string& directory);

// Marks an open temporary file as being written, for as long as the
// descriptor stays open. Where the file system has no locks the file goes
// unmarked, and no cleaner there removes such files either.
void LockTemporary(int fd);
