// What a save killed halfway leaves beside its file, and its removal by a
// later save into the same folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "files/FileIO.h"
#include "files/TempFolder.h"
#include "files/TemporaryFiles.h"

namespace {

// The id of a process that has ended.
pid_t GonePid() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

TEST(TemporaryFiles, NamesOfOurs) {
  EXPECT_EQ(TemporaryFileName(4321, 7), ".vorlek-4321-7.tmp");
  const struct {
    std::string name;
    pid_t pid;  // 0: not ours
  } rows[] = {
      {".vorlek-4321-7.tmp", 4321},
      {".vorlek-1-0.tmp", 1},
      {".vorlek-2147483647-4294967295.tmp", 2147483647},
      {".vorlek-2147483648-1.tmp", 0},  // beyond any process id
      {".vorlek-12-4294967296.tmp", 0},
      {".vorlek-0-1.tmp", 0},
      {".vorlek--1.tmp", 0},
      {".vorlek-12-.tmp", 0},
      {".vorlek-12.tmp", 0},
      {".vorlek-+12-1.tmp", 0},
      {".vorlek-12-1-2.tmp", 0},
      {".vorlek-1x-1.tmp", 0},
      {".vorlek-12-1.tmp~", 0},
      {"vorlek-12-1.tmp", 0},
      {".vorlek-12-1.TMP", 0},
  };
  for (const auto& row : rows) {
    const std::optional<pid_t> owner = TemporaryFileOwner(row.name);
    EXPECT_EQ(owner.value_or(0), row.pid) << row.name;
  }
}

TEST(TemporaryFiles, SaveRemovesThoseOfEndedProcesses) {
  TempFolder dir;
  const std::string stale = TemporaryFileName(GonePid(), 1);
  WriteBytes(dir / stale, "half a schema");
  WriteFileAtomically(dir / "a.EPN", "x");
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"a.EPN"});
}

// Only what is surely ours and surely left over goes.
TEST(TemporaryFiles, SaveKeepsEverythingElse) {
  TempFolder dir;
  const pid_t gone = GonePid();
  std::vector<std::string> kept = {
      TemporaryFileName(::getpid(), 99),              // this process
      TemporaryFileName(::getppid(), 1),              // a running process
      ".vorlek-" + std::to_string(gone) + "-1.tmp~",  // not our name
      "schema.tmp",
  };
  for (const std::string& name : kept) WriteBytes(dir / name, "keep");
  // Written now by a process whose id we cannot see: it holds the file locked.
  const std::string locked = TemporaryFileName(gone, 2);
  WriteBytes(dir / locked, "keep");
  const int fd = ::open((dir / locked).c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  kept.push_back(locked);
  // Our name, but a link or a folder.
  std::filesystem::create_symlink("a.EPN", dir / TemporaryFileName(gone, 3));
  std::filesystem::create_directory(dir / TemporaryFileName(gone, 4));
  kept.push_back(TemporaryFileName(gone, 3));
  kept.push_back(TemporaryFileName(gone, 4));
  // Another user's.
  if (::geteuid() == 0) {
    WriteBytes(dir / TemporaryFileName(gone, 5), "keep");
    ASSERT_EQ(::chown((dir / TemporaryFileName(gone, 5)).c_str(), 4242, 4242), 0);
    kept.push_back(TemporaryFileName(gone, 5));
  }

  WriteFileAtomically(dir / "a.EPN", "x");
  ::close(fd);
  kept.push_back("a.EPN");
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(dir.Names(), kept);
}

// The folder cleaned is the one the text goes to: the link's target's.
TEST(TemporaryFiles, SaveThroughALinkCleansTheTargetsFolder) {
  TempFolder dir;
  std::filesystem::create_directory(dir / "doel");
  std::filesystem::create_symlink("doel/a.EPN", dir / "a.EPN");
  const std::string stale = TemporaryFileName(GonePid(), 1);
  WriteBytes(dir / ("doel/" + stale), "half");
  WriteFileAtomically(dir / "a.EPN", "x");
  EXPECT_FALSE(std::filesystem::exists(dir / ("doel/" + stale)));
  EXPECT_EQ(ReadBytes(dir / "doel/a.EPN"), "x");
}

}  // namespace
