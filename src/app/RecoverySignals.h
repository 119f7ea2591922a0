#pragma once
#include <functional>

class QObject;

// SIGTERM (a kill, the system going down) and SIGHUP (the terminal or the
// session going away) end the program as they ask, but first, from the event
// loop and never from inside the signal handler, `beforeEnd` runs: it writes
// the recovery file. The signal handler only writes a byte into a socket that
// the event loop watches. `end` ends the program; by default the signal is
// raised again with its default action. Installed once by main().
void EndGracefullyOnSignals(QObject* context, std::function<void()> beforeEnd,
                            std::function<void(int signal)> end = {});

// The default actions back, and the watching ended.
void RestoreSignalDefaults();
