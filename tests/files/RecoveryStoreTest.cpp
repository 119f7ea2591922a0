#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "files/RecoveryStore.h"
#include "files/TempFolder.h"
#include "platform/Exceptions.h"

namespace {

// Sets a file's modification time to `seconds` after the epoch, so that
// "newest" does not depend on the clock's resolution.
void SetModified(const std::string& path, long seconds) {
  const timespec times[2] = {{seconds, 0}, {seconds, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

std::vector<std::string> Recoveries(const TempFolder& folder, const char* suffix) {
  std::vector<std::string> names;
  for (const std::string& n : folder.Names())
    if (n.ends_with(suffix)) names.push_back(n);
  return names;
}

TEST(RecoveryStore, AWindowSeesTheFilesOfEndedWindowsOnly) {
  TempFolder folder;
  auto first = std::make_unique<RecoveryStore>(folder.path());
  RecoveryStore second(folder.path());
  EXPECT_EQ(first->Path(), "");
  first->Write("eerste");
  second.Write("tweede");
  EXPECT_NE(first->Path(), second.Path());
  EXPECT_EQ(ReadBytes(first->Path()), "eerste");
  EXPECT_FALSE(second.NewestEnded()) << "the first window still runs";
  first.reset();
  EXPECT_EQ(second.NewestEnded().value_or("none"), "eerste");
  EXPECT_EQ(Recoveries(folder, ".EPN").size(), 2u) << "nothing is removed when a window ends";
}

TEST(RecoveryStore, TheNewestEndedFileIsOffered) {
  TempFolder folder;
  std::vector<std::string> paths;
  for (const char* bytes : {"oud", "nieuwst", "tussen"}) {
    RecoveryStore ended(folder.path());
    ended.Write(bytes);
    paths.push_back(ended.Path());
  }
  SetModified(paths[0], 1000);
  SetModified(paths[1], 3000);
  SetModified(paths[2], 2000);
  RecoveryStore fresh(folder.path());
  EXPECT_EQ(fresh.NewestEnded().value_or("none"), "nieuwst");
  fresh.Write("nog nieuwer");
  EXPECT_EQ(fresh.NewestEnded().value_or("none"), "nieuwst") << "its own file is no ended window's";
}

// An ended window's files under a name a new window could pick (the same
// process id after a restart) are never taken over.
TEST(RecoveryStore, ANameLeftByAnEndedWindowIsNotTakenOver) {
  TempFolder folder;
  const std::string base = folder / ("herstel-" + std::to_string(::getpid()) + "-1");
  WriteBytes(base + ".lock", "");
  WriteBytes(base + ".EPN", "van voor de herstart");
  RecoveryStore store(folder.path());
  store.Write("nieuw");
  EXPECT_NE(store.Path(), base + ".EPN");
  EXPECT_EQ(ReadBytes(base + ".EPN"), "van voor de herstart");
  EXPECT_EQ(store.NewestEnded().value_or("none"), "van voor de herstart");
}

TEST(RecoveryStore, KeepsTheNewestEndedFilesOnly) {
  TempFolder folder;
  for (int i = 0; i < RecoveryStore::kKeptEnded + 3; ++i) {
    RecoveryStore ended(folder.path());
    ended.Write("ontwerp " + std::to_string(i));
    SetModified(ended.Path(), 1000 + i);
  }
  RecoveryStore running(folder.path());
  running.Write("loopt");
  running.RemoveOldEnded();
  EXPECT_EQ(Recoveries(folder, ".EPN").size(), std::size_t(RecoveryStore::kKeptEnded + 1));
  EXPECT_EQ(Recoveries(folder, ".lock").size(), std::size_t(RecoveryStore::kKeptEnded + 1));
  EXPECT_EQ(ReadBytes(running.Path()), "loopt");
  EXPECT_EQ(running.NewestEnded().value_or("none"),
            "ontwerp " + std::to_string(RecoveryStore::kKeptEnded + 2));
}

TEST(RecoveryStore, AFolderThatCannotBeWrittenRaisesTheFileError) {
  TempFolder folder;
  RecoveryStore store(folder / "bestaat-niet");
  EXPECT_THROW(store.Write("x"), EInOutError);
  EXPECT_FALSE(store.NewestEnded());
}

}  // namespace
