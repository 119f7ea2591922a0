#pragma once
#include <string>

// The program's arguments, read before any window or display exists:
//   vorlek [OPTION]... [FILE.EPN]
// Qt's own options (-platform, -style, ...) are let through to the
// application object, which takes them out of argv itself.
struct CommandLine {
  enum class Action { Run, Help, Version, Error };
  Action action = Action::Run;
  // The schema to open at start-up, as an absolute path in the file system's
  // bytes; empty for none.
  std::string file;
  // Action::Error: what is wrong, one line, in the saved interface language.
  std::string error;
};

CommandLine ParseCommandLine(int argc, const char* const* argv);

// The usage text of --help in the saved interface language (Dutch unless
// English is saved), the version line of --version.
std::string UsageText();
std::string VersionText();

// For any action but Run: prints what it asks for (the error on stderr) and
// gives the exit status, 0 for help and version, 2 for a wrong command line.
int FinishWithoutWindow(const CommandLine& line);

// The path made absolute against the current folder, "." and ".." taken out
// as the file dialogs do.
std::string AbsolutePath(const std::string& path);
