#pragma once
#include <optional>
#include <string>

// The program's arguments, read before any window or display exists:
//   vorlek [OPTION]... [FILE.EPN]
//   vorlek --sweep FILE.EPN [--from MHZ] [--to MHZ] [--points N] [--format csv|s1p] [--output PATH]
//                           [--lossless] [--typed-load]
// Qt's own options (-platform, -style, ...) are let through to the
// application object, which takes them out of argv itself.
// What the headless sweep is asked for; none of it is checked against the
// schema yet. Numbers are read with "." whatever the locale.
struct SweepRequest {
  std::string file;  // as given
  std::optional<double> fromMHz, toMHz;
  std::optional<int> points;
  enum class Format { kCsv, kTouchstone } format = Format::kCsv;
  std::string output;      // empty: standard output
  bool lossless = false;   // the parts without their Q
  bool typedLoad = false;  // the typed load, whatever measurement the schema names
};

struct CommandLine {
  enum class Action { Run, Help, Version, Sweep, Error };
  Action action = Action::Run;
  // --sweep was given: the options of the sweep apply, and an error is told in one line.
  bool sweep = false;
  SweepRequest request;
  // The first option of the sweep given, to name it when --sweep is missing.
  std::string sweepOptionSeen;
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

// For any action but Run: prints what it asks for (the error on stderr) or
// runs the headless sweep, and gives the exit status: 0 for help, version and
// a sweep written, 2 for a wrong command line or a sweep that failed.
int FinishWithoutWindow(const CommandLine& line);

// The path made absolute against the current folder, "." and ".." taken out
// as the file dialogs do.
std::string AbsolutePath(const std::string& path);
