// Texts on standard output and standard error: the locale's encoding, and
// one line whatever a file name holds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/ConsoleText.h"

namespace {

// The tests run under C.UTF-8 (tests/CMakeLists.txt).
TEST(ConsoleText, CoreTextsAreWrittenInTheLocalesEncoding) {
  EXPECT_EQ(ForConsoleFromLatin1("reflectieco\xEB"
                                 "ffici\xEBnt van caf\xE9.s1p"),
            "reflectieco\xC3\xAB"
            "ffici\xC3\xABnt van caf\xC3\xA9.s1p");
  EXPECT_EQ(ForConsole(QStringLiteral("\u00e9\u20ac")), "\xC3\xA9\xE2\x82\xAC");
  // The plain C locale names ASCII: written as UTF-8 all the same.
  const char* before = std::getenv("LC_ALL");
  const std::string saved = before ? before : "";
  ::setenv("LC_ALL", "C", 1);
  EXPECT_EQ(ForConsoleFromLatin1("caf\xE9"), "caf\xC3\xA9");
  if (before)
    ::setenv("LC_ALL", saved.c_str(), 1);
  else
    ::unsetenv("LC_ALL");
}

TEST(ConsoleText, ControlCharactersAreEscapedOnOneLine) {
  const struct {
    std::string text, line;
  } rows[] = {
      {"a\nb.EPN", "a\\nb.EPN"},     {"a\r\nb", "a\\r\\nb"},  {"tab\there", "tab\\there"},
      {"esc\x1B[2J", "esc\\x1B[2J"}, {"del\x7F", "del\\x7F"}, {"caf\xE9 \\n", "caf\xE9 \\n"},
  };
  for (const auto& row : rows) EXPECT_EQ(OnOneLine(row.text), row.line) << row.line;
}

}  // namespace
