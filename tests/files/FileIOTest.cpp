#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "files/FileIO.h"
#include "files/TempFolder.h"
#include "platform/Exceptions.h"

namespace {

using namespace std::string_literals;

// The message of the EInOutError that f raises, or a note that it raised none.
template <class F>
std::string InOutMessage(F f) {
  try {
    f();
  } catch (const EInOutError& e) {
    return e.Message();
  }
  return "<no error>";
}

// Messages show the path's characters as far as Latin-1 has them.
TEST(FileIO, PathAsTextDecodesUtf8) {
  const struct {
    std::string path;
    std::string text;
    const char* why;
  } rows[] = {
      {"/tmp/a b/.EPN", "/tmp/a b/.EPN", "ASCII as it is"},
      {"caf\xC3\xA9/\xC2\x80\xC3\xBF", "caf\xE9/\x80\xFF", "Latin-1 letters, both ends of the range"},
      {"\xD0\xBF\xD1\x80 \xC5\x82\xC3\xB3\x64\xC5\xBA", "?? ?\xF3\x64?", "Cyrillic and Polish"},
      {"\xE2\x82\xAC\xF0\x9F\x93\x81x", "??x", "three- and four-byte characters"},
      {"caf\xE9.EPN", "caf?.EPN", "a stray Latin-1 byte"},
      {"\xC0\xAF\xE0\x80\xAF", "?????", "overlong forms"},
      {"\xED\xA0\x80\xF4\x90\x80\x80", "???????", "a surrogate, beyond U+10FFFF"},
      {"a\xC3", "a?", "a sequence cut off at the end"},
      {"\xE2\x82x", "??x", "a sequence cut off before an ASCII byte"},
  };
  for (const auto& row : rows) EXPECT_EQ(PathAsText(row.path), row.text) << row.why;
}

TEST(FileIO, WrittenBytesReadBackExactly) {
  TempFolder dir;
  const std::string path = dir / "a.EPN";
  const std::string bytes = "x\r\n\0\xE9\r"s;
  WriteFileAtomically(path, bytes);
  EXPECT_EQ(ReadBytes(path), bytes);
  EXPECT_EQ(ReadFileBytes(path, 100), bytes);
  EXPECT_EQ(ReadFileBytes(path, 3), "x\r\n");
  // A shorter text replaces a longer one completely, and no temporary file stays.
  WriteFileAtomically(path, "y");
  EXPECT_EQ(ReadBytes(path), "y");
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"a.EPN"});
}

TEST(FileIO, ReplacingKeepsPermissionsAndLinks) {
  TempFolder dir;
  const std::string path = dir / "a.EPN";
  WriteBytes(path, "old");
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  std::filesystem::create_symlink(path, dir / "link.EPN");
  WriteFileAtomically(dir / "link.EPN", "new");
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.EPN"));
  EXPECT_EQ(ReadBytes(path), "new");
  struct stat st;
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// Saving through links as editors do: the links stay links and their final
// target gets the text, also a target that does not exist yet.
TEST(FileIO, WritesThroughLinksToTheirTarget) {
  const struct {
    std::vector<std::pair<std::string, std::string>> links;  // link name, its text
    std::string written;                                     // the file that gets the text
    const char* why;
  } rows[] = {
      {{{"a.EPN", "@/doel.EPN"}}, "doel.EPN", "a dangling link with an absolute target"},
      {{{"sub/a.EPN", "doel.EPN"}}, "sub/doel.EPN", "a relative target lies beside its link"},
      {{{"sub/a.EPN", "../ander/b.EPN"}, {"ander/b.EPN", "c.EPN"}},
       "ander/c.EPN",
       "a chain, each link read from its own folder"},
      {{{"a.EPN", "sub/b.EPN"}, {"sub/b.EPN", "@/sub/../bestaand.EPN"}},
       "bestaand.EPN",
       "a chain to an existing file"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.why);
    TempFolder dir;
    std::filesystem::create_directory(dir / "sub");
    std::filesystem::create_directory(dir / "ander");
    WriteBytes(dir / "bestaand.EPN", "old");
    // "@" stands for the folder of the test.
    for (const auto& [link, text] : row.links)
      std::filesystem::create_symlink(text[0] == '@' ? dir.path() + text.substr(1) : text, dir / link);
    WriteFileAtomically(dir / row.links.front().first, "new");
    EXPECT_EQ(ReadBytes(dir / row.written), "new");
    for (const auto& link : row.links)
      EXPECT_TRUE(std::filesystem::is_symlink(dir / link.first)) << link.first;
    for (const char* folder : {"", "sub", "ander"}) {
      for (const auto& entry : std::filesystem::directory_iterator(dir / folder))
        EXPECT_NE(entry.path().filename().string().rfind(".vorlek-", 0), 0u) << entry.path();
    }
  }
}

// A loop of links has no file to write: refused, and the links stay.
TEST(FileIO, LinkLoopIsRefused) {
  TempFolder dir;
  std::filesystem::create_symlink("a.EPN", dir / "a.EPN");
  std::filesystem::create_symlink("c.EPN", dir / "b.EPN");
  std::filesystem::create_symlink(dir / "b.EPN", dir / "c.EPN");
  for (const char* name : {"a.EPN", "b.EPN", "c.EPN"}) {
    EXPECT_EQ(InOutMessage([&] { WriteFileAtomically(dir / name, "x"); }),
              "Cannot create file " + dir / name);
    EXPECT_TRUE(std::filesystem::is_symlink(dir / name)) << name;
  }
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"a.EPN", "b.EPN", "c.EPN"}));
}

