// The benchmarks run in one program with the program's own application
// object on a screen of their own, so that the end-to-end ones drive the real
// main window there; the start-up benchmark starts its programs on yet another.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>

#include "BenchDisplay.h"
#include "XvfbServer.h"
#include "platform/qt/Application.h"

namespace {

std::string& Reason() {
  static std::string reason;
  return reason;
}

}  // namespace

bool EndToEndAvailable() { return Reason().empty(); }
const std::string& EndToEndUnavailableReason() { return Reason(); }
void SetEndToEndUnavailable(const std::string& reason) { Reason() = reason.empty() ? "no screen" : reason; }

int main(int argc, char** argv) {
  // Settings and recovery files of the windows measured (the band window keeps
  // its place there) go to a folder of this run.
  QTemporaryDir home;
  if (!home.isValid()) return 1;
  setenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")).constData(), 1);
  setenv("XDG_DATA_HOME", QFile::encodeName(home.filePath("data")).constData(), 1);
  XvfbServer screen;
  std::string error;
  if (screen.Start(1280, 1024, std::chrono::seconds(10), error)) {
    setenv("DISPLAY", screen.Display().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
  } else {
    // Drawing into images needs no display; only the end-to-end runs do.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    SetEndToEndUnavailable("no Xvfb: " + error);
  }
  TApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
