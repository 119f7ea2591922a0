#pragma once
#include <chrono>
#include <string>
#include <vector>

// One run of a program started by a benchmark.
struct ChildRun {
  bool ok = false;
  // Why the run failed, with the end of the program's error output.
  std::string error;
  // The program was still running at the end of the wait, and was killed.
  bool timedOut = false;
  // Wall time from just before the fork to the program's exit.
  double seconds = 0;
  // The program's peak resident set (ru_maxrss).
  long maxRssKiB = 0;
  // Our own resident set at the fork. A child starts out with a copy of its
  // parent's page tables, so its peak only describes the child when it is
  // larger than this.
  long spawnerRssKiB = 0;
};

// Runs `program` with no arguments and exactly the environment `env` (entries
// NAME=value), its input and output on /dev/null and its error output kept for
// the report. Waits at most `timeout` for the exit; a program still running
// then is killed. The run is ok only when the program exits with status 0.
ChildRun RunChild(const std::string& program, const std::vector<std::string>& env,
                  std::chrono::milliseconds timeout);

// The resident set of this process now, in KiB (0 when unknown).
long OwnRssKiB();
