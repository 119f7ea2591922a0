#pragma once
#include <functional>

class QObject;

// SIGTERM (a kill, the system going down), SIGHUP (the terminal or the
// session going away) and SIGINT (Ctrl+C in the terminal) end the program as
// they ask, but first, from the event loop and never from inside the signal
// handler, `beforeEnd` runs: it writes the recovery file. The signal handler
// only writes a byte into a socket that the event loop watches. `end` ends
// the program; by default the signal is raised again with its default action,
// and where that does not end it (the first process of a pid namespace) the
// event loop ends with the exit code 128 + the signal. A signal the program
// was started ignoring (nohup) stays ignored. Installed once by main().
void EndGracefullyOnSignals(QObject* context, std::function<void()> beforeEnd,
                            std::function<void(int signal)> end = {});

// The default actions back for the signals handled, and the watching ended.
void RestoreSignalDefaults();
