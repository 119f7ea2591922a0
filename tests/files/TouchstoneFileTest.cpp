#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <variant>

#include "files/TempFolder.h"
#include "files/TouchstoneFile.h"

namespace {

const std::string kTwoPort = "# MHz S RI R 50\n100 0.5 0.1 1 0 1 0 0 0\n200 0.4 0.2 1 0 1 0 0 0\n";

TouchstoneRefusal RefusalOf(const std::string& path) {
  TouchstoneResult result = ReadTouchstoneFile(path);
  if (auto* refusal = std::get_if<TouchstoneRefusal>(&result)) return *refusal;
  ADD_FAILURE() << path << " was read";
  return {};
}

// A file with this text at the start and NUL bytes up to size: they stand in
// a comment, so the file reads when it is not refused for its size.
void WriteSparse(const std::string& path, std::size_t size) {
  WriteBytes(path, "# MHz S RI R 50\n100 0.5 0.1\n200 0.4 0.2\n!");
  ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(size)), 0);
}

TEST(TouchstoneFile, TakesTheNumberOfPortsFromTheExtension) {
  TempFolder dir;
  WriteBytes(dir / "versterker.S2P", kTwoPort);
  const TouchstoneResult read = ReadTouchstoneFile(dir / "versterker.S2P");
  ASSERT_TRUE(std::holds_alternative<TouchstoneNetwork>(read));
  EXPECT_EQ(std::get<TouchstoneNetwork>(read).ports, 2);
  EXPECT_EQ(std::get<TouchstoneNetwork>(read).s11[1], std::complex<double>(0.4, 0.2));

  WriteBytes(dir / "antenne.s1p", kTwoPort);
  const TouchstoneRefusal refusal = RefusalOf(dir / "antenne.s1p");
  EXPECT_EQ(refusal.line, 2);
  EXPECT_NE(refusal.message.find("meer getallen"), std::string::npos) << refusal.message;
}

TEST(TouchstoneFile, ReadsUpTo64MiBAndNoMore) {
  TempFolder dir;
  WriteSparse(dir / "groot.s1p", kTouchstoneMaxBytes);
  const TouchstoneResult read = ReadTouchstoneFile(dir / "groot.s1p");
  ASSERT_TRUE(std::holds_alternative<TouchstoneNetwork>(read));
  EXPECT_EQ(std::get<TouchstoneNetwork>(read).frequencyHz.size(), 2u);

  WriteSparse(dir / "te groot.s1p", kTouchstoneMaxBytes + 1);
  const TouchstoneRefusal refusal = RefusalOf(dir / "te groot.s1p");
  EXPECT_EQ(refusal.line, 0);
  EXPECT_EQ(refusal.message, "Het meetbestand " + dir / "te groot.s1p" + " is groter dan 64 MiB.");
}

// Whatever the path names, the answer comes at once: nothing here may wait
// on a writer or a device.
TEST(TouchstoneFile, RefusesWhatIsNoRegularFileWithoutWaiting) {
  TempFolder dir;
  ASSERT_EQ(::mkfifo((dir / "pijp.s1p").c_str(), 0600), 0);
  ::mkdir((dir / "map.s1p").c_str(), 0700);
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketPath = dir / "sok.s1p";
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, socketPath.c_str());
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

  const struct {
    std::string path;
    std::string message;
  } rows[] = {
      {dir / "pijp.s1p", dir / "pijp.s1p" + " is een pijp (FIFO), geen meetbestand."},
      {dir / "map.s1p", dir / "map.s1p" + " is een map, geen meetbestand."},
      {"/dev/null", "/dev/null is een apparaat, geen meetbestand."},
      {dir / "weg.s1p",
       "Het meetbestand " + dir / "weg.s1p" + " kan niet geopend worden (No such file or directory)."},
      {socketPath, "Het meetbestand " + socketPath + " kan niet geopend worden (No such device or address)."},
  };
  for (const auto& row : rows) {
    const TouchstoneRefusal refusal = RefusalOf(row.path);
    EXPECT_EQ(refusal.line, 0) << row.path;
    EXPECT_EQ(refusal.message, row.message);
  }
  ::close(sock);
}

}  // namespace
