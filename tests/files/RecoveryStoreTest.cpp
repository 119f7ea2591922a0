#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>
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

std::string OwnName(const TempFolder& folder, int n) {
  return folder / ("herstel-" + std::to_string(::getpid()) + "-" + std::to_string(n) + ".EPN");
}

bool IsLink(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// Whatever has the name a window would claim first, a link planted there or
// the file of an ended window whose lock is gone (a container's first
// process has the same id each time), is left as it is: the window takes the
// next name. The ended window's file is still offered, the link never.
TEST(RecoveryStore, ANameThatIsTakenIsNeverWrittenInto) {
  const struct {
    const char* what;
    bool link;
  } cases[] = {{"a link to a file of the user", true}, {"an ended window's file without its lock", false}};
  for (const auto& [what, link] : cases) {
    SCOPED_TRACE(what);
    TempFolder folder;
    const std::string other = folder / "ander.EPN";
    WriteBytes(other, "van de gebruiker");
    if (link)
      ASSERT_EQ(::symlink(other.c_str(), OwnName(folder, 1).c_str()), 0);
    else
      WriteBytes(OwnName(folder, 1), "van de gebruiker");
    RecoveryStore store(folder.path());
    store.Write("nieuw");
    EXPECT_EQ(store.Path(), OwnName(folder, 2));
    EXPECT_EQ(ReadBytes(store.Path()), "nieuw");
    EXPECT_EQ(ReadBytes(OwnName(folder, 1)), "van de gebruiker");
    EXPECT_EQ(ReadBytes(other), "van de gebruiker");
    EXPECT_EQ(IsLink(OwnName(folder, 1)), link);
    EXPECT_EQ(store.NewestEnded().value_or("none"), link ? "none" : "van de gebruiker");
  }
}

// A link put in place of the window's file after its first write is replaced
// by the next write; its target stays as it was.
TEST(RecoveryStore, ALinkInPlaceOfTheFileIsReplacedNotFollowed) {
  TempFolder folder;
  const std::string other = folder / "ander.EPN";
  WriteBytes(other, "van de gebruiker");
  RecoveryStore store(folder.path());
  store.Write("eerste");
  ASSERT_EQ(::unlink(store.Path().c_str()), 0);
  ASSERT_EQ(::symlink(other.c_str(), store.Path().c_str()), 0);
  store.Write("tweede");
  EXPECT_EQ(ReadBytes(other), "van de gebruiker");
  EXPECT_FALSE(IsLink(store.Path()));
  EXPECT_EQ(ReadBytes(store.Path()), "tweede");
}

// Under the name of an ended window's file, only a file as a window writes it
// is offered: never the target of a link or another name of some file, which
// the user did not make to be brought back, nor a file a window claimed and
// never wrote.
TEST(RecoveryStore, OnlyAFileAsAWindowWritesItIsOffered) {
  const std::string planted = "herstel-99999-1.EPN";
  const auto link = [&](const TempFolder& f) {
    ASSERT_EQ(::symlink((f / "geheim").c_str(), (f / planted).c_str()), 0);
  };
  const auto hardLink = [&](const TempFolder& f) {
    ASSERT_EQ(::link((f / "geheim").c_str(), (f / planted).c_str()), 0);
  };
  const auto othersFile = [&](const TempFolder& f) {
    WriteBytes(f / planted, "geheim");
    ASSERT_EQ(::chown((f / planted).c_str(), 12345, 12345), 0);
  };
  const auto empty = [&](const TempFolder& f) { WriteBytes(f / planted, ""); };
  const struct {
    const char* what;
    std::function<void(const TempFolder&)> plant;
    bool onlyAsRoot;  // who may give a file away
  } cases[] = {{"a link", link, false},
               {"a hard link", hardLink, false},
               {"another user's file", othersFile, true},
               {"an empty file", empty, false}};
  for (const auto& [what, plant, onlyAsRoot] : cases) {
    SCOPED_TRACE(what);
    if (onlyAsRoot && ::geteuid() != 0) continue;
    TempFolder folder;
    WriteBytes(folder / "geheim", "geheim");
    plant(folder);
    RecoveryStore store(folder.path());
    EXPECT_EQ(store.NewestEnded().value_or("none"), "none");
    EXPECT_EQ(ReadBytes(folder / "geheim"), "geheim");
  }
}

// A FIFO that has the name of a lock would hang the window at its start if
// it were opened to wait for a writer.
TEST(RecoveryStore, AFifoAsTheLockDoesNotHangTheStart) {
  TempFolder folder;
  WriteBytes(folder / "herstel-99999-1.EPN", "gestopt");
  const std::string fifo = folder / "herstel-99999-1.lock";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  RecoveryStore store(folder.path());
  std::future<std::optional<std::string>> offered =
      std::async(std::launch::async, [&] { return store.NewestEnded(); });
  const bool done = offered.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
  if (!done) ::close(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK));  // lets it go, for the test to end
  EXPECT_TRUE(done);
  EXPECT_EQ(offered.get().value_or("none"), "gestopt");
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
