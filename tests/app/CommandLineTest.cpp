// The program's arguments: a schema to open, help, the version, and the
// Dutch message for a wrong command line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

std::string CurrentFolder() {
  std::vector<char> buffer(4096);
  return ::getcwd(buffer.data(), buffer.size()) ? std::string(buffer.data()) : std::string();
}

CommandLine Parse(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "vorlek");
  return ParseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

using Action = CommandLine::Action;

TEST(CommandLine, FileHelpVersionAndQtOptions) {
  const std::string here = CurrentFolder();
  const struct {
    std::vector<const char*> arguments;
    Action action;
    std::string file;
  } rows[] = {
      {{}, Action::Run, ""},
      {{"filter.EPN"}, Action::Run, here + "/filter.EPN"},
      {{"./schemas/../filter.EPN"}, Action::Run, here + "/filter.EPN"},
      {{"/a/./b/../c.EPN"}, Action::Run, "/a/c.EPN"},
      {{"caf\xE9.EPN"}, Action::Run, here + "/caf\xE9.EPN"},  // the file system's bytes, unchanged
      {{"--", "-x.EPN"}, Action::Run, here + "/-x.EPN"},
      {{"--", "--help"}, Action::Run, here + "/--help"},
      {{"-"}, Action::Run, here + "/-"},
      {{"--help"}, Action::Help, ""},
      {{"-h"}, Action::Help, ""},
      {{"filter.EPN", "--help"}, Action::Help, ""},
      {{"--version"}, Action::Version, ""},
      {{"-style", "fusion", "/f.EPN"}, Action::Run, "/f.EPN"},
      {{"-style=fusion", "/f.EPN"}, Action::Run, "/f.EPN"},
      {{"--platform", "offscreen"}, Action::Run, ""},
      {{"-platform", "xcb", "-reverse", "/f.EPN"}, Action::Run, "/f.EPN"},
  };
  for (const auto& row : rows) {
    const CommandLine line = Parse(row.arguments);
    const std::string shown = row.arguments.empty() ? "(none)" : row.arguments.front();
    EXPECT_EQ(line.action, row.action) << shown << ": " << line.error;
    EXPECT_EQ(line.file, row.file) << shown;
  }
}

TEST(CommandLine, WrongCommandLines) {
  const struct {
    std::vector<const char*> arguments;
    std::string error;
  } rows[] = {
      {{"--bogus"}, "onbekende optie '--bogus'"},
      {{"-x", "filter.EPN"}, "onbekende optie '-x'"},
      {{"--help", "--sweep"}, "onbekende optie '--sweep'"},
      {{"a.EPN", "b.EPN"}, "er kan maar een schema tegelijk geopend worden, er zijn er 2 gegeven"},
      {{"a.EPN", "--", "b.EPN", "c.EPN"},
       "er kan maar een schema tegelijk geopend worden, er zijn er 3 gegeven"},
      {{"--version=2"}, "de optie '--version' neemt geen waarde"},
      {{"-style"}, "de optie '-style' verwacht een waarde"},
      {{""}, "de bestandsnaam is leeg"},
  };
  for (const auto& row : rows) {
    const CommandLine line = Parse(row.arguments);
    EXPECT_EQ(line.action, Action::Error) << row.arguments.front();
    EXPECT_EQ(line.error, row.error) << row.arguments.front();
    EXPECT_TRUE(line.file.empty());
  }
}

TEST(CommandLine, UsageNamesEveryOptionOfOurs) {
  const std::string usage = UsageText();
  EXPECT_EQ(usage.rfind("Gebruik: vorlek [OPTIE]... [BESTAND.EPN]\n", 0), 0u);
  for (const char* option : {"-h, --help", "--version", "--  "})
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  EXPECT_EQ(usage.find("--sweep"), std::string::npos) << "not before it exists";
  EXPECT_EQ(VersionText(), "Vorlek 1.0\n");
}

}  // namespace
