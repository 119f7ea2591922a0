#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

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

TEST(FileIO, Latin1BecomesUtf8) {
  EXPECT_EQ(Latin1ToUtf8("abc/.EPN"), "abc/.EPN");
  EXPECT_EQ(Latin1ToUtf8("caf\xE9"), "caf\xC3\xA9");
  EXPECT_EQ(Latin1ToUtf8("\x80\xFF"), "\xC2\x80\xC3\xBF");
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

TEST(FileIO, Latin1PathNamesTheUtf8File) {
  TempFolder dir;
  const std::string latin1 = dir / "caf\xE9.EPN";
  WriteFileAtomically(latin1, "z");
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"caf\xC3\xA9.EPN"});
  EXPECT_EQ(ReadFileBytes(latin1, 10), "z");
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

}  // namespace