// The temporary file lies beside the final target, so that the rename stays
// on the target's file system: a link on one file system to a file that does
// not exist yet on another.
TEST(FileIO, LinkAcrossFileSystemsIsWrittenBesideItsTarget) {
  TempFolder here;
  std::string other = "/dev/shm/vorlek-files-XXXXXX";
  struct stat hereStat, otherStat;
  if (::stat("/dev/shm", &otherStat) != 0 || ::stat(here.path().c_str(), &hereStat) != 0 ||
      hereStat.st_dev == otherStat.st_dev || ::mkdtemp(other.data()) == nullptr)
    GTEST_SKIP() << "no second file system at /dev/shm";
  std::filesystem::create_symlink(other + "/doel.EPN", here / "a.EPN");
  EXPECT_NO_THROW(WriteFileAtomically(here / "a.EPN", "new"));
  EXPECT_EQ(ReadBytes(other + "/doel.EPN"), "new");
  EXPECT_TRUE(std::filesystem::is_symlink(here / "a.EPN"));
  std::filesystem::remove_all(other);
}

// The path's bytes name the file unchanged: UTF-8 as the file system has it,
// and also a name that is no UTF-8 at all.
TEST(FileIO, PathBytesNameTheFileUnchanged) {
  TempFolder dir;
  for (const std::string name :
       {"\xD0\xBF\xD1\x80\xD0\xBE\xD0\xB5\xD0\xBA\xD1\x82.EPN", "pr\xC3\xB3\xC5\xBCnia.EPN", "caf\xE9.EPN"}) {
    WriteFileAtomically(dir / name, name);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{name}) << PathAsText(name);
    EXPECT_EQ(ReadFileBytes(dir / name, 100), name);
    std::filesystem::remove(dir / name);
  }
  const std::string missing = dir / "\xC5\x82\xC3\xB3\x64\xC5\xBA/\xC3\xA9.EPN";
  EXPECT_EQ(InOutMessage([&] { ReadFileBytes(missing, 10); }),
            "Cannot open file " + dir.path() + "/?\xF3\x64?/\xE9.EPN");
  EXPECT_EQ(InOutMessage([&] { WriteFileAtomically(missing, "x"); }),
            "Cannot create file " + dir.path() + "/?\xF3\x64?/\xE9.EPN");
}

TEST(FileIO, UnreadableFileIsRefused) {
  TempFolder dir;
  for (const std::string& path : {dir / "missing.EPN", dir.path(), ""s}) {
    EXPECT_EQ(InOutMessage([&] { ReadFileBytes(path, 10); }), "Cannot open file " + path);
  }
}

TEST(FileIO, FailedWriteLeavesTheOldFile) {
  TempFolder dir;
  const std::string missing = dir / "nergens/a.EPN";
  EXPECT_EQ(InOutMessage([&] { WriteFileAtomically(missing, "x"); }), "Cannot create file " + missing);
  // A folder in the way cannot be replaced; nothing is left beside it.
  std::filesystem::create_directory(dir / "b.EPN");
  WriteBytes(dir / "b.EPN/inside", "keep");
  EXPECT_EQ(InOutMessage([&] { WriteFileAtomically(dir / "b.EPN", "x"); }),
            "Cannot create file " + dir / "b.EPN");
  EXPECT_EQ(ReadBytes(dir / "b.EPN/inside"), "keep");
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"b.EPN"});
  EXPECT_EQ(InOutMessage([] { WriteFileAtomically("", "x"); }), "Cannot create file ");
}

TEST(FileIO, ReadOnlyFileIsNotReplaced) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write any file";
  TempFolder dir;
  const std::string path = dir / "a.EPN";
  WriteBytes(path, "old");
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  EXPECT_THROW(WriteFileAtomically(path, "new"), EInOutError);
  EXPECT_EQ(ReadBytes(path), "old");
}

// The output of a sweep may not be its own input under another name.
TEST(FileIO, SameFileSeesThroughLinks) {
  TempFolder dir;
  WriteBytes(dir / "a.EPN", "a");
  WriteBytes(dir / "copy.EPN", "a");
  ASSERT_EQ(::link((dir / "a.EPN").c_str(), (dir / "hard.EPN").c_str()), 0);
  std::filesystem::create_symlink("a.EPN", dir / "soft.EPN");
  std::filesystem::create_directory(dir / "sub");
  const struct {
    std::string other;
    bool same;
  } rows[] = {{dir / "a.EPN", true},
              {dir / "sub/../a.EPN", true},
              {dir / "hard.EPN", true},
              {dir / "soft.EPN", true},
              {dir / "copy.EPN", false},
              {dir / "missing.EPN", false},
              {"", false}};
  for (const auto& row : rows) EXPECT_EQ(SameFile(dir / "a.EPN", row.other), row.same) << row.other;
  EXPECT_FALSE(SameFile(dir / "missing.EPN", dir / "missing.EPN")) << "a file that is not there is none";
}

// A file written piece by piece takes the target's place only when finished.
TEST(FileIO, OutputFileReplacesTheTargetWhenFinished) {
  TempFolder dir;
  const std::string path = dir / "out.csv";
  WriteBytes(path, "old");
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  {
    OutputFile unfinished(path);
    unfinished.Write("new");
  }
  EXPECT_EQ(ReadBytes(path), "old");
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"out.csv"}) << "no temporary file stays";
  OutputFile file(path);
  file.Write("a,");
  file.Write("b\n");
  EXPECT_EQ(ReadBytes(path), "old");
  file.Finish();
  EXPECT_EQ(ReadBytes(path), "a,b\n");
  struct stat st;
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"out.csv"});
}

// A device is written as it is, and a failure tells the platform's reason.
TEST(FileIO, OutputFileWritesDevicesAndTellsWhyItFails) {
  {
    OutputFile null("/dev/null");
    null.Write("x");
    null.Finish();
  }
  struct stat st;
  ASSERT_EQ(::stat("/dev/null", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
  TempFolder dir;
  const auto message = [](const std::string& path) {
    return InOutMessage([&] {
      OutputFile file(path);
      file.Write(std::string(1 << 16, 'x'));
      file.Finish();
    });
  };
  EXPECT_EQ(message("/dev/full"), "Cannot create file /dev/full: No space left on device");
  EXPECT_EQ(message(dir / "nergens/a.csv"),
            "Cannot create file " + dir / "nergens/a.csv" + ": No such file or directory");
  std::filesystem::create_directory(dir / "b.csv");
  EXPECT_EQ(message(dir / "b.csv"), "Cannot create file " + dir / "b.csv" + ": Is a directory");
  std::filesystem::create_symlink("loop", dir / "loop");
  EXPECT_EQ(message(dir / "loop"),
            "Cannot create file " + dir / "loop" + ": Too many levels of symbolic links");
}

}  // namespace
